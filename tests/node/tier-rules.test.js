'use strict';
// The price-tier editor's rules in Node: tier blocks in the core's layout,
// the merge onto an opened filter, and that no record can make the tier
// rules fail the checker.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadTier } = require('./support/tier');
const { plain } = require('./support/core');

test('the default S block, D without sound, beam or icon, and E only when restyled', () => {
  const t = loadTier();
  assert.equal(t.tierBlocks().split('\n\n').length, 6, 'the header and S to D: the rest keeps the base look');
  t.state.restyle = true;
  const blocks = t.tierBlocks().split('\n\n');
  assert.equal(blocks.length, 7);
  assert.deepEqual(blocks[1].split('\n'), [
    'Show',
    '    BaseType == "Mirror of Kalandra" "Hinekora\'s Lock" "Perfect Flux"',
    '    SetFontSize 45',
    '    SetTextColor 255 255 255 255',
    '    SetBorderColor 255 45 45 255',
    '    SetBackgroundColor 196 0 0 255',
    '    PlayAlertSound 6 300',
    '    PlayEffect Red',
    '    MinimapIcon 0 Red Star',
  ]);
  for (const b of blocks.slice(5)) assert.equal(b.trimEnd().split('\n').length, 6);
  assert.ok(t.tierBlocks().endsWith('255\n'));
});

test('the merge onto an opened filter keeps it byte for byte but for a BOM and CR LF', () => {
  const t = loadTier();
  // [opened text, the base as merged]
  const cases = [
    ['\uFEFFShow\r\n    BaseType == "Chaos Orb"\r\n', 'Show\n    BaseType == "Chaos Orb"\n'],
    ['Show\r    Rarity Rare\u2028\n', 'Show\r    Rarity Rare\u2028\n'],
    ['Hide', 'Hide'],
    ['', ''],
  ];
  for (const [opened, base] of cases) {
    assert.equal(t.mergeOnto(t.tierBlocks(), t.asBase(opened)), t.tierBlocks() + '\n' + base, JSON.stringify(opened));
  }
});

test('whatever a record held, the tier rules pass the checker', () => {
  const hostile = {
    th: { S: 'x', A: -1 }, rate: -4, manual: { 'Chaos Orb': 'S\nHide' },
    style: Object.fromEntries(['S', 'A', 'B', 'C', 'D', 'E'].map((tier) => [tier, {
      text: '#12345', bg: 'url(x)', border: 7, font: '45 SetFontSize 18', beam: 'Red\nHide', sound: '6\nShow', icon: 'Red Star\nHide',
    }])),
  };
  const shows = (text) => text.split('\n').filter((l) => /^(Show|Hide)/.test(l)).length;
  const t = loadTier({ stored: JSON.stringify(hostile) });
  assert.deepEqual(plain(t.validate(t.tierBlocks())), []);
  assert.equal(shows(t.tierBlocks()), 5, 'loading fills in the bounds: five tiers hold items, and E writes none');
  t.restoreState({ ...hostile, restyle: true });
  assert.deepEqual(plain(t.validate(t.tierBlocks())), []);
  assert.equal(shows(t.tierBlocks()), 1, 'restore leaves the bounds out: every item is E');
});

test('names no released filter writes are left out unless the player includes them', () => {
  const t = loadTier();
  const { KNOWN_NAMES } = require('./support/core').loadCore();
  const written = (text) => [...text.matchAll(/"([^"]+)"/g)].map((m) => m[1]);
  const unseen = t.unseenItems().map((it) => it[0]);
  assert.equal(unseen.length, 22);
  assert.ok(unseen.includes('Mark of Silas') && !unseen.includes('Divine Orb'));
  t.restoreState({ restyle: true });
  const names = written(t.tierBlocks());
  assert.equal(names.length, t.ITEMS.length - unseen.length);
  assert.equal(t.tieredCount(), names.length);
  assert.ok(names.every((n) => KNOWN_NAMES.exact.includes(n)));
  t.restoreState({ unseen: true });
  assert.equal(written(t.tierBlocks()).length, t.ITEMS.length);
  // Included or not, no name is one the game renamed or removed.
  assert.deepEqual(written(t.tierBlocks()).filter((n) => KNOWN_NAMES.retired.includes(n)), []);
  assert.equal(t.tieredCount(), t.ITEMS.length);
  // Kept in the stored record.
  const kept = loadTier({ stored: JSON.stringify({ ...plain(t.record()), unseen: true }) });
  assert.equal(kept.state.unseen, true);
});

test('an opened base: file sounds in the optional form by default, as they are on request', () => {
  const t = loadTier();
  const base = 'Show\n    BaseType == "Chaos Orb"\n    CustomAlertSound "chaos.mp3" 300\n';
  assert.equal(t.openedBase(base), 'Show\n    BaseType == "Chaos Orb"\n    PlayAlertSound 1 300\n' +
    '    CustomAlertSoundOptional "chaos.mp3" 300\n');
  t.restoreState({ softSounds: false });
  assert.equal(t.openedBase(base), base);
});
