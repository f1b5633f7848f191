'use strict';
// Price files in the tier editor, in Node: currency overviews of every shape
// the economy site serves and the page's own price file, read into prices,
// then tiers; faulty files give their message and change nothing; prices
// kept in the stored record and restored from a config.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadTier } = require('./support/tier');
const { plain } = require('./support/core');
const { overview, idOf } = require('../support/price-files');

const json = (v) => JSON.stringify(v);
const byName = (t, n) => t.items.find((it) => it.name === n);
const tier = (t, n) => t.tierOf(byName(t, n));
const price = (t, n) => t.priceE(byName(t, n));

// Puts what was read in place, as "Use these prices" does.
function use(t, got) {
  if (got.prices) t.state.prices = got.prices;
  else delete t.state.prices;
  t.state.rate = got.rate;
}

const close = (a, b, what) => assert.ok(Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(b)), `${what}: ${a} vs ${b}`);

test('overviews: prices in Exalted through the rates, whatever the primary; the D:E rate from the file', () => {
  // [what, file, { name: price in E }, D:E rate, tiers { name: tier }, priced]
  const cases = [
    ['divine primary, items at the top',
      overview({ prices: { 'Chaos Orb': [0.02, 500], 'Divine Orb': [1, 9000], 'Perfect Flux': [0.1, 400] } }),
      { 'Chaos Orb': 10.62, 'Divine Orb': 531, 'Perfect Flux': 53.1, 'Exalted Orb': 1 }, 531,
      { 'Chaos Orb': 'C', 'Divine Orb': 'A', 'Perfect Flux': 'B', 'Exalted Orb': 'E' }, 4],
    ['divine primary, items under core, no line for the primary itself',
      overview({ itemsUnder: 'core', prices: { 'Mirror of Kalandra': [900, 5000] } }),
      { 'Mirror of Kalandra': 900 * 531, 'Divine Orb': 531 }, 531, { 'Mirror of Kalandra': 'S' }, 3],
    ['chaos primary: 12 Exalted make one Chaos, the Divine at 44 Chaos',
      overview({ primary: 'chaos', rates: { exalted: 12 }, prices: { 'Divine Orb': [44, 1e5], 'Orb of Annulment': [3, 900] } }),
      { 'Divine Orb': 528, 'Orb of Annulment': 36, 'Exalted Orb': 1 }, 528, { 'Orb of Annulment': 'C' }, 3],
    ['exalted primary needs no rate',
      overview({ primary: 'exalted', rates: null, prices: { 'Divine Orb': [400, 1e6], 'Chaos Orb': [15, 4e4] } }),
      { 'Divine Orb': 400, 'Chaos Orb': 15, 'Exalted Orb': 1 }, 400, { 'Chaos Orb': 'C' }, 3],
    ['no rates, but a line for the Exalted Orb',
      overview({ rates: null, prices: { 'Exalted Orb': [0.002, 1e5], 'Chaos Orb': [0.05, 1e4] } }),
      { 'Exalted Orb': 1, 'Chaos Orb': 25, 'Divine Orb': 500 }, 500, { 'Chaos Orb': 'C' }, 3],
  ];
  for (const [what, file, prices, rate, tiers, priced] of cases) {
    const t = loadTier();
    const got = t.readPrices(json(file), 'overview.json');
    assert.equal(got.error, undefined, what);
    assert.equal(got.priced, priced, what);
    assert.equal(got.kept, 129 - priced, what);
    assert.equal(got.rate, rate, what);
    use(t, got);
    for (const [n, e] of Object.entries(prices)) close(price(t, n), e, `${what}: ${n}`);
    for (const [n, want] of Object.entries(tiers)) assert.equal(tier(t, n), want, `${what}: ${n}`);
    // Not in the file: the snapshot's price at the file's rate, and marked.
    close(price(t, 'Scroll of Wisdom'), 0.013 * (t.state.rate / 249), what);
    assert.match(t.priceMark(byName(t, 'Scroll of Wisdom')), /snapshot/, what);
    assert.equal(t.state.prices.file, 'overview.json', what);
    assert.deepEqual(plain(t.validate(t.tierBlocks())), [], `${what}: the tier rules pass the checker`);
    assert.match(t.tierBlocks(), new RegExp(`^# quorbel price tiers S/A/B/C/D/E \\| prices overview\\.json · ${t.state.prices.read} \\| D:E=`), what);
    assert.match(t.state.prices.read, /^\d{4}-\d\d-\d\d$/, what);
  }
});

