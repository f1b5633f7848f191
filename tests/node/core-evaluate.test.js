'use strict';
// firstMatch: which block decides an item, by the game's rules: first match
// wins, Continue goes on, exact "==" against part matching, the numeric
// operators, Hide, and no match at all.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore } = require('./support/core');

const { firstMatch, generate, defaultColors } = loadCore();

// A small filter in the forms real filters use. Line numbers matter: each
// case names the line of the block that should decide.
const FIXTURE = [
  '# sample filter', //                                     1
  'Show # exact names', //                                  2
  '    BaseType == "Divine Orb" "Mirror of Kalandra"', //   3
  '    SetTextColor 255 0 0', //                            4
  '    PlayEffect Red Temp', //                             5
  '', //                                                    6
  'Show', //                                                7
  '    BaseType "Orb of"', //                               8
  '    SetFontSize 40', //                                  9
  '    Continue', //                                        10
  'Show', //                                                11
  '    Class "Currency"', //                                12
  '    StackSize >= 10', //                                 13
  '    SetBorderColor 1 2 3 200', //                        14
  'Hide', //                                                15
  '    Class == "Waystones"', //                            16
  '    WaystoneTier < 11', //                               17
  '    AreaLevel >= 65', //                                 18
  'Show', //                                                19
  '    Class == "Waystones"', //                            20
  '    MinimapIcon 1 Blue Square', //                       21
  'Show', //                                                22
  '    Rarity <= Magic', //                                 23
  '    Class "Boots"', //                                   24
  '    Quality > 10', //                                    25
  'Show', //                                                26
  '    Rarity Rare Unique', //                              27
  '    Corrupted False', //                                 28
  '    Sockets != 0', //                                    29
  'Show', //                                                30
  '    GemLevel =20', //                                    31
  '    HasExplicitMod >=1 "of Haast"', //                   32
  'Hide', //                                                33
  '    BaseType "Uncut Skill Gem"', //                      34
  '    GemLevel <= 19', //                                  35
  'Show', //                                                36
  '    Rarity Unique', //                                   37
  '    Identified True', //                                 38
  '    ItemLevel 82', //                                    39
  '    SetBackgroundColor 9 9 9 255', //                    40
  '    PlayEffect None', //                                 41
  '    CustomAlertSound "unique.mp3" 250', //               42
  'Hide', //                                                43
  '    Rarity Normal', //                                   44
  '',
].join('\n');

const cur = (baseType, stackSize = 1) => ({ itemClass: 'Stackable Currency', baseType, stackSize, areaLevel: 80 });

test('the deciding block per item: names, operators, Continue, Hide, no match', () => {
  // [what, item, line of the deciding block (null: no block), shown, lines passed by Continue]
  const cases = [
    ['exact name', cur('Divine Orb'), 2, true, []],
    ['exact name is not a part match', cur('Divine'), null],
    ['part match, then Continue into a later block', cur('Orb of Alchemy', 12), 11, true, [7]],
    ['Continue with no later match keeps its own block', cur('Orb of Alchemy', 3), 7, true, []],
    ['class part match and stack size bound', cur('Exalted Orb', 10), 11, true, []],
    ['stack size below the bound', cur('Exalted Orb', 9), null],
    ['Hide below the waystone tier at endgame', { itemClass: 'Waystones', waystoneTier: 10, areaLevel: 65 }, 15, false, []],
    ['the same waystone in the campaign', { itemClass: 'Waystones', waystoneTier: 10, areaLevel: 64 }, 19, true, []],
    ['waystone at the tier', { itemClass: 'Waystones', waystoneTier: 11, areaLevel: 80 }, 19, true, []],
    ['rarity at most Magic, quality above', { itemClass: 'Boots', rarity: 'Magic', quality: 11 }, 22, true, []],
    ['rarity above the bound', { itemClass: 'Boots', rarity: 'Rare', quality: 20, sockets: 0 }, null],
    ['quality not above', { itemClass: 'Boots', rarity: 'Normal', quality: 10 }, 43, false, []],
    ['a missing number never holds', { itemClass: 'Boots', rarity: 'Normal' }, 43, false, []],
    ['rarity list, false flag by default, sockets not 0', { itemClass: 'Rings', rarity: 'Rare', sockets: 1 }, 26, true, []],
    ['a true flag fails False', { itemClass: 'Rings', rarity: 'Rare', sockets: 1, corrupted: true }, null],
    ['a condition the evaluator does not model never holds', { baseType: 'Uncut Skill Gem', gemLevel: 20 }, null],
    ['gem level bound with Hide', { baseType: 'Uncut Skill Gem', gemLevel: 19 }, 33, false, []],
    ['all conditions of a unique', { rarity: 'Unique', identified: true, itemLevel: 82, sockets: 0 }, 36, true, []],
    ['one condition of it off', { rarity: 'Unique', identified: false, itemLevel: 82, sockets: 0 }, null],
    ['nothing at all', {}, null],
  ];
  for (const [what, item, line, show, continued] of cases) {
    const r = firstMatch(FIXTURE, item);
    if (line === null) {
      assert.equal(r, null, what);
    } else {
      assert.ok(r, what);
      assert.deepEqual([r.line, r.show, r.continued], [line, show, continued], what);
    }
  }
});

