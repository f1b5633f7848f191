'use strict';
// Loads the price-tier editor's data, model, price file, rules and effect
// pieces in Node, each on its own as the page's wiring makes them (see
// pages/common/tier-editor.js), with the page kit and the filter rule core
// of a page scope.
//
//   loadTier({ lang, stored, storage })  what the pieces give, as one object,
//                                         with validate (the core's) beside it:
//     lang    the root element's lang attribute ('en', 'zh-CN', 'zh-TW'; null: none)
//     stored  the text under the storage key (null: no record)
//     storage 'throws' for a storage that refuses to be read
//   The live flags are read through flags(): { applied, baseLost, baseOpen }.
const path = require('node:path');
const { ROOT, pageScope } = require('./core');
const { piece } = require('./piece');

const KIT_FILE = path.join(ROOT, 'pages', 'common', 'page-kit.js');

function loadTier(opts = {}) {
  const lang = opts.lang === undefined ? 'en' : opts.lang;
  const scope = pageScope(lang === 'en' ? 'en' : 'zh');
  const document = { documentElement: { getAttribute: () => lang } };
  // The page kit reads the browser's storage, which Node has not: this
  // load's stands in for it.
  globalThis.localStorage = {
    getItem(key) {
      if (opts.storage === 'throws') throw new Error('denied');
      return key === 'quorbel-filter-v2' && opts.stored !== undefined ? opts.stored : null;
    },
  };
  const kit = require(KIT_FILE).PageKit;
  const core = scope.FilterCore;

  let prices = null;
  const data = piece('tier-data.js')(core);
  const model = piece('tier-model.js', { document })(kit, data, { cleanPrices: (v) => prices.cleanPrices(v) });
  prices = piece('tier-prices.js')(data, model);
  const rules = piece('tier-rules.js')(core, data, model, prices);
  const effect = piece('tier-effect.js')(data, rules);
  return {
    ...data, ...model, ...prices, ...rules, ...effect,
    validate: (text) => core.validate(text),
    flags: () => ({ applied: model.isApplied(), baseLost: model.baseNow().lost, baseOpen: model.baseNow().open }),
  };
}

module.exports = { loadTier };