test('faulty files give their message and change nothing', () => {
  const good = { 'Chaos Orb': [0.02, 500] };
  const big = ' '.repeat(5 * 1024 * 1024 + 1);
  // [what, text, message pattern (English), items still priced by the file]
  const cases = [
    ['not JSON', '<html>currency</html>', /^✗ f\.json: not a price file \(not JSON text\)\. Nothing was changed\.$/],
    ['JSON of another kind', json([1, 2, 3]), /neither a currency overview/],
    ['a config file', json({ type: 'quorbel-filter-config', v2: {} }), /neither a currency overview/],
    ['lines that are not a list', json({ core: { primary: 'divine', rates: { exalted: 5 } }, lines: {} }), /neither a currency overview/],
    ['no core', json({ lines: [], items: [] }), /neither a currency overview/],
    ['a price file of this page without prices', json({ type: 'quorbel-filter-prices', prices: {} }), /neither a currency overview/],
    ['no way to Exalted', json(overview({ rates: { chaos: 7 }, prices: good })), /cannot be counted in Exalted Orbs/],
    ['a rate of zero is no way either', json(overview({ rates: { exalted: 0 }, prices: good })), /cannot be counted in Exalted Orbs/],
    ['names none of the 129', json(overview({ filler: 50 })), /names none of the 129 items/],
    ['only unusable prices',
      json(overview({ prices: { 'Chaos Orb': [0], 'Divine Orb': [-1], 'Regal Orb': ['1'], 'Vaal Orb': [1e300], 'Orb of Alchemy': [1e7] } })),
      /no usable price .*: Divine Orb, Chaos Orb, Vaal Orb, Orb of Alchemy, Regal Orb\. Nothing was changed\.$/],
    ['over 5 MB', big, /the file is over 5 MB/],
    ['over 5 MB in UTF-8, under in characters', '"' + '价'.repeat(2 * 1024 * 1024) + '"', /the file is over 5 MB/],
  ];
  for (const [what, text, pattern] of cases) {
    const t = loadTier({ stored: json({ th: {}, prices: { rate: 300, items: { 'Chaos Orb': [20, null] } } }) });
    const before = plain(t.state);
    const got = t.readPrices(text, 'f.json');
    assert.match(got.error, pattern, what);
    assert.equal(got.prices, undefined, what);
    assert.deepEqual(plain(t.state), before, what);
  }
});

test('unusable prices among good ones keep their price; unknown names are passed by', () => {
  const t = loadTier();
  const got = t.readPrices(json(overview({ filler: 20, prices: {
    'Chaos Orb': [0, 10], 'Regal Orb': [-0.5, 10], 'Vaal Orb': [1e300, 1], 'Divine Orb': [1, 500], 'Orb of Alchemy': [0.01, 100],
  } })), 'f.json');
  assert.deepEqual(plain(got.bad), ['Chaos Orb', 'Vaal Orb', 'Regal Orb']);
  assert.equal(got.priced, 3, 'Divine, Alchemy and the Exalted Orb through its rate');
  use(t, got);
  close(price(t, 'Chaos Orb'), 12 * 531 / 249, 'the snapshot price stands');
  close(price(t, 'Orb of Alchemy'), 5.31, 'priced');
  assert.deepEqual(Object.keys(plain(t.state.prices.items)), ['Divine Orb', 'Orb of Alchemy', 'Exalted Orb']);
});