test('the style: actions of the deciding block over those passed by Continue', () => {
  assert.deepEqual(firstMatch(FIXTURE, cur('Orb of Alchemy', 12)).style, {
    text: null, border: [1, 2, 3, 200], bg: null, font: 40, sound: null, soundFile: null, effect: null, icon: null,
  });
  assert.deepEqual(firstMatch(FIXTURE, cur('Divine Orb')).style, {
    text: [255, 0, 0, 255], border: null, bg: null, font: null, sound: null, soundFile: null, effect: 'Red Temp', icon: null,
  });
  const unique = firstMatch(FIXTURE, { rarity: 'Unique', identified: true, itemLevel: 82 }).style;
  assert.deepEqual([unique.bg, unique.effect, unique.sound, unique.soundFile],
    [[9, 9, 9, 255], null, null, 'CustomAlertSound "unique.mp3" 250']);
  assert.equal(firstMatch(FIXTURE, { itemClass: 'Waystones', areaLevel: 80 }).style.icon, '1 Blue Square');
});

test('the two sounds of a block: the built-in one and the file, whichever it has', () => {
  // [block's sound lines, built-in sound reported, file reported]
  const cases = [
    [['PlayAlertSound 2 300', 'CustomAlertSoundOptional "a.mp3" 250'], 'PlayAlertSound 2 300', 'CustomAlertSoundOptional "a.mp3" 250'],
    [['CustomAlertSoundOptional "a.mp3"', 'PlayAlertSound 5'], 'PlayAlertSound 5', 'CustomAlertSoundOptional "a.mp3"'],
    [['PlayAlertSoundPositional 7 100'], 'PlayAlertSoundPositional 7 100', null],
    [['CustomAlertSound "b.mp3" 300'], null, 'CustomAlertSound "b.mp3" 300'],
    [[], null, null],
  ];
  for (const [sounds, sound, soundFile] of cases) {
    const text = ['Show', '    BaseType == "Chaos Orb"', ...sounds.map((l) => `    ${l}`)].join('\n') + '\n';
    const st = firstMatch(text, cur('Chaos Orb')).style;
    assert.deepEqual([st.sound, st.soundFile], [sound, soundFile], sounds.join(' / '));
  }
  // A later block reached through Continue keeps the sound it does not set.
  const cont = 'Show\n    BaseType "Orb"\n    PlayAlertSound 3 200\n    Continue\nShow\n    CustomAlertSoundOptional "c.mp3"\n';
  assert.deepEqual(['sound', 'soundFile'].map((k) => firstMatch(cont, cur('Chaos Orb')).style[k]),
    ['PlayAlertSound 3 200', 'CustomAlertSoundOptional "c.mp3"']);
});

test('line ends: CR before LF is white space; comments and blank lines between blocks', () => {
  const crlf = 'Show\r\n  BaseType == "Chaos Orb"\r\n  SetFontSize 45 # big\r\n\r\n# note\r\nHide\r\n';
  assert.deepEqual(firstMatch(crlf, cur('Chaos Orb')), {
    line: 1, show: true, continued: [],
    style: { text: null, border: null, bg: null, font: 45, sound: null, soundFile: null, effect: null, icon: null },
  });
  assert.equal(firstMatch(crlf, cur('Regal Orb')).line, 6);
  // A lone CR ends no line: the Hide below stays inside the first line's block.
  assert.equal(firstMatch('Show\rHide\n  BaseType == "X"\n', cur('Y')), null);
  assert.equal(firstMatch('', cur('Y')), null);
  assert.equal(firstMatch(undefined, cur('Y')), null);
});

