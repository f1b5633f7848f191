'use strict';
// Properties over many seeded random inputs: the checks never throw, every
// filter the form can ask for passes the checker, and the checker's shortcut
// for lines of the usual shape agrees with its line-by-line rules.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore, pageCore } = require('./support/core');
const { seeded } = require('./support/random');

const core = loadCore();
const KNOWN = new Set(core.KNOWN_NAMES.exact);
const SEED = 20261221;
const RUNS = 400;

const VOICE_NAMES = ['mirror', 'divine', 'top-currency', 'exalted', 'chaos', 'mid-currency', 'unique', 'socketable',
  'gem', 'waystone', 'custom'];
const VOICES = ['', 'zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody', 'custom'];
const FILE_NAMES = ['a.mp3', 'Mirror_01.mp3', 'x-y.mp3', 'my file.mp3', 'a..mp3', '../a.mp3', 'a.b.mp3', '语音.mp3', ''];
// What a player may type as a watched base: any text but a line feed, already trimmed.
const BASE_CHARS = ['a', 'Z', ' ', '"', "'", '#', '\t', '语', '—', '\\', '/', '0', '=', '\u00a0', '\u3000', '|',
  '\u0000', '\u0001', '\r', '\u007f', '\u2028'];
const TEXT_PIECES = ['Show', 'Hide', 'show', 'Class', 'BaseType', 'Rarity', 'ItemLevel', 'SetTextColor', 'SetFontSize',
  'PlayAlertSound', 'CustomAlertSound', 'PlayEffect', 'MinimapIcon', 'Continue', '==', '>=', '<', '"', '"x y"', '#',
  '\r', '\n', '\r\n', ' ', '\t', '\ufeff', '\u2028', '-1', '+5', '256', '99999999999999999999', 'Red', 'Star', '语',
  'a.mp3', '""', 'undefined', '__proto__', 'constructor', '\u0000', '\ud800'];

function formRecord(r) {
  const weapons = core.WEAPONS.filter(() => r.chance(0.3));
  const custom = [];
  for (let i = r.int(0, 4); i > 0; i--) {
    let name = '';
    for (let n = r.int(1, 12); n > 0; n--) name += r.pick(BASE_CHARS);
    name = name.trim();
    if (name) custom.push(name);
    if (r.chance(0.3)) custom.push(r.pick(core.KNOWN_NAMES.exact));
  }
  const customVoice = {};
  for (const v of VOICE_NAMES) if (r.chance(0.3)) customVoice[v] = r.pick(FILE_NAMES);
  const colors = {};
  for (const cat of core.CATS) {
    if (r.chance(0.3)) colors[cat] = { text: [r.int(0, 255), r.int(0, 255), r.int(0, 255)], bg: [r.int(-5, 300), 0] };
  }
  return {
    strictness: r.pick(['loose', 'semi', 'strict', 'very']),
    theme: r.pick(['classic', 'neon', 'soft', 'other']),
    colors: r.chance(0.5) ? colors : undefined,
    sound: r.chance(0.7), volume: r.int(0, 300), voice: r.pick(VOICES), customVoice,
    beam: r.chance(0.5), icon: r.chance(0.5), midCurrency: r.chance(0.5), lowCurrency: r.chance(0.5),
    socketables: r.chance(0.5), gems: r.chance(0.5),
    gemLevel: r.int(1, 21), waystoneTier: r.int(1, 16), quality: r.int(0, 20), unidTier: r.int(0, 5),
    gold: r.int(0, 10000),
    weapons, custom: r.chance(0.8) ? custom : undefined,
  };
}

