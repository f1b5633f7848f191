'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['build/**', 'build-*/**', 'node_modules/**', 'tests/artifacts/**'] },
  js.configs.recommended,
  {
    // Page scripts: classic browser scripts, no modules; the core is also
    // loaded by Node through its module.exports guard.
    files: ['pages/**/*.js'],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      globals: { ...globals.browser, module: 'readonly' },
    },
    rules: {
      'no-unused-vars': ['error', { vars: 'local', args: 'none' }],
    },
  },
  {
    // Fragments composed by the assembler into one page script; they share
    // that script's scope, so cross-fragment names are not visible here.
    files: ['pages/common/form*.js', 'pages/common/tier-*.js', 'pages/*/*-text.js', 'pages/*/faq-entries.js'],
    rules: { 'no-undef': 'off', 'no-unused-vars': 'off', 'no-redeclare': ['error', { builtinGlobals: false }] },
  },
  {
    files: ['tests/**/*.js', 'bench/**/*.js', 'media/**/*.js', 'scripts/**/*.js', 'tools/**/*.js', 'eslint.config.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'commonjs',
      globals: { ...globals.node },
    },
  },
  {
    // Functions handed to page.evaluate run in the page.
    files: ['tests/browser/**/*.js', 'tests/media/**/*.js', 'bench/**/*.js', 'tests/support/**/*.js'],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
  },
];
