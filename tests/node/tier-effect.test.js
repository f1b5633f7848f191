'use strict';
// Tier rules over a base in Node: the rest (tier E) left to the base unless
// restyled, voice callouts of the base kept inside the tier look, and the
// summary of what applying does, on small bases whose effect is known.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { loadTier } = require('./support/tier');
const { plain } = require('./support/core');

// Every item tier E but the few given: bounds no price reaches.
function tiered(manual) {
  const t = loadTier();
  t.restoreState({ th: { S: 1e12, A: 1e12, B: 1e12, C: 1e12, D: 1e12 }, manual });
  return t;
}

const BASE = fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'callout-base.filter'), 'utf8');

const names = (list) => plain(list.map((it) => it.name));

test('tier E writes no block unless restyled; the base decides those items', () => {
  const t = tiered({ 'Chaos Orb': 'C' });
  const tiers = t.tierBlocks(BASE);
  assert.deepEqual(tiers.split('\n').filter((l) => l.includes('BaseType')), ['    BaseType == "Chaos Orb"'], 'one tier block');
  assert.equal(t.effectOf(BASE, t.mergeOnto(tiers, BASE)).shown.length, 1, 'only the tiered item changes');
  t.state.restyle = true;
  const all = t.tierBlocks(BASE);
  assert.match(all, /"Exalted Orb"/, 'restyled: the rest gets its block');
  assert.deepEqual(plain(t.validate(t.mergeOnto(all, BASE))), []);
});

test('an item with a voice callout keeps it inside its tier look, after the tier sound', () => {
  const t = tiered({ 'Divine Orb': 'D', 'Chaos Orb': 'D', 'Exalted Orb': 'S' });
  const blocks = t.tierBlocks(BASE).split('\n\n').slice(1).map((b) => b.trimEnd().split('\n'));
  // [tier items line, sound lines]
  const got = blocks.map((b) => [b[1], b.filter((l) => /Sound/.test(l))]);
  assert.deepEqual(got, [
    ['    BaseType == "Exalted Orb"', ['    PlayAlertSound 6 300']],
    ['    BaseType == "Chaos Orb"', []],
    ['    BaseType == "Divine Orb"', ['    PlayAlertSound 1 300', '    CustomAlertSoundOptional "quorbel-divine-en.mp3" 300']],
  ]);
  assert.deepEqual(plain(t.validate(t.mergeOnto(t.tierBlocks(BASE), BASE))), []);
  assert.deepEqual(names(t.effectOf(BASE, t.mergeOnto(t.tierBlocks(BASE), BASE)).lost), []);
});

test('the summary of what applying does', () => {
  // [what, manual tiers, restyle, the lists expected]
  const cases = [
    ['nothing tiered', {}, false, {}],
    ['a top item made plain, two hidden ones shown', { 'Divine Orb': 'D', 'Exalted Orb': 'S', 'Chaos Orb': 'D' }, false,
      { dimmer: ['Divine Orb'], louder: ['Exalted Orb'], shown: ['Chaos Orb', 'Exalted Orb'] }],
    ['the rest restyled: smaller than the base, and a hidden one shown', {}, true,
      { dimmer: 'many', shown: ['Chaos Orb', 'Regal Orb', 'Exalted Orb'] }],
  ];
  for (const [what, manual, restyle, want] of cases) {
    const t = tiered(manual);
    t.state.restyle = restyle;
    const e = t.effectOf(BASE, t.mergeOnto(t.tierBlocks(BASE), BASE));
    for (const k of ['louder', 'quieter', 'brighter', 'dimmer', 'hidden', 'shown', 'lost']) {
      // (the names not yet seen in released filters stay out of the tier blocks)
      if (want[k] === 'many') assert.ok(e[k].length > 80, `${what}: ${k} ${e[k].length}`);
      else assert.deepEqual(names(e[k]), want[k] || [], `${what}: ${k}`);
    }
  }
});

