'use strict';
// Rewrites the golden filter texts from the current core. Run it on purpose
// only, after checking that a changed text is the intended one:
//
//   node tests/node/golden/regen.js            rewrite every <case>.filter
//   node tests/node/golden/regen.js --check    report differences, write nothing
//
// Each case is <case>.json: { "page": "en" | "zh" | "zh-tw", "options": FilterOptions };
// the text is what that page's generate gives for the options.
const fs = require('node:fs');
const path = require('node:path');
const { pageCore } = require('../support/core');

function caseNames() {
  return fs.readdirSync(__dirname).filter((f) => f.endsWith('.json')).map((f) => f.slice(0, -5)).sort();
}

function readCase(name) {
  const c = JSON.parse(fs.readFileSync(path.join(__dirname, `${name}.json`), 'utf8'));
  return { ...c, file: path.join(__dirname, `${name}.filter`) };
}

function render(c) {
  return pageCore(c.page).generate(c.options);
}

module.exports = { caseNames, readCase, render };

if (require.main === module) {
  const check = process.argv.includes('--check');
  let changed = 0;
  for (const name of caseNames()) {
    const c = readCase(name);
    const text = render(c);
    const old = fs.existsSync(c.file) ? fs.readFileSync(c.file, 'utf8') : null;
    if (old === text) continue;
    changed++;
    console.log(`${check ? 'differs' : 'rewrote'}: ${path.basename(c.file)}`);
    if (!check) fs.writeFileSync(c.file, text);
  }
  console.log(`${changed} of ${caseNames().length} golden texts ${check ? 'differ' : 'rewritten'}`);
  process.exitCode = check && changed ? 1 : 0;
}