// Lines close to what the rules accept: each command with arguments from its
// own pool of values on both sides of every bound, odd spacing, comments and
// carriage returns.
const BYTE = ['0', '9', '10', '99', '100', '199', '200', '249', '250', '255', '255', '256', '260', '05', '-1', '+1'];
const EFFECT = ['Red', 'Green', 'Blue', 'Brown', 'White', 'Yellow', 'Cyan', 'Grey', 'Orange', 'Pink', 'Purple', 'red', 'Gold'];
const SHAPE = ['Circle', 'Diamond', 'Star', 'Kite', 'UpsideDownHouse', 'star', 'Blob'];
const VOLUME = ['0', '99', '199', '200', '299', '300', '301', '310', '1000', '005', 'x'];
const FILE = ['"a.mp3"', '"Mirror_01.mp3"', '"quorbel-top-currency-en.mp3"', 'a.mp3', '"a.b.mp3"', '"a..mp3"',
  '"x/a.mp3"', '"my file.mp3"', '""', '"None"', 'None', '"a\u0001.mp3"'];
const NUMBER = ['0', '1', '99', '999', '1000', '1001', '05', '-1', '+5', '12abc', 'x', '-0', '>=5', '<=69', '=>7', '5.5',
  '1e3', '\u0665'];
const STACK = ['0', '5000', '999999', '1000000', '1000001', '0100', '-5'];
const NAME = ['"Divine Orb"', '"A#B"', '"A', 'x', '""', '"  "', 'A"B', '"a\tb"', '"Thaumaturgic Flux (Level 20)"', '2',
  '"Expert Zealot Bow"', '"Distilled Ire"', '"Orb of Nonsense"', '"Divine"', '"Expert "'];
const FLAG = ['True', 'False', 'true', 'x', '!=', '!'];
const CLASS = ['"Bows"', '"Body Armours"', '"One Hand Axes"', '"Gem"', '"bows"', 'Bows', '"Body', '""', '"Currency"',
  '"Tablet"', '"Omen"', '"Quarterstaff"', '"Two Hand Swords"', '"Traps"', '<'];
const LINE_SHAPES = {
  Show: [[], ['x']], Hide: [[], ['1']],
  Class: [['==', '=', '!=', '!', '>', '"Jewel"'], CLASS, CLASS],
  BaseType: [['==', '=', '!=', '!', '"Gold"'], NAME, NAME],
  HasExplicitMod: [['>=2', '>=', '==', '"Hale"', '!=2', '==1', '2', 'True', 'False', '!'], ['1', '"of the Sky"', 'x', '"Tyrannical"'],
    NAME],
  Rarity: [['Normal', 'Magic', 'Rare', 'Unique', '<=', '>=', '==', '!=', '!', '<', '>', '=', 'rare', '"Rare"', '=<'],
    ['Normal', 'Rare', '<']],
  ItemLevel: [['>=', '<', '==', '=', '!=', '!', '!5'], NUMBER], StackSize: [['<', '>='], STACK], Sockets: [NUMBER],
  GemLevel: [['>='], NUMBER], Width: [NUMBER],
  Corrupted: [FLAG, FLAG, FLAG], DisableDropSound: [FLAG, FLAG], AlwaysShow: [FLAG],
  Import: [['"a.filter"', 'a.filter', '""', '"a#b"'], ['Optional', 'optional']],
  WaystoneTier: [['>=', '<'], NUMBER], UnidentifiedItemTier: [['>='], NUMBER],
  SetTextColor: [BYTE, BYTE, BYTE, BYTE, BYTE], SetBorderColor: [BYTE, BYTE, BYTE, BYTE],
  SetBackgroundColor: [BYTE, BYTE, BYTE, BYTE],
  SetFontSize: [['17', '18', '30', '39', '40', '45', '46', '045', '9', 'x'], ['extra']],
  PlayAlertSound: [['0', '1', '9', '10', '16', '17', '3x', '-1'], VOLUME, ['x']],
  PlayAlertSoundPositional: [['1', '16', '17'], VOLUME],
  CustomAlertSound: [FILE, VOLUME, ['x']],
  CustomAlertSoundOptional: [FILE, VOLUME, ['x']],
  PlayEffect: [EFFECT, ['Temp', 'temp', 'Red'], ['x']],
  MinimapIcon: [['0', '1', '2', '3', '-0', '2x', '-1', '-2'], EFFECT, SHAPE, ['x']],
  Continue: [['x']], show: [[]],
};
const ENDINGS = ['', '', '', '', ' ', ' # note', '#x', '\r', '\t', '\r\r', '\u0000', ' # "'];
const SPACES = [' ', ' ', ' ', ' ', ' ', ' ', '  ', '\t', '\u3000', '\u2028', '\u00a0', '\u200b'];

