'use strict';
const js = require('@eslint/js');
const globals = require('globals');

// The page scripts under pages/ are ES modules, linted file by file: a name
// a module uses and neither defines nor imports, and an import or a name
// nothing reads, are errors. The build refuses a page script no page's
// bundle reaches (tools/bundle/bundle.js).
module.exports = [
  { ignores: ['build/**', 'build-*/**', 'node_modules/**', 'tests/artifacts/**'] },
  js.configs.recommended,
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
  {
    files: ['pages/**/*.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'module', globals: { ...globals.browser } },
    rules: {
      'no-undef': 'error',
      // A page name like a browser global (status, name) would hide it.
      'no-redeclare': ['error', { builtinGlobals: true }],
      'no-unused-vars': ['error', { vars: 'all', args: 'none' }],
    },
  },
];
