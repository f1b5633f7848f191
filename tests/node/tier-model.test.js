'use strict';
// The price-tier editor's data and model in Node: the text tables, the
// snapshot's categories, and what a stored or restored record may put into
// the tier state (hostile records included).
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadTier, tierTexts, PAGE_LANGS } = require('./support/tier');
const { plain } = require('./support/core');

// Every key of a text table, nested keys as paths, each with the kind of its
// value (a text, or a function that makes one).
function keyPaths(table, at = '') {
  return Object.entries(table).flatMap(([k, v]) => (v && typeof v === 'object' && !Array.isArray(v)
    ? keyPaths(v, `${at}${k}.`) : [`${at}${k}: ${typeof v}`])).sort();
}

// What adding a category needs and lacks: every item's category among the
// category keys, every key but 'all' with items, every key with a label in
// every page's texts.
function categoryGaps(items, catKeys, textsByLang) {
  const gaps = [];
  for (const it of items) if (!catKeys.includes(it.category)) gaps.push(`${it.name}: category ${it.category} is not in CAT_KEYS`);
  for (const key of catKeys) {
    if (key !== 'all' && !items.some((it) => it.category === key)) gaps.push(`${key}: no item`);
    const unlabelled = Object.keys(textsByLang).filter((lang) => typeof textsByLang[lang].cats[key] !== 'string' || !textsByLang[lang].cats[key]);
    if (unlabelled.length) gaps.push(`${key}: no label in ${unlabelled.join(', ')}`);
  }
  return gaps;
}

const allTexts = () => Object.fromEntries(PAGE_LANGS.map((lang) => [lang, tierTexts(lang)]));

test('every page\'s tier texts hold the same keys; each category has its items and its labels', () => {
  const t = loadTier();
  const want = keyPaths(tierTexts('en'));
  for (const lang of ['zh', 'zh-tw']) assert.deepEqual(keyPaths(tierTexts(lang)), want, lang);
  // Each page shows its own folder's texts, no other.
  for (const lang of PAGE_LANGS) assert.equal(loadTier({ lang }).texts, tierTexts(lang), lang);
  assert.deepEqual(categoryGaps(t.items, t.CAT_KEYS, allTexts()), []);
  assert.deepEqual(Object.keys(tierTexts('en').cats), t.CAT_KEYS, 'the labels are those of the categories');
  // The price file messages count the items (errNone).
  assert.equal(new Set(t.items.map((it) => it.name)).size, 129);
  assert.equal(t.items.length, 129);
});

test('a category added in memory: the guard names what it still lacks', () => {
  const t = loadTier();
  const catKeys = [...t.CAT_KEYS, 'ritual'];
  // Only the key: no item and no label yet.
  assert.deepEqual(categoryGaps(t.items, catKeys, allTexts()), ['ritual: no item', 'ritual: no label in zh, en, zh-tw']);
  // An item moved into it, and the label in one language.
  const items = t.items.map((it) => (it.name === 'Chaos Orb' ? { ...it, category: 'ritual' } : it));
  const texts = allTexts();
  texts.en = { ...texts.en, cats: { ...texts.en.cats, ritual: 'Ritual' } };
  assert.deepEqual(categoryGaps(items, catKeys, texts), ['ritual: no label in zh, zh-tw']);
  // Items of a category the keys do not list.
  assert.deepEqual(categoryGaps(items, t.CAT_KEYS, texts), ['Chaos Orb: category ritual is not in CAT_KEYS']);
});

// 10,000 levels of nesting: enough to make JSON.stringify throw.
const DEEP = '{"a":'.repeat(10000) + '1' + '}'.repeat(10000);

const defaults = (t) => plain(t.DEF);
const withDefaults = (t, patch) => {
  const s = defaults(t);
  for (const [k, v] of Object.entries(patch)) {
    if (k === 'style') for (const [tier, st] of Object.entries(v)) Object.assign(s.style[tier], st);
    else s[k] = v;
  }
  return s;
};

