'use strict';
// Loads the price-tier editor's data, model, price file, rules and effect
// pieces in Node, the module files the page's bundle carries, each made as
// pages/common/tier-editor.js makes it, with the page kit, the filter rule
// core of a page and the tier texts of the page's folder.
//
//   loadTier({ lang, stored, storage })  what the pieces give, as one object,
//                                         with validate (the core's) beside it:
//     lang    the page: 'en', 'zh' or 'zh-tw' (the folder its texts are in)
//     stored  the text under the storage key (null: no record)
//     storage 'throws' for a storage that refuses to be read
//   Its ITEMS are the snapshot's rows as the editor hands them to the form
//   (currencyNames' shape, [English name, name, name, category, price], the
//   English name in both client columns); items are the pieces' own, named
//   ({ name, category, price }). The live flags are read through flags():
//   { applied, baseLost, baseOpen }.
//
//   tierTexts(lang)  the TIER_TEXTS of pages/<lang>/tier-text.js
const path = require('node:path');
const { ROOT, pageCore } = require('./core');
const { piece, siteModule } = require('./piece');
const { LANGS: PAGE_LANGS } = require('../../support/pages');

const KIT_FILE = path.join(ROOT, 'pages', 'common', 'page-kit.js');

function tierTexts(lang) {
  if (!PAGE_LANGS.includes(lang)) throw new Error(`no page ${lang}`);
  return require(path.join(ROOT, 'pages', lang, 'tier-text.js')).TIER_TEXTS;
}

function loadTier(opts = {}) {
  const lang = opts.lang === undefined ? 'en' : opts.lang;
  const texts = tierTexts(lang);
  const core = pageCore(lang);
  // The page kit reads the browser's storage and the page's names table,
  // which Node has not: this load's stand in for them (no names table: the
  // English names, as the English page shows them).
  globalThis.localStorage = {
    getItem(key) {
      if (opts.storage === 'throws') throw new Error('denied');
      return key === 'quorbel-filter-v2' && opts.stored !== undefined ? opts.stored : null;
    },
  };
  globalThis.document = { getElementById: () => null };
  siteModule();
  const kit = require(KIT_FILE).PageKit;

  let prices = null;
  const data = piece('tier-data.js')(core, texts);
  const model = piece('tier-model.js')(kit, data, { cleanPrices: (v) => prices.cleanPrices(v) });
  prices = piece('tier-prices.js')(kit, data, model);
  const rules = piece('tier-rules.js')(kit, core, data, model, prices);
  const effect = piece('tier-effect.js')(data, rules);
  return {
    ...data, ...model, ...prices, ...rules, ...effect,
    ITEMS: data.ITEMS.map((it) => [it.name, it.name, it.name, it.category, it.price]),
    items: data.ITEMS,
    validate: (text) => core.validate(text),
    flags: () => ({ applied: model.isApplied(), baseLost: model.baseNow().lost, baseOpen: model.baseNow().open }),
  };
}

module.exports = { loadTier, tierTexts, PAGE_LANGS };
