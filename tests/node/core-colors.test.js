'use strict';
// Color sets: theme defaults, fresh triples, merging partial or damaged user colors.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore } = require('./support/core');

const { THEMES, CATS, defaultColors, mergeColors } = loadCore();

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

test('defaults per theme: the fixed backgrounds and the custom look are the same in all', () => {
  // The classic theme is the fallback; every category once, the custom look among them.
  assert.ok(Object.keys(THEMES).includes('classic'));
  assert.equal(new Set(CATS).size, CATS.length);
  assert.ok(CATS.includes('custom'));
  for (const [name, t] of Object.entries(THEMES)) {
    const set = defaultColors(name);
    assert.deepEqual(Object.keys(set), CATS, name);
    assert.deepEqual(set.divine, { text: t.divine, border: t.divine, bg: [255, 255, 255] }, name);
    assert.deepEqual(set.top, { text: t.top, border: t.top, bg: [40, 10, 60] }, name);
    assert.deepEqual(set.unique, { text: t.unique, border: t.unique, bg: [255, 255, 255] }, name);
    assert.deepEqual(set.custom, { text: [255, 255, 255], border: [255, 80, 200], bg: t.bg }, name);
    assert.deepEqual(set.weapon, { text: t.weapon, border: t.weapon, bg: [40, 22, 6] }, name);
    for (const cat of CATS.filter((c) => !['divine', 'top', 'unique', 'custom', 'weapon'].includes(c))) {
      assert.deepEqual(set[cat], { text: t[cat], border: t[cat], bg: t.bg }, `${name} ${cat}`);
    }
  }
  // Each theme gives its own set.
  const sets = Object.keys(THEMES).map((name) => JSON.stringify(defaultColors(name)));
  assert.equal(new Set(sets).size, sets.length);
});

test('theme table: item roles differ pairwise; the closest pairs the color editor warns about', () => {
  for (const [name, t] of Object.entries(THEMES)) {
    // A colour for every category but the custom look, which every theme shares.
    const roles = Object.keys(t).filter((r) => r !== 'bg');
    assert.deepEqual(roles.slice().sort(), CATS.filter((c) => c !== 'custom').sort(), name);
    assert.equal(new Set(roles.map((r) => t[r].join())).size, roles.length, name);
  }
  assert.ok(Math.abs(distance(THEMES.soft.way, THEMES.soft.magic) - 26) < 1);
  assert.ok(Math.abs(distance(THEMES.classic.way, THEMES.classic.magic) - 47) < 1);
});

test('unknown theme names give the classic defaults', () => {
  for (const name of ['', undefined, null, 'Classic', 'pastel', 'constructor', '__proto__', 3, ['neon']]) {
    assert.deepEqual(defaultColors(name), defaultColors('classic'), String(name));
    assert.deepEqual(mergeColors(name), defaultColors('classic'), String(name));
  }
});

test('every returned triple is a fresh copy', () => {
  const a = defaultColors('classic');
  a.divine.text[0] = 1;
  a.mid.bg[2] = 1;
  assert.deepEqual(THEMES.classic.divine, [255, 45, 45]);
  assert.deepEqual(THEMES.classic.bg, [10, 10, 14]);
  assert.deepEqual(defaultColors('classic').divine.text, [255, 45, 45]);
  // Text and border start equal but must not be one array.
  assert.notEqual(a.rare.text, a.rare.border);
  assert.notEqual(a.rare.bg, a.magic.bg);

  const mine = { divine: { text: [1, 2, 3] } };
  const merged = mergeColors('classic', mine);
  merged.divine.text[0] = 99;
  assert.deepEqual(mine.divine.text, [1, 2, 3]);
  assert.notEqual(mergeColors('classic', mine).divine.text, mine.divine.text);
});

test('mergeColors: each bad or missing color falls back on its own', () => {
  const classic = defaultColors('classic');
  const withDivine = (entry) => ({ ...classic, divine: { ...classic.divine, ...entry } });
  const cases = [
    ['no user colors', 'neon', undefined, defaultColors('neon')],
    ['null', 'neon', null, defaultColors('neon')],
    ['only a divine text', 'classic', { divine: { text: [1, 2, 3] } }, withDivine({ text: [1, 2, 3] })],
    ['bad colors are ignored, good ones of the same category taken', 'classic',
      { divine: { text: [1, 2, 256], border: [7, 8, 9], bg: [1, 2] } }, withDivine({ border: [7, 8, 9] })],
    ['fractions, text numbers, four values, booleans, null, negatives', 'classic',
      { divine: { text: [1.5, 2, 3], border: ['1', '2', '3'], bg: [1, 2, 3, 4] },
        top: { text: [true, 0, 0], border: [null, 0, 0], bg: [-1, 0, 0] } }, classic],
    ['empty and falsy entries change nothing', 'classic', { divine: null, top: 0, mid: false, low: '' }, classic],
    ['entries that are not records change nothing', 'classic', { divine: 'red', top: 5, mid: [[1, 2, 3]] }, classic],
    ['names that are not categories are ignored', 'classic', { bg: { text: [1, 2, 3] }, Divine: { text: [1, 2, 3] } },
      classic],
    ['user colors as a number or a string', 'classic', 42, classic],
    ['user colors as a string', 'classic', 'divine', classic],
    ['the edges of the range', 'classic', { custom: { text: [0, 0, 0], border: [255, 255, 255], bg: [0, 255, 0] } },
      { ...classic, custom: { text: [0, 0, 0], border: [255, 255, 255], bg: [0, 255, 0] } }],
  ];
  for (const [name, theme, custom, expected] of cases) assert.deepEqual(mergeColors(theme, custom), expected, name);

  const full = mergeColors('soft', JSON.parse(JSON.stringify(defaultColors('neon'))));
  assert.deepEqual(full, defaultColors('neon'), 'a complete set replaces every color');
});