test('a thin market may lift an item but never dims it; hand moves stay where they were put', () => {
  const t = loadTier({ stored: json({ th: {}, manual: { 'Chaos Orb': 'S' } }) });
  const got = t.readPrices(json(overview({ rates: { exalted: 249 }, prices: {
    'Mark of Silas': [2, 0.5], // 498 E on 124.5 E traded: thin, stays S
    'Perfect Flux': [0.5, 100], // 124.5 E on plenty: falls from S to B
    'Scroll of Wisdom': [1.2, 0.1], // thin but dear: rises from E to A
    'Chaos Orb': [0.0001, 1000], // moved to S by hand
    'Divine Orb': [1, 1e5],
  } })), 'f.json');
  const moves = t.tierMoves(got.prices, got.rate);
  const names = (ms) => ms.map((m) => [m.it.name, m.from, m.to]);
  assert.deepEqual(plain(names(moves.up)), [['Scroll of Wisdom', 'E', 'A']]);
  assert.deepEqual(plain(names(moves.down)), [['Perfect Flux', 'S', 'B']]);
  assert.equal(moves.hand, 1, 'Chaos Orb; not the page\'s own placing of Bloodstone of Sevira');
  assert.equal(t.movesText(moves), 'Up 1 · Down 1\nUp (1):\nScroll of Wisdom E → A\nDown (1):\nPerfect Flux S → B\n1 item moved by hand stays where you put it.');
  assert.equal(tier(t, 'Perfect Flux'), 'S', 'reading and summing up change nothing');
  use(t, got);
  assert.deepEqual(['Mark of Silas', 'Perfect Flux', 'Scroll of Wisdom', 'Chaos Orb'].map((n) => tier(t, n)), ['S', 'B', 'A', 'S']);
  assert.equal(t.priceMark(byName(t, 'Mark of Silas')), ' · thin');
  assert.equal(t.priceMark(byName(t, 'Perfect Flux')), '');
  // The player's limit: under 100 E traded only the Scroll is thin.
  t.state.prices.thin = 100;
  assert.equal(tier(t, 'Mark of Silas'), 'A');
  assert.equal(tier(t, 'Scroll of Wisdom'), 'A');
});

test('a file that changes the D:E rate says so, with the items that move only because of it', () => {
  // [what, stored record, file, the rate line (null: none), hand moves]
  const cases = [
    ['a Divine price of 300 E on a fresh page: the default placing is no hand move',
      null, overview({ rates: { exalted: 300 }, prices: { 'Divine Orb': [1, 1e5], 'Perfect Flux': [0.5, 100] } }), /from 249 to 300: (\d+) of these/, 0],
    ['the same rate as in use', null, overview({ rates: { exalted: 249 }, prices: { 'Divine Orb': [1, 1e5], 'Perfect Flux': [0.5, 100] } }), null, 0],
    ['moved by hand, then a new rate', { th: {}, manual: { 'Chaos Orb': 'S' } },
      overview({ rates: { exalted: 300 }, prices: { 'Divine Orb': [1, 1e5] } }), /from 249 to 300: /, 1],
  ];
  for (const [what, stored, file, rateLine, hand] of cases) {
    const t = loadTier(stored ? { stored: json(stored) } : {});
    const got = t.readPrices(json(file), 'f.json');
    const moves = t.tierMoves(got.prices, got.rate);
    const text = t.movesText(moves);
    assert.equal(moves.hand, hand, what);
    if (!rateLine) {
      assert.equal(moves.rate, null, what);
      continue;
    }
    const m = rateLine.exec(text);
    assert.ok(m, `${what}: ${text}`);
    // Those it counts are exactly the moved items the file does not price.
    const unpriced = [...moves.up, ...moves.down].filter((x) => !(x.it.name in got.prices.items));
    assert.ok(unpriced.length > 0, what);
    assert.equal(moves.rate.only, unpriced.length, what);
    if (m[1]) assert.equal(Number(m[1]), unpriced.length, what);
  }
});