function nearLine(r) {
  const command = r.pick(Object.keys(LINE_SHAPES));
  let line = r.pick(['', '', '    ', ' ', '\t', '\t\t ']) + command;
  for (const pool of LINE_SHAPES[command]) {
    if (r.chance(0.15)) break;
    line += r.pick(SPACES) + r.pick(pool);
  }
  return line + r.pick(ENDINGS);
}

function randomText(r) {
  let s = '';
  for (let n = r.int(0, 40); n > 0; n--) s += r.pick(TEXT_PIECES) + (r.chance(0.5) ? ' ' : '');
  return s;
}

test('every filter the form can ask for passes validate', () => {
  const r = seeded(SEED);
  const scopes = { zh: core, en: pageCore('en') };
  for (let i = 0; i < RUNS; i++) {
    const o = formRecord(r);
    for (const [lang, page] of Object.entries(scopes)) {
      const text = page.generate(o);
      const checked = page.validate(text);
      assert.deepEqual(Array.from(checked), [], `seed ${SEED} run ${i} ${lang}: ${JSON.stringify(o)}`);
      // No name the game does not know, exact or part: no warning either.
      assert.deepEqual(Array.from(checked.warnings), [], `seed ${SEED} run ${i} ${lang}: ${JSON.stringify(o)}`);
      // Every exact base name is one the game is known to have.
      for (const line of text.split('\n').filter((l) => l.startsWith('    BaseType =='))) {
        for (const [, name] of line.matchAll(/"([^"]*)"/g)) assert.ok(KNOWN.has(name), `run ${i}: ${name}`);
      }
    }
  }
});

// A page scope whose checker has no shortcut: every line takes the
// line-by-line rules.
function withoutShortcut(lang) {
  return { validate: pageCore(lang).validateLineByLine };
}

test('the shortcut for lines of the usual shape agrees with the line-by-line rules', () => {
  const r = seeded(SEED + 2);
  for (const [page, slow] of [[core, withoutShortcut('zh')], [pageCore('en'), withoutShortcut('en')]]) {
    for (let i = 0; i < RUNS * 10; i++) {
      const lines = ['Show'];
      for (let n = r.int(1, 12); n > 0; n--) lines.push(nearLine(r));
      const text = lines.join(r.chance(0.2) ? '\r\n' : '\n') + (r.chance(0.5) ? '\n' : '');
      const fast = page.validate(text);
      const full = slow.validate(text);
      assert.deepEqual(Array.from(fast), Array.from(full), JSON.stringify(text));
      assert.deepEqual(Array.from(fast.warnings), Array.from(full.warnings), JSON.stringify(text));
    }
  }
});

test('validate and safeVoiceName never throw, whatever they are given', () => {
  const r = seeded(SEED + 1);
  const en = pageCore('en');
  const values = [undefined, null, 0, -1, NaN, true, {}, [], ['a.mp3'], { toString: () => 'a.mp3' }, Symbol('x')];
  for (let i = 0; i < RUNS * 5; i++) {
    const text = randomText(r);
    for (const check of [core.validate, en.validate]) {
      for (const m of check(text)) assert.equal(typeof m, 'string', `run ${i}`);
    }
    for (const check of [core.safeVoiceName, en.safeVoiceName]) {
      const m = check(text);
      assert.ok(m === null || typeof m === 'string', `run ${i}`);
    }
  }
  for (const v of values) {
    assert.doesNotThrow(() => core.validate(v));
    assert.doesNotThrow(() => en.validate(v));
  }
  for (const v of values) {
    assert.equal(core.safeVoiceName(v), '文件名为空');
    assert.equal(en.safeVoiceName(v), 'Filename is empty');
  }
});
