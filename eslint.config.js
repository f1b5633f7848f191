'use strict';
const js = require('@eslint/js');
const globals = require('globals');

// The page scripts are not linted file by file: their fragments share the
// scope of the page that composes them, so tests/lint/page-scripts.js lints
// each built page's scripts together, in the order the browser runs them.
module.exports = [
  { ignores: ['build/**', 'build-*/**', 'node_modules/**', 'tests/artifacts/**', 'pages/**'] },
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
];
