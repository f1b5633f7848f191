'use strict';
const fs = require('node:fs');
const path = require('node:path');
const js = require('@eslint/js');
const globals = require('globals');

// The page scripts under pages/ are ES modules, linted file by file: a name a
// module uses and neither defines nor imports, and an import or a name
// nothing reads, are errors. A page script that is still a classic script
// shares the scope of the page that composes it, so tests/lint/page-scripts.js
// lints those together as each built page runs them.
const PAGES = path.join(__dirname, 'pages');
const MODULE_RE = /^[ \t]*(import[\s{*'"]|export\s)/m;
function allPageScripts(rel = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(PAGES, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...allPageScripts(r));
    else if (entry.name.endsWith('.js')) out.push(`pages/${r}`);
  }
  return out;
}
const pageModules = allPageScripts().filter((f) => MODULE_RE.test(fs.readFileSync(path.join(__dirname, f), 'utf8')));
const isModule = new Set(pageModules);

module.exports = [
  { ignores: ['build/**', 'build-*/**', 'node_modules/**', 'tests/artifacts/**',
    ...allPageScripts().filter((f) => !isModule.has(f))] },
  { ignores: ['pages/**'], ...js.configs.recommended },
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
  ...(pageModules.length ? [{
    files: pageModules,
    ...js.configs.recommended,
  }, {
    files: pageModules,
    languageOptions: { ecmaVersion: 2020, sourceType: 'module', globals: { ...globals.browser } },
    rules: {
      'no-undef': 'error',
      // A page name like a browser global (status, name) would hide it.
      'no-redeclare': ['error', { builtinGlobals: true }],
      'no-unused-vars': ['error', { vars: 'all', args: 'none' }],
    },
  }] : []),
];
