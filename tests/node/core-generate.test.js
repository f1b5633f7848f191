'use strict';
// generate over its block table: which blocks each option brings or takes
// away and in what order, then the lines inside the blocks.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore, defaultOptions, SITE } = require('./support/core');

const core = loadCore();
const { generate, validate, WEAPONS } = core;
// Comment lines at the top of every text.
const HEADER_LENGTH = 9;

// Each block of a text: its first line and the rest (the comment above the first one aside).
function blocks(text) {
  return text.split('\n\n').slice(1).map((b) => {
    const lines = b.replace(/^(#.*\n)+/, '').replace(/\n$/, '').split('\n');
    return { head: lines[0], lines: lines.slice(1).map((l) => l.replace(/^ {4}/, '')) };
  });
}

// Short names for the blocks, from their first condition line.
const LABELS = [
  ['Show', 'BaseType == "Mirror of Kalandra"', 'mirror'],
  ['Show', 'BaseType == "Divine Orb"', 'divine'],
  ['Show', 'BaseType == "Perfect Jeweller\'s Orb"', 'top'],
  ['Show', 'BaseType == "Exalted Orb"', 'exalted'],
  ['Show', 'BaseType == "Chaos Orb"', 'chaos'],
  ['Show', 'BaseType == "Regal Orb"', 'mid'],
  ['Show', 'BaseType == "Orb of Augmentation"', 'low'],
  ['Show', 'Class "Currency"', 'catchAll'],
  ['Show', 'Rarity Unique', 'unique'],
  ['Show', 'Class == "Socketable"', 'socket'],
  ['Show', 'BaseType "Uncut Skill Gem"', 'gems'],
  ['Show', 'Class == "Waystones"', 'way'],
  ['Hide', 'Class == "Waystones"', 'wayHide'],
  ['Show', 'Rarity Normal Magic Rare', 'quality'],
  ['Show', 'Rarity Magic Rare', 'unid'],
  ['Hide', 'BaseType == "Gold"', 'goldHide'],
  ['Show', 'BaseType == ', 'watched'],
  ['Show', 'Class == ', 'weapons'],
  ['Show', 'Rarity Rare', 'rare'],
  ['Show', 'Rarity Magic', 'magicTail'],
  ['Show', 'Rarity Normal', 'normalTail'],
  ['Hide', 'Rarity Normal Magic Rare', 'hideNMR'],
  ['Hide', 'Rarity Normal Magic', 'hideNM'],
  ['Hide', 'Rarity Normal', 'hideN'],
];

function label(b) {
  if (b.head === 'Show' && b.lines[0].startsWith('SetFontSize')) return 'rest';
  const hit = LABELS.find(([head, start]) => b.head === head && b.lines[0].startsWith(start));
  if (!hit) return `? ${b.head} ${b.lines[0]}`;
  if (hit[2] === 'weapons') return b.lines[1] === 'Rarity Rare' ? 'weaponRares' : 'weaponMagics';
  return hit[2];
}

function labels(opts) {
  return blocks(generate({ ...defaultOptions(), ...opts })).map(label);
}

function find(text, name) {
  return blocks(text).find((b) => label(b) === name);
}

const HEAD = ['mirror', 'divine', 'top'];
const MID = ['exalted', 'chaos', 'mid'];
const DEFAULT = [...HEAD, ...MID, 'low', 'catchAll', 'unique', 'socket', 'gems', 'way', 'quality', 'unid',
  'weaponRares', 'weaponMagics', 'goldHide', 'rare', 'hideN', 'magicTail', 'rest'];
const MIDDLE = [...HEAD, ...MID, 'low', 'catchAll', 'unique', 'socket', 'gems', 'way'];
const AFTER_WAY = ['quality', 'unid', 'weaponRares'];

const ALL_OFF = {
  sound: false, beam: false, icon: false, midCurrency: false, lowCurrency: false, socketables: false,
  gems: false, quality: 0, unidTier: 0, gold: 0, weapons: [], custom: [],
};

test('blocks present, in order, per option', () => {
  const cases = [
    ['defaults (semi)', {}, DEFAULT],
    ['loose: nothing hidden by the tail, plain items shown', { strictness: 'loose' },
      [...MIDDLE, ...AFTER_WAY, 'weaponMagics', 'goldHide', 'rare', 'magicTail', 'normalTail']],
    ['strict: low waystones hidden, no weapon magics', { strictness: 'strict' },
      [...MIDDLE, 'wayHide', ...AFTER_WAY, 'goldHide', 'rare', 'hideNM', 'rest']],
    // In the endgame the tail hides the rares no block above took; only the
    // campaign's reach the rare look after it.
    ['very: no low currency as well, endgame rares hidden before the rare look', { strictness: 'very' },
      [...HEAD, ...MID, 'catchAll', 'unique', 'socket', 'gems', 'way', 'wayHide', ...AFTER_WAY,
        'goldHide', 'hideNMR', 'rare', 'rest']],
    ['unknown strictness: low currency kept, neither extra block, the very tail', { strictness: 'extreme' },
      [...MIDDLE, ...AFTER_WAY, 'goldHide', 'hideNMR', 'rare', 'rest']],
    ['mid currency off', { midCurrency: false }, DEFAULT.filter((b) => !MID.includes(b))],
    ['low currency off', { lowCurrency: false }, DEFAULT.filter((b) => b !== 'low')],
    ['socketables off', { socketables: false }, DEFAULT.filter((b) => b !== 'socket')],
    ['gems off', { gems: false }, DEFAULT.filter((b) => b !== 'gems')],
    ['quality, unidentified tier and gold 0', { quality: 0, unidTier: 0, gold: 0 },
      DEFAULT.filter((b) => !['quality', 'unid', 'goldHide'].includes(b))],
    ['negative numbers switch blocks off as 0 does', { quality: -1, unidTier: -2, gold: -5 },
      DEFAULT.filter((b) => !['quality', 'unid', 'goldHide'].includes(b))],
    ['no weapons', { weapons: [] }, DEFAULT.filter((b) => !b.startsWith('weapon'))],
    ['watched bases go between unidentified tier and weapon rares', { custom: ['Heavy Belt'] },
      [...MIDDLE, 'quality', 'unid', 'watched', 'weaponRares', 'weaponMagics', 'goldHide', 'rare', 'hideN',
        'magicTail', 'rest']],
    ['watched bases absent or not a list', { custom: undefined }, DEFAULT],
    ['all off, strict', { ...ALL_OFF, strictness: 'strict' },
      [...HEAD, 'catchAll', 'unique', 'way', 'wayHide', 'rare', 'hideNM', 'rest']],
  ];
  for (const [name, opts, expected] of cases) assert.deepEqual(labels(opts), expected, name);
});

test('lines of the option-dependent blocks', () => {
  const cases = [
    ['numbers are written unchanged, in range or not',
      { gemLevel: 2000, waystoneTier: 1, quality: 20, unidTier: 5, gold: 5000 },
      { gems: 'GemLevel >= 2000', way: 'WaystoneTier >= 1', quality: 'Quality >= 20',
        unid: 'UnidentifiedItemTier >= 5', goldHide: 'StackSize < 5000' }],
    ['a fraction is never written: its default stands', { gemLevel: 18.5, waystoneTier: 2.25, volume: 99.5, voice: '' },
      { gems: 'GemLevel >= 18', way: 'WaystoneTier >= 11', mirror: 'PlayAlertSound 6 300' }],
    ['whole numbers JavaScript would write with an exponent are written out',
      { gemLevel: 1e21, quality: 1.5e22, volume: 3e21, voice: '' },
      { gems: 'GemLevel >= 1000000000000000000000', quality: 'Quality >= 15000000000000000000000',
        mirror: 'PlayAlertSound 6 3000000000000000000000' }],
    ['low waystones: the same tier, below it, endgame only', { strictness: 'very', waystoneTier: 7 },
      { wayHide: ['Class == "Waystones"', 'WaystoneTier < 7', 'AreaLevel >= 65', 'SetFontSize 18'] }],
    ['gold hide', { gold: 250 },
      { goldHide: ['BaseType == "Gold"', 'StackSize < 250', 'AreaLevel >= 65', 'SetFontSize 18'] }],
    ['weapon classes in the given order, each quoted', { weapons: ['Bows', 'Talismans'] },
      { weaponRares: 'Class == "Bows" "Talismans"', weaponMagics: 'Class == "Bows" "Talismans"' }],
    ['watched bases keep order, once each; names that would break the line or that the game may not know are left out',
      { custom: ['Ruby Ring', 'Say "hi"', 'A#B', 'Tab\tName', 'Nul\u0000', 'Del\u007f', '""', '', '   ', 'Ruby Ring',
        'Jade Amulet (Level 20)', '语 Sapphire\u3000Ring', 'Siege Crosbow', '神圣石', 'Sapphire\u00a0\u3000Ring',
        '\u200bGold\u2028 Ring\ufeff', ' Heavy Belt\u0085'] },
      { watched: 'BaseType == "Ruby Ring" "Sapphire Ring" "Gold Ring" "Heavy Belt"' }],
    ['names the player keeps are written as made plain; a kept name must still fit in a line',
      { custom: ['Jade Amulet (Level 20)', 'Siege\u3000Crosbow', 'A#B', 'x'.repeat(201)],
        keep: ['Jade Amulet (Level 20)', 'Siege Crosbow', 'A#B', 'x'.repeat(201)] },
      { watched: 'BaseType == "Jade Amulet (Level 20)" "Siege Crosbow"' }],
    ['the gems are matched as parts, by gem level', { gemLevel: 14 },
      { gems: ['BaseType "Uncut Skill Gem" "Uncut Spirit Gem" "Uncut Support Gem"', 'GemLevel >= 14', 'SetFontSize 40',
        'SetTextColor 0 225 225 255', 'SetBorderColor 0 225 225 255', 'SetBackgroundColor 10 10 14 255',
        'PlayAlertSound 4 300', 'CustomAlertSoundOptional "quorbel-gem-en.mp3" 300', 'MinimapIcon 2 Cyan Circle'] }],
    ['the currency catch-all matches its classes as parts', { voice: '' },
      { catchAll: ['Class "Currency" "Stackable Currency" "Quest Items" "Tablet" "Expedition Logbook"', 'SetFontSize 38',
        'SetTextColor 255 185 0 255', 'SetBorderColor 255 185 0 255', 'SetBackgroundColor 10 10 14 255',
        'PlayAlertSound 2 300'] }],
    ['semi tail', {}, {
      hideN: ['Rarity Normal', 'AreaLevel >= 65', 'SetFontSize 18'],
      magicTail: ['Rarity Magic', 'SetFontSize 34', 'SetTextColor 130 165 255 255',
        'SetBorderColor 130 165 255 255', 'SetBackgroundColor 10 10 14 255'],
      rest: ['SetFontSize 32'],
    }],
    ['strict tail', { strictness: 'strict' },
      { hideNM: ['Rarity Normal Magic', 'AreaLevel >= 65', 'SetFontSize 18'], rest: ['SetFontSize 34'] }],
    ['very tail', { strictness: 'very' },
      { hideNMR: ['Rarity Normal Magic Rare', 'AreaLevel >= 65', 'SetFontSize 18'], rest: ['SetFontSize 34'] }],
    ['loose normal block takes the theme background, not the user colors',
      { strictness: 'loose', theme: 'soft', colors: { magic: { bg: [1, 1, 1] }, custom: { bg: [2, 2, 2] } } },
      { normalTail: ['Rarity Normal', 'SetFontSize 32', 'SetTextColor 200 200 200 255', 'SetBackgroundColor 18 18 22 255'],
        magicTail: ['Rarity Magic', 'SetFontSize 34', 'SetTextColor 165 190 225 255',
          'SetBorderColor 165 190 225 255', 'SetBackgroundColor 1 1 1 255'] }],
    ['an unknown theme is classic, also in the loose normal block',
      { strictness: 'loose', theme: 'pastel' },
      { normalTail: 'SetBackgroundColor 10 10 14 255', mirror: 'SetTextColor 255 45 45 255' }],
    ['user colors reach their category', { theme: 'neon', colors: { way: { text: [1, 2, 3], border: [4, 5, 6] } } },
      { way: ['Class == "Waystones"', 'WaystoneTier >= 11', 'SetFontSize 42', 'SetTextColor 1 2 3 255',
        'SetBorderColor 4 5 6 255', 'SetBackgroundColor 5 8 16 255', 'PlayAlertSound 5 300',
        'CustomAlertSoundOptional "quorbel-waystone-en.mp3" 300',
        'PlayEffect Blue', 'MinimapIcon 1 Blue Square'] }],
    ['watched bases: custom colors, sound, beam and icon', { custom: ['Gold Ring'] },
      { watched: ['BaseType == "Gold Ring"', 'SetFontSize 45', 'SetTextColor 255 255 255 255',
        'SetBorderColor 255 80 200 255', 'SetBackgroundColor 10 10 14 255',
        'PlayAlertSound 6 300', 'CustomAlertSoundOptional "quorbel-custom-en.mp3" 300', 'PlayEffect Pink',
        'MinimapIcon 0 Pink Star'] }],
  ];
  for (const [name, opts, expected] of cases) {
    const text = generate({ ...defaultOptions(), ...opts });
    for (const [block, want] of Object.entries(expected)) {
      const b = find(text, block);
      assert.ok(b, `${name}: block ${block} present`);
      if (Array.isArray(want)) assert.deepEqual(b.lines, want, `${name}: ${block}`);
      else assert.ok(b.lines.includes(want), `${name}: ${block} has ${want}, got ${b.lines.join(' / ')}`);
    }
  }
  // Written as 1e+21 the checker would read the leading 1 and let it through.
  const huge = generate({ ...defaultOptions(), gemLevel: 1e21 });
  const line = huge.split('\n').indexOf('    GemLevel >= 1000000000000000000000') + 1;
  assert.deepEqual(validate(huge), [`第${line}行: GemLevel 数值非法`]);
});

// The sound lines of every block that has any, by block, in block order.
const SOUND_IDS = { mirror: 6, divine: 6, top: 6, exalted: 1, chaos: 1, mid: 1, catchAll: 2, unique: 3,
  socket: 4, gems: 4, way: 5, watched: 6 };
const VOICE_OF = { mirror: 'mirror', divine: 'divine', top: 'top-currency', exalted: 'exalted', chaos: 'chaos',
  mid: 'mid-currency', catchAll: 'mid-currency', unique: 'unique', socket: 'socketable', gems: 'gem',
  way: 'waystone', watched: 'custom' };

function soundLines(opts) {
  const out = {};
  for (const b of blocks(generate({ ...defaultOptions(), custom: ['Jade Amulet'], ...opts }))) {
    const lines = b.lines.filter((l) => /AlertSound/.test(l));
    if (lines.length) out[label(b)] = lines;
  }
  return out;
}

function every(fn) {
  return Object.fromEntries(Object.keys(SOUND_IDS).map((b) => [b, fn(b)]));
}

test('sound lines per voice setting: a named file only ever after the built-in sound, in the optional form', () => {
  const builtin = (vol) => every((b) => [`PlayAlertSound ${SOUND_IDS[b]} ${vol}`]);
  const withFile = (b, file, vol) => [`PlayAlertSound ${SOUND_IDS[b]} ${vol}`, `CustomAlertSoundOptional "${file}" ${vol}`];
  const cases = [
    ['sound off: no sound line at all', { sound: false }, {}],
    ['built-in sounds', { voice: '' }, builtin(300)],
    ['a voice pack names its files', { voice: 'festive', volume: 40 },
      every((b) => withFile(b, `quorbel-${VOICE_OF[b]}-festive.mp3`, 40))],
    ['volume 0', { volume: 0 }, every((b) => withFile(b, `quorbel-${VOICE_OF[b]}-en.mp3`, 0))],
    ['custom without files: built-in ids', { voice: 'custom' }, builtin(300)],
    ['custom with only divine assigned', { voice: 'custom', customVoice: { divine: 'Divine_01.mp3' } },
      { ...builtin(300), divine: withFile('divine', 'Divine_01.mp3', 300) }],
    ['refused custom names fall back to the built-in id, silently',
      { voice: 'custom', customVoice: { mirror: 'my mirror.mp3', exalted: 'a..mp3', chaos: '../c.mp3', gem: 'g.MP3',
        waystone: '', unique: 42, custom: 'watch.mp3', 'no-such-voice': 'x.mp3' } },
      { ...builtin(300), watched: withFile('watched', 'watch.mp3', 300) }],
  ];
  for (const [name, opts, expected] of cases) assert.deepEqual(soundLines(opts), expected, name);
  assert.deepEqual(validate(generate({ ...defaultOptions(), volume: 0, voice: '' })), [], 'volume 0 validates');
});

test('no voice choice writes a sound file the game insists on', () => {
  for (const voice of ['', 'zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody', 'custom']) {
    const text = generate({ ...defaultOptions(), voice, customVoice: { divine: 'Divine_01.mp3' }, custom: ['Jade Amulet'] });
    assert.doesNotMatch(text, /CustomAlertSound /, voice);
    assert.deepEqual(validate(text), [], voice);
  }
});

test('beam and icon switches', () => {
  const text = (opts) => generate({ ...defaultOptions(), custom: ['Jade Amulet'], ...opts });
  const count = (t, word) => t.split('\n').filter((l) => l.startsWith(`    ${word} `)).length;
  // Beams: the top and mid currencies, uniques, waystones, watched bases.
  assert.equal(count(text({}), 'PlayEffect'), 9);
  // Icons: those plus socketables, gems, unidentified tier, weapon rares.
  assert.equal(count(text({}), 'MinimapIcon'), 13);
  assert.equal(count(text({ beam: false }), 'PlayEffect'), 0);
  assert.equal(count(text({ beam: false }), 'MinimapIcon'), 13);
  assert.equal(count(text({ icon: false }), 'MinimapIcon'), 0);
  assert.equal(count(text({ icon: false }), 'PlayEffect'), 9);
});

test('text shape: header, one empty line between pieces, one final line feed', () => {
  for (const strictness of ['loose', 'semi', 'strict', 'very', 'x y']) {
    const text = generate({ ...defaultOptions(), strictness });
    const lines = text.split('\n');
    assert.equal(lines[0], `# quorbel 物品过滤器 — 生成于 ${SITE.host}`);
    const word = { loose: '宽松', semi: '半严格', strict: '严格', very: '非常严格' }[strictness] || strictness;
    assert.equal(lines[1], `# 严格程度: ${word} | 适用: Path of Exile 2 1.0 | 规则自上而下首个匹配生效`);
    assert.ok(lines.slice(2, HEADER_LENGTH).every((l) => l.startsWith('# ')), strictness);
    assert.equal(lines[HEADER_LENGTH], '');
    assert.ok(text.endsWith('\n') && !text.endsWith('\n\n'), strictness);
    assert.ok(!text.includes('\r') && !text.includes('\n\n\n'), strictness);
    // Pieces split at the empty lines: every block but the last loses its final line feed; the
    // first stands under the comment that names the page's blocks.
    const pieces = text.split('\n\n').slice(1);
    assert.match(pieces[0], /^# quorbel 规则：按上面的选项生成\nShow\n/);
    for (const b of pieces) assert.match(b.replace(/^# .*\n/, ''), /^(Show|Hide)(\n {4}\S.*)+\n?$/);
  }
});

// [case, options over the defaults, the header's lines 3 to 9]
const HEADERS = [
  ['defaults', {}, [
    '# 武器: 战弩、弓类',
    '# 通货: 中阶通货 开 · 低阶通货 开 · 镶嵌物 开 · 未切割宝石 开（等级 ≥ 18） · 引路石 ≥ 11 阶 · 品质 ≥ 15% · 未鉴定阶层 ≥ 3 · 金币堆 < 100 隐藏',
    '# 配色: 经典金，未改颜色',
    '# 声音: 开 · 音量 300 · 光柱 开 · 小地图图标 开',
    '# 语音包: 简体中文，需要的 mp3: ' + ['mirror', 'divine', 'top-currency', 'exalted', 'chaos', 'mid-currency', 'unique',
      'socketable', 'gem', 'waystone'].map((v) => `quorbel-${v}-zh.mp3`).join(' '),
    '# 价格分级: 未应用',
    '# 我的规则: 无',
  ]],
  ['switches off, no weapons, sound off, tiers applied, two player rules',
    { midCurrency: false, lowCurrency: false, socketables: false, gems: false, beam: false, icon: false, sound: false,
      weapons: [], tiers: { applied: true }, overrides: [{}, {}] }, [
      '# 武器: 无',
      '# 通货: 中阶通货 关 · 低阶通货 关 · 镶嵌物 关 · 未切割宝石 关 · 引路石 ≥ 11 阶 · 品质 ≥ 15% · 未鉴定阶层 ≥ 3 · 金币堆 < 100 隐藏',
      '# 配色: 经典金，未改颜色',
      '# 声音: 关 · 光柱 关 · 小地图图标 关',
      '# 语音包: 无（声音已关闭）',
      '# 价格分级: 已应用，基础：本页生成的过滤器',
      '# 我的规则: 2 条（排在最前）',
    ]],
  // Numbers as the file uses them: a fraction the form cannot give stands for the default, 0 leaves a block out;
  // low currency has no block in "very".
  ['numbers the text uses, a preset with one colour of the player\'s',
    { gemLevel: 2.5, waystoneTier: '7', quality: 0, unidTier: 0, gold: 0, volume: 1.5, strictness: 'very', theme: 'neon',
      colors: { divine: { text: [0, 255, 204] }, way: { bg: [1, 2, 3] } } }, [
      '# 武器: 战弩、弓类',
      '# 通货: 中阶通货 开 · 低阶通货 关 · 镶嵌物 开 · 未切割宝石 开（等级 ≥ 18） · 引路石 ≥ 11 阶 · 高品质 关 · 未鉴定阶层 关 · 金币堆 不隐藏',
      '# 配色: 霓虹，自己改的颜色: 神圣/魔镜文字 #00ffcc、引路石背景 #010203',
      '# 声音: 开 · 音量 300 · 光柱 开 · 小地图图标 开',
      '# 语音包: 简体中文，需要的 mp3: ' + ['mirror', 'divine', 'top-currency', 'exalted', 'chaos', 'mid-currency', 'unique',
        'socketable', 'gem', 'waystone'].map((v) => `quorbel-${v}-zh.mp3`).join(' '),
      '# 价格分级: 未应用',
      '# 我的规则: 无',
    ]],
  ['built-in sounds', { voice: '' }, null, '# 语音包: 无（游戏内置音效）'],
  ['own files: only those the filter names, each once; a refused name is not one',
    { voice: 'custom', customVoice: { divine: 'a.mp3', mirror: 'a.mp3', unique: 'my song.mp3', custom: 'w.mp3' }, custom: ['Ruby Ring'] },
    null, '# 语音包: 自己的 mp3，需要的 mp3: a.mp3 w.mp3'],
  ['own files, none given', { voice: 'custom', customVoice: {} }, null, '# 语音包: 自己的 mp3，未指定 mp3'],
  ['a pack names no file of a block the options leave out (mid currency off: no Exalted, no Chaos)', { midCurrency: false }, null,
    (line) => !/exalted|chaos/.test(line) && line.includes('quorbel-divine-zh.mp3')],
];

test('header: the choices that made the text, one comment line per group', () => {
  for (const [name, over, lines, voiceLine] of HEADERS) {
    const header = generate({ ...defaultOptions('zh'), ...over }).split('\n').slice(0, HEADER_LENGTH + 1);
    assert.equal(header[HEADER_LENGTH], '', name);
    if (lines) assert.deepEqual(header.slice(2, HEADER_LENGTH), lines, name);
    if (typeof voiceLine === 'string') assert.equal(header[6], voiceLine, name);
    if (typeof voiceLine === 'function') assert.ok(voiceLine(header[6]), `${name}: ${header[6]}`);
  }
});

test('header: the first line names where the text was made, the offline copy as such', () => {
  const { pageCore } = require('./support/core');
  // [page, address of the page, first line]
  const cases = [
    ['zh', null, `# quorbel 物品过滤器 — 生成于 ${SITE.host}`],
    ['zh', 'https://quorbel.example/poe2-filter-maker.html', `# quorbel 物品过滤器 — 生成于 ${SITE.host}`],
    ['zh', 'file:///tmp/quorbel-filter/filter-zh.html', '# quorbel 物品过滤器 — 生成于本机的离线副本'],
    ['zh-tw', 'file:///tmp/quorbel-filter/filter-zh-tw.html', '# quorbel 物品過濾器 — 產生於本機的離線副本'],
    ['en', 'file:///tmp/quorbel-filter/filter-en.html', '# quorbel loot filter — made with the offline copy on this computer'],
  ];
  // The core reads the page's address where a page has one: the global location.
  try {
    for (const [lang, href, first] of cases) {
      if (href) globalThis.location = new URL(href);
      else delete globalThis.location;
      assert.equal(pageCore(lang).generate(defaultOptions()).split('\n')[0], first, `${lang} ${href}`);
    }
  } finally {
    delete globalThis.location;
  }
});

test('header: a value from a config file stays inside its comment line, and no unknown weapon is listed', () => {
  const text = generate({ ...defaultOptions('zh'), strictness: 'semi\nShow', gemLevel: '18\r\nHide', weapons: ['Bows', 'Show\nX'], voice: 'x\u2028y' });
  const header = text.split('\n').slice(0, HEADER_LENGTH);
  assert.ok(header.every((l) => l.startsWith('# ')), header.join('\n'));
  assert.equal(header[2], '# 武器: 弓类');
  assert.equal(text.split('\n')[HEADER_LENGTH], '');
});

test('generate never throws on records the form cannot build', () => {
  const odd = [undefined, null, 7, 'semi', [], {}, { weapons: 'Bows', custom: 'Ring', colors: 5, customVoice: 'x' },
    { voice: 'custom', customVoice: null, sound: true }, { theme: { classic: 1 }, colors: { divine: 'red' } }];
  for (const o of odd) {
    const text = generate(o);
    assert.match(text, /^# quorbel /, JSON.stringify(o));
    assert.ok(text.endsWith('    SetFontSize 34\n'), JSON.stringify(o));
  }
});

// The core's members are what other parts call: each is named by a page
// script, a test or a benchmark, and every FilterCore member they name is
// one of them.
test('the core gives what the page scripts name and nothing besides; every weapon choice gives lines the checker takes', () => {
  const fs = require('node:fs');
  const path = require('node:path');
  const { ROOT } = require('./support/core');
  const sources = [];
  (function read(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) {
        if (full !== path.join(ROOT, 'pages', 'common', 'core')) read(full);
      } else if (entry.name.endsWith('.js')) {
        sources.push(fs.readFileSync(full, 'utf8'));
      }
    }
  })(path.join(ROOT, 'pages'));
  for (const dir of ['tests/node', 'tests/browser', 'bench']) {
    for (const f of fs.readdirSync(path.join(ROOT, dir)).filter((n) => n.endsWith('.js'))) {
      if (f !== path.basename(__filename)) sources.push(fs.readFileSync(path.join(ROOT, dir, f), 'utf8'));
    }
  }
  const all = sources.join('\n');
  const members = Object.keys(core);
  assert.deepEqual(members.filter((m) => core[m] === undefined || core[m] === null), [], 'members without a value');
  assert.deepEqual(members.filter((m) => !new RegExp(`\\b${m}\\b`).test(all)), [], 'members nothing names');
  const named = new Set([...all.matchAll(/\bFilterCore\.([A-Za-z_]\w*)/g)].map((m) => m[1]));
  assert.deepEqual([...named].filter((m) => !members.includes(m)), [], 'FilterCore members named but not given');
  assert.ok(WEAPONS.length > 0 && new Set(WEAPONS).size === WEAPONS.length, 'each weapon class once');
  for (const w of WEAPONS) {
    const text = generate({ ...defaultOptions(), weapons: [w] });
    assert.deepEqual(validate(text), [], w);
  }
});

test('two-hand swords and axes by part, in blocks of their own with the same looks', () => {
  const text = generate({ ...defaultOptions(), weapons: ['Bows', 'Two Hand Swords', 'Two Hand Axes'] });
  const blocks = text.split('\n\n').filter((b) => b.includes('Class') && b.includes('Rarity Rare'));
  assert.deepEqual(blocks.map((b) => b.split('\n')[1]),
    ['    Class == "Bows"', '    Class "Two Hand Swords" "Two Hand Axes"']);
  assert.equal(blocks[0].split('\n').slice(2).join('\n'), blocks[1].split('\n').slice(2).join('\n'));
  assert.ok(!/Class == .*Two Hand (Swords|Axes)/.test(text));
});