test('a base whose callout a tier would drop is named in the summary', () => {
  const t = tiered({ 'Divine Orb': 'S' });
  // The tier rules as written for another base: no callout carried over.
  const text = t.mergeOnto(t.tierBlocks(''), BASE);
  assert.deepEqual(names(t.effectOf(BASE, text).lost), ['Divine Orb']);
});

test('an item that loses its built-in sound, its beam or its icon is quieter or dimmer, and named', () => {
  // A base block that rings, beams and marks the map, at a small font.
  const base = 'Show\n    BaseType == "Chaos Orb" "Regal Orb"\n    SetFontSize 30\n    PlayAlertSound 2 300\n' +
    '    PlayEffect Yellow\n    MinimapIcon 1 Yellow Diamond\n';
  // [what, tier of the two, tier style edits, quieter, dimmer, losses as item: what it loses]
  const cases = [
    ['tier D: no sound, beam or icon', 'D', {}, ['Chaos Orb', 'Regal Orb'], ['Chaos Orb', 'Regal Orb'],
      { 'Chaos Orb': 'sound beam icon', 'Regal Orb': 'sound beam icon' }],
    ['a bigger font does not hide a lost beam', 'C', { C: { beam: '', font: 45 } }, [], ['Chaos Orb', 'Regal Orb'],
      { 'Chaos Orb': 'beam', 'Regal Orb': 'beam' }],
    ['sound 0 alone', 'B', { B: { sound: 0 } }, ['Chaos Orb', 'Regal Orb'], [], { 'Chaos Orb': 'sound', 'Regal Orb': 'sound' }],
    ['a louder tier loses nothing', 'S', {}, [], [], {}],
  ];
  for (const [what, tier, edits, quieter, dimmer, losses] of cases) {
    const t = tiered({ 'Chaos Orb': tier, 'Regal Orb': tier });
    for (const [k, st] of Object.entries(edits)) Object.assign(t.state.style[k] = { ...t.styleOf(k) }, st);
    const e = t.effectOf(base, t.mergeOnto(t.tierBlocks(base), base));
    assert.deepEqual(names(e.quieter), quieter, `${what}: quieter`);
    assert.deepEqual(names(e.dimmer), dimmer, `${what}: dimmer`);
    const got = Object.fromEntries(e.losses.map((l) => [l.it.name, ['sound', 'beam', 'icon'].filter((k) => l[k]).join(' ')]));
    assert.deepEqual(got, losses, `${what}: losses`);
  }
});

test('the summary names the player\'s own colours the tier looks replace, and none once they are kept', () => {
  const { pageCore, defaultOptions } = require('./support/core');
  const core = pageCore('en');
  const colors = core.defaultColors('neon');
  colors.divine.text = [0, 255, 204];
  const o = { ...defaultOptions('en'), theme: 'neon', colors };
  const base = core.generate(o);
  const edits = plain(core.colorEdits(o.theme, o.colors)).map((e) => ({ ...e, label: `${e.cat} ${e.part}` }));
  assert.deepEqual(edits.map((e) => e.label), ['divine text']);
  const t = tiered({ 'Divine Orb': 'A', 'Mirror of Kalandra': 'A', 'Chaos Orb': 'B' });
  const e = t.effectOf(base, t.mergeOnto(t.tierBlocks(base), base), edits);
  assert.deepEqual(names(e.recolored), ['Mirror of Kalandra', 'Divine Orb', 'Chaos Orb']);
  assert.deepEqual(e.replaced.map((r) => [r.edit.label, names(r.items)]), [['divine text', ['Mirror of Kalandra', 'Divine Orb']]]);
  t.setKeepColors(true);
  const kept = t.effectOf(base, t.mergeOnto(t.tierBlocks(base), base), edits);
  assert.deepEqual([names(kept.recolored), kept.replaced], [[], []]);
});