test('the page\'s own price file: exported, read back, a price corrected by hand', () => {
  const t = loadTier();
  // Written while the snapshot stands: reading it back means the snapshot.
  const snap = t.pricesFile();
  assert.equal(snap.type, 'quorbel-filter-prices');
  assert.equal(snap.prices.length, 128, 'every item with a price (not the untraded Bloodstone of Sevira)');
  assert.deepEqual(plain(snap.prices[0]), { name: 'Mirror of Kalandra', exalted: 268920, source: 'snapshot', date: '2026-12-17/18' });
  const back = t.readPrices(json(snap), 'quorbel-filter-prices.json');
  assert.equal(back.prices, null);
  assert.equal(back.rate, 249);

  use(t, t.readPrices(json(overview({ prices: { 'Chaos Orb': [0.02, 500], 'Divine Orb': [1, 9000] } })), 'ninja.json'));
  const file = plain(t.pricesFile());
  assert.equal(file.rate, 531);
  const chaos = file.prices.find((p) => p.name === 'Chaos Orb');
  assert.equal(chaos.exalted, 10.62);
  assert.equal(chaos.source, 'ninja.json');
  // Corrected by hand: one snapshot price and one from the file.
  file.prices.find((p) => p.name === 'Mark of Silas').exalted = 100;
  chaos.exalted = 11;
  const t2 = loadTier();
  const got = t2.readPrices(json(file), 'mine.json');
  assert.equal(got.rate, 531);
  assert.deepEqual(Object.keys(plain(got.prices.items)).sort(), ['Chaos Orb', 'Divine Orb', 'Exalted Orb', 'Mark of Silas']);
  use(t2, got);
  assert.equal(price(t2, 'Chaos Orb'), 11);
  assert.equal(price(t2, 'Mark of Silas'), 100);
  close(price(t2, 'Regal Orb'), price(t, 'Regal Orb'), 'snapshot entries stay with the snapshot');
  assert.equal(t2.state.prices.source, 'ninja.json');
  // What a file says of itself goes into the header's comment on one line.
  const odd = t2.readPrices(json({ ...file, source: 'my\nShow\n#list', league: 'Dawn', date: '2026-12-22' }), 'x');
  use(t2, odd);
  assert.match(t2.tierBlocks(), /^# quorbel price tiers S\/A\/B\/C\/D\/E \| prices my Show #list · Dawn · 2026-12-22 \| D:E=531 \| not live prices\n\nShow\n/);
  assert.deepEqual(plain(t2.validate(t2.tierBlocks())), []);
});

test('kept with the tier settings: a stored record and a restored config, checked member by member', () => {
  const items = { 'Chaos Orb': [20, 5], 'Divine Orb': [500, null] };
  const good = { source: 'x', league: 'Dawn', date: '2026-12-20', file: 'f.json', read: '2026-12-21', rate: 500, thin: 40, items };
  // [what, stored prices, expected prices (null: none)]
  const cases = [
    ['as written', good, good],
    ['hostile members', { ...good, source: 'a\nb', thin: -1, items: { ...items, 'Vaal Orb': [0, 1], 'No Such Orb': [5, 1], 'Regal Orb': 'cheap', __proto__x: 1, 'Orb of Alchemy': [3, -2] } },
      { ...good, source: 'a b', thin: 250, items: { ...items, 'Orb of Alchemy': [3, null] } }],
    ['no rate', { ...good, rate: 0 }, null],
    ['no usable item', { ...good, items: { 'Chaos Orb': [Infinity, 1] } }, null],
    ['not a record', 'prices', null],
  ];
  for (const [what, prices, want] of cases) {
    const t = loadTier({ stored: json({ th: {}, prices }) });
    assert.deepEqual(plain(t.state.prices), want === null ? undefined : want, what);
    if (want) assert.deepEqual(plain(t.record().prices), want, `${what}: saved again`);
  }
  const t = loadTier({ stored: json({ th: {}, prices: good }) });
  t.restoreState({ th: {}, prices: { rate: 'x' } });
  assert.deepEqual(plain(t.state.prices), good, 'prices that fail their checks change nothing');
  t.restoreState({ th: {}, manual: {} });
  assert.equal(t.state.prices, undefined, 'a config without prices is one of the built-in prices');
  t.restoreState({ th: {}, prices: good });
  assert.equal(t.priceE(byName(t, 'Chaos Orb')), 20 * (t.state.rate / 500));
});

test('the messages in every language', () => {
  // The keys of every language's table: tier-model.test.js.
  const want = {
    en: '✗ f.json: the file names none of the 129 items. Nothing was changed.',
    zh: '✗ f.json：文件里没有这 129 件物品中的任何一件，未作任何更改。',
    'zh-tw': '✗ f.json：檔案裡沒有這 129 件物品中的任何一件，未作任何變更。',
  };
  for (const [lang, text] of Object.entries(want)) {
    assert.equal(loadTier({ lang }).readPrices(json(overview({ filler: 3 })), 'f.json').error, text, lang);
  }
  assert.equal(idOf('Divine Orb'), 'divine');
});