test('the generated filter: its own blocks decide the sample drops', () => {
  const o = {
    strictness: 'semi', theme: 'classic', sound: true, volume: 300, voice: '', beam: true, icon: true,
    midCurrency: true, lowCurrency: true, socketables: true, gems: true, gemLevel: 18, waystoneTier: 11,
    quality: 15, unidTier: 3, gold: 100, weapons: ['Crossbows', 'Bows'], custom: [], colors: defaultColors('classic'),
    customVoice: {},
  };
  const text = generate(o);
  const lineOf = (r) => text.split('\n')[r.line - 1];
  const divine = firstMatch(text, cur('Divine Orb'));
  assert.equal(lineOf(divine), 'Show');
  assert.deepEqual(divine.style.text, [...o.colors.divine.text, 255]);
  const boots = firstMatch(text, { itemClass: 'Boots', baseType: 'Rawhide Boots', rarity: 'Normal', areaLevel: 80, quality: 0 });
  assert.equal(boots.show, false);
  const gold = (n) => firstMatch(text, { baseType: 'Gold', stackSize: n, areaLevel: 80 });
  assert.equal(gold(99).show, false);
  assert.equal(gold(100).show, true);
});

test('HasExplicitMod: the item\'s mods counted as the game counts them; unknown mods make a block depend on them', () => {
  const filter = [
    'Show', //                                           1
    '    HasExplicitMod >=2 "of the Fox" "Swift"',
    '    Rarity Magic Rare',
    'Show', //                                           4
    '    HasExplicitMod "Grief"',
    'Show', //                                           6
    '    HasExplicitMod True "Hale" "Tyrannical"',
    '    Rarity Rare',
    'Show', //                                           9
    '    HasExplicitMod ==0 "a" "e" "i" "o" "u"',
    '    Rarity Unique',
    'Show', //                                           12
    '    Class == "Bows"',
  ].join('\n');
  const bow = (rarity, mods) => ({ itemClass: 'Bows', baseType: 'Recurve Bow', rarity, ...mods });
  // [name, item, deciding line, lines that depend on mods]
  const cases = [
    ['two names of the list, each counted once', bow('Magic', { explicitMods: ['Swift', 'of the Fox'] }), 1, []],
    ['one mod holding two names counts once', bow('Magic', { explicitMods: ['Swift of the Fox'] }), 12, []],
    ['a name as a part of the mod\'s', bow('Magic', { explicitMods: ['of Grief'] }), 4, []],
    ['True: at least one of the names', bow('Rare', { explicitMods: ['Hale'] }), 6, []],
    ['True: none of the names', bow('Rare', { explicitMods: ['Rapid'] }), 12, []],
    ['a count of none', bow('Unique', { explicitMods: ['Xyz'] }), 9, []],
    ['mods not shown: every mod block it could reach depends on them', bow('Rare', {}), 12, [1, 4, 6]],
    ['one known mod and one whose English name is not known', bow('Rare', { explicitMods: ['Tyrannical'], unknownMods: 1 }), 6, [4]],
    ['a normal item without mods', bow('Normal', { explicitMods: [] }), 12, []],
  ];
  for (const [name, item, line, depends] of cases) {
    const got = [];
    assert.equal(firstMatch(filter, item, got).line, line, name);
    assert.deepEqual(got, depends, name);
  }
  // No block decides, one depends on mods.
  const got = [];
  assert.equal(firstMatch('Show\n    HasExplicitMod "Grief"\n', { itemClass: 'Rings' }, got), null);
  assert.deepEqual(got, [1]);
});

test('"!" and "!=": names hold none of the parts, numbers and rarities differ, True/False turned round', () => {
  const filter = [
    'Show', //                                  1
    '    BaseType ! "Orb" "Shard"', //          2
    '    Corrupted != True', //                 3
    'Show', //                                  4
    '    Class != "Currency"', //               5
    '    Rarity ! Normal', //                   6
    '    ItemLevel !80', //                     7
    'Show', //                                  8
    '    Mirrored ! False', //                  9
    '',
  ].join('\n');
  const cases = [
    ['a name without the parts, not corrupted', { itemClass: 'Stackable Currency', baseType: 'Gold' }, 1],
    ['a name holding a part is no exact match, still left out', { itemClass: 'Stackable Currency', baseType: 'Chance Shard' }, null],
    ['corrupted', { itemClass: 'Boots', baseType: 'Rawhide Boots', corrupted: true, rarity: 'Rare', itemLevel: 79 }, 4],
    ['a rarity other than Normal, a level other than 80',
      { itemClass: 'Boots', baseType: 'Divine Boots', corrupted: true, rarity: 'Magic', itemLevel: 81 }, 4],
    ['level 80', { itemClass: 'Boots', baseType: 'Divine Boots', corrupted: true, rarity: 'Magic', itemLevel: 80 }, null],
    ['Normal', { itemClass: 'Boots', baseType: 'Divine Boots', corrupted: true, rarity: 'Normal', itemLevel: 1 }, null],
    ['mirrored', { baseType: 'Divine Orb', mirrored: true }, 8],
  ];
  for (const [what, item, line] of cases) {
    const r = firstMatch(filter, item);
    assert.equal(r && r.line, line, what);
  }
});
