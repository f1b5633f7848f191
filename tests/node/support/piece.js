'use strict';
// Loads one factory piece of the page scripts in Node: a file under
// pages/common/ that gives one function named after the file
// (tier-prices-panel.js holds TierPricesPanel).
// An ES module piece is imported as the page's bundle imports it, with the
// site settings filled from site.json first (see pages/common/site.js); a
// classic piece runs on its own in a fresh context, with the site
// placeholders filled as the page assembler fills them. What comes back is
// that function, to be called with what it takes, as the page's wiring calls it.
//
//   piece(file, globals)  the factory of pages/common/<file>; globals: the
//                         browser names the context holds (document, ...);
//                         a module piece takes what it needs as arguments
//                         and is handed none
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const { ROOT, SITE } = require('./core');

const MODULE_RE = /^[ \t]*(import[\s{*'"]|export\s)/m;

function filled(text) {
  return text.replace(/\{\{site\.([A-Za-z]+)\}\}/g, (all, key) => (typeof SITE[key] === 'string' ? SITE[key] : all));
}

// The page's site settings module with site.json's values in it.
function siteModule() {
  const site = require(path.join(ROOT, 'pages', 'common', 'site.js')).SITE;
  for (const key of Object.keys(site)) if (typeof SITE[key] === 'string') site[key] = SITE[key];
  return site;
}

function factoryName(file) {
  return path.basename(file, '.js').split('-').map((w) => w.charAt(0).toUpperCase() + w.slice(1)).join('');
}

function piece(file, globals = {}) {
  const full = path.join(ROOT, 'pages', 'common', file);
  const text = fs.readFileSync(full, 'utf8');
  const name = factoryName(file);
  if (MODULE_RE.test(text)) {
    siteModule();
    const made = require(full)[name];
    if (typeof made !== 'function') throw new Error(`${file} exports no function ${name}`);
    return made;
  }
  const scope = vm.createContext({ ...globals });
  const made = vm.runInContext(`${filled(text)}\n;typeof ${name} === 'function' ? ${name} : null`, scope, { filename: full });
  if (!made) throw new Error(`${file} holds no function ${name}`);
  return made;
}

module.exports = { piece, factoryName, siteModule };
