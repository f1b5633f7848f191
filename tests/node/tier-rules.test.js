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

test('the tier part\'s first line in the page\'s language', () => {
  // [page, first line]
  const cases = [
    ['en', '# quorbel price tiers S/A/B/C/D/E | snapshot 2026-12-17/18 poe2way (GGG Currency Exchange) | D:E=249 | not live prices'],
    ['zh', '# quorbel 价格分级 S/A/B/C/D/E | 快照 2026-12-17/18 poe2way（GGG 通货交易所） | D:E=249 | 非实时价格'],
    ['zh-tw', '# quorbel 價格分級 S/A/B/C/D/E | 快照 2026-12-17/18 poe2way（GGG 通貨交易所） | D:E=249 | 非即時價格'],
  ];
  for (const [lang, first] of cases) assert.equal(loadTier({ lang }).tierBlocks().split('\n')[0], first, lang);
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
  const unseen = t.unseenItems().map((it) => it.name);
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

test('every block of the merged text with an optional sound file has a built-in sound beside it', () => {
  const { pageCore, defaultOptions } = require('./support/core');
  const core = pageCore('en');
  // The blocks of a text, each as its lines, that name an optional file but no built-in sound.
  const silentWithoutFile = (text) => text.split(/\n(?=Show|Hide)/).filter((b) =>
    /CustomAlertSoundOptional "(?!None)/.test(b) && !/^\s*PlayAlertSound/m.test(b)).map((b) => b.split('\n')[1]);
  const opened = 'Show\n    BaseType == "Vaal Orb" "Chaos Orb"\n    CustomAlertSoundOptional "vaal.mp3" 200\n\n' +
    'Show\n    BaseType == "Divine Orb"\n    CustomAlertSound "divine.mp3"\n';
  // [what, base, switches of the tier settings]
  const cases = [
    ['the page\'s blocks, voice pack', core.generate({ ...defaultOptions('en'), voice: 'en' }), {}],
    ['the page\'s blocks, the player\'s own files', core.generate({ ...defaultOptions('en'), voice: 'custom',
      customVoice: { 'mid-currency': 'mine.mp3', divine: 'div.mp3' } }), {}],
    ['an opened filter, file sounds made optional', opened, { softSounds: true }],
    ['an opened filter, file sounds kept as they are', opened, { softSounds: false }],
  ];
  for (const [what, base, switches] of cases) {
    // Every item in tier D (no sound of its own), and the other tiers with sound 0 too.
    const t = loadTier();
    t.restoreState({ ...switches, restyle: true, th: { S: 1e12, A: 1e12, B: 1e12, C: 1e12, D: 0 } });
    const b = base === opened ? t.openedBase(base) : base;
    const merged = t.mergeOnto(t.tierBlocks(b), b);
    assert.match(merged, /CustomAlertSoundOptional/, what);
    assert.deepEqual(silentWithoutFile(merged), [], what);
    assert.deepEqual(plain(t.validate(merged)), [], what);
  }
  // The tier's own sound goes first where it has one; else the base block's, else the page's for the drop.
  const t = loadTier();
  assert.deepEqual(plain(t.tierActions('B', { callout: 'CustomAlertSoundOptional "a.mp3" 300', builtIn: 'PlayAlertSound 9 120' })
    .filter((l) => /Sound/.test(l))), ['PlayAlertSound 1 300', 'CustomAlertSoundOptional "a.mp3" 300']);
  assert.deepEqual(plain(t.tierActions('D', { callout: 'CustomAlertSoundOptional "a.mp3" 300', builtIn: 'PlayAlertSound 9 120' })
    .filter((l) => /Sound/.test(l))), ['PlayAlertSound 9 120', 'CustomAlertSoundOptional "a.mp3" 300']);
  assert.deepEqual(plain(t.tierActions('D', { callout: 'CustomAlertSoundOptional "a.mp3" 300', builtIn: '' })
    .filter((l) => /Sound/.test(l))), ['PlayAlertSound 2 300', 'CustomAlertSoundOptional "a.mp3" 300']);
});

test('tiers keep the player\'s colours on request, and take the rest of their look', () => {
  const base = 'Show\n    BaseType == "Divine Orb"\n    SetFontSize 45\n    SetTextColor 0 255 204 255\n' +
    '    SetBackgroundColor 1 2 3 255\n\nShow\n    BaseType == "Chaos Orb"\n    SetTextColor 9 9 9\n';
  const t = loadTier();
  t.restoreState({ manual: { 'Divine Orb': 'A', 'Chaos Orb': 'A', 'Vaal Orb': 'A' }, th: { S: 1e12, A: 1e12, B: 1e12, C: 1e12, D: 1e12 } });
  const lines = () => t.tierBlocks(base).split('\n\n').slice(1).map((b) => b.trimEnd().split('\n').slice(1));
  assert.equal(lines().length, 1, 'off: one block in the tier\'s colours');
  assert.ok(lines()[0].includes('    SetTextColor 255 45 45 255'));
  t.setKeepColors(true);
  assert.deepEqual(plain(lines()), [
    ['    BaseType == "Divine Orb"', '    SetFontSize 45', '    SetTextColor 0 255 204 255', '    SetBackgroundColor 1 2 3 255',
      '    PlayAlertSound 6 300', '    PlayEffect Red', '    MinimapIcon 0 Red Star'],
    ['    BaseType == "Chaos Orb"', '    SetFontSize 45', '    SetTextColor 9 9 9 255',
      '    PlayAlertSound 6 300', '    PlayEffect Red', '    MinimapIcon 0 Red Star'],
    // An item the base leaves uncoloured keeps no colour line at all.
    ['    BaseType == "Vaal Orb"', '    SetFontSize 45', '    PlayAlertSound 6 300', '    PlayEffect Red', '    MinimapIcon 0 Red Star'],
  ]);
  // Kept with the tier settings, off by default.
  assert.equal(loadTier().state.keepColors, false);
  assert.equal(loadTier({ stored: JSON.stringify(plain(t.record())) }).state.keepColors, true);
  // A config's tier record sets it either way; one that does not name it leaves it.
  t.restoreState({ keepColors: false });
  assert.equal(t.state.keepColors, false);
  t.restoreState({ keepColors: 'yes', rate: 300 });
  assert.equal(t.state.keepColors, false);
});
