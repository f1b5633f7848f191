'use strict';
// Loaders for the filter rule core: the module files the page's bundle
// carries (pages/common/core/, pages/<lang>/core-text.js), required as they
// are, with the site settings filled from site.json first.
//
//   loadCore()            the Simplified Chinese page's core
//   pageCore(lang, opts)  the core of a page (an id of LANGS), made from that page's
//                         CORE_TEXTS as its entry makes it; opts.host: the host its
//                         header names instead of the site's
//   coreTexts(lang)       the page's CORE_TEXTS
//   LANGS                 the page ids (tests/support/pages.js)
//   makeFilterCore        the core's maker itself
//   plain(value)          a value as plain JSON data (what a page or a file would keep).
//   defaultOptions(voice) the form's default FilterOptions record.
const fs = require('node:fs');
const path = require('node:path');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const SITE = JSON.parse(fs.readFileSync(path.join(ROOT, 'site.json'), 'utf8'));
const CORE_FILE = path.join(ROOT, 'pages', 'common', 'core', 'index.js');
const { LANGS } = require('../../support/pages');

// The site settings module, filled once (piece.js needs this file's exports first).
function site() {
  return require('./piece').siteModule();
}

function makeFilterCore(texts) {
  site();
  return require(CORE_FILE).makeFilterCore(texts);
}

function coreTexts(lang) {
  if (!LANGS.includes(lang)) throw new Error(`no page ${lang}`);
  return require(path.join(ROOT, 'pages', lang, 'core-text.js')).CORE_TEXTS;
}

// The core writes the host it reads from the site settings when it writes a
// header: for another host, the settings hold it while the core generates.
function withHost(core, host) {
  const generate = core.generate;
  return {
    ...core,
    generate(options) {
      const settings = site();
      const before = settings.host;
      settings.host = host;
      try {
        return generate(options);
      } finally {
        settings.host = before;
      }
    },
  };
}

function pageCore(lang, opts = {}) {
  const core = makeFilterCore(coreTexts(lang));
  return opts.host ? withHost(core, opts.host) : core;
}

function loadCore() {
  return pageCore('zh');
}

function plain(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// Voice defaults per page: the page's own language pack.
const PAGE_VOICE = { en: 'en', zh: 'zh', 'zh-tw': 'tw' };

function defaultOptions(voice = 'en') {
  return {
    strictness: 'semi', theme: 'classic', sound: true, volume: 300, voice,
    beam: true, icon: true, midCurrency: true, lowCurrency: true, socketables: true, gems: true,
    gemLevel: 18, waystoneTier: 11, quality: 15, unidTier: 3, gold: 100,
    weapons: ['Crossbows', 'Bows'], custom: [],
  };
}

module.exports = {
  ROOT, SITE, LANGS, loadCore, pageCore, coreTexts, makeFilterCore, plain, defaultOptions, PAGE_VOICE,
};
