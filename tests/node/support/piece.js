'use strict';
// Loads one factory piece of the page scripts in Node: a file under
// pages/common/ whose whole program is one function named after the file
// (tier-prices-panel.js holds TierPricesPanel).
// The file runs on its own in a fresh context, with the site placeholders
// filled as the page assembler fills them; what comes back is that function,
// to be called with what it takes, as the page's wiring calls it.
//
//   piece(file, globals)  the factory of pages/common/<file>; globals: the
//                         browser names the context holds (document, ...)
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const { ROOT, SITE } = require('./core');

function filled(text) {
  return text.replace(/\{\{site\.([A-Za-z]+)\}\}/g, (all, key) => (typeof SITE[key] === 'string' ? SITE[key] : all));
}

function factoryName(file) {
  return path.basename(file, '.js').split('-').map((w) => w.charAt(0).toUpperCase() + w.slice(1)).join('');
}

function piece(file, globals = {}) {
  const full = path.join(ROOT, 'pages', 'common', file);
  const text = filled(fs.readFileSync(full, 'utf8'));
  const name = factoryName(file);
  const scope = vm.createContext({ ...globals });
  const made = vm.runInContext(`${text}\n;typeof ${name} === 'function' ? ${name} : null`, scope, { filename: full });
  if (!made) throw new Error(`${file} holds no function ${name}`);
  return made;
}

module.exports = { piece, factoryName };
