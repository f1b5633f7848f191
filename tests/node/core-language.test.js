'use strict';
// The command table as the checker and the evaluator read it, the watched
// names (made plain, left out, suggested, kept), AlwaysShow as a condition
// and the optional form of file sounds for a merged filter.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore, pageCore, defaultOptions } = require('./support/core');

const core = loadCore();
const { validate, firstMatch, watchList, suggestNames, softenSounds, LANGUAGE } = core;

// The checker without its shortcut: every line by the line rules.
function slowScope() {
  return { validate: pageCore('zh').validateLineByLine };
}

test('every range of the command table is the one both checker paths take', () => {
  const slow = slowScope();
  const bounds = [];
  for (const [cmd, rule] of Object.entries(LANGUAGE)) {
    if (!rule.range) continue;
    const [lo, hi] = rule.range;
    const line = (n) => {
      if (rule.shape === 'number') return `${cmd} >= ${n}`;
      if (rule.shape === 'color') return `${cmd} ${n} ${n} ${n}`;
      if (rule.shape === 'icon') return `${cmd} ${n} Red Star`;
      return `${cmd} ${n}`;
    };
    for (const [n, ok] of [[lo, true], [hi, true], [Math.floor((lo + hi) / 2), true], [hi + 1, false]]) {
      bounds.push([line(n), ok]);
    }
    if (lo > 0) bounds.push([line(lo - 1), false]);
  }
  for (const [line, ok] of bounds) {
    for (const check of [validate, slow.validate]) {
      assert.equal(check(`Show\n    ${line}\n`).length === 0, ok, line);
    }
  }
});

test('AlwaysShow is a condition: gear the game does not mark falls to the later rules', () => {
  // In the shape of the most-used community filter: marked gear first, then
  // the endgame hides of plain gear by strictness.
  const filter = [
    'Show', //                                              1
    '    AlwaysShow True', //                               2
    '    Rarity Normal Magic Rare', //                      3
    '    Class == "Boots" "Bows" "Crossbows"', //            4
    '    SetFontSize 40', //                                5
    'Hide', //                                              6
    '    Rarity Normal Magic', //                           7
    '    AreaLevel >= 65', //                               8
    'Show', //                                              9
    '    Rarity Rare', //                                   10
    '',
  ].join('\n');
  assert.deepEqual(validate(filter), []);
  const rows = [
    ['normal boots in endgame', { itemClass: 'Boots', baseType: 'Leather Boots', rarity: 'Normal', areaLevel: 70 }, 6, false],
    ['magic bow in endgame', { itemClass: 'Bows', baseType: 'Crude Bow', rarity: 'Magic', areaLevel: 70 }, 6, false],
    ['rare crossbow', { itemClass: 'Crossbows', baseType: 'Siege Crossbow', rarity: 'Rare', areaLevel: 70 }, 9, true],
    ['boots the game marks', { itemClass: 'Boots', rarity: 'Normal', areaLevel: 70, alwaysShow: true }, 1, true],
  ];
  for (const [name, item, line, show] of rows) {
    const m = firstMatch(filter, item);
    assert.deepEqual([m.line, m.show], [line, show], name);
    assert.equal(m.style.font, line === 1 ? 40 : null, name);
  }
});

test('watched names: made plain, then written, left out or kept', () => {
  const rows = [
    // [typed, kept, name made plain, fault]
    ['Divine Orb', [], 'Divine Orb', null],
    ['  Divine\u00a0Orb ', [], 'Divine Orb', null],
    ['Divine\u3000 \u2003Orb', [], 'Divine Orb', null],
    ['\u200bDivine\u200d Orb\ufeff\u2028\u0085', [], 'Divine Orb', null],
    ['神圣石', [], '神圣石', 'unknown'],
    ['崇高石\u3000Orb', [], '崇高石 Orb', 'unknown'],
    ['Siege Crosbow', [], 'Siege Crosbow', 'unknown'],
    ['Siege Crosbow', ['Siege\u00a0Crosbow'], 'Siege Crosbow', null],
    // a name the game renamed or removed is never written, kept or not
    ['Expert Zealot Bow', ['Expert Zealot Bow'], 'Expert Zealot Bow', 'retired'],
    ['Distilled Ire', [], 'Distilled Ire', 'retired'],
    ['divine orb', [], 'divine orb', 'unknown'],
    ['A#B', ['A#B'], 'A#B', 'hash'],
    ['Say "hi"', [], 'Say "hi"', 'quote'],
    ['Tab\tName', [], 'Tab\tName', 'control'],
    ['\u200b\u00a0', [], '', 'empty'],
    ['x'.repeat(201), ['x'.repeat(201)], 'x'.repeat(201), 'long'],
  ];
  for (const [typed, keep, name, fault] of rows) {
    const [w] = watchList([typed], keep);
    assert.deepEqual([w.name, w.fault], [name, fault], JSON.stringify(typed));
    assert.equal(w.kept, keep.length > 0 && fault === null, JSON.stringify(typed));
  }
  assert.deepEqual(watchList(['Ruby Ring', 'Ruby\u00a0Ring']).map((w) => w.fault), [null, 'twice']);
  assert.deepEqual(watchList(undefined), []);
  // generate writes exactly the names watchList lets through
  const typed = ['Ruby Ring', 'Siege Crosbow', 'Jade Amulet (Level 20)', 'Ruby Ring'];
  const text = generate({ custom: typed, keep: ['Jade Amulet (Level 20)'] });
  assert.ok(text.includes('\n    BaseType == "Ruby Ring" "Jade Amulet (Level 20)"\n'));
  assert.ok(!text.includes('Crosbow'));
});

