'use strict';
// Lints each page-script piece that is a factory on its own: a file under
// pages/common/ whose whole program is one function with a capitalised name
// takes everything it uses as parameters, so a name it uses and does not
// take would reach into the scope it happens to be composed into; and the
// function is named after its file (tier-prices-panel.js: TierPricesPanel),
// which is how the Node tests find it. Browser
// globals that a page script could mistake for its own names (name, status,
// parent...) count as such names here.
//
//   node tests/lint/piece-factories.js
//
// Exit status: 0 clean, 1 findings.
const fs = require('node:fs');
const path = require('node:path');
const { Linter } = require('eslint');
const globals = require('globals');

const DIR = path.join(__dirname, '..', '..', 'pages', 'common');
const LOOKALIKES = new Set(['name', 'status', 'parent', 'top', 'self', 'length', 'event', 'origin', 'close',
  'open', 'print', 'find', 'stop', 'focus', 'blur', 'scroll', 'history', 'external', 'screen', 'frames', 'closed',
  'opener', 'menubar', 'toolbar']);
const BROWSER = Object.fromEntries(Object.entries(globals.browser).filter(([k]) => !LOOKALIKES.has(k)));
const CONFIG = [{
  // A piece may silence a rule of the composed pages' lint that this one does not run.
  linterOptions: { reportUnusedDisableDirectives: 'off' },
  languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: BROWSER },
  rules: { 'no-undef': 'error' },
}];

function isFactory(ast) {
  return ast.body.length === 1 && ast.body[0].type === 'FunctionDeclaration' && /^[A-Z]/.test(ast.body[0].id.name);
}

const { factoryName } = require('../node/support/piece');

const linter = new Linter();
const findings = [];
let factories = 0;
// A piece that is an ES module is linted as one by ESLint (eslint.config.js).
const MODULE_RE = /^[ \t]*(import[\s{*'"]|export\s)/m;
for (const file of fs.readdirSync(DIR).filter((f) => f.endsWith('.js')).sort()) {
  if (MODULE_RE.test(fs.readFileSync(path.join(DIR, file), 'utf8'))) continue;
  const messages = linter.verify(fs.readFileSync(path.join(DIR, file), 'utf8'), CONFIG);
  if (!isFactory(linter.getSourceCode().ast)) continue;
  factories++;
  const declared = linter.getSourceCode().ast.body[0].id.name;
  if (declared !== factoryName(file)) findings.push(`pages/common/${file}:1:1: the factory is ${declared}, not ${factoryName(file)}`);
  for (const m of messages) findings.push(`pages/common/${file}:${m.line}:${m.column}: ${m.message}`);
}
if (findings.length) {
  console.error(findings.join('\n'));
  process.exit(1);
}
console.log(`${factories} factory pieces take every name they use`);
