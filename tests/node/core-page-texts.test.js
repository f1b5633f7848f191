'use strict';
// Each page's core writes the header and the checker's messages in the
// page's words, from the page's own tables; the lines of the filter are the
// same on every page.
const test = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, pageCore, plain, defaultOptions, SITE, PAGE_VOICE } = require('./support/core');

const en = pageCore('en');
const zh = pageCore('zh');

// A text whose line n (counted from 1) is the given line, inside a block.
function onLine(n, line) {
  return `Show\n${'Continue\n'.repeat(n - 2)}${line}\n`;
}

test('header: English lines with the host the page was built with, the rest unchanged', () => {
  const page = pageCore('en', { host: 'filters.test' });
  const text = page.generate(defaultOptions('en'));
  const core = pageCore('zh', { host: 'filters.test' }).generate(defaultOptions('en'));
  assert.deepEqual(text.split('\n').slice(0, 11), [
    '# quorbel loot filter — generated at filters.test',
    '# Strictness: semi-strict | For: Path of Exile 2 1.0 | Rules apply top-down, first match wins',
    '# Weapons: Crossbows, Bows',
    '# Currency: mid-tier currency on · low-tier currency on · socketables on · uncut gems on (level ≥ 18) · ' +
      'waystones tier ≥ 11 · quality ≥ 15% · unidentified tier ≥ 3 · gold piles < 100 hidden',
    '# Colours: Classic Gold; no colour changed',
    '# Sound: on · volume 300 · beams on · minimap icons on',
    '# Voice pack: English; mp3 files needed: ' + ['mirror', 'divine', 'top-currency', 'exalted', 'chaos', 'mid-currency',
      'unique', 'socketable', 'gem', 'waystone'].map((v) => `quorbel-${v}-en.mp3`).join(' '),
    '# Price tiers: not applied',
    '# Player rules: none',
    '',
    '# quorbel rules made from the choices above',
  ]);
  const blocks = (t) => t.slice(t.indexOf('\nShow\n'));
  assert.equal(blocks(text), blocks(core));
  assert.match(en.generate({ ...defaultOptions('en'), strictness: 'very' }).split('\n')[1], /^# Strictness: very strict \| For: /);
  assert.equal(en.generate(defaultOptions('en')).split('\n')[0], `# quorbel loot filter — generated at ${SITE.host}`);
});

test('header replacements touch the first occurrence only', () => {
  // The one header phrase without a "#", which no watched name may hold; a
  // name the player keeps although the game may not know it.
  const phrase = 'X | 适用: Path of Exile 2 1.0 | 规则自上而下首个匹配生效';
  const text = en.generate({ ...defaultOptions('en'), custom: [phrase], keep: [phrase] });
  assert.ok(text.startsWith('# quorbel loot filter — generated at '));
  assert.ok(text.includes(`\n    BaseType == "${phrase}"\n`));
});

test('every validate message in English', () => {
  const cases = [
    [2, 'Show now', 'Show/Hide must not have parameters'],
    [5, 'MinimapIcon 3 Red Star', 'minimap icon size must be 0-2'],
    [12, 'MinimapIcon 3 Red Star', 'minimap icon size must be 0-2'],
    [7, 'Class == "Foo"', 'unknown item class Foo'],
    [2, 'Obtain 1', 'unknown command Obtain'],
    [2, 'Rarity Epic', 'unknown rarity Epic'],
    [3, 'StackSize < 1000001', 'StackSize has an invalid value'],
    [2, 'Class < "Boots"', 'Class has an invalid parameter <'],
    [2, 'Corrupted', 'Corrupted has no value'],
    [2, 'BaseType == "A#B"', 'a # inside quotes starts a comment and cuts the line'],
    [2, 'BaseType == "Ruby', 'unclosed quote'],
    [2, 'BaseType == Ruby" "Ring', 'quotes must enclose a whole value: Ruby"'],
    [2, 'BaseType "a\u0001b"', 'control character not allowed: U+0001'],
    [2, 'SetFontSize 45 SetFontSize 18', 'SetFontSize has too many parameters'],
    [2, 'CustomAlertSoundOptional "a b.mp3"',
      'CustomAlertSoundOptional Filename must be an .mp3 of English letters/digits/._- (spaces or non-English characters may not load in game — please rename)'],
    [2, 'SetTextColor 1 2', 'SetTextColor needs 3-4 values'],
    [2, 'SetBorderColor 256 0 0', 'color values must be integers 0-255: 256'],
    [2, 'SetFontSize 60', 'font size must be an integer 18-45'],
    [2, 'PlayAlertSound 1 2 3', 'PlayAlertSound has too many parameters'],
    [2, 'PlayAlertSound 17', 'sound id must be 1-16'],
    [2, 'PlayAlertSound 1 999', 'volume must be an integer 0-300'],
    [2, 'CustomAlertSound "a.mp3" 1 2', 'CustomAlertSound has too many parameters'],
    [12, 'CustomAlertSound "a.b.mp3"', 'CustomAlertSound Filename must contain exactly one extension dot'],
    [2, 'CustomAlertSound "x/a.mp3"', 'CustomAlertSound Filename must not contain path separators — filename only'],
    [2, 'PlayEffect', 'unknown beam color undefined'],
    [2, 'MinimapIcon 1 Gold Star', 'unknown icon color Gold'],
    [2, 'MinimapIcon 1 Red Blob', 'unknown icon shape Blob'],
    [2, 'SetFontSize\u00a040', 'only ASCII spaces and tabs may separate words, not: U+00A0'],
    [3, 'Import "x.filter"', 'Import must stand before the first Show/Hide block'],
    [2, 'BaseType == "Expert Zealot Bow"',
      'the game renamed or removed this base type and refuses the whole filter for it: Expert Zealot Bow (now called Zealot Bow)'],
    [2, 'BaseType "Distilled Ire"', 'the game renamed or removed this base type and refuses the whole filter for it: Distilled Ire'],
  ];
  for (const [n, line, message] of cases) {
    assert.deepEqual(plain(en.validate(onLine(n, line))), [`Line ${n}: ${message}`], line);
  }
  assert.deepEqual(plain(en.validate('SetFontSize 20\n')), ['Line 1: command outside a Show/Hide block: SetFontSize']);
  assert.deepEqual(plain(en.validate('Show\nMinimapIcon 9 red star')), [
    'Line 2: minimap icon size must be 0-2', 'Line 2: unknown icon color red', 'Line 2: unknown icon shape star',
  ]);
  // A token is echoed as it was typed, even one that reads like a message.
  assert.deepEqual(plain(en.validate('Show\nClass "第3行: x"')), ['Line 2: unknown item class 第3行: x']);
  assert.deepEqual(plain(en.validate(en.generate(defaultOptions('en')))), []);
  // Warnings beside the list, in English as well.
  const warned = en.validate('Show\nHasExplicitMod >=1 "of Nowhere"');
  assert.deepEqual(plain(warned), []);
  assert.deepEqual(plain(warned.warnings), ['Line 2: no game-released filter uses this mod name: of Nowhere']);
  assert.deepEqual(plain(en.validate('Show\nBaseType == "Orb of Nonsense"\nBaseType "Nonsense"').warnings), [
    'Line 2: not a base type the game knows; it refuses the whole filter for a name it does not know (this list may lag the game): Orb of Nonsense',
    'Line 3: no base type the game knows contains this; it refuses the whole filter for a value that matches none (this list may lag the game): Nonsense',
  ]);
});

test('every way of reading the message list gives the English texts', () => {
  const text = 'Show\n' + 'SetFontSize 9\nPlayEffect x\n'.repeat(3);
  const want = ['Line 2: font size must be an integer 18-45', 'Line 3: unknown beam color x',
    'Line 4: font size must be an integer 18-45', 'Line 5: unknown beam color x',
    'Line 6: font size must be an integer 18-45', 'Line 7: unknown beam color x'];
  const reads = [
    ['index and length', (m) => [m.length, m[0], m[5], m[0]]],
    ['slice and join', (m) => [m.slice(0, 2).join('|'), m.join('|')]],
    ['iteration', (m) => [...m]],
    ['map', (m) => plain(m.map((x) => x))],
    ['JSON', (m) => JSON.parse(JSON.stringify(m))],
    ['Array.from after a read of one', (m) => [m[3], Array.from(m)]],
  ];
  const expected = {
    'index and length': [6, want[0], want[5], want[0]],
    'slice and join': [want.slice(0, 2).join('|'), want.join('|')],
    iteration: want, map: want, JSON: want, 'Array.from after a read of one': [want[3], want],
  };
  for (const [name, read] of reads) assert.deepEqual(plain(read(en.validate(text))), expected[name], name);
  assert.ok(Array.isArray(en.validate(text)));
  assert.equal(en.validate('Show\n').length, 0);
});

test('file-name messages in English; accepted names stay accepted', () => {
  const cases = [
    ['', 'Filename is empty'],
    [7, 'Filename is empty'],
    [`${'a'.repeat(77)}.mp3`, 'Filename too long (max 80 characters)'],
    ['a\\b.mp3', 'Filename must not contain path separators — filename only'],
    ['a..mp3', 'Filename must not contain ..'],
    ['my voice.mp3', 'Filename must be an .mp3 of English letters/digits/._- (spaces or non-English characters may not load in game — please rename)'],
    ['a.b.mp3', 'Filename must contain exactly one extension dot'],
    ['Mirror_01.mp3', null],
  ];
  for (const [fn, message] of cases) {
    assert.equal(en.safeVoiceName(fn), message, String(fn));
    assert.equal(zh.safeVoiceName(fn) === null, message === null, `${fn} accepted alike`);
  }
  const o = { ...defaultOptions(), voice: 'custom', customVoice: { divine: 'Divine_01.mp3', chaos: 'bad name.mp3' } };
  const blocks = (t) => t.slice(t.indexOf('\nShow\n'));
  assert.equal(blocks(en.generate(o)), blocks(zh.generate(o)));
});

test('generate writes a voice file the name check takes and leaves out one it refuses, and validate gives the refusal in the page\'s words', () => {
  const o = { ...defaultOptions(), voice: 'custom', customVoice: { divine: 'bad name.mp3', mirror: 'ok.mp3' } };
  for (const lang of LANGS) {
    const page = pageCore(lang);
    const text = page.generate(o);
    assert.ok(text.includes('PlayAlertSound 6 300\n    PlayEffect Red'), lang);
    assert.ok(text.includes('PlayAlertSound 6 300\n    CustomAlertSoundOptional "ok.mp3" 300'), lang);
    assert.ok(!text.includes('bad name.mp3'), lang);
    const [message] = plain(page.validate('Show\nCustomAlertSound "bad name.mp3"'));
    assert.ok(message.endsWith(`CustomAlertSound ${page.safeVoiceName('bad name.mp3')}`), `${lang}: ${message}`);
  }
});

test('the Simplified page keeps the core messages, the Traditional page has its own; the header is each page\'s own', () => {
  const cases = {
    zh: [`# quorbel 物品过滤器 — 生成于 ${SITE.host}`, '第12行: 小地图图标尺寸须 0-2', '文件名只能含一个扩展名点', '第3行: Corrupted 缺少值'],
    'zh-tw': [`# quorbel 物品過濾器 — 產生於 ${SITE.host}`, '第12行: 小地圖圖示大小須為 0-2', '檔名只能含一個副檔名點', '第3行: Corrupted 缺少值'],
  };
  for (const [lang, [title, icon, file, value]] of Object.entries(cases)) {
    const page = pageCore(lang);
    const text = page.generate(defaultOptions(PAGE_VOICE[lang]));
    assert.equal(text.split('\n')[0], title, lang);
    assert.deepEqual(plain(page.validate(onLine(12, 'MinimapIcon 3 Red Star'))), [icon], lang);
    assert.equal(page.safeVoiceName('a.b.mp3'), file, lang);
    assert.deepEqual(plain(page.validate(onLine(3, 'Corrupted'))), [value], lang);
  }
});