function generate(o) {
  return core.generate({ ...defaultOptions(), ...o });
}

test('suggestions: up to three known names, closest first; a Chinese currency name suggests its English one', () => {
  const zh = { 神圣石: 'Divine Orb', 崇高石: 'Exalted Orb' };
  const rows = [
    ['Siege Crosbow', null, 'Siege Crossbow'],
    ['divine orb', null, 'Divine Orb'],
    ['Devine Orb', null, 'Divine Orb'],
    ['神圣石', zh, 'Divine Orb'],
    ['崇高石 Orb', zh, 'Exalted Orb'],
    // a retired name: its current one, the same base without the prefix
    ['Advanced Dualstring Bow', null, 'Dualstring Bow'],
  ];
  for (const [name, others, first] of rows) {
    const s = suggestNames(name, others);
    assert.equal(s[0], first, name);
    assert.ok(s.length <= 3 && new Set(s).size === s.length, name);
    for (const n of s) assert.ok(core.KNOWN_NAMES.exact.includes(n), `${name}: ${n}`);
  }
  assert.deepEqual(suggestNames('qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq'), []);
  // Too long to be a base name: no work, no suggestion.
  assert.deepEqual(suggestNames('Divine Orb'.repeat(10000)), []);
  assert.deepEqual(suggestNames(''), []);
});

test('file sounds in the optional form, with a built-in sound where the block has none', () => {
  const base = [
    'Show',
    '\tCustomAlertSound "drop.mp3" 200 # loud',
    '\tSetFontSize 40',
    'Show',
    '\tPlayAlertSound 3 100',
    '\tCustomAlertSound "drop.mp3"',
    'Hide',
    '\tCustomAlertSound "None"',
    '\tCustomAlertSoundOptional "soft.mp3"',
    '\t# CustomAlertSound "commented.mp3"',
    'Show',
    '\tSetFontSize 30',
    '\tCustomAlertSound "other.mp3" 50',
    'Show',
    '\tCustomAlertSound bare.mp3',
    '\tCustomAlertSound None',
    '',
  ].join('\n');
  const r = softenSounds(base);
  assert.deepEqual(r.files, ['drop.mp3', 'other.mp3', 'bare.mp3']);
  assert.equal(r.count, 4);
  assert.equal(r.text, [
    'Show',
    '\tPlayAlertSound 1 200',
    '\tCustomAlertSoundOptional "drop.mp3" 200 # loud',
    '\tSetFontSize 40',
    'Show',
    '\tPlayAlertSound 3 100',
    '\tCustomAlertSoundOptional "drop.mp3"',
    'Hide',
    '\tCustomAlertSound "None"',
    '\tPlayAlertSound 1 300',
    '\tCustomAlertSoundOptional "soft.mp3"',
    '\t# CustomAlertSound "commented.mp3"',
    'Show',
    '\tSetFontSize 30',
    '\tPlayAlertSound 1 50',
    '\tCustomAlertSoundOptional "other.mp3" 50',
    'Show',
    '\tPlayAlertSound 1 300',
    '\tCustomAlertSoundOptional bare.mp3',
    '\tCustomAlertSound None',
    '',
  ].join('\n'));
  assert.deepEqual(validate(r.text), []);
  assert.deepEqual(softenSounds('Show\n\tSetFontSize 30\n'), { text: 'Show\n\tSetFontSize 30\n', files: [], count: 0 });
  // Plain file sounds kept as they are: only the optional one gains a built-in sound.
  const keptPlain = softenSounds(base, true);
  assert.equal(keptPlain.text, base.replace('"None"\n', '"None"\n\tPlayAlertSound 1 300\n'));
  assert.equal(keptPlain.count, 4);
});
