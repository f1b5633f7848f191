'use strict';
// Loads one factory piece of the page scripts in Node: a module under
// pages/common/ that exports one function named after the file
// (tier-prices-panel.js: TierPricesPanel). It is required as the page's
// bundle imports it, with the site settings filled from site.json first
// (see pages/common/site.js); what comes back is that function, to be called
// with what it takes, as the page's wiring calls it.
//
//   piece(file)     the factory of pages/common/<file>
//   siteModule()    the page's site settings module with site.json's values
const path = require('node:path');
const { ROOT, SITE } = require('./core');

function siteModule() {
  const site = require(path.join(ROOT, 'pages', 'common', 'site.js')).SITE;
  for (const key of Object.keys(site)) if (typeof SITE[key] === 'string') site[key] = SITE[key];
  return site;
}

function factoryName(file) {
  return path.basename(file, '.js').split('-').map((w) => w.charAt(0).toUpperCase() + w.slice(1)).join('');
}

function piece(file) {
  const name = factoryName(file);
  siteModule();
  const made = require(path.join(ROOT, 'pages', 'common', file))[name];
  if (typeof made !== 'function') throw new Error(`${file} exports no function ${name}`);
  return made;
}

module.exports = { piece, siteModule };
