'use strict';
// Loads the price-tier editor's data, model and rules pieces in Node, the way
// the page assembler composes them (in order, inside one function, the host
// placeholder filled), after the page kit they call, in a scope that already
// holds the filter rule core.
//
//   loadTier({ lang, stored, storage })  the pieces' names as one object:
//     lang    the root element's lang attribute ('en', 'zh-CN', 'zh-TW'; null: none)
//     stored  the text under the storage key (null: no record)
//     storage 'throws' for a storage that refuses to be read
//   The live flags are read through flags(): { applied, baseLost, baseOpen }.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const { ROOT, SITE, pageScope } = require('./core');

const PIECES = ['page-kit.js', 'tier-data.js', 'tier-model.js', 'tier-prices.js', 'tier-rules.js', 'tier-effect.js'];
const NAMES = [
  'D0', 'TIERS', 'BOUNDED', 'ITEMS', 'DEF', 'BEAMS', 'STYLE_KEYS', 'CAT_KEYS', 'TEXTS', 'LANG', 'L',
  'name', 'state', 'fromStored', 'restoreState', 'record', 'cleanStyle', 'priceE', 'tierOf', 'fmt', 'byPrice',
  'tierBlocks', 'mergeOnto', 'asBase', 'validate', 'tierCounts', 'tieredCount', 'unseenItems',
  'openedBase',
  'PRICE_TEXTS', 'readPrices', 'cleanPrices', 'tierMoves', 'movesText', 'priceMark', 'pricesFile', 'isThin',
];

function source() {
  return PIECES.map((f) => fs.readFileSync(path.join(ROOT, 'pages', 'common', f), 'utf8')).join('\n')
    .split('{{site.priceSourceHost}}').join(SITE.priceSourceHost);
}

function loadTier(opts = {}) {
  const lang = opts.lang === undefined ? 'en' : opts.lang;
  const scope = pageScope(lang === 'en' ? 'en' : 'zh');
  scope.document = { documentElement: { getAttribute: () => lang } };
  scope.localStorage = {
    getItem(key) {
      if (opts.storage === 'throws') throw new Error('denied');
      return key === 'quorbel-filter-v2' && opts.stored !== undefined ? opts.stored : null;
    },
  };
  const body = `'use strict';\n${source()}\nreturn { ${NAMES.join(', ')},
    effectOf: TierEffect(firstMatch, ITEMS, groundItem, CALLOUT).effectOf,
    flags: function () { return { applied: applied, baseLost: baseLost, baseOpen: baseOpen }; } };`;
  return vm.runInContext(`(function () {\n${body}\n})()`, scope, { filename: 'tier-pieces.js' });
}

module.exports = { loadTier };