test('a stored record: only what the tier state can hold is kept', () => {
  const t0 = loadTier();
  const bloodstone = { 'Bloodstone of Sevira': 'B' };
  // [what, stored text, expected state as changes to the defaults, applied, an opened base was lost]
  const cases = [
    ['deep nesting in every member',
      `{"th":{"S":900,"x":${DEEP}},"rate":300,"manual":{"Chaos Orb":"S","x":${DEEP}},` +
      `"style":{"S":${DEEP},"A":{"font":40,"x":${DEEP}}},"extra":${DEEP}}`,
      { th: { ...t0.DEF.th, S: 900 }, rate: 300, manual: { 'Chaos Orb': 'S', ...bloodstone }, style: { A: { font: 40 } } }],
    ['stray words in style values',
      JSON.stringify({ th: {}, style: { S: { font: '45 SetFontSize 18', sound: '6 300\nShow', beam: 'Red\nHide', icon: 'Red Star\nHide', text: 'red', bg: '#C40000' } } }),
      { style: { S: { bg: '#c40000' } } }],
    ['wrong types',
      JSON.stringify({ th: { S: '1000', A: null, B: -1, C: true, D: 3 }, rate: '300', manual: { 'Chaos Orb': ['S'], 'Exalted Orb': 's', 'Regal Orb': 'C', 'No Such Orb': 'S' }, style: { S: 'big', A: { font: [40], sound: {}, beam: 7, icon: ['Red', 'Star'] } } }),
      { th: { ...t0.DEF.th, D: 3 }, manual: { 'Regal Orb': 'C', ...bloodstone } }],
    ['a name of the object prototype',
      '{"th":{},"manual":{"__proto__":"S","constructor":"A","Chaos Orb":"A"}}',
      { manual: { 'Chaos Orb': 'A', ...bloodstone } }],
    ['coercions: numbers in text, fractions, no sound, colours, icons',
      JSON.stringify({ th: {}, style: { S: { font: '40', sound: -3, icon: 'Blue Circle' }, A: { font: 40.4, sound: '3', icon: '' }, B: { font: 50, sound: 17, icon: '1 Red Star' } } }),
      { style: { S: { font: 40, sound: 0, icon: 'Blue Circle' }, A: { font: 40, sound: 3, icon: '' } } }],
    ['the applied flag and an opened base', JSON.stringify({ th: {}, applied: true, base: 'opened' }), {}, true, true],
    ['a flag that is not a boolean', JSON.stringify({ th: {}, applied: 'yes', base: 'elsewhere' }), {}, false, false],
  ];
  for (const [what, text, patch, applied = false, lost = false] of cases) {
    const t = loadTier({ stored: text });
    assert.deepEqual(plain(t.state), withDefaults(t, patch), what);
    assert.deepEqual(plain(t.flags()), { applied, baseLost: lost, baseOpen: null }, what);
    assert.doesNotThrow(() => JSON.stringify(t.record()), what);
  }
});

test('rates: a positive number, at least 1; anything else keeps the default or the current rate', () => {
  // [stored or restored rate, rate after loading, rate after restoring onto 300]
  const cases = [[0, 249, 300], [-5, 249, 300], [0.5, 1, 1], [498, 498, 498], ['300', 249, 300], [null, 249, 300]];
  for (const [rate, loaded, restored] of cases) {
    assert.equal(loadTier({ stored: JSON.stringify({ th: {}, rate }) }).state.rate, loaded, `load ${rate}`);
    const t = loadTier({ stored: JSON.stringify({ th: {}, rate: 300 }) });
    t.restoreState({ rate, manual: {} });
    assert.equal(t.state.rate, restored, `restore ${rate}`);
  }
  assert.equal(loadTier({ stored: '{"th":{},"rate":1e400}' }).state.rate, 249, 'infinity');
});

test('restore: checked whole, then members replaced in place; the state object stays', () => {
  const t = loadTier();
  const live = t.state;
  assert.equal(t.restoreState(JSON.parse(`{"th":{"S":500,"x":${DEEP}},"style":{"S":{"font":30}},"applied":true}`)), true);
  assert.equal(t.state, live);
  assert.deepEqual(plain(t.state.th), { S: 500 }, 'missing bounds are not filled in');
  assert.deepEqual(plain(t.state.manual), { 'Bloodstone of Sevira': 'B' }, 'a record without manual leaves it');
  assert.equal(t.state.style.S.font, 30);
  assert.equal(t.state.style.B.font, 42, 'tiers the record lacks take their defaults');
  assert.equal(t.flags().applied, true);
  assert.deepEqual(Object.keys(t.state), ['th', 'rate', 'manual', 'restyle', 'style', 'unseen', 'softSounds', 'keepColors']);
  assert.deepEqual(Object.keys(t.record()), ['th', 'rate', 'manual', 'restyle', 'style', 'unseen', 'softSounds', 'keepColors', 'applied', 'base']);
  assert.equal(t.state.restyle, false, 'a record without the restyle switch leaves it');
  t.restoreState({ restyle: 'yes' });
  assert.equal(t.state.restyle, false, 'only a true or false sets it');
  t.restoreState({ restyle: true });
  assert.equal(t.state.restyle, true);
  assert.deepEqual([t.state.unseen, t.state.softSounds], [false, true], 'a record without the switches leaves them');
  t.restoreState({ unseen: true, softSounds: false, rate: 250 });
  assert.deepEqual([t.state.unseen, t.state.softSounds], [true, false]);
  t.restoreState({ unseen: 'yes', softSounds: 0, rate: 250 });
  assert.deepEqual([t.state.unseen, t.state.softSounds], [true, false], 'a switch that is no true or false is ignored');
  for (const v of [null, undefined, {}, [], 'text']) assert.equal(t.restoreState(v), false);
  t.restoreState({ base: 'opened', rate: 300 });
  assert.equal(t.flags().baseLost, true);
  assert.equal(t.flags().applied, true, 'a record without the flag leaves it');
});

test('storage that throws or holds no record: the defaults, not applied', () => {
  for (const opts of [{ storage: 'throws' }, { stored: null }, { stored: '{"th":' }, { stored: '{"th":0}' }]) {
    const t = loadTier(opts);
    assert.deepEqual(plain(t.state), plain(t.DEF));
    assert.equal(t.flags().applied, false);
  }
});
