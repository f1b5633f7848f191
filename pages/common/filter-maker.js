// Filter rule core: the game vocabulary, the color themes, the filter text
// generator and the filter syntax checker. The whole file is one closure
// that gives one object, FilterCore (at the end): the page's other scripts
// and Node see only its members. They call its functions through the object
// at the moment of the call (FilterCore.validate(...)), which is what lets
// the English page put its translating wrappers in place of validate and
// safeVoiceName.
//
// The header comment and every message are Simplified Chinese; nothing in
// here depends on the page language.

var FilterCore = (function () {

// Names that game-released filters write (the block before this one; in Node
// the same JSON file).
var KNOWN_NAMES = typeof GAME_NAMES === 'object' && GAME_NAMES ? GAME_NAMES
  : typeof module === 'object' && module ? module.require('./game-names.json') : null;

// ---------------------------------------------------------------------------
// Vocabulary, fixed for game patch 1.0. Names are written into filters exactly
// as stored: the game matches class and base type names in English on every
// client, and matching is case-sensitive.

var CLASSES = [
  'Amulets', 'Rings', 'Belts', 'Charms', 'Body Armours', 'Boots', 'Gloves', 'Helmets',
  'Shields', 'Bucklers', 'Foci', 'Quivers', 'Claws', 'Daggers', 'Wands', 'Sceptres',
  'Spears', 'Flails', 'Bows', 'Crossbows', 'Quarterstaves', 'Staves', 'One Hand Swords',
  'One Hand Axes', 'One Hand Maces', 'Two Hand Swords', 'Two Hand Axes', 'Two Hand Maces',
  'Talismans', 'Traps', 'Life Flasks', 'Mana Flasks', 'Jewels', 'Currency',
  'Stackable Currency', 'Waystones', 'Quest Items', 'Tablet', 'Expedition Logbook',
  'Socketable', 'Augment', 'Gem',
];

// The form lists and writes the selected weapon classes in this order.
var WEAPONS = [
  'Crossbows', 'Bows', 'Quarterstaves', 'One Hand Maces', 'Two Hand Maces', 'Staves',
  'Wands', 'Sceptres', 'Spears', 'Flails', 'Daggers', 'Claws', 'One Hand Swords',
  'One Hand Axes', 'Two Hand Swords', 'Two Hand Axes', 'Talismans',
];

// Weapon classes that game-released filters write only without "==".
var WEAPONS_BY_PART = ['Two Hand Swords', 'Two Hand Axes'];

// The first two names of the top and mid bands get blocks of their own.
var TOP_CURRENCY = [
  'Mirror of Kalandra', 'Divine Orb', "Perfect Jeweller's Orb", 'Orb of Annulment',
  'Fracturing Orb', "Hinekora's Lock",
];
var MID_CURRENCY = [
  'Exalted Orb', 'Chaos Orb', 'Regal Orb', 'Vaal Orb', 'Orb of Alchemy', "Artificer's Orb",
  "Gemcutter's Prism", "Greater Jeweller's Orb", 'Exotic Coinage', 'Orb of Chance',
];
var LOW_CURRENCY = [
  'Orb of Augmentation', 'Orb of Transmutation', "Armourer's Scrap", "Blacksmith's Whetstone",
  "Arcanist's Etcher", "Lesser Jeweller's Orb", 'Regal Shard', 'Chance Shard',
  "Artificer's Shard", 'Transmutation Shard', 'Scroll of Wisdom', "Glassblower's Bauble",
];

// Last part of a voice pack's sound file names. Generation does not check a
// voice code against this list.
var VOICE_LANGS = ['zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody'];

// ---------------------------------------------------------------------------
// Colors

var THEMES = {
  classic: {
    divine: [255, 45, 45], top: [205, 90, 255], mid: [255, 185, 0], low: [150, 175, 150],
    rare: [255, 240, 150], magic: [130, 165, 255], unique: [200, 110, 40], gem: [0, 225, 225],
    socket: [70, 235, 120], way: [90, 190, 255], weapon: [255, 150, 40], bg: [10, 10, 14],
  },
  neon: {
    divine: [255, 30, 90], top: [190, 80, 255], mid: [255, 200, 0], low: [140, 190, 170],
    rare: [255, 255, 130], magic: [150, 140, 255], unique: [255, 110, 30], gem: [0, 255, 230],
    socket: [60, 255, 140], way: [70, 200, 255], weapon: [255, 140, 0], bg: [5, 8, 16],
  },
  soft: {
    divine: [230, 80, 80], top: [190, 140, 220], mid: [225, 190, 110], low: [165, 180, 165],
    rare: [235, 230, 200], magic: [165, 190, 225], unique: [205, 140, 90], gem: [110, 210, 205],
    socket: [130, 215, 160], way: [140, 195, 230], weapon: [245, 155, 70], bg: [18, 18, 22],
  },
};

// Order of the color editor's rows and of mergeColors' visit.
// `weapon` is the look of the weapon classes the player chose.
var CATS = ['divine', 'top', 'mid', 'low', 'unique', 'gem', 'socket', 'way', 'rare', 'magic', 'weapon', 'custom'];

var COLOR_PARTS = ['text', 'border', 'bg'];

// Backgrounds and the custom look that are the same in every theme.
var WHITE = [255, 255, 255];
var TOP_BG = [40, 10, 60];
var WEAPON_BG = [40, 22, 6];
var CUSTOM_TEXT = [255, 255, 255];
var CUSTOM_BORDER = [255, 80, 200];

function themeOf(name) {
  var key = typeof name === 'string' && Object.prototype.hasOwnProperty.call(THEMES, name)
    ? name : 'classic';
  return THEMES[key];
}

function copyRGB(c) {
  return [c[0], c[1], c[2]];
}

function defaultColors(theme) {
  var t = themeOf(theme);
  var set = {};
  for (var i = 0; i < CATS.length; i++) {
    var cat = CATS[i];
    var text, border, bg;
    if (cat === 'custom') {
      text = CUSTOM_TEXT;
      border = CUSTOM_BORDER;
      bg = t.bg;
    } else {
      text = border = t[cat];
      bg = cat === 'divine' || cat === 'unique' ? WHITE : cat === 'top' ? TOP_BG : cat === 'weapon' ? WEAPON_BG : t.bg;
    }
    set[cat] = { text: copyRGB(text), border: copyRGB(border), bg: copyRGB(bg) };
  }
  return set;
}

function validRGB(c) {
  if (!Array.isArray(c) || c.length !== 3) return false;
  for (var i = 0; i < 3; i++) {
    var v = c[i];
    if (typeof v !== 'number' || !Number.isInteger(v) || v < 0 || v > 255) return false;
  }
  return true;
}

// Each damaged or missing color falls back to the theme default on its own,
// so stored or imported colors can never leave a hole in the set.
function mergeColors(theme, custom) {
  var set = defaultColors(theme);
  if (custom === undefined || custom === null) return set;
  for (var i = 0; i < CATS.length; i++) {
    var entry = custom[CATS[i]];
    if (!entry || typeof entry !== 'object') continue;
    for (var j = 0; j < COLOR_PARTS.length; j++) {
      var c = entry[COLOR_PARTS[j]];
      if (validRGB(c)) set[CATS[i]][COLOR_PARTS[j]] = copyRGB(c);
    }
  }
  return set;
}

// ---------------------------------------------------------------------------
// Filter text generator

// Filled in by the page assembler from site.json; Node fills it at the end.
var SITE_HOST = '{{site.host}}';

var HEADER_LINE_1 = '# quorbel 物品过滤器 — 生成于 ';
var HEADER_LINE_2 = '# 严格程度: ';
var HEADER_LINE_2_END = ' | 适用: Path of Exile 2 1.0 | 规则自上而下首个匹配生效';

// The header's comment lines, one table per page language: the two lines
// above, then one line per group of choices, so that a player who opens the
// file sees what made it. The core writes the Simplified Chinese table unless
// the page's root element names another one that is here (the Traditional
// Chinese page's below; the English layer adds its own as HEADER_TEXTS.en).
var HEADER_TEXTS = {
  zh: {
    title: HEADER_LINE_1, titleOffline: '# quorbel 物品过滤器 — 生成于本机的离线副本',
    strictness: HEADER_LINE_2, strictnessEnd: HEADER_LINE_2_END,
    strictnessNames: { loose: '宽松', semi: '半严格', strict: '严格', very: '非常严格' },
    on: '开', off: '关', none: '无', sep: ' · ', listSep: '、',
    weapons: '# 武器: ',
    weaponNames: {
      'Crossbows': '战弩', 'Bows': '弓类', 'Quarterstaves': '节杖', 'One Hand Maces': '单手锤',
      'Two Hand Maces': '双手锤', 'Staves': '长杖', 'Wands': '法杖', 'Sceptres': '权杖',
      'Spears': '战矛', 'Flails': '连枷', 'Daggers': '匕首', 'Claws': '爪类',
      'One Hand Swords': '单手剑', 'One Hand Axes': '单手斧', 'Two Hand Swords': '双手剑',
      'Two Hand Axes': '双手斧', 'Talismans': '魔符',
    },
    currency: '# 通货: ', midCurrency: '中阶通货 ', lowCurrency: '低阶通货 ', socketables: '镶嵌物 ',
    gems: '未切割宝石 ', gemLevel: '（等级 ≥ {n}）', waystoneTier: '引路石 ≥ {n} 阶', quality: '品质 ≥ {n}%',
    unidTier: '未鉴定阶层 ≥ {n}', gold: '金币堆 < {n} 隐藏',
    qualityOff: '高品质 关', unidTierOff: '未鉴定阶层 关', goldOff: '金币堆 不隐藏',
    colors: '# 配色: ', themeNames: { classic: '经典金', neon: '霓虹', soft: '柔和' },
    colorEdits: '，自己改的颜色: ', colorNoEdits: '，未改颜色',
    catNames: {
      divine: '神圣/魔镜', top: '顶级通货', mid: '中阶通货', low: '低阶通货', unique: '传奇', gem: '未切割宝石',
      socket: '符文/镶嵌物', way: '引路石', rare: '稀有', magic: '魔法', weapon: '所选武器', custom: '关注底材',
    },
    partNames: { text: '文字', border: '边框', bg: '背景' },
    sound: '# 声音: ', volume: '音量 {n}', beam: '光柱 ', icon: '小地图图标 ',
    voice: '# 语音包: ', voiceBuiltIn: '无（游戏内置音效）', voiceOff: '无（声音已关闭）', voiceCustom: '自己的 mp3',
    voiceFiles: '，需要的 mp3: ', voiceNoFiles: '，未指定 mp3',
    packNames: { zh: '简体中文', tw: '繁体中文', en: '英文', ja: '日语', ko: '韩语', festive: '喜庆版', melody: '旋律分级版' },
    tiers: '# 价格分级: ', tiersOff: '未应用', tiersOnGenerated: '已应用，基础：本页生成的过滤器',
    overrides: '# 我的规则: ', overrideCount: '{n} 条（排在最前）',
    rules: '# quorbel 规则：按上面的选项生成',
  },
  tw: {
    title: '# quorbel 物品過濾器 — 產生於 ', titleOffline: '# quorbel 物品過濾器 — 產生於本機的離線副本',
    strictness: '# 嚴格程度: ',
    strictnessEnd: ' | 適用: Path of Exile 2 1.0 | 規則由上而下第一個符合的生效',
    strictnessNames: { loose: '寬鬆', semi: '半嚴格', strict: '嚴格', very: '非常嚴格' },
    on: '開', off: '關', none: '無', sep: ' · ', listSep: '、',
    weapons: '# 武器: ',
    weaponNames: {
      'Crossbows': '十字弓', 'Bows': '弓', 'Quarterstaves': '細杖', 'One Hand Maces': '單手錘',
      'Two Hand Maces': '雙手錘', 'Staves': '長杖', 'Wands': '法杖', 'Sceptres': '權杖',
      'Spears': '長矛', 'Flails': '鏈錘', 'Daggers': '匕首', 'Claws': '爪',
      'One Hand Swords': '單手劍', 'One Hand Axes': '單手斧', 'Two Hand Swords': '雙手劍',
      'Two Hand Axes': '雙手斧', 'Talismans': '魔符',
    },
    currency: '# 通貨: ', midCurrency: '中階通貨 ', lowCurrency: '低階通貨 ', socketables: '鑲嵌物 ',
    gems: '未切割寶石 ', gemLevel: '（等級 ≥ {n}）', waystoneTier: '換界石 階級 ≥ {n}', quality: '品質 ≥ {n}%',
    unidTier: '未鑑定階級 ≥ {n}', gold: '金幣堆 < {n} 隱藏',
    qualityOff: '高品質 關', unidTierOff: '未鑑定階級 關', goldOff: '金幣堆 不隱藏',
    colors: '# 配色: ', themeNames: { classic: '經典金', neon: '霓虹', soft: '柔和' },
    colorEdits: '，自訂的顏色: ', colorNoEdits: '，未改顏色',
    catNames: {
      divine: '神聖石／魔鏡', top: '頂級通貨', mid: '中階通貨', low: '低階通貨', unique: '傳奇', gem: '未切割寶石',
      socket: '符文／鑲嵌物', way: '換界石', rare: '稀有', magic: '魔法', weapon: '所選武器', custom: '關注基底',
    },
    partNames: { text: '文字', border: '邊框', bg: '背景' },
    sound: '# 聲音: ', volume: '音量 {n}', beam: '光柱 ', icon: '小地圖圖示 ',
    voice: '# 語音包: ', voiceBuiltIn: '無（遊戲內建音效）', voiceOff: '無（聲音已關閉）', voiceCustom: '自己的 mp3',
    voiceFiles: '，需要的 mp3: ', voiceNoFiles: '，未指定 mp3',
    packNames: { zh: '簡體中文', tw: '繁體中文', en: '英文', ja: '日語', ko: '韓語', festive: '喜慶版', melody: '旋律分級版' },
    tiers: '# 價格分級: ', tiersOff: '未套用', tiersOnGenerated: '已套用，基礎：本頁產生的過濾器',
    overrides: '# 我的規則: ', overrideCount: '{n} 條（排在最前）',
    rules: '# quorbel 規則：按上面的選項產生',
  },
};

// The header table of the page the core runs in: its root element's lang
// ("zh-TW" the Traditional table, "en" the English one where the layer has
// added it); anywhere else, Node included, the Simplified Chinese table.
function headerTexts() {
  var lang = typeof document === 'object' && document && document.documentElement ? String(document.documentElement.lang) : '';
  if (/^zh-(TW|Hant)/i.test(lang) && HEADER_TEXTS.tw) return HEADER_TEXTS.tw;
  if (/^en/i.test(lang) && HEADER_TEXTS.en) return HEADER_TEXTS.en;
  return HEADER_TEXTS.zh;
}

// A value as it may stand inside a comment line: one line, no control characters.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var HEADER_UNSAFE = /[\u0000-\u001f\u007f\u2028\u2029]+/g;
function headerValue(v) {
  return String(v).replace(HEADER_UNSAFE, ' ');
}

// Where the page that makes the text stands: the offline copy opened from
// a file says so; anywhere else (the site, Node) the site's host is named.
function madeOffline() {
  return typeof location === 'object' && location !== null && location.protocol === 'file:';
}

// The colours of a set that differ from its theme's own, in CATS order:
// [{ cat, part, rgb }]; what the player changed in the colours tab.
function colorEdits(theme, colors) {
  var base = defaultColors(theme);
  var set = mergeColors(theme, colors);
  var out = [];
  CATS.forEach(function (cat) {
    COLOR_PARTS.forEach(function (part) {
      var a = base[cat][part];
      var b = set[cat][part];
      if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) out.push({ cat: cat, part: part, rgb: copyRGB(b) });
    });
  });
  return out;
}

// A colour as "#rrggbb".
function hexOf(c) {
  return '#' + c.map(function (v) { return (v < 16 ? '0' : '') + v.toString(16); }).join('');
}

// The header lines for options o, with the numbers the text was made with
// (used: volume, gemLevel, waystoneTier, quality, unidTier, gold); files:
// the sound files the filter's own lines name, in order. o.tiers
// ({ applied }) says whether the page's tier rules stand ahead of this
// text; o.overrides counts the player's rules, which go ahead of all.
function headerLines(o, used, files, T) {
  function n(template, v) { return template.replace('{n}', headerValue(plainDecimal(v))); }
  function onOff(label, v) { return label + (v ? T.on : T.off); }
  function named(table, key) {
    return typeof key === 'string' && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : headerValue(key);
  }
  var weapons = (Array.isArray(o.weapons) ? o.weapons : []).filter(function (w) { return WEAPONS.indexOf(w) >= 0; })
    .map(function (w) { return Object.prototype.hasOwnProperty.call(T.weaponNames, w) ? T.weaponNames[w] : w; });
  var currency = [onOff(T.midCurrency, o.midCurrency), onOff(T.lowCurrency, o.lowCurrency && o.strictness !== 'very'),
    onOff(T.socketables, o.socketables), onOff(T.gems, o.gems) + (o.gems ? n(T.gemLevel, used.gemLevel) : ''),
    n(T.waystoneTier, used.waystoneTier), used.quality > 0 ? n(T.quality, used.quality) : T.qualityOff,
    used.unidTier > 0 ? n(T.unidTier, used.unidTier) : T.unidTierOff, used.gold > 0 ? n(T.gold, used.gold) : T.goldOff];
  var edits = colorEdits(o.theme, o.colors).map(function (e) {
    return T.catNames[e.cat] + T.partNames[e.part] + ' ' + hexOf(e.rgb);
  });
  var themeKey = Object.prototype.hasOwnProperty.call(THEMES, o.theme) ? o.theme : 'classic';
  var colors = T.themeNames[themeKey] + (edits.length ? T.colorEdits + edits.join(T.listSep) : T.colorNoEdits);
  var sound = [o.sound ? T.on : T.off];
  if (o.sound) sound.push(n(T.volume, used.volume));
  sound.push(onOff(T.beam, o.beam), onOff(T.icon, o.icon));
  var voice;
  if (!o.sound) voice = T.voiceOff;
  else if (!o.voice) voice = T.voiceBuiltIn;
  else {
    var pack = o.voice === 'custom' ? T.voiceCustom : named(T.packNames, o.voice);
    voice = pack + (files.length ? T.voiceFiles + files.join(' ') : T.voiceNoFiles);
  }
  var overrides = Array.isArray(o.overrides) ? o.overrides.length
    : o.overrides && typeof o.overrides === 'object' ? Object.keys(o.overrides).length : 0;
  return [
    madeOffline() ? T.titleOffline : T.title + SITE_HOST,
    T.strictness + named(T.strictnessNames, o.strictness) + T.strictnessEnd,
    T.weapons + (weapons.length ? weapons.join(T.listSep) : T.none),
    T.currency + currency.join(T.sep),
    T.colors + colors,
    T.sound + sound.join(T.sep),
    T.voice + voice,
    T.tiers + (o.tiers && o.tiers.applied ? T.tiersOnGenerated : T.tiersOff),
    T.overrides + (overrides ? T.overrideCount.replace('{n}', String(overrides)) : T.none),
  ];
}

// A generated text as its header (the comment lines and the empty line
// after them) and the rest (the blocks under their comment); a text that
// does not start with a comment has no header.
function splitHeader(text) {
  var s = String(text);
  var end = s.charAt(0) === '#' ? s.indexOf('\n\n') : -1;
  return end < 0 ? { head: '', body: s } : { head: s.slice(0, end + 2), body: s.slice(end + 2) };
}

// The sound files a filter's lines name, each once, in the order met.
var SOUND_FILE_LINE = /^ {4}CustomAlertSound(?:Optional)? "([^"]*)"/;
function soundFilesOf(lines) {
  var seen = {};
  var files = [];
  lines.forEach(function (line) {
    var m = SOUND_FILE_LINE.exec(line);
    if (m && !seen[m[1]]) {
      seen[m[1]] = true;
      files.push(m[1]);
    }
  });
  return files;
}

// The game's filter syntax has no escape for a quote inside a quoted name.
var QUOTE_RE = /"/g;

function q(s) {
  var t = String(s);
  return '"' + (t.indexOf('"') < 0 ? t : t.replace(QUOTE_RE, '')) + '"';
}

function rgb(c, a) {
  return c[0] + ' ' + c[1] + ' ' + c[2] + ' ' + (a === undefined ? 255 : a);
}

// One block as text; the tier rules write their blocks with it.
function block(show, conds, acts) {
  return pushBlockLines([], show, conds, acts).join('\n') + '\n';
}

// The lines of one block, appended to lines; generate collects the whole text
// as lines and joins them once.
function pushBlockLines(lines, show, conds, acts) {
  lines.push(show ? 'Show' : 'Hide');
  for (var i = 0; i < conds.length; i++) lines.push('    ' + conds[i]);
  for (var j = 0; j < acts.length; j++) lines.push('    ' + acts[j]);
  return lines;
}

// A number as plain decimal digits: JavaScript writes 1e21 and above, and
// below 1e-6, in exponent form, whose leading integer the checker would read
// as a small value in range (1e+21 as 1), so a typed 10^21 would slip through
// as 1. Anything that is not a number is written as it is.
function plainDecimal(v) {
  var s = String(v);
  var e = s.indexOf('e');
  if (typeof v !== 'number' || e < 0) return s;
  var sign = s.charAt(0) === '-' ? '-' : '';
  var mantissa = s.slice(sign.length, e);
  var dot = mantissa.indexOf('.');
  var digits = dot < 0 ? mantissa : mantissa.slice(0, dot) + mantissa.slice(dot + 1);
  // Where the decimal point falls within digits.
  var point = (dot < 0 ? mantissa.length : dot) + Number(s.slice(e + 1));
  if (point <= 0) return sign + '0.' + '0'.repeat(-point) + digits;
  if (point >= digits.length) return sign + digits + '0'.repeat(point - digits.length);
  return sign + digits.slice(0, point) + '.' + digits.slice(point);
}

// Without "==" the game matches each name as a part of the item's name.
function nameList(keyword, names, byParts) {
  var s = byParts ? keyword : keyword + ' ==';
  for (var i = 0; i < names.length; i++) s += ' ' + q(names[i]);
  return s;
}

// Why a watched base name cannot stand in a filter, or null when it can. The
// game reads "#" as the start of a comment wherever it stands, has no escape
// for a quote inside a quoted name, and a control character would cut or
// break the line; with an empty name the game finds no base and refuses the
// whole file. The form says the same reasons next to the watch list.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var CONTROL_CHAR_RE = /[\u0000-\u001f\u007f]/;

function baseNameFault(name) {
  var s = typeof name === 'string' ? name : String(name);
  if (s.trim() === '') return 'empty';
  if (CONTROL_CHAR_RE.test(s)) return 'control';
  if (s.indexOf('#') >= 0) return 'hash';
  if (s.indexOf('"') >= 0) return 'quote';
  return null;
}

// ---------------------------------------------------------------------------
// Watched base names. The game refuses the whole filter for one base name it
// does not have, so a watched name is written only when game-released filters
// use it exactly (KNOWN_NAMES.exact), or when the player keeps it anyway.
// Before that each name is made plain: invisible characters (zero-width
// ones, U+0085, U+2028, a byte order mark...) go, every run of spaces of any
// kind becomes one ASCII space, and the ends are trimmed. A name longer than
// any base name (game base names are under 50 characters) is left out
// without more work.

var WATCH_NAME_MAX = 200;
var INVISIBLE_G = /[\u0080-\u009f\u00ad\u180e\u200b-\u200f\u2028\u2029\u202a-\u202e\u2060-\u206f\ufeff]/g;
var SPACE_RUN_G = /[ \u00a0\u1680\u2000-\u200a\u202f\u205f\u3000]+/g;

var knownBases = null;

function isKnownBase(name) {
  if (!knownBases) knownBases = new Set(KNOWN_NAMES && Array.isArray(KNOWN_NAMES.exact) ? KNOWN_NAMES.exact : []);
  return knownBases.has(name);
}

// Printable ASCII words with single spaces between them: plain already.
var PLAIN_NAME_RE = /^[!-~]+(?: [!-~]+)*$/;

function plainName(name) {
  var s = typeof name === 'string' ? name : String(name);
  if (PLAIN_NAME_RE.test(s)) return s;
  return s.replace(INVISIBLE_G, '').replace(SPACE_RUN_G, ' ').trim();
}

// Each typed name with what becomes of it, in the order typed:
//   { typed, name (made plain), fault, kept }
//   fault: null (written), 'long', 'empty', 'control', 'hash', 'quote',
//          'retired' (a name the game renamed or removed: never written,
//          kept or not) or 'unknown' (written only once kept)
//   kept:  the player keeps this unknown name anyway
// A name typed twice is written once: the later ones get the fault 'twice'.
function watchList(names, keep) {
  var list = Array.isArray(names) ? names : [];
  var kept = new Set((Array.isArray(keep) ? keep : []).map(plainName));
  var seen = new Set();
  return list.map(function (typed) {
    var raw = typeof typed === 'string' ? typed : String(typed);
    var name = plainName(raw);
    var fault = name.length > WATCH_NAME_MAX ? 'long' : baseNameFault(name);
    var isKept = false;
    if (!fault && !isKnownBase(name)) {
      isKept = !isRetiredBase(name) && kept.has(name);
      if (!isKept) fault = isRetiredBase(name) ? 'retired' : 'unknown';
    }
    if (!fault) {
      if (seen.has(name)) fault = 'twice';
      seen.add(name);
    }
    return { typed: raw, name: name, fault: fault, kept: isKept };
  });
}

// Up to three known base names closest to a name that is not one, closest
// first: the current name of a retired one (see currentBaseName), a name
// that differs in letter case or a few letters, or, for a name
// that holds a Chinese currency name (others maps such names to the English
// ones, as the tier data knows them), its English name. The work is bounded:
// names longer than any base name get no suggestion, and a known name is
// compared only while it can still be among the three closest.
var SUGGEST_MAX = 3;
var knownLower = null;
var suggested = new Map();

function suggestNames(name, others) {
  var s = plainName(name);
  if (s === '' || s.length > WATCH_NAME_MAX) return [];
  var key = s + (others ? '\n1' : '\n0');
  var hit = suggested.get(key);
  if (hit) return hit.slice();
  var out = [];
  var now = isRetiredBase(s) ? currentBaseName(s) : '';
  if (now) out.push(now);
  if (others && typeof others === 'object') {
    var best = '';
    Object.keys(others).forEach(function (other) {
      if (other.length > best.length && s.indexOf(other) >= 0) best = other;
    });
    if (best) out.push(others[best]);
  }
  if (!knownLower) {
    var exact = KNOWN_NAMES && Array.isArray(KNOWN_NAMES.exact) ? KNOWN_NAMES.exact : [];
    knownLower = exact.map(function (n) { return [n, n.toLowerCase(), letterCounts(n.toLowerCase())]; });
  }
  var want = s.toLowerCase();
  var wantCounts = letterCounts(want);
  // The closest so far as [distance, name], at most SUGGEST_MAX of them.
  var near = [];
  var limit = Math.max(2, Math.floor(want.length / 4));
  for (var i = 0; i < knownLower.length; i++) {
    var cand = knownLower[i];
    var bound = near.length < SUGGEST_MAX ? limit : Math.min(limit, near[near.length - 1][0] - 1);
    if (Math.abs(cand[1].length - want.length) > bound) continue;
    if (countsApart(wantCounts, cand[2]) > 2 * bound) continue;
    var d = editDistance(want, cand[1], bound);
    if (d > bound) continue;
    near.push([d, cand[0]]);
    near.sort(function (a, b) { return a[0] - b[0]; });
    if (near.length > SUGGEST_MAX) near.pop();
  }
  near.forEach(function (n) { if (out.indexOf(n[1]) < 0) out.push(n[1]); });
  out = out.slice(0, SUGGEST_MAX);
  if (suggested.size > 500) suggested.clear();
  suggested.set(key, out);
  return out.slice();
}

// How often each letter occurs (all other characters share one count). One
// edit changes at most two counts by one: half the sum of the differences
// never exceeds the edit distance, so it rules most names out cheaply.
function letterCounts(s) {
  var c = new Int16Array(27);
  for (var i = 0; i < s.length; i++) {
    var k = s.charCodeAt(i) - 97;
    c[k >= 0 && k < 26 ? k : 26]++;
  }
  return c;
}

function countsApart(a, b) {
  var sum = 0;
  for (var i = 0; i < 27; i++) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
  return sum;
}

// Levenshtein distance of a and b, or bound + 1 as soon as it must exceed
// bound. The two rows are kept between calls: names are short (see
// suggestNames).
var editRows = [new Int32Array(WATCH_NAME_MAX + 2), new Int32Array(WATCH_NAME_MAX + 2)];

function editDistance(a, b, bound) {
  var n = b.length;
  if (n > WATCH_NAME_MAX) return bound + 1;
  var prev = editRows[0];
  var cur = editRows[1];
  var j;
  for (j = 0; j <= n; j++) prev[j] = j;
  for (var i = 1; i <= a.length; i++) {
    var ca = a.charCodeAt(i - 1);
    cur[0] = i;
    var rowMin = i;
    for (j = 1; j <= n; j++) {
      var v = prev[j - 1] + (ca === b.charCodeAt(j - 1) ? 0 : 1);
      if (prev[j] + 1 < v) v = prev[j] + 1;
      if (cur[j - 1] + 1 < v) v = cur[j - 1] + 1;
      cur[j] = v;
      if (v < rowMin) rowMin = v;
    }
    if (rowMin > bound) return bound + 1;
    var swap = prev;
    prev = cur;
    cur = swap;
  }
  return prev[n];
}

// A number the form lets through only as a whole number; anything else
// (a fraction, a text, nothing) stands for the given default.
function wholeOr(v, fallback) {
  return typeof v === 'number' && Number.isInteger(v) ? v : fallback;
}

// Condition lines of the fixed name lists, built once. The catch-all and the
// uncut gems match by parts: game-released filters never name "Currency" or
// "Tablet" exactly, and one exact name the game does not have stops the
// whole filter from loading.
var FIXED_LINES = {
  mirror: nameList('BaseType', [TOP_CURRENCY[0]]),
  divine: nameList('BaseType', [TOP_CURRENCY[1]]),
  top: nameList('BaseType', TOP_CURRENCY.slice(2)),
  exalted: nameList('BaseType', [MID_CURRENCY[0]]),
  chaos: nameList('BaseType', [MID_CURRENCY[1]]),
  mid: nameList('BaseType', MID_CURRENCY.slice(2)),
  low: nameList('BaseType', LOW_CURRENCY),
  catchAll: nameList('Class', ['Currency', 'Stackable Currency', 'Quest Items', 'Tablet', 'Expedition Logbook'], true),
  socketables: nameList('Class', ['Socketable', 'Augment']),
  gems: nameList('BaseType', ['Uncut Skill Gem', 'Uncut Spirit Gem', 'Uncut Support Gem'], true),
  waystones: nameList('Class', ['Waystones']),
  gold: nameList('BaseType', ['Gold']),
};

function generate(o) {
  if (!o || typeof o !== 'object') o = {};
  var C = mergeColors(o.theme, o.colors);
  var volume = plainDecimal(wholeOr(o.volume, 300));
  var voices = o.customVoice && typeof o.customVoice === 'object' ? o.customVoice : {};
  var weapons = Array.isArray(o.weapons) ? o.weapons : [];
  // Names that would make a line the game refuses, or that the game may not
  // know and the player did not keep, are never written.
  var custom = watchList(o.custom, o.keep).filter(function (w) { return w.fault === null; })
    .map(function (w) { return w.name; });
  var gemLevel = wholeOr(o.gemLevel, 18);
  var waystoneTier = wholeOr(o.waystoneTier, 11);
  var quality = wholeOr(o.quality, 0);
  var unidTier = wholeOr(o.unidTier, 0);
  var gold = wholeOr(o.gold, 0);
  var strictness = o.strictness;
  var L = FIXED_LINES;
  // The text as lines; an empty line stands before every block.
  // The header comes last, once the lines it speaks of are written.
  var lines = [];

  // Most categories color several blocks: their lines are made once a call.
  var colLines = {};
  function col(cat) {
    var c = C[cat];
    return ['SetTextColor ' + rgb(c.text), 'SetBorderColor ' + rgb(c.border), 'SetBackgroundColor ' + rgb(c.bg)];
  }
  // The sound lines of a block: none, the built-in sound, or the built-in
  // sound followed by a named file in the optional form. The page cannot know
  // whether the player unzipped the files: the game refuses a filter whose
  // CustomAlertSound file is missing, while CustomAlertSoundOptional plays
  // the file when it is there and leaves the built-in sound otherwise.
  // Beam and icon give '' where the block gets no such line.
  function snd(id, voiceName) {
    if (!o.sound) return [];
    var builtIn = 'PlayAlertSound ' + id + ' ' + volume;
    var fn = '';
    if (o.voice === 'custom') {
      // The global name on purpose: the English page replaces safeVoiceName.
      if (voices[voiceName] && published.safeVoiceName(voices[voiceName]) == null) fn = voices[voiceName];
    } else if (o.voice) {
      fn = 'quorbel-' + voiceName + '-' + o.voice + '.mp3';
    }
    return fn ? [builtIn, 'CustomAlertSoundOptional "' + fn + '" ' + volume] : [builtIn];
  }
  function beam(color) {
    return o.beam ? 'PlayEffect ' + color : '';
  }
  function icon(size, color, shape) {
    return o.icon ? 'MinimapIcon ' + size + ' ' + color + ' ' + shape : '';
  }
  function emit(isShow, conds, acts) {
    lines.push('');
    pushBlockLines(lines, isShow, conds, acts);
  }
  function show(conds, font, cat, sound, effect, minimap) {
    var acts = ['SetFontSize ' + font];
    if (cat) {
      var c = colLines[cat] || (colLines[cat] = col(cat));
      acts.push(c[0], c[1], c[2]);
    }
    if (sound) acts.push.apply(acts, sound);
    if (effect) acts.push(effect);
    if (minimap) acts.push(minimap);
    emit(true, conds, acts);
  }
  function hide(conds) {
    conds.push('AreaLevel >= 65');
    emit(false, conds, ['SetFontSize 18']);
  }

  show([L.mirror], 45, 'divine', snd(6, 'mirror'), beam('Red'), icon(0, 'Red', 'Star'));
  show([L.divine], 45, 'divine', snd(6, 'divine'), beam('Red'), icon(0, 'Red', 'Star'));
  show([L.top], 45, 'top', snd(6, 'top-currency'), beam('Purple'), icon(0, 'Purple', 'Star'));
  if (o.midCurrency) {
    show([L.exalted], 42, 'mid', snd(1, 'exalted'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
    show([L.chaos], 42, 'mid', snd(1, 'chaos'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
    show([L.mid], 42, 'mid', snd(1, 'mid-currency'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
  }
  if (o.lowCurrency && strictness !== 'very') show([L.low], 36, 'low');
  show([L.catchAll], 38, 'mid', snd(2, 'mid-currency'));
  show(['Rarity Unique'], 45, 'unique', snd(3, 'unique'), beam('Brown'), icon(0, 'Brown', 'Star'));
  if (o.socketables) show([L.socketables], 40, 'socket', snd(4, 'socketable'), '', icon(1, 'Green', 'Diamond'));
  if (o.gems) show([L.gems, 'GemLevel >= ' + plainDecimal(gemLevel)], 40, 'gem', snd(4, 'gem'), '', icon(2, 'Cyan', 'Circle'));
  show([L.waystones, 'WaystoneTier >= ' + plainDecimal(waystoneTier)], 42, 'way', snd(5, 'waystone'), beam('Blue'), icon(1, 'Blue', 'Square'));
  if (strictness === 'strict' || strictness === 'very') hide([L.waystones, 'WaystoneTier < ' + plainDecimal(waystoneTier)]);
  if (quality > 0) show(['Rarity Normal Magic Rare', 'Quality >= ' + plainDecimal(quality)], 40, 'socket');
  if (unidTier > 0) {
    show(['Rarity Magic Rare', 'UnidentifiedItemTier >= ' + plainDecimal(unidTier)], 42, 'rare', [], '', icon(1, 'Pink', 'Diamond'));
  }
  if (custom.length) show([nameList('BaseType', custom)], 45, 'custom', snd(6, 'custom'), beam('Pink'), icon(0, 'Pink', 'Star'));
  // Game-released filters name the two-hand swords and axes only as parts;
  // those get blocks of their own with the same looks.
  var exactWeapons = weapons.filter(function (w) { return WEAPONS_BY_PART.indexOf(w) < 0; });
  var partWeapons = weapons.filter(function (w) { return WEAPONS_BY_PART.indexOf(w) >= 0; });
  var classLines = [];
  if (exactWeapons.length) classLines.push(nameList('Class', exactWeapons));
  if (partWeapons.length) classLines.push(nameList('Class', partWeapons, true));
  classLines.forEach(function (classLine) {
    show([classLine, 'Rarity Rare'], 42, 'weapon', [], '', icon(2, 'Yellow', 'Diamond'));
  });
  if (strictness === 'loose' || strictness === 'semi') {
    classLines.forEach(function (classLine) { show([classLine, 'Rarity Magic'], 36, 'magic'); });
  }
  if (gold > 0) hide([L.gold, 'StackSize < ' + plainDecimal(gold)]);
  strictnessTail(strictness, themeOf(o.theme), show, hide, emit);

  var used = { volume: volume, gemLevel: gemLevel, waystoneTier: waystoneTier, quality: quality, unidTier: unidTier, gold: gold };
  // The header, an empty line, then the blocks under a comment of their own,
  // which still names them where other blocks come between (the player's
  // rules, the tier rules).
  var T = headerTexts();
  lines[0] = T.rules;
  return headerLines(o, used, soundFilesOf(lines), T).concat([''], lines).join('\n') + '\n';
}

// Below area level 65 (the campaign) nothing is hidden; the final Show with no
// condition takes whatever the tail's Hide left. Every rare that no block
// above took gets the rare look, except in "very": there the endgame hides
// them first (the rares of the chosen weapon classes and the watched bases
// were taken above and stay shown), and only the campaign's reach the look.
function strictnessTail(strictness, theme, show, hide, emit) {
  if (strictness !== 'loose' && strictness !== 'semi' && strictness !== 'strict') {
    hide(['Rarity Normal Magic Rare']);
    show(['Rarity Rare'], 38, 'rare');
    show([], 34);
    return;
  }
  show(['Rarity Rare'], 38, 'rare');
  if (strictness === 'loose') {
    show(['Rarity Magic'], 34, 'magic');
    // Plain items keep the theme's own background, whatever the user's colors.
    emit(true, ['Rarity Normal'], ['SetFontSize 32', 'SetTextColor 200 200 200 255', 'SetBackgroundColor ' + rgb(theme.bg)]);
  } else if (strictness === 'semi') {
    hide(['Rarity Normal']);
    show(['Rarity Magic'], 34, 'magic');
    show([], 32);
  } else {
    hide(['Rarity Normal Magic']);
    show([], 34);
  }
}

// ---------------------------------------------------------------------------
// The filter language, written once: every command the game reads inside a
// block, with what it takes. The checker's line rules, its fast path, the
// evaluator and the tier editor's lists all read this table.
//
//   kind   'condition' (tests the item) or 'action' (styles it)
//   shape  how the arguments read:
//          names   an optional name operator, then names (quoted or bare)
//          mods    an optional count glued to its operator (">=2"), then mod names
//          rarity  an optional operator, then rarity words
//          number  an optional operator (also glued: "<=69"), then one whole number
//          flag    True or False; bare: may also stand alone (an older form)
//          color   three or four whole numbers
//          font    one whole number
//          sound   a sound id, then an optional volume
//          file    a quoted file name or None, then an optional volume
//          effect  a beam colour and an optional Temp, or None
//          icon    a size, a colour and a shape; or -1 (off), alone or with both
//          none    nothing
//   range  the whole numbers it takes, [lowest, highest]
//   item   the evaluator's item member a condition tests
//   style  the evaluator's style member a colour sets
var LINE_COLORS = ['Red', 'Purple', 'Yellow', 'Orange', 'Green', 'Blue', 'Cyan', 'Pink', 'White', 'Brown', 'Grey'];
var ICON_SHAPE_NAMES = [
  'Circle', 'Diamond', 'Hexagon', 'Square', 'Star', 'Triangle', 'Cross', 'Moon', 'Raindrop',
  'Kite', 'Pentagon', 'UpsideDownHouse',
];
var VOLUME_RANGE = [0, 300];

var LANGUAGE = (function () {
  var t = {};
  function add(names, rule) {
    names.forEach(function (n) {
      var own = {};
      for (var k in rule) own[k] = rule[k];
      t[n] = own;
    });
  }
  add(['Class'], { kind: 'condition', shape: 'names', item: 'itemClass' });
  add(['BaseType'], { kind: 'condition', shape: 'names', item: 'baseType' });
  add(['HasExplicitMod'], { kind: 'condition', shape: 'mods' });
  add(['Rarity'], { kind: 'condition', shape: 'rarity', item: 'rarity' });
  var numbers = {
    ItemLevel: 'itemLevel', AreaLevel: 'areaLevel', DropLevel: 'dropLevel', Quality: 'quality',
    WaystoneTier: 'waystoneTier', UnidentifiedItemTier: 'unidTier', Sockets: 'sockets', GemLevel: 'gemLevel',
    Width: 'width', Height: 'height', BaseArmour: 'baseArmour', BaseEvasion: 'baseEvasion',
    BaseEnergyShield: 'baseEnergyShield',
  };
  Object.keys(numbers).forEach(function (n) {
    add([n], { kind: 'condition', shape: 'number', range: [0, 1000], item: numbers[n] });
  });
  // A stack of gold counts far higher than any other number.
  add(['StackSize'], { kind: 'condition', shape: 'number', range: [0, 1000000], item: 'stackSize' });
  var flags = {
    AlwaysShow: 'alwaysShow', Corrupted: 'corrupted', AnyEnchantment: 'anyEnchantment', Mirrored: 'mirrored',
    Identified: 'identified', TwiceCorrupted: 'twiceCorrupted', HasVaalUniqueMod: 'hasVaalUniqueMod',
    IsVaalUnique: 'isVaalUnique',
  };
  Object.keys(flags).forEach(function (n) { add([n], { kind: 'condition', shape: 'flag', item: flags[n] }); });
  add(['SetTextColor'], { kind: 'action', shape: 'color', range: [0, 255], style: 'text' });
  add(['SetBorderColor'], { kind: 'action', shape: 'color', range: [0, 255], style: 'border' });
  add(['SetBackgroundColor'], { kind: 'action', shape: 'color', range: [0, 255], style: 'bg' });
  add(['SetFontSize'], { kind: 'action', shape: 'font', range: [18, 45] });
  add(['PlayAlertSound', 'PlayAlertSoundPositional'], { kind: 'action', shape: 'sound', range: [1, 16] });
  add(['CustomAlertSound', 'CustomAlertSoundOptional'], { kind: 'action', shape: 'file' });
  add(['PlayEffect'], { kind: 'action', shape: 'effect' });
  add(['MinimapIcon'], { kind: 'action', shape: 'icon', range: [0, 2] });
  add(['DisableDropSound', 'EnableDropSound', 'DisableDropSoundIfAlertSound', 'EnableDropSoundIfAlertSound'],
    { kind: 'action', shape: 'flag', bare: true });
  add(['Continue'], { kind: 'action', shape: 'none' });
  // Another filter of the same folder, read ahead of the first block only.
  add(['Import'], { kind: 'outside', shape: 'import' });
  return t;
})();

function commandOf(word) {
  return Object.prototype.hasOwnProperty.call(LANGUAGE, word) ? LANGUAGE[word] : null;
}

// The commands of one shape, in table order.
function commandsShaped(shape, test) {
  return Object.keys(LANGUAGE).filter(function (n) {
    return LANGUAGE[n].shape === shape && (!test || test(LANGUAGE[n]));
  });
}

// Messages that name a range are made from it: "字号须 18-45 整数".
function rangeText(r) {
  return r[0] + '-' + r[1];
}

// ---------------------------------------------------------------------------
// Filter syntax checker: a line checker for the game's filter language as
// game-released filters write it, not a block parser. It knows every command
// of the language and checks the whole argument list of each one; a command
// it does not know is an error, as the game refuses the whole file for one.
// Besides its errors it gives warnings (validate(text).warnings): lines the
// game may read, but whose names no game-released filter uses.

// "!" is the game's other way to write "!=".
var OPERATORS = new Set(['==', '=', '!=', '!', '<', '<=', '>', '>=']);
// With names, "==" matches exactly; "=", "!=", "!" and no operator match parts.
var NAME_OPS = new Set(['==', '=', '!=', '!']);
// A True/False condition may be negated: "Corrupted != True".
var FLAG_OPS = new Set(['!=', '!']);
var RARITIES = new Set(['Normal', 'Magic', 'Rare', 'Unique']);
var EFFECTS = new Set(LINE_COLORS);
var SHAPES = new Set(ICON_SHAPE_NAMES);

// Class names that game-released filters which load use after "==".
var EXACT_CLASS_NAMES = [
  'Amulets', 'Augment', 'Belts', 'Body Armours', 'Boots', 'Bows', 'Breachstone', 'Bucklers', 'Charms',
  'Claws', 'Crossbows', 'Daggers', 'Expedition Logbook', 'Fishing Rods', 'Flails', 'Foci', 'Gloves',
  'Helmets', 'Incubators', 'Instance Local Items', 'Jewels', 'Life Flasks', 'Mana Flasks', 'Omen',
  'One Hand Axes', 'One Hand Maces', 'One Hand Swords', 'Pinnacle Keys', 'Quarterstaves', 'Quest Items',
  'Quivers', 'Ring', 'Rings', 'Sceptres', 'Shields', 'Skill Gems', 'Socketable', 'Spears',
  'Stackable Currency', 'Staves', 'Support Gems', 'Talismans', 'Two Hand Maces', 'Vault Keys', 'Wands',
  'Waystones',
];
// Values they use without "==": the game matches them as parts of class names.
var CLASS_PARTS = [
  'Amulet', 'Belt', 'Body', 'Body Armour', 'Bow', 'Buckler', 'Charm', 'Claw', 'Crossbow', 'Currency',
  'Dagger', 'Fishing Rod', 'Flail', 'Flask', 'Flasks', 'Focus', 'Helmet', 'Inscribed Ultimatum',
  'Instance Local Item', 'Jewel', 'Logbook', 'Map Fragments', 'One Hand Axe', 'One Hand Mace',
  'One Hand Sword', 'Quarter', 'QuarterStaff', 'Quarterstaff', 'Quest Item', 'Quiver', 'Relic', 'Sceptre',
  'Shield', 'Skill Gem', 'Spear', 'Spirit Gem', 'Staff', 'Support Gem', 'Tablet', 'Talisman', 'Trap',
  'Trial Coin', 'Two Hand Axe', 'Two Hand Axes', 'Two Hand Mace', 'Two Hand Sword', 'Two Hand Swords',
  'Uncut Skill Gem', 'Uncut Spirit Gem', 'Uncut Support Gem', 'Vault Key', 'Wand', 'Waystone', 'Wombgifts',
];
var EXACT_CLASSES = new Set(EXACT_CLASS_NAMES);
// Every name a part may come from, one a line, searched in one step.
var CLASS_TEXT = '\n' + EXACT_CLASS_NAMES.concat(CLASS_PARTS).join('\n') + '\n';

function isClassPart(value) {
  return value.indexOf('\n') < 0 && CLASS_TEXT.indexOf(value) >= 0;
}

// Mod names that game-released filters use, looked up as a set.
var KNOWN_MODS = new Set(KNOWN_NAMES && Array.isArray(KNOWN_NAMES.hasExplicitMod) ? KNOWN_NAMES.hasExplicitMod : []);

// A quoted string (both quotes kept, ending at the closing quote even when a
// non-blank follows), else a run of anything but the two separators the game
// knows, ASCII space and tab.
var TOKEN_RE = /"[^"]*"|[^ \t]+/g;

// White space the game does not read as a separator, and characters that
// show as nothing: a name or a word with one of them is not the one it looks
// like. The C1 controls (U+0085 among them) come first.
var ODD_SPACE_CLASS = '\\u0080-\\u00a0\\u00ad\\u1680\\u180e\\u2000-\\u200f\\u2028-\\u202f\\u205f-\\u206f\\u3000\\ufeff';
var ODD_SPACE_RE = new RegExp('[' + ODD_SPACE_CLASS + ']');
var ODD_SPACE_OUTSIDE_QUOTES_RE = new RegExp('^(?:"[^"]*"|[^"' + ODD_SPACE_CLASS + '])*?[' + ODD_SPACE_CLASS + ']');

// "HasExplicitMod >=2": the count glued to its operator, or "True" in its
// place (at least one of the names). "!=" and "=" are no count operators of
// the game's.
var MOD_COUNT_RE = /^(?:(?:==|[<>]=?)[0-9]+|True)$/;
// An operator written onto its number, as in "<=69" or "!0".
var GLUED_OP_RE = /^(==|!=|<=|>=|=|<|>|!)(.+)$/;
var NON_BLANK_RE = /[^ \t]/;

// Control characters in the code part of a line. A tab is white space there
// (game-released filters indent with tabs) but not inside quotes; a carriage
// return is white space only at the line end.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var LINE_CONTROL_RE = /[\u0000-\u0008\u000a-\u001f\u007f]/;
// A line without any of these has neither a control character, nor an odd
// space, nor a quote.
var CONTROL_OR_QUOTE_RE = new RegExp('["\\u0000-\\u0008\\u000a-\\u001f\\u007f' + ODD_SPACE_CLASS + ']');

// The value of a text of ASCII decimal digits only, else NaN. Digit runs of
// any length compare by value: a very long one is simply out of range.
function digitsValue(s) {
  if (typeof s !== 'string' || s === '') return NaN;
  var v = 0;
  for (var i = 0; i < s.length; i++) {
    var d = s.charCodeAt(i) - 48;
    if (d < 0 || d > 9) return NaN;
    v = v * 10 + d;
  }
  return v;
}

function inRange(n, r) {
  return n >= r[0] && n <= r[1];
}

function codePoint(c) {
  return 'U+' + ('000' + c.charCodeAt(0).toString(16).toUpperCase()).slice(-4);
}

function tooMany(t, most, out) {
  if (t.length > most + 1) out.push(t[0] + ' 参数过多');
}

function checkVolume(t, at, out) {
  if (t.length > at && !inRange(digitsValue(t[at]), VOLUME_RANGE)) out.push('音量须 ' + rangeText(VOLUME_RANGE) + ' 整数');
}

// Base type names, as the game knows them now: with "==" a name must be one
// of KNOWN_NAMES.exact, otherwise it must stand in one of them or be a part
// that game-released filters write. A name the game renamed or removed
// (KNOWN_NAMES.retired) is an error, as the game refuses the whole file for
// it; any other unknown one a warning, since the list may lag the game.
var retiredBases = null;
// The current names and the retired ones, one a line, each searched in one
// step; the parts as a set.
var baseText = null;
var basePartSeen = new Map();

function knownList(key) {
  return KNOWN_NAMES && Array.isArray(KNOWN_NAMES[key]) ? KNOWN_NAMES[key] : [];
}

function isRetiredBase(name) {
  if (!retiredBases) retiredBases = new Set(knownList('retired'));
  return retiredBases.has(name);
}

// Where a part stands: 'known' (in a current name), 'retired' (only in
// names the game no longer has, though earlier filters wrote it as a part),
// 'known' again for any other part game-released filters write, else
// 'unknown'.
function basePartKind(value) {
  var kind = basePartSeen.get(value);
  if (kind) return kind;
  if (!baseText) {
    baseText = { now: '\n' + knownList('exact').join('\n') + '\n', retired: '\n' + knownList('retired').join('\n') + '\n',
      parts: new Set(knownList('parts')) };
  }
  if (value.indexOf('\n') >= 0) kind = 'unknown';
  else if (baseText.now.indexOf(value) >= 0) kind = 'known';
  else if (baseText.retired.indexOf(value) >= 0) kind = 'retired';
  else kind = baseText.parts.has(value) ? 'known' : 'unknown';
  if (basePartSeen.size > 5000) basePartSeen.clear();
  basePartSeen.set(value, kind);
  return kind;
}

// The current name of a retired one, where one is plain: the same base
// without its Advanced or Expert prefix. Empty when there is none.
function currentBaseName(name) {
  var m = /^(?:Advanced|Expert) (.+)$/.exec(name);
  return m && isKnownBase(m[1]) ? m[1] : '';
}

function checkBaseName(name, exact, out, warn) {
  var kind = exact ? (isKnownBase(name) ? 'known' : isRetiredBase(name) ? 'retired' : 'unknown') : basePartKind(name);
  if (kind === 'known') return;
  if (kind === 'retired') {
    var now = currentBaseName(name);
    out.push('游戏已改名或移除此物品，会拒绝整个过滤器 ' + name + (now ? '（现名 ' + now + '）' : ''));
  } else if (exact) {
    warn.push('游戏不认识此物品名，会拒绝整个过滤器（名单可能落后于游戏） ' + name);
  } else {
    warn.push('没有游戏认识的物品名含有此值，游戏会拒绝整个过滤器（名单可能落后于游戏） ' + name);
  }
}

// A list of names after an optional operator, from t[from] on: class names
// and base type names are checked, exactly with "==", as parts otherwise.
function checkNames(t, from, out, warn) {
  var cmd = t[0];
  var i = from;
  var exact = false;
  if (i < t.length && OPERATORS.has(t[i])) {
    if (!NAME_OPS.has(t[i])) out.push(cmd + ' 参数非法 ' + t[i]);
    exact = t[i] === '==';
    i++;
  }
  if (i >= t.length) out.push(cmd + ' 缺少值');
  for (; i < t.length; i++) {
    var v = t[i];
    // Quoted values are whole quoted strings here (see quoteFault).
    var name = v.charCodeAt(0) === 34 ? v.slice(1, -1) : v;
    if (OPERATORS.has(v) || !NON_BLANK_RE.test(name)) out.push(cmd + ' 参数非法 ' + v);
    else if (cmd === 'BaseType') checkBaseName(name, exact, out, warn);
    else if (!(exact ? EXACT_CLASSES.has(name) : isClassPart(name))) out.push('未知物品类别 ' + name);
  }
}

// An optional count glued to its operator, then at least one mod name; a
// name no game-released filter uses is a warning: the game refuses a mod
// name it does not know, but new mods come with every league.
function checkMods(t, out, warn) {
  var i = 1;
  if (t.length > 1 && MOD_COUNT_RE.test(t[1])) i = 2;
  else if (t.length > 1 && t[1] === 'False') {
    // "True" may stand for a count, "False" may not.
    out.push('HasExplicitMod 参数非法 False');
    i = 2;
  } else if (t.length > 1 && /^[!=<>]/.test(t[1])) {
    out.push('HasExplicitMod 参数非法 ' + t[1]);
    // A count written apart from its operator is no mod name.
    i = t.length > 2 && digitsValue(t[2]) >= 0 ? 3 : 2;
  }
  if (i >= t.length) out.push('HasExplicitMod 缺少值');
  for (; i < t.length; i++) {
    var v = t[i];
    var name = v.charCodeAt(0) === 34 ? v.slice(1, -1) : v;
    if (OPERATORS.has(v) || !NON_BLANK_RE.test(name)) out.push('HasExplicitMod 参数非法 ' + v);
    else if (!KNOWN_MODS.has(name)) warn.push('词缀名未见于游戏发布的过滤器 ' + name);
  }
}

function checkRarity(t, out) {
  var i = t.length > 1 && OPERATORS.has(t[1]) ? 2 : 1;
  if (i >= t.length) out.push('Rarity 缺少值');
  for (; i < t.length; i++) {
    if (!RARITIES.has(t[i])) out.push('未知稀有度 ' + t[i]);
  }
}

// An operator (alone or glued to the number), then exactly one whole number.
function checkNumber(t, rule, out) {
  var cmd = t[0];
  var value = t.length > 1 ? t[1] : '';
  var rest = 2;
  if (OPERATORS.has(value)) {
    value = t.length > 2 ? t[2] : '';
    rest = 3;
  } else {
    var glued = GLUED_OP_RE.exec(value);
    if (glued) value = glued[2];
  }
  if (!inRange(digitsValue(value), rule.range)) out.push(cmd + ' 数值非法');
  else tooMany(t, rest - 1, out);
}

// True or False; a condition's may follow "!=" or "!", an action's may be
// left out.
function checkFlag(t, rule, out) {
  var at = !rule.bare && t.length > 1 && FLAG_OPS.has(t[1]) ? 2 : 1;
  tooMany(t, at, out);
  if (t.length === at) {
    if (!rule.bare || at > 1) out.push(t[0] + ' 缺少值');
  } else if (t[at] !== 'True' && t[at] !== 'False') {
    out.push(t[0] + ' 参数非法 ' + t[at]);
  }
}

// "None" switches a sound off; any other file must be a plain .mp3 name.
function checkFileSound(t, out) {
  var file = t.length > 1 ? t[1] : '';
  if (file.charCodeAt(0) === 34) file = file.slice(1);
  if (file.charCodeAt(file.length - 1) === 34) file = file.slice(0, -1);
  tooMany(t, 2, out);
  // The global name on purpose: the English page replaces safeVoiceName.
  var problem = file === 'None' ? null : published.safeVoiceName(file);
  if (problem != null) out.push(t[0] + ' ' + problem);
  checkVolume(t, 2, out);
}

function checkEffect(t, out) {
  if (t[1] === 'None') {
    tooMany(t, 1, out);
    return;
  }
  tooMany(t, 2, out);
  if (!EFFECTS.has(t[1])) out.push('未知光柱颜色 ' + t[1]);
  if (t.length > 2 && t[2] !== 'Temp') out.push('PlayEffect 参数非法 ' + t[2]);
}

// "-1" switches the icon off, alone or with a colour and a shape.
function checkIcon(t, rule, out) {
  tooMany(t, 3, out);
  if (t[1] === '-1' && t.length === 2) return;
  if (t[1] !== '-1' && !inRange(digitsValue(t[1]), rule.range)) out.push('小地图图标尺寸须 ' + rangeText(rule.range));
  if (!EFFECTS.has(t[2])) out.push('未知图标颜色 ' + t[2]);
  if (!SHAPES.has(t[3])) out.push('未知图标形状 ' + t[3]);
}

// Another filter from the same folder; "Optional" makes a missing one no error.
function checkImport(t, out) {
  tooMany(t, 2, out);
  if (t.length < 2) out.push('Import 缺少值');
  else if (t[1].charCodeAt(0) !== 34 || !NON_BLANK_RE.test(t[1].slice(1, -1))) out.push('Import 参数非法 ' + t[1]);
  if (t.length > 2 && t[2] !== 'Optional') out.push('Import 参数非法 ' + t[2]);
}

// Messages (without the line prefix) for one line of a block; t[0] is the
// command, the rest its arguments.
function checkCommand(t, rule, out, warn) {
  var cmd = t[0];
  var shape = rule.shape;
  var i;
  if (shape === 'names') {
    checkNames(t, 1, out, warn);
  } else if (shape === 'mods') {
    checkMods(t, out, warn);
  } else if (shape === 'rarity') {
    checkRarity(t, out);
  } else if (shape === 'number') {
    checkNumber(t, rule, out);
  } else if (shape === 'flag') {
    checkFlag(t, rule, out);
  } else if (shape === 'color') {
    if (t.length < 4 || t.length > 5) out.push(cmd + ' 需 3-4 个数值');
    for (i = 1; i < t.length; i++) {
      if (!inRange(digitsValue(t[i]), rule.range)) out.push('颜色值须为 ' + rangeText(rule.range) + ' 整数 ' + t[i]);
    }
  } else if (shape === 'font') {
    tooMany(t, 1, out);
    if (!inRange(digitsValue(t[1]), rule.range)) out.push('字号须 ' + rangeText(rule.range) + ' 整数');
  } else if (shape === 'sound') {
    tooMany(t, 2, out);
    if (!inRange(digitsValue(t[1]), rule.range)) out.push('音效编号须 ' + rangeText(rule.range));
    checkVolume(t, 2, out);
  } else if (shape === 'file') {
    checkFileSound(t, out);
  } else if (shape === 'effect') {
    checkEffect(t, out);
  } else if (shape === 'icon') {
    checkIcon(t, rule, out);
  } else {
    tooMany(t, 0, out);
  }
}

// What is wrong with the quotes of a line's code part, or null. The game
// reads "#" as a comment's start even inside quotes, so a "#" there leaves
// the quote open; a quote must enclose a whole value; a tab inside quotes is
// a control character.
function quoteFault(code, cut, t) {
  var quotes = 0;
  for (var i = code.indexOf('"'); i >= 0; i = code.indexOf('"', i + 1)) quotes++;
  if (quotes === 0) return null;
  if (quotes % 2) return cut ? '引号内不能有 #（# 起注释，会截断此行）' : '引号未闭合';
  for (var j = 0; j < t.length; j++) {
    var v = t[j];
    if (v.indexOf('"') < 0) continue;
    if (v.charCodeAt(0) !== 34 || v.length < 2 || v.indexOf('"', 1) !== v.length - 1) return '引号须包住整个值 ' + v;
    if (v.indexOf('\t') >= 0) return '不能含控制字符 U+0009';
  }
  return null;
}

// An odd space or invisible character in the code part: outside quotes it
// is no separator of the game's; inside a name it makes another name.
function oddSpaceFault(code) {
  var m = ODD_SPACE_OUTSIDE_QUOTES_RE.exec(code);
  var c = m ? m[0].charAt(m[0].length - 1) : null;
  if (!c) {
    var cmd = /^[ \t]*([A-Za-z]+)/.exec(code);
    if (cmd && (cmd[1] === 'BaseType' || cmd[1] === 'Class' || cmd[1] === 'HasExplicitMod')) {
      var inside = ODD_SPACE_RE.exec(code);
      if (inside) c = inside[0];
    }
  }
  return c ? '不能含特殊空白或不可见字符 ' + codePoint(c) : null;
}

// Findings for one line: pushes its messages (without the line prefix) and
// its warnings, and tells whether the line is a Show or Hide line.
function lineFindings(line, inBlock, out, warn) {
  // "#" starts a comment wherever it stands, inside a quoted value too.
  var hash = line.indexOf('#');
  var code = hash >= 0 ? line.slice(0, hash) : line;
  // A carriage return before the line feed belongs to the line end (one
  // before a comment is part of the comment).
  if (hash < 0 && code.charCodeAt(code.length - 1) === 13) code = code.slice(0, -1);
  var t = code.match(TOKEN_RE);
  var opens = t !== null && (t[0] === 'Show' || t[0] === 'Hide');
  if (CONTROL_OR_QUOTE_RE.test(code)) {
    var control = LINE_CONTROL_RE.exec(code);
    var fault = control ? '不能含控制字符 ' + codePoint(control[0]) : oddSpaceFault(code) || quoteFault(code, hash >= 0, t);
    if (fault) {
      out.push(fault);
      return opens;
    }
  }
  if (t === null) return false;
  var cmd = t[0];
  var rule = commandOf(cmd);
  if (opens) {
    if (t.length > 1) out.push('Show/Hide 后不应有参数');
  } else if (rule && rule.kind === 'outside') {
    // The game reads other filters only ahead of the first block.
    if (inBlock) out.push('Import 须写在所有 Show/Hide 块之前');
    else checkImport(t, out);
  } else if (!inBlock) {
    out.push('指令不在 Show/Hide 块内: ' + cmd);
  } else if (!rule) {
    out.push('未知指令 ' + cmd);
  } else {
    checkCommand(t, rule, out, warn);
  }
  return opens;
}

// Fast acceptance. Inside a block, one sticky expression skips a whole run of
// lines that the rules above accept without a message, in the plain shape the
// generator writes them; every other line goes through lineFindings. It only
// ever accepts a subset of what lineFindings accepts: anything unusual
// (white space other than blanks and indenting or trailing tabs, leading
// zeros, quotes in odd places, HasExplicitMod, a file sound, whose file check
// may be replaced by the page) takes the long way. It is built from the
// command table: each shape's pattern, with the table's names and ranges.
function reEscape(s) {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

function reAlternatives(list) {
  return '(?:' + list.map(reEscape).join('|') + ')';
}

// The whole numbers lo..hi in plain decimal (no leading zeros, no sign) as a
// pattern, built digit by digit from ranges of numbers of the same length.
function reRange(lo, hi) {
  var parts = [];
  for (var len = String(lo).length; len <= String(hi).length; len++) {
    var from = Math.max(lo, len === 1 ? 0 : Math.pow(10, len - 1));
    var to = Math.min(hi, Math.pow(10, len) - 1);
    if (from <= to) parts.push(reSameLength(String(from), String(to)));
  }
  return '(?:' + parts.join('|') + ')';
}

function reDigit(a, b) {
  return a === b ? a : '[' + a + '-' + b + ']';
}

// Numbers from a to b, both written with the same count of digits.
function reSameLength(a, b) {
  var n = a.length - 1;
  if (n === 0) return reDigit(a, b);
  var lows = '0'.repeat(n);
  var highs = '9'.repeat(n);
  if (a.slice(1) === lows && b.slice(1) === highs) return reDigit(a[0], b[0]) + '[0-9]{' + n + '}';
  if (a[0] === b[0]) return a[0] + '(?:' + reSameLength(a.slice(1), b.slice(1)) + ')';
  var parts = [a[0] + '(?:' + reSameLength(a.slice(1), highs) + ')'];
  var a1 = Number(a[0]) + 1;
  var b1 = Number(b[0]) - 1;
  if (a1 <= b1) parts.push(reDigit(String(a1), String(b1)) + '[0-9]{' + n + '}');
  parts.push(b[0] + '(?:' + reSameLength(lows, b.slice(1)) + ')');
  return '(?:' + parts.join('|') + ')';
}

// Commands of one shape whose ranges are the same, as pattern pieces.
function byRange(shape, each) {
  var groups = {};
  commandsShaped(shape).forEach(function (n) {
    var key = rangeText(LANGUAGE[n].range);
    (groups[key] = groups[key] || []).push(n);
  });
  return Object.keys(groups).map(function (key) {
    var r = LANGUAGE[groups[key][0]].range;
    return each(reAlternatives(groups[key]), reRange(r[0], r[1]));
  });
}

var ACCEPTED_LINE_RE = (function () {
  var ops = reAlternatives(Array.from(OPERATORS));
  var colors = reAlternatives(LINE_COLORS);
  var shapes = reAlternatives(ICON_SHAPE_NAMES);
  var volume = reRange(VOLUME_RANGE[0], VOLUME_RANGE[1]);
  var content = [
    'Show', 'Hide',
    'Class ==(?: "' + reAlternatives(EXACT_CLASS_NAMES) + '")+',
    'Class(?: =| !=| !)?(?: "' + reAlternatives(EXACT_CLASS_NAMES.concat(CLASS_PARTS)) + '")+',
    'Rarity(?: ' + ops + ')?(?: ' + reAlternatives(Array.from(RARITIES)) + ')+',
    reAlternatives(commandsShaped('flag', function (s) { return !s.bare; })) + ' (?:!=? )?(?:True|False)',
    reAlternatives(commandsShaped('flag', function (s) { return s.bare; })) + '(?: True| False)?',
    reAlternatives(commandsShaped('none')),
    'PlayEffect (?:' + colors + '(?: Temp)?|None)',
  ].concat(
    byRange('number', function (cmds, n) { return cmds + ' (?:' + ops + ' ?)?' + n; }),
    byRange('color', function (cmds, n) { return cmds + '(?: ' + n + '){3,4}'; }),
    byRange('font', function (cmds, n) { return cmds + ' ' + n; }),
    byRange('sound', function (cmds, n) { return cmds + ' ' + n + '(?: ' + volume + ')?'; }),
    byRange('icon', function (cmds, n) {
      return cmds + ' (?:' + n + ' ' + colors + ' ' + shapes + '|-1(?: ' + colors + ' ' + shapes + ')?)';
    })
  );
  var line = '[ \\t]*(?:(?:' + content.join('|') + ')[ \\t]*)?(?:#[^\\n]*)?\\r?(?:\\n|$)';
  // Bounded, so that a huge text never needs a deep backtracking stack.
  return new RegExp('(?:' + line + '){0,512}', 'y');
})();

// A quoted name that starts with a non-blank and holds no "#", control
// character or odd space.
var PLAIN_QUOTED_NAME = (function () {
  var plain = '"#\\u0000-\\u001f\\u007f' + ODD_SPACE_CLASS;
  return '"[^ ' + plain + '][^' + plain + ']*"';
})();

// A base type line of the plain shape, with its operator and its quoted
// names: only the names are left to check (checkQuotedBases).
var PLAIN_BASE_LINE_RE = new RegExp('[ \\t]*BaseType(?: (' + reAlternatives(Array.from(NAME_OPS)) + '))?((?: ' +
  PLAIN_QUOTED_NAME + ')+)[ \\t]*(?:#[^\\n]*)?\\r?(?:\\n|$)', 'y');

// Lists found clean before, with "==" and without, by their length: a
// keystroke checks the same generated lines again, and comparing a list
// with the few of its length costs less than looking up its names (or the
// list itself: that takes the hash of a long text).
var cleanBaseLists = { exact: new Map(), parts: new Map(), count: 0 };

function checkQuotedBases(list, exact, out, warn) {
  var clean = exact ? cleanBaseLists.exact : cleanBaseLists.parts;
  var same = clean.get(list.length);
  if (same) for (var k = 0; k < same.length; k++) if (same[k] === list) return;
  var before = out.length + warn.length;
  for (var i = list.indexOf('"'); i >= 0;) {
    var j = list.indexOf('"', i + 1);
    checkBaseName(list.slice(i + 1, j), exact, out, warn);
    i = list.indexOf('"', j + 1);
  }
  if (out.length + warn.length > before) return;
  if (cleanBaseLists.count >= 4096) {
    cleanBaseLists = { exact: new Map(), parts: new Map(), count: 0 };
    clean = exact ? cleanBaseLists.exact : cleanBaseLists.parts;
  }
  if (!same || !clean.has(list.length)) clean.set(list.length, same = []);
  // A few of each length: more would cost more to compare than they save.
  if (same.length >= 4) return;
  same.push(list);
  cleanBaseLists.count++;
}

// A file sound line of the plain shape, with its command and a file name of
// printable ASCII other than quote and "#". Only the file check is left to
// do, and that is safeVoiceName's, called by its global name because the
// English page replaces it.
var PLAIN_SOUND_LINE_RE = new RegExp('[ \\t]*(' + reAlternatives(commandsShaped('file')) + ') "([!$-~]*)"(?: ' +
  reRange(VOLUME_RANGE[0], VOLUME_RANGE[1]) + ')?[ \\t]*(?:#[^\\n]*)?\\r?(?:\\n|$)', 'y');

// The position after the run of plainly accepted lines that starts at pos.
function skipAcceptedLines(src, pos) {
  var from;
  do {
    from = pos;
    ACCEPTED_LINE_RE.lastIndex = pos;
    ACCEPTED_LINE_RE.test(src);
    pos = ACCEPTED_LINE_RE.lastIndex;
  } while (pos > from && pos < src.length);
  return pos;
}

// The messages of a text, in line order; the list's member warnings holds
// the warnings the same way. A byte order mark is read only as the text's
// first character. validateLineByLine gives the same, reading every line
// by the command table without the shortcut for the usual lines (slower;
// the tests hold the two together).
function validate(text) {
  return checkText(text, true);
}

function validateLineByLine(text) {
  return checkText(text, false);
}

function checkText(text, shortcut) {
  var src = typeof text === 'string' ? text : text === undefined || text === null ? '' : String(text);
  var messages = [];
  var warnings = [];
  var found = [];
  var noted = [];
  var inBlock = false;
  var pos = src.charCodeAt(0) === 0xfeff ? 1 : 0;
  var next;
  // Line numbers are counted only when a message needs one.
  var countedPos = 0;
  var countedLine = 1;
  while (pos <= src.length) {
    var sound = null;
    var bases = null;
    if (inBlock && shortcut) {
      pos = skipAcceptedLines(src, pos);
      // At the end only the empty piece after a final line feed can be left.
      if (pos >= src.length) break;
      PLAIN_BASE_LINE_RE.lastIndex = pos;
      bases = PLAIN_BASE_LINE_RE.exec(src);
      if (!bases) {
        PLAIN_SOUND_LINE_RE.lastIndex = pos;
        sound = PLAIN_SOUND_LINE_RE.exec(src);
      }
    }
    if (bases) {
      checkQuotedBases(bases[2], bases[1] === '==', found, noted);
      next = PLAIN_BASE_LINE_RE.lastIndex;
    } else if (sound) {
      var problem = sound[2] === 'None' ? null : published.safeVoiceName(sound[2]);
      if (problem != null) found.push(sound[1] + ' ' + problem);
      next = PLAIN_SOUND_LINE_RE.lastIndex;
    } else {
      var end = src.indexOf('\n', pos);
      if (end < 0) end = src.length;
      if (lineFindings(src.slice(pos, end), inBlock, found, noted)) inBlock = true;
      next = end + 1;
    }
    if (found.length || noted.length) {
      for (var nl = src.indexOf('\n', countedPos); nl >= 0 && nl < pos; nl = src.indexOf('\n', countedPos)) {
        countedLine++;
        countedPos = nl + 1;
      }
      var prefix = '第' + countedLine + '行: ';
      for (var i = 0; i < found.length; i++) messages.push(prefix + found[i]);
      for (var j = 0; j < noted.length; j++) warnings.push(prefix + noted[j]);
      found.length = 0;
      noted.length = 0;
    }
    pos = next;
  }
  // Beside the list, not in it: whatever reads the messages sees only errors.
  Object.defineProperty(messages, 'warnings', { value: warnings });
  return messages;
}

// ---------------------------------------------------------------------------
// Sounds that never refuse: the game refuses a whole filter whose
// CustomAlertSound file is missing, while CustomAlertSoundOptional plays the
// file when it is there and leaves the block's built-in sound otherwise.
// softenSounds(text) writes every CustomAlertSound of a text in the optional
// form; a block with an optional file and no built-in sound of its own gets
// the one the generator writes before its own optional files (sound 1, at
// the file's volume), so that a missing file never leaves it silent, also
// where the text wrote the optional form itself. softenSounds(text, true)
// leaves the plain CustomAlertSound lines as they are and adds only the
// built-in sounds the optional ones lack.
//   -> { text, files: the distinct file names of plain CustomAlertSound
//        lines, in the order met, count: those lines }
// "None" (the switch-off) stays as it is.
var FILE_SOUND_LINE_RE = /^([ \t]*)CustomAlertSound(Optional)?([ \t]+(?:"([^"#]*)"|([^ \t"#]+))(?:[ \t]+([0-9]+))?[^#]*)(#.*)?$/;

function softenSounds(text, keepPlain) {
  var lines = String(text).split('\n');
  var files = [];
  var count = 0;
  var blockStart = -1;
  var hasBuiltIn = false;
  var out = [];
  for (var i = 0; i < lines.length; i++) {
    var line = lines[i];
    var t = (line.indexOf('#') < 0 ? line : line.slice(0, line.indexOf('#'))).match(TOKEN_RE);
    if (t && (t[0] === 'Show' || t[0] === 'Hide')) {
      blockStart = i;
      hasBuiltIn = blockHasBuiltIn(lines, i + 1);
    }
    var fileLine = blockStart >= 0 && t && (t[0] === 'CustomAlertSound' || t[0] === 'CustomAlertSoundOptional');
    var m = fileLine ? FILE_SOUND_LINE_RE.exec(line) : null;
    var file = m ? (m[4] !== undefined ? m[4] : m[5]) : 'None';
    var optional = m && m[2] !== undefined;
    if (file !== 'None' && !optional) {
      if (files.indexOf(file) < 0) files.push(file);
      count++;
    }
    if (file !== 'None' && (optional || !keepPlain)) {
      if (!hasBuiltIn) {
        out.push(m[1] + 'PlayAlertSound 1 ' + (m[6] !== undefined ? m[6] : VOLUME_RANGE[1]));
        hasBuiltIn = true;
      }
      if (!optional) line = m[1] + 'CustomAlertSoundOptional' + m[3] + (m[7] || '');
    }
    out.push(line);
  }
  return { text: out.join('\n'), files: files, count: count };
}

// Whether the block whose lines start at from has a built-in sound line.
function blockHasBuiltIn(lines, from) {
  for (var i = from; i < lines.length; i++) {
    var t = lines[i].split('#')[0].match(TOKEN_RE);
    if (!t) continue;
    if (t[0] === 'Show' || t[0] === 'Hide') return false;
    var rule = commandOf(t[0]);
    if (rule && rule.shape === 'sound') return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Voice file names: only a plain relative .mp3 name of ASCII letters, digits,
// dots, underscores and hyphens may stand in a filter (no path, no traversal,
// nothing the game may fail to load).

var VOICE_FILE_RE = /^[A-Za-z0-9][A-Za-z0-9._-]*\.mp3$/;

// What passes all six tests at once: the common case, checked in one step.
var PLAIN_VOICE_FILE_RE = /^[A-Za-z0-9][A-Za-z0-9_-]{0,75}\.mp3$/;

function safeVoiceName(fn) {
  if (typeof fn === 'string' && PLAIN_VOICE_FILE_RE.test(fn)) return null;
  if (typeof fn !== 'string' || fn === '') return '文件名为空';
  if (fn.length > 80) return '文件名过长（须≤80字符）';
  if (fn.indexOf('/') >= 0 || fn.indexOf('\\') >= 0) return '文件名不能含路径分隔符，请只放文件名本身';
  if (fn.indexOf('..') >= 0) return '文件名不能含 ..';
  if (!VOICE_FILE_RE.test(fn)) {
    return '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）';
  }
  // The pattern above guarantees one dot, before the extension.
  if (fn.indexOf('.') !== fn.length - 4) return '文件名只能含一个扩展名点';
  return null;
}

// ---------------------------------------------------------------------------
// Block evaluator: which block of a filter decides an item's look, by the
// game's rules. Blocks are tried top to bottom; the first whose conditions
// all hold decides, unless it ends in Continue: then its actions stay and the
// search goes on, a later match overrides them action by action and decides
// Show or Hide. An item that no block takes is shown with the game's default
// look. Names compare case-sensitively: with "==" a value must equal the
// name, without an operator (or with "=") it must be part of it, with "!="
// (or "!") none of the values may be part of it. A condition
// on a number the item does not have never holds; a True/False condition on
// a trait the item does not have reads it as False.
//
//   firstMatch(text, item, depends) -> null, or { line, show, style, continued }
//     item:  { itemClass, baseType, rarity, itemLevel, areaLevel, stackSize,
//              waystoneTier, quality, sockets, corrupted, identified, gemLevel,
//              explicitMods, unknownMods }
//            (any may be left out; the command table's item member of every
//            other condition too: unidTier, alwaysShow...)
//     line:  1-based line of the deciding block's Show or Hide
//     style: { text, border, bg } as [r, g, b, a] or null, font (number or
//            null), sound (the built-in sound's line as written), soundFile
//            (the sound file's line as written), effect and icon (the
//            line's arguments), each null when no block set it
//     continued: lines of the Continue blocks that matched before it
//   depends: an optional list that gets the lines of the blocks before the
//     deciding one (all, when none decides) that would take the item if it
//     had certain mods: those it does not show (item.explicitMods missing,
//     or item.unknownMods of them without English names)

// What the evaluator reads of the command table.
var EVAL_RARITY = { Normal: 0, Magic: 1, Rare: 2, Unique: 3 };

// The words of one line up to its comment ("#" starts one wherever it
// stands); a quoted value is one word without its quotes.
function evalWords(line) {
  var out = [];
  var n = line.indexOf('#');
  if (n < 0) n = line.length;
  var i = 0;
  while (i < n) {
    var c = line.charCodeAt(i);
    if (evalBlank(c)) {
      i++;
    } else if (c === 34) {
      var q = line.indexOf('"', i + 1);
      if (q < 0 || q > n) q = n;
      out.push(line.slice(i + 1, q));
      i = q + 1;
    } else {
      var j = i + 1;
      while (j < n && !evalBlank(line.charCodeAt(j)) && line.charCodeAt(j) !== 34) j++;
      out.push(line.slice(i, j));
      i = j;
    }
  }
  return out;
}

// One condition line as { key, op, values }: op '' when none is written.
// "!" is read as "!=".
function evalCondition(words) {
  var op = '';
  var values = words.slice(1);
  var rule = commandOf(words[0]);
  if (values.length && OPERATORS.has(values[0])) {
    op = values.shift();
  } else if (values.length) {
    var glued = GLUED_OP_RE.exec(values[0]);
    if (glued && rule && rule.shape === 'number') {
      op = glued[1];
      values[0] = glued[2];
    }
  }
  return { key: words[0], rule: rule, op: op === '!' ? '!=' : op, values: values };
}

function evalCompare(a, op, b) {
  if (op === '<') return a < b;
  if (op === '<=') return a <= b;
  if (op === '>') return a > b;
  if (op === '>=') return a >= b;
  if (op === '!=') return a !== b;
  return a === b;
}

// Whether any value relates to the item's value as op says; "!=" holds when
// none is equal.
function evalAny(have, op, values, read) {
  var neg = op === '!=';
  for (var i = 0; i < values.length; i++) {
    var v = read(values[i]);
    if (v === undefined || v !== v) continue;
    if (neg ? have === v : evalCompare(have, op, v)) return !neg;
  }
  return neg;
}

// How many of the item's explicit mods a HasExplicitMod line counts: each
// mod once when its name holds any of the line's names (as a part, case
// kept); all of its mods for a line that names none (which the game refuses).
// The count is a range when some mods' names are not known: [the known ones
// that count, and every unknown one besides].
function evalModCount(item, names) {
  var mods = item.explicitMods;
  if (!Array.isArray(mods)) return [0, ITEM_MODS_MAX];
  var unknown = typeof item.unknownMods === 'number' && item.unknownMods > 0 ? item.unknownMods : 0;
  var n = 0;
  for (var i = 0; i < mods.length; i++) {
    var hit = !names.length;
    for (var j = 0; j < names.length && !hit; j++) hit = typeof mods[i] === 'string' && mods[i].indexOf(names[j]) >= 0;
    if (hit) n++;
  }
  return [n, n + unknown];
}

// A HasExplicitMod line: true or false, or null when it depends on mods
// the item does not show. An optional count glued to its operator (">=2")
// or True (at least one) comes before the names; a count the game cannot
// read (False among them) holds for no item.
function evalMods(c, item) {
  if (c.op !== '') return false;
  var v = c.values;
  var op = '>=';
  var want = 1;
  var from = 0;
  var count = v.length ? MOD_COUNT_RE.exec(v[0]) && GLUED_OP_RE.exec(v[0]) : null;
  if (count) {
    op = count[1];
    want = digitsValue(count[2]);
    from = 1;
  } else if (v[0] === 'True') {
    from = 1;
  } else if (v[0] === 'False') {
    return false;
  }
  var range = evalModCount(item, v.slice(from));
  var some = false;
  var every = true;
  for (var k = range[0]; k <= range[1]; k++) {
    if (evalCompare(k, op, want)) some = true;
    else every = false;
  }
  return every ? true : some ? null : false;
}

// Whether a condition holds for the item: true, false, or null when it
// depends on what the item does not show (its mods).
function evalHolds(c, item) {
  var rule = c.rule;
  if (rule && rule.shape === 'mods') return evalMods(c, item);
  // A condition on something the evaluator does not model (explicit mods
  // and the like), or not of the language: the sample item has none of it.
  if (!rule || !rule.item) return false;
  var have = item[rule.item];
  if (rule.shape === 'names') {
    if (typeof have !== 'string') return false;
    // "!=" holds for a name that holds none of the parts.
    var exact = c.op === '==';
    var hit = false;
    for (var i = 0; i < c.values.length && !hit; i++) {
      hit = exact ? have === c.values[i] : have.indexOf(c.values[i]) >= 0;
    }
    return c.op === '!=' ? !hit : hit;
  }
  if (rule.shape === 'rarity') {
    var r = EVAL_RARITY[have];
    if (r === undefined) return false;
    return evalAny(r, c.op, c.values, function (w) { return EVAL_RARITY[w]; });
  }
  if (rule.shape === 'number') {
    if (typeof have !== 'number') return false;
    return evalAny(have, c.op, c.values, digitsValue);
  }
  if (rule.shape === 'flag') {
    var want = c.values[0];
    if (want !== 'True' && want !== 'False') return false;
    return ((have === true) === (want === 'True')) !== (c.op === '!=');
  }
  return false;
}

function evalColor(words) {
  var c = [];
  for (var i = 1; i < words.length && i <= 4; i++) c.push(Number(words[i]));
  if (c.length === 3) c.push(255);
  return c.length === 4 && c.every(function (x) { return x >= 0 && x <= 255; }) ? c : null;
}

// The actions of one block as a partial style; null members are written
// only by a switch-off ("PlayEffect None", "MinimapIcon -1"). A block may
// carry two sounds: sound, the built-in one (PlayAlertSound), and soundFile,
// a file (CustomAlertSound, or the optional form that leaves the built-in
// one to sound where the file is missing), each its line as written.
function evalActions(actions) {
  var st = {};
  for (var i = 0; i < actions.length; i++) {
    var w = actions[i];
    var shape = commandOf(w[0]).shape;
    var args = w.slice(1).join(' ');
    if (shape === 'color') st[commandOf(w[0]).style] = evalColor(w);
    else if (shape === 'font') st.font = Number(w[1]);
    else if (shape === 'sound') st.sound = w.line;
    else if (shape === 'file') st.soundFile = w.line;
    else if (shape === 'effect') st.effect = w[1] === 'None' ? null : args;
    else if (shape === 'icon') st.icon = Number(w[1]) < 0 ? null : args;
  }
  return st;
}

// White space as trim() and \s know it.
function evalBlank(c) {
  return c === 32 || (c >= 9 && c <= 13) || c === 0xa0 || c === 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
    c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff;
}

// Whether the line part text[i, end) starts with Show or Hide as a word.
function evalHead(text, i, end) {
  if (end - i < 4 || !(text.startsWith('Show', i) || text.startsWith('Hide', i))) return false;
  return i + 4 === end || text.charCodeAt(i + 4) === 35 || evalBlank(text.charCodeAt(i + 4));
}

// The blocks of a text, found once per text: where each one starts and
// ends. A block's lines are read only as far as an item needs them: most
// blocks turn an item away at their first condition.
var evalParsed = { text: null, blocks: null };

function evalBlocks(text) {
  if (evalParsed.text === text) return evalParsed.blocks;
  var blocks = [];
  var cur = null;
  var lineNo = 0;
  for (var pos = 0; pos <= text.length;) {
    var end = text.indexOf('\n', pos);
    if (end < 0) end = text.length;
    lineNo++;
    var i = pos;
    while (i < end && evalBlank(text.charCodeAt(i))) i++;
    if (evalHead(text, i, end)) {
      if (cur) cur.to = pos;
      cur = { line: lineNo, show: text.charCodeAt(i) === 83, at: end + 1, to: text.length,
        conds: [], acts: [], done: false, cont: false, style: null };
      blocks.push(cur);
    }
    pos = end + 1;
  }
  evalParsed = { text: text, blocks: blocks };
  evalLines = { before: evalLines.now, now: new Map() };
  return blocks;
}

// What one line of a block holds, read once per distinct line: lines are
// kept from the text before, so a keystroke that changes one line of the
// generated filter, or new tier rules ahead of the same opened filter, read
// only the lines that are new.
var EVAL_EMPTY = { kind: 'empty' };
var EVAL_CONTINUE = { kind: 'continue' };
var evalLines = { before: new Map(), now: new Map() };

function evalReadLine(line) {
  var w = evalWords(line);
  if (!w.length) return EVAL_EMPTY;
  if (w[0] === 'Continue') return EVAL_CONTINUE;
  // Lines that act rather than test, by the command table; every other line
  // of a block is a condition (AlwaysShow too: it holds only for items the
  // game marks so).
  var rule = commandOf(w[0]);
  if (rule && rule.kind === 'action') {
    // A sound keeps its line as written: the quotes around a file name.
    w.line = line.split('#')[0].trim();
    return { kind: 'action', words: w };
  }
  return { kind: 'condition', cond: evalCondition(w) };
}

function evalLine(line) {
  var r = evalLines.now.get(line);
  if (r === undefined) {
    r = evalLines.before.get(line);
    if (r === undefined) r = evalReadLine(line);
    evalLines.now.set(line, r);
  }
  return r;
}

// The next condition of a block, reading its lines as far as that; null
// once the block has no more.
function evalNextCondition(text, b) {
  while (b.at < b.to) {
    var end = text.indexOf('\n', b.at);
    if (end < 0 || end > b.to) end = b.to;
    var r = evalLine(text.slice(b.at, end));
    b.at = end + 1;
    if (r.kind === 'continue') b.cont = true;
    else if (r.kind === 'action') b.acts.push(r.words);
    else if (r.kind === 'condition') {
      b.conds.push(r.cond);
      return r.cond;
    }
  }
  b.done = true;
  return null;
}

// Whether a block takes the item: true, false, or null when only
// conditions on what the item does not show stand in the way.
function evalMatches(text, b, item) {
  var open = false;
  for (var j = 0; ; j++) {
    var c = j < b.conds.length ? b.conds[j] : b.done ? null : evalNextCondition(text, b);
    if (!c) return open ? null : true;
    var h = evalHolds(c, item);
    if (h === false) return false;
    if (h === null) open = true;
  }
}

function firstMatch(text, item, depends) {
  var src = typeof text === 'string' ? text : '';
  var blocks = evalBlocks(src);
  var it = item && typeof item === 'object' ? item : {};
  var style = { text: null, border: null, bg: null, font: null, sound: null, soundFile: null, effect: null, icon: null };
  var continued = [];
  var last = null;
  for (var i = 0; i < blocks.length; i++) {
    var b = blocks[i];
    var takes = evalMatches(src, b, it);
    if (takes === null && depends) depends.push(b.line);
    if (!takes) continue;
    if (!b.style) b.style = evalActions(b.acts);
    for (var k in b.style) style[k] = b.style[k];
    if (last) continued.push(last.line);
    last = b;
    if (!b.cont) break;
  }
  return last ? { line: last.line, show: last.show, style: style, continued: continued } : null;
}

// ---------------------------------------------------------------------------
// Why an item is shown or hidden: an item as the game copies it (Ctrl+C over
// an item) read into the record the block evaluator takes, the lines of the
// block that decides it, and the blocks of a filter that can never apply.
//
//   parseItemText(text, currency, names) -> { item, unread, guessed, others, mods, notItem }
//     currency: optional rows [English, Simplified, Traditional, ...] (the
//               tier data's) that name currency on a Chinese client
//     names:    optional names table of the page's client { labels, classes,
//               bases } (English -> client words): its class lines, bases
//               and labels are read as English ones
//     item:     { itemClass, baseType, rarity, itemLevel, stackSize, quality,
//                 sockets, waystoneTier, gemLevel, unidTier, corrupted,
//                 twiceCorrupted, identified, mirrored, explicitMods,
//                 unknownMods }, only what the text says (English names;
//                 explicitMods only when the text shows the mods: their
//                 English names, unknownMods how many more it shows whose
//                 English name is not known)
//     unread:   [{ line, text }] lines it could not read (mods and the like)
//     guessed:  members it took without the text saying so for sure
//               ('itemClass', 'baseType')
//     others:   { itemClass, baseType }: the other English names a client's
//               word stands for, where it stands for more than one
//     mods:     null when the text does not show the mods, else { read (as
//               written; null for a mod without a name), english, unmapped }
//     notItem:  true for a text that is no item copy (no class or rarity
//               line, or longer than any item's): nothing else is read
//   blockParts(text, line) -> [{ line, text, kind }] the block whose Show or
//     Hide stands on line; kind 'head', 'condition', 'action', 'continue' or
//     'other' (comments, empty lines)
//   deadBlocks(text) -> [{ line, by, duplicate }] every Show or Hide block
//     that an earlier block without Continue always takes first (by: that
//     block's first line), and every exact copy of an earlier block (by: the
//     copy's line, duplicate true)

// Labels of the lines the item text holds, in the English client and both
// Chinese ones, with or without a full-width colon after them. A Chinese
// page adds the words of its own client from the names table it carries.
var ITEM_LABELS = {
  'Item Class': 'class', '物品类别': 'class', '物品類別': 'class', '物品种类': 'class', '物品種類': 'class',
  Rarity: 'rarity', '稀有度': 'rarity',
  'Item Level': 'itemLevel', '物品等级': 'itemLevel', '物品等級': 'itemLevel',
  'Stack Size': 'stackSize', '堆叠数量': 'stackSize', '堆疊數量': 'stackSize',
  Quality: 'quality', '品质': 'quality', '品質': 'quality',
  Sockets: 'sockets', '插槽': 'sockets', '镶孔': 'sockets', '鑲孔': 'sockets',
  'Waystone Tier': 'waystoneTier', '换界石阶级': 'waystoneTier', '換界石階級': 'waystoneTier',
  '换界石等阶': 'waystoneTier', '換界石等階': 'waystoneTier',
  Level: 'level', '等级': 'level', '等級': 'level',
  Requirements: 'requirements', Requires: 'requirements', '需求': 'requirements', '需要': 'requirements',
  // Lines of the item that no filter condition tests.
  Spirit: 'none', 'Charm Slots': 'none', 'Talisman Tier': 'none', 'Grants Skill': 'none', Note: 'none',
  'Area Level': 'none',
};
// The names table's labels are English ones (English label -> client
// words); these few it names otherwise.
var ITEM_TABLE_ALIASES = {
  'Requirements (header)': 'Requirements', 'Requires (line)': 'Requires',
  'Level (in Requires / gem level)': 'Level', 'Quest (rarity)': 'Quest',
};
// A requirement's own lines ("Str: 20") under Requirements.
var ITEM_REQUIREMENTS = ['Level', 'Str', 'Dex', 'Int', '等级', '等級', '力量', '敏捷', '智慧', '智力'];
var ITEM_RARITY_WORDS = {
  Normal: 'Normal', Magic: 'Magic', Rare: 'Rare', Unique: 'Unique',
  '普通': 'Normal', '魔法': 'Magic', '稀有': 'Rare', '传奇': 'Unique', '傳奇': 'Unique',
};
// Rarities the game writes for items that have none in the filter's sense.
var ITEM_NO_RARITY = ['Currency', 'Gem', 'Quest', '通货', '通貨', '宝石', '寶石', '任务', '任務'];
// Lines of one word: what they set on the item.
var ITEM_FLAG_LINES = {
  Unidentified: { identified: false }, '未鉴定': { identified: false }, '未鑑定': { identified: false },
  Corrupted: { corrupted: true }, '已腐化': { corrupted: true }, '已污染': { corrupted: true },
  '已汙染': { corrupted: true }, '已腐蚀': { corrupted: true }, '已腐蝕': { corrupted: true },
  '被腐化': { corrupted: true }, 'Twice Corrupted': { corrupted: true, twiceCorrupted: true },
  '双重腐化': { corrupted: true, twiceCorrupted: true },
  Mirrored: { mirrored: true }, '已复制': { mirrored: true }, '已複製': { mirrored: true },
  '镜像': { mirrored: true }, '鏡像': { mirrored: true },
  // Marks no filter condition tests.
  Sanctified: {}, 'Fractured Item': {}, Split: {}, Unmodifiable: {},
};
var ITEM_LABEL_RE = /^([^:：]{1,40}?)\s*[:：]\s*(.*)$/;
var ITEM_SEPARATOR_RE = /^-{4,}$/;
// A Chinese name the tier data has not confirmed yet.
var ITEM_UNSURE_RE = /待|确认|確認|[?？]/;
var ITEM_ASCII_RE = /^[ -~]+$/;
// An unidentified item of a tier: "Unidentified (Tier 4)", its number in
// brackets of either width.
var ITEM_UNID_TIER_RE = /^(.+?)\s*[(（][^)）\d]*(\d+)[^)）\d]*[)）]$/;
// The tier and the level that stand in English base names.
var ITEM_TIER_IN_NAME_RE = /^Waystone \(Tier (\d+)\)$/;
var ITEM_LEVEL_IN_NAME_RE = / \(Level (\d+)\)$/;
// A mod header of an advanced copy (Ctrl+Alt+C): "{ Prefix Modifier "Name"
// (Tier: 2) — Attack }", the name in straight or curly quotes or corner
// brackets.
var ITEM_MOD_HEADER_RE = /^\{(.*)\}$/;
var ITEM_MOD_NAME_RE = /"([^"]*)"|“([^”]*)”|「([^」]*)」/;
var ITEM_MOD_EXPLICIT_RE = /Prefix|Suffix|Unique Modifier|前缀|後綴|后缀|前綴|传奇属性|傳奇屬性|傳奇詞綴/;
// Copies longer than any item's are no item: read no further.
var ITEM_TEXT_MAX = 20000;
// Most explicit mods an item of unknown mods may have (for the count of a
// HasExplicitMod line).
var ITEM_MODS_MAX = 12;
var ITEM_SUPERIOR = 'Superior ';

// The words an item text may hold: the English client's and the built-in
// Chinese ones, with a names table ({ labels, classes, bases }, the page
// client's) its client's too. Found once per table.
var itemWordsFor = { names: undefined, words: null };

function itemWords(names) {
  if (itemWordsFor.words && itemWordsFor.names === names) return itemWordsFor.words;
  var labels = new Map(Object.keys(ITEM_LABELS).map(function (k) { return [k, ITEM_LABELS[k]]; }));
  var rarities = new Map(Object.keys(ITEM_RARITY_WORDS).map(function (k) { return [k, ITEM_RARITY_WORDS[k]]; }));
  ITEM_NO_RARITY.forEach(function (w) { rarities.set(w, ''); });
  var flags = new Map(Object.keys(ITEM_FLAG_LINES).map(function (k) { return [k, ITEM_FLAG_LINES[k]]; }));
  var requirements = new Set(ITEM_REQUIREMENTS);
  var superior = [ITEM_SUPERIOR];
  var classes = new Map();
  var bases = new Map();
  var english = {};
  var table = names && typeof names === 'object' ? names : null;
  var own = function (o, k) { return o && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k); };
  var each = function (o, fn) {
    if (!o || typeof o !== 'object') return;
    Object.keys(o).forEach(function (k) {
      var v = o[k];
      (Array.isArray(v) ? v : [v]).forEach(function (w) { if (typeof w === 'string' && w.trim() !== '') fn(k, w); });
    });
  };
  if (table) {
    each(table.labels, function (english, word) {
      var w = word.trim().replace(/[:：]$/, '').trim();
      var key = own(ITEM_TABLE_ALIASES, english) ? ITEM_TABLE_ALIASES[english] : english;
      if (own(ITEM_LABELS, key)) labels.set(w, ITEM_LABELS[key]);
      else if (own(ITEM_RARITY_WORDS, key)) rarities.set(w, ITEM_RARITY_WORDS[key]);
      else if (ITEM_NO_RARITY.indexOf(key) >= 0) rarities.set(w, '');
      else if (own(ITEM_FLAG_LINES, key)) flags.set(w, ITEM_FLAG_LINES[key]);
      else if (english === 'Superior (prefix)') superior.push(word);
      else if (english === 'Str / Dex / Int (in Requires)') w.split('/').forEach(function (p) { requirements.add(p.trim()); });
    });
    each(table.classes, function (english, word) {
      var list = classes.get(word) || [];
      list.push(english);
      classes.set(word, list);
    });
    var all = table.bases && typeof table.bases === 'object' ? table.bases : {};
    for (var name in all) {
      var word = all[name];
      if (!own(all, name) || typeof word !== 'string' || word === '') continue;
      // One English name, or a list where the client's name stands for more.
      var had = bases.get(word);
      if (had === undefined) bases.set(word, name);
      else if (typeof had === 'string') bases.set(word, [had, name]);
      else had.push(name);
    }
    english = all;
  }
  var words = { labels: labels, rarities: rarities, flags: flags, requirements: requirements, superior: superior,
    classes: classes, bases: bases, english: english, baseNames: null };
  itemWordsFor = { names: names, words: words };
  return words;
}

var itemNames = { currency: null, map: null };
var ITEM_KNOWN_BASE = { base: null, currency: false, retired: false };
var ITEM_RETIRED_BASE = { base: null, currency: false, retired: true };

// English base names the checker knows (and those of earlier patches), and
// every currency name of the given rows in both scripts, to their English
// base name.
function itemNameMap(currency) {
  if (itemNames.currency === currency && itemNames.map) return itemNames.map;
  var map = new Map();
  var exact = KNOWN_NAMES && Array.isArray(KNOWN_NAMES.exact) ? KNOWN_NAMES.exact : [];
  // A name of the game's stands for itself: one record serves them all.
  for (var i = 0; i < exact.length; i++) map.set(exact[i], ITEM_KNOWN_BASE);
  // Names of earlier patches still tell where a copied name's base stands
  // (and so its affixes); the base itself is then a guess.
  var retired = KNOWN_NAMES && Array.isArray(KNOWN_NAMES.retired) ? KNOWN_NAMES.retired : [];
  for (var t = 0; t < retired.length; t++) {
    if (!map.has(retired[t])) map.set(retired[t], ITEM_RETIRED_BASE);
  }
  var rows = Array.isArray(currency) ? currency : [];
  for (var r = 0; r < rows.length; r++) {
    var row = rows[r];
    if (!Array.isArray(row) || typeof row[0] !== 'string') continue;
    map.set(row[0], { base: row[0], currency: true });
    for (var k = 1; k <= 2; k++) {
      if (typeof row[k] !== 'string') continue;
      var local = row[k].split(' / ');
      for (var j = 0; j < local.length; j++) {
        var n = local[j].trim();
        if (n && !ITEM_UNSURE_RE.test(n) && !map.has(n)) map.set(n, { base: row[0], currency: true });
      }
    }
  }
  itemNames = { currency: currency, map: map };
  return map;
}

// The known base a name stands for, as { hit, base, before, after }: the name
// itself, or with `inside` (a magic item's name) the longest run of its words
// that is a known name ("Swift Recurve Bow of the Fox"), with the words
// before and after it.
function itemBaseOf(name, map, inside) {
  var whole = map.get(name);
  if (whole || !inside) return whole ? { hit: whole, base: whole.base || name, before: '', after: '' } : null;
  var words = name.split(/\s+/);
  var best = null;
  var bestLength = 0;
  for (var i = 0; i < words.length; i++) {
    for (var j = words.length; j > i; j--) {
      var part = words.slice(i, j).join(' ');
      if (part.length <= bestLength) break;
      var hit = map.get(part);
      if (hit) {
        best = { hit: hit, base: hit.base || part, before: words.slice(0, i).join(' '), after: words.slice(j).join(' ') };
        bestLength = part.length;
        break;
      }
    }
  }
  return best;
}

// A client's base name, as { english: [...], before, after }: whole, or
// with `inside` the longest client name the text holds (a Chinese magic
// name has its affixes around the base, with or without spaces).
function itemClientBase(name, words, inside) {
  var whole = words.bases.get(name);
  if (whole || !inside) return whole ? { english: [].concat(whole), before: '', after: '' } : null;
  // Longest first, sorted on the first magic name: the name its affixes stand around.
  if (!words.baseNames) words.baseNames = Array.from(words.bases.keys()).sort(function (a, b) { return b.length - a.length; });
  for (var i = 0; i < words.baseNames.length; i++) {
    var n = words.baseNames[i];
    if (n.length >= name.length) continue;
    var at = name.indexOf(n);
    if (at >= 0) return { english: [].concat(words.bases.get(n)), before: name.slice(0, at).trim(), after: name.slice(at + n.length).trim() };
  }
  return null;
}

// The one of several English names a client word stands for that the game
// knows, or the first; guessed when more than one is left.
function itemPick(list, known) {
  var good = list.filter(known);
  var from = good.length ? good : list;
  return { name: from[0], others: from.slice(1) };
}

// The first whole number of a value: "+12% (augmented)" is 12, "1,234/5,000" 1234.
function itemNumber(value) {
  var m = /\d[\d,]*/.exec(value);
  return m ? Number(m[0].replace(/,/g, '')) : NaN;
}

// A mod header's explicit mod as { name } (name null when it shows none),
// or null for other headers (implicit, rune, enchantment...).
function itemModHeader(inside) {
  if (!ITEM_MOD_EXPLICIT_RE.test(inside)) return null;
  var m = ITEM_MOD_NAME_RE.exec(inside);
  var name = m ? (m[1] !== undefined ? m[1] : m[2] !== undefined ? m[2] : m[3]).trim() : '';
  return { name: name || null };
}

function parseItemText(text, currency, names) {
  var src = typeof text === 'string' ? text : text == null ? '' : String(text);
  var item = {};
  var unread = [];
  var guessed = [];
  var others = {};
  if (src.length > ITEM_TEXT_MAX) return { item: item, unread: unread, guessed: guessed, others: others, mods: null, notItem: true };
  var words = itemWords(names || null);
  var lines = src.split(/\r\n|\r|\n/);
  var nameLines = [];
  var section = 0;
  var inRequirements = false;
  var inMod = false;
  var rarityWord = null;
  var classLine = 0;
  var isItem = false;
  var headers = null;
  for (var i = 0; i < lines.length; i++) {
    var line = lines[i].trim();
    if (line === '') continue;
    if (ITEM_SEPARATOR_RE.test(line)) {
      section++;
      inRequirements = false;
      inMod = false;
      continue;
    }
    var header = ITEM_MOD_HEADER_RE.exec(line);
    if (header) {
      // The lines below a header are its mod's text, read with it.
      inMod = true;
      headers = headers || [];
      var mod = itemModHeader(header[1]);
      if (mod) headers.push(mod);
      continue;
    }
    if (inMod) continue;
    var flag = words.flags.get(line);
    var unid = flag || line.length > 80 ? null : ITEM_UNID_TIER_RE.exec(line);
    if (unid && words.flags.has(unid[1]) && words.flags.get(unid[1]).identified === false) {
      item.identified = false;
      item.unidTier = Number(unid[2]);
      continue;
    }
    if (flag) {
      for (var f in flag) item[f] = flag[f];
      continue;
    }
    var m = ITEM_LABEL_RE.exec(line);
    var label = m ? m[1] : null;
    var field = m && words.labels.has(label) ? words.labels.get(label) : null;
    var value = m ? m[2].trim() : '';
    var read = true;
    if (inRequirements && label !== null && words.requirements.has(label)) {
      // What it takes to wear the item: no filter condition tests it.
    } else if (field === 'requirements' || field === 'none') {
      inRequirements = field === 'requirements';
    } else if (field === 'class') {
      isItem = true;
      classLine = i + 1;
      var cls = words.classes.get(value);
      if (cls) {
        var pick = itemPick(cls, function (c) { return EXACT_CLASSES.has(c); });
        item.itemClass = pick.name;
        if (pick.others.length) {
          guessed.push('itemClass');
          others.itemClass = pick.others;
        }
      } else if (ITEM_ASCII_RE.test(value)) {
        item.itemClass = value;
      } else {
        read = false;
      }
    } else if (field === 'rarity') {
      isItem = true;
      if (words.rarities.has(value)) {
        if (words.rarities.get(value)) item.rarity = words.rarities.get(value);
      } else {
        read = false;
      }
      rarityWord = value;
    } else if (field === 'sockets') {
      // One letter a socket: "S S".
      item.sockets = value.split(/\s+/).filter(function (w) { return w !== ''; }).length;
    } else if (field !== null) {
      var n = itemNumber(value);
      if (n !== n) read = false;
      else if (field === 'level') item.gemLevel = n;
      else item[field] = n;
    } else if (section === 0 && label === null) {
      nameLines.push(i + 1);
      continue;
    } else {
      read = false;
    }
    if (!read) unread.push({ line: i + 1, text: line });
  }
  // No class and no rarity line: a filter, a chat line, anything but a copy.
  if (!isItem) return { item: {}, unread: [], guessed: [], others: {}, mods: null, notItem: true };
  if (item.identified === undefined) item.identified = true;
  if (item.corrupted === undefined) item.corrupted = false;
  if (item.mirrored === undefined) item.mirrored = false;
  // Rares and uniques carry their own name above the base; an unidentified
  // one shows only the base. Magic names carry affixes around it.
  var map = itemNameMap(currency);
  var affixes = null;
  if (nameLines.length) {
    var at = nameLines[nameLines.length - 1];
    var name = lines[at - 1].trim();
    var inside = item.rarity === 'Magic' || item.rarity === undefined && rarityWord === null;
    var plain = name;
    if (item.rarity === 'Normal') {
      // "Superior Leather Vest": a normal item with quality.
      for (var s = 0; s < words.superior.length; s++) {
        var pre = words.superior[s];
        var rest = name.slice(pre.trim().length).trim();
        if (name.startsWith(pre.trim()) && rest !== '' && (map.has(rest) || words.bases.has(rest))) plain = rest;
      }
    }
    var found = itemBaseOf(plain, map, inside);
    var client = found ? null : itemClientBase(plain, words, inside);
    if (found) {
      item.baseType = found.base;
      if (found.hit.retired) guessed.push('baseType');
      affixes = [found.before, found.after];
      if (found.hit.currency && item.itemClass === undefined) {
        item.itemClass = 'Stackable Currency';
        guessed.push('itemClass');
      }
    } else if (client) {
      var base = itemPick(client.english, function (b) { return map.has(b); });
      item.baseType = base.name;
      if (base.others.length) {
        guessed.push('baseType');
        others.baseType = base.others;
      }
      affixes = [client.before, client.after];
    } else if (ITEM_ASCII_RE.test(name)) {
      // An English name the client names table knows, or one of a tier or a
      // level ("Waystone (Tier 14)") of a base the page knows, is the game's.
      var stem = name.replace(ITEM_LEVEL_IN_NAME_RE, '').replace(/ \(Tier \d+\)$/, '');
      item.baseType = name;
      var known = Object.prototype.hasOwnProperty.call(words.english, name);
      if (!known && !(stem !== name && map.has(stem))) guessed.push('baseType');
    } else {
      unread.push({ line: at, text: name });
    }
  }
  var tier = item.baseType ? ITEM_TIER_IN_NAME_RE.exec(item.baseType) : null;
  if (tier && item.waystoneTier === undefined) item.waystoneTier = Number(tier[1]);
  var level = item.baseType ? ITEM_LEVEL_IN_NAME_RE.exec(item.baseType) : null;
  if (level && item.gemLevel === undefined) item.gemLevel = Number(level[1]);
  // A Chinese class line is read after all once the base says it is currency.
  if (item.itemClass === 'Stackable Currency' && rarityWord !== null && words.rarities.get(rarityWord) === '' && classLine) {
    unread = unread.filter(function (u) { return u.line !== classLine; });
  }
  var mods = itemMods(item, headers, affixes);
  if (mods) {
    item.explicitMods = mods.english;
    item.unknownMods = mods.unmapped.length;
  }
  return { item: item, unread: unread, guessed: guessed, others: others, mods: mods, notItem: false };
}

// The explicit mods an item text shows, as { read (as written), english,
// unmapped (names of the client's language, or none shown) }, or null when
// the text does not tell (a plain copy of a rare or a unique). An advanced
// copy names each in its header; a magic item's name carries its prefix and
// suffix; a normal item and one without rarity (currency, gems) have none.
function itemMods(item, headers, affixes) {
  var read;
  if (headers) {
    read = headers.map(function (h) { return h.name; });
  } else if (item.rarity === 'Normal' || item.rarity === undefined) {
    read = [];
  } else if (item.rarity === 'Magic' && item.identified !== false && affixes) {
    read = affixes.filter(function (a) { return a !== ''; });
  } else {
    return null;
  }
  var english = [];
  var unmapped = [];
  read.forEach(function (n) {
    if (n !== null && ITEM_ASCII_RE.test(n)) english.push(n);
    else unmapped.push(n);
  });
  return { read: read, english: english, unmapped: unmapped };
}

// Which line of a text starts where: found once per text.
var blockLineStarts = { text: null, starts: null };

function lineStartsOf(text) {
  if (blockLineStarts.text === text) return blockLineStarts.starts;
  var starts = [0];
  for (var nl = text.indexOf('\n'); nl >= 0; nl = text.indexOf('\n', nl + 1)) starts.push(nl + 1);
  blockLineStarts = { text: text, starts: starts };
  return starts;
}

// By the command table: every line of a block that does not act tests.
function lineKind(words) {
  if (!words.length) return 'other';
  if (words[0] === 'Continue') return 'continue';
  var rule = commandOf(words[0]);
  return rule && rule.kind === 'action' ? 'action' : 'condition';
}

function blockParts(text, line) {
  var src = typeof text === 'string' ? text : '';
  var starts = lineStartsOf(src);
  var out = [];
  for (var n = line; n >= 1 && n <= starts.length; n++) {
    var from = starts[n - 1];
    var to = n < starts.length ? starts[n] - 1 : src.length;
    var s = src.slice(from, to).replace(/\r$/, '');
    var i = 0;
    while (i < s.length && evalBlank(s.charCodeAt(i))) i++;
    var head = evalHead(s, i, s.length);
    if (n === line ? !head : head) break;
    out.push({ line: n, text: s, kind: n === line ? 'head' : lineKind(evalWords(s)) });
  }
  // Comments and empty lines after the last command belong to no block.
  while (out.length > 1 && out[out.length - 1].kind === 'other') out.pop();
  return out;
}

// deadBlocks reads each condition as the set of items it lets through, each
// dimension on its own: numbers as runs of whole numbers from 0 up, rarity
// and True/False as small sets, class and base names as a finite list (after
// "==") or as parts that must stand in the name. A block takes every item of
// a later one when, on every dimension it tests, the later block's set lies
// inside its own; a dimension the later block leaves open is never inside,
// since an item may lack the number (the game then lets no test hold).
// Some conditions it does not decide: mods, base defences (how the game reads
// them on items without any is not known here) and AlwaysShow (it holds for
// items the game itself marks). Such a line is set aside on the later block,
// which only widens the items that block is taken to have, so a block found
// dead with it set aside is dead with it too; a block with one never takes
// the items of a later one. Any other condition it cannot reason about ("!="
// on names, an unknown keyword) leaves a block undecided: it is then never
// dead (but for an exact copy) and takes nothing.
var DEAD_SET_ASIDE = new Set(['HasExplicitMod', 'BaseArmour', 'BaseEvasion', 'BaseEnergyShield', 'AlwaysShow']);

// The conditions it reasons about, each a dimension (a bit): those of the
// command table that test a member of the item, but the ones set aside.
var DEAD_DIMS = (function () {
  var dims = {};
  var bit = 1;
  Object.keys(LANGUAGE).forEach(function (k) {
    var rule = LANGUAGE[k];
    if (rule.kind !== 'condition' || !rule.item || DEAD_SET_ASIDE.has(k)) return;
    dims[k] = bit;
    bit *= 2;
  });
  return dims;
})();
var DEAD_INTEGER_RE = /^\d{1,9}$/;

function runsUnion(runs) {
  runs.sort(function (a, b) { return a[0] - b[0]; });
  var out = [];
  for (var i = 0; i < runs.length; i++) {
    var last = out[out.length - 1];
    if (last && runs[i][0] <= last[1] + 1) last[1] = Math.max(last[1], runs[i][1]);
    else out.push([runs[i][0], runs[i][1]]);
  }
  return out;
}

function runsIntersect(a, b) {
  var out = [];
  for (var i = 0; i < a.length; i++) {
    for (var j = 0; j < b.length; j++) {
      var lo = Math.max(a[i][0], b[j][0]);
      var hi = Math.min(a[i][1], b[j][1]);
      if (lo <= hi) out.push([lo, hi]);
    }
  }
  return runsUnion(out);
}

function runsWithin(inner, outer) {
  for (var i = 0; i < inner.length; i++) {
    var inside = false;
    for (var j = 0; j < outer.length && !inside; j++) inside = outer[j][0] <= inner[i][0] && inner[i][1] <= outer[j][1];
    if (!inside) return false;
  }
  return true;
}

// The whole numbers one comparison lets through.
function runsOf(op, v) {
  if (op === '<') return v > 0 ? [[0, v - 1]] : [];
  if (op === '<=') return [[0, v]];
  if (op === '>') return [[v + 1, Infinity]];
  if (op === '>=') return [[v, Infinity]];
  return [[v, v]];
}

// One condition into the model m; false when it cannot be reasoned about.
function deadCondition(m, c) {
  var key = c.key;
  var bit = DEAD_DIMS[key];
  if (bit === undefined || !c.values.length) return false;
  var i;
  var shape = c.rule.shape;
  if (shape === 'names') {
    if (c.op === '!=') return false;
    var names = m.names[key] || (m.names[key] = { exact: null, parts: [] });
    if (c.op === '==') {
      names.exact = names.exact === null ? c.values.slice()
        : names.exact.filter(function (n) { return c.values.indexOf(n) >= 0; });
    } else {
      names.parts.push(c.values);
    }
  } else if (shape === 'rarity') {
    var ranks = 0;
    for (i = 0; i < c.values.length; i++) {
      var r = EVAL_RARITY[c.values[i]];
      if (r === undefined) return false;
      for (var k = 0; k < 4; k++) if (c.op === '!=' ? k === r : evalCompare(k, c.op || '==', r)) ranks |= 1 << k;
    }
    if (c.op === '!=') ranks = 15 & ~ranks;
    m.rarity = (m.mask & bit ? m.rarity : 15) & ranks;
  } else if (shape === 'number') {
    var runs = [];
    for (i = 0; i < c.values.length; i++) {
      if (!DEAD_INTEGER_RE.test(c.values[i])) return false;
      var v = Number(c.values[i]);
      if (c.op === '!=') runs.push([v, v]);
      else runs = runs.concat(runsOf(c.op, v));
    }
    runs = runsUnion(runs);
    if (c.op === '!=') {
      var rest = [];
      var from = 0;
      for (i = 0; i < runs.length; i++) {
        if (runs[i][0] > from) rest.push([from, runs[i][0] - 1]);
        from = runs[i][1] + 1;
      }
      rest.push([from, Infinity]);
      runs = rest;
    }
    m.nums[key] = m.nums[key] ? runsIntersect(m.nums[key], runs) : runs;
  } else {
    var want = c.values[0];
    if (c.values.length !== 1 || (want !== 'True' && want !== 'False')) return false;
    // Bit 1 lets True through, bit 2 False; "!=" turns them round.
    var lets = (want === 'True') !== (c.op === '!=') ? 1 : 2;
    m.flags[key] = (m.mask & bit ? m.flags[key] : 3) & lets;
  }
  m.mask |= bit;
  return true;
}

function namesHaveAPart(name, parts) {
  for (var i = 0; i < parts.length; i++) if (name.indexOf(parts[i]) >= 0) return true;
  return false;
}

// After all of a block's conditions: the finite name lists cut to the names
// its part conditions let through, and whether it lets any item through.
function deadSettle(m) {
  m.empty = (m.mask & DEAD_DIMS.Rarity) !== 0 && m.rarity === 0;
  Object.keys(m.flags).forEach(function (k) { if (m.flags[k] === 0) m.empty = true; });
  Object.keys(m.nums).forEach(function (k) { if (!m.nums[k].length) m.empty = true; });
  ['Class', 'BaseType'].forEach(function (k) {
    var names = m.names[k];
    if (!names || names.exact === null) return;
    names.exact = names.exact.filter(function (n) {
      return names.parts.every(function (p) { return namesHaveAPart(n, p); });
    });
    if (!names.exact.length) m.empty = true;
  });
}

// Whether every name the later block (b) lets through, the earlier (a) does too.
function namesWithin(b, a) {
  if (b.exact !== null) {
    return b.exact.every(function (n) {
      return (a.exact === null || a.exact.indexOf(n) >= 0) &&
        a.parts.every(function (p) { return namesHaveAPart(n, p); });
    });
  }
  if (a.exact !== null) return false;
  // Every name holding one of a later part holds an earlier part as well.
  return a.parts.every(function (pa) {
    return b.parts.some(function (pb) {
      return pb.every(function (part) { return namesHaveAPart(part, pa); });
    });
  });
}

function modelWithin(b, a) {
  if ((a.mask & ~b.mask) !== 0) return false;
  var k;
  for (k in a.names) if (!namesWithin(b.names[k], a.names[k])) return false;
  if ((a.mask & DEAD_DIMS.Rarity) && (b.rarity & ~a.rarity) !== 0) return false;
  for (k in a.nums) if (!runsWithin(b.nums[k], a.nums[k])) return false;
  for (k in a.flags) if ((b.flags[k] & ~a.flags[k]) !== 0) return false;
  return true;
}

// What deadBlocks needs of one block, read from its text (its Show or Hide
// line and the lines up to the next): the key its exact copies share, its
// Continue, and its model (null: undecided; widened: lines were set aside).
function deadReadBlock(s) {
  var r = { cont: false, key: '', model: { mask: 0, names: {}, rarity: 15, nums: {}, flags: {}, widened: false } };
  var first = true;
  for (var pos = 0; pos < s.length;) {
    var end = s.indexOf('\n', pos);
    if (end < 0) end = s.length;
    var i = pos;
    while (i < end && evalBlank(s.charCodeAt(i))) i++;
    if (first) {
      r.key = s.charAt(i);
      first = false;
    } else if (i < end && s.charCodeAt(i) !== 35) {
      var words = evalWords(s.slice(i, end));
      var kind = lineKind(words);
      if (kind !== 'other') {
        r.key += '\n' + words.join('\u0001');
        if (kind === 'continue') r.cont = true;
        else if (kind === 'condition' && r.model) {
          if (DEAD_SET_ASIDE.has(words[0])) r.model.widened = true;
          else if (!deadCondition(r.model, evalCondition(words))) r.model = null;
        }
      }
    }
    pos = end + 1;
  }
  if (r.model) deadSettle(r.model);
  return r;
}

// Blocks read before, by their text: kept from the text before, so that a
// keystroke that changes one block of the generated filter, or new tier
// rules ahead of the same opened filter, read only the blocks that are new.
var deadRead = { before: new Map(), now: new Map() };

function deadBlockOf(s) {
  var r = deadRead.now.get(s);
  if (r === undefined) {
    r = deadRead.before.get(s);
    if (r === undefined) r = deadReadBlock(s);
    deadRead.now.set(s, r);
  }
  return r;
}

// The blocks of a text with what deadBlocks needs of each.
function deadScan(src) {
  deadRead = { before: deadRead.now, now: new Map() };
  var blocks = [];
  var from = -1;
  var fromLine = 0;
  var lineNo = 0;
  function close(to) {
    if (from < 0) return;
    var r = deadBlockOf(src.slice(from, to));
    blocks.push({ line: fromLine, cont: r.cont, key: r.key, model: r.model });
  }
  for (var pos = 0; pos <= src.length;) {
    var end = src.indexOf('\n', pos);
    if (end < 0) end = src.length;
    lineNo++;
    var i = pos;
    while (i < end && evalBlank(src.charCodeAt(i))) i++;
    if (evalHead(src, i, end)) {
      close(pos);
      from = pos;
      fromLine = lineNo;
    }
    pos = end + 1;
  }
  close(src.length);
  return blocks;
}

function deadAdd(map, key, at) {
  var list = map.get(key);
  if (list) list.push(at);
  else map.set(key, [at]);
}

// The first catcher on a list (block numbers in order) before `before` that
// takes every item of model m; -1 when none does.
function deadFirstOn(list, blocks, m, before) {
  if (!list) return -1;
  for (var i = 0; i < list.length && list[i] < before; i++) {
    if (modelWithin(m, blocks[list[i]].model)) return list[i];
  }
  return -1;
}

function deadBlocks(text) {
  var blocks = deadScan(typeof text === 'string' ? text : '');
  var out = [];
  var copies = new Map();
  // Blocks without Continue that can take items, found by what a later
  // block must have for them to take it all: a finite list of bases (by
  // the first of them), else a finite list of classes, else neither.
  var byBase = new Map();
  var byClass = new Map();
  var loose = [];
  for (var n = 0; n < blocks.length; n++) {
    var b = blocks[n];
    var m = b.model;
    var by = -1;
    var duplicate = false;
    var copy = copies.get(b.key);
    if (m && !m.empty) {
      var base = m.names.BaseType && m.names.BaseType.exact;
      var cls = m.names.Class && m.names.Class.exact;
      var before = copy === undefined ? n : copy + 1;
      var hits = [
        base ? deadFirstOn(byBase.get(base[0]), blocks, m, before) : -1,
        cls ? deadFirstOn(byClass.get(cls[0]), blocks, m, before) : -1,
        deadFirstOn(loose, blocks, m, before),
      ].filter(function (x) { return x >= 0; });
      if (hits.length) by = Math.min.apply(null, hits);
    }
    if (by < 0 && copy !== undefined) {
      by = copy;
      duplicate = true;
    } else if (by >= 0 && by === copy) {
      duplicate = true;
    }
    if (by >= 0) out.push({ line: b.line, by: blocks[by].line, duplicate: duplicate });
    if (copy === undefined) copies.set(b.key, n);
    if (!m || m.empty || m.widened || b.cont || by >= 0) continue;
    var bases = m.names.BaseType && m.names.BaseType.exact;
    var classes = m.names.Class && m.names.Class.exact;
    if (bases) bases.forEach(function (name) { deadAdd(byBase, name, n); });
    else if (classes) classes.forEach(function (name) { deadAdd(byClass, name, n); });
    else loose.push(n);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Outside a browser the same file is a Node module (see the end). Unassembled,
// the host placeholder is still in place, so take the host from the site
// settings.

if (SITE_HOST.charAt(0) === '{' && typeof module === 'object' && module && module.require) {
  var nodePath = module.require('path');
  var siteFile = nodePath.join(nodePath.dirname(module.filename), '..', '..', 'site.json');
  SITE_HOST = JSON.parse(module.require('fs').readFileSync(siteFile, 'utf8')).host;
}

// What the core gives: one object. The core itself checks voice file names
// through it, so that a wrapper put in its place (the English page's) is the
// one asked.
var published = {
  generate: generate,
  validate: validate,
  validateLineByLine: validateLineByLine,
  safeVoiceName: safeVoiceName,
  firstMatch: firstMatch,
  deadBlocks: deadBlocks,
  block: block,
  blockParts: blockParts,
  parseItemText: parseItemText,
  CLASSES: CLASSES,
  EXACT_CLASS_NAMES: EXACT_CLASS_NAMES,
  WEAPONS: WEAPONS,
  THEMES: THEMES,
  CATS: CATS,
  COLOR_PARTS: COLOR_PARTS,
  defaultColors: defaultColors,
  mergeColors: mergeColors,
  rgb: rgb,
  plainDecimal: plainDecimal,
  KNOWN_NAMES: KNOWN_NAMES,
  HEADER_TEXTS: HEADER_TEXTS,
  colorEdits: colorEdits,
  hexOf: hexOf,
  splitHeader: splitHeader,
  LANGUAGE: LANGUAGE,
  LINE_COLORS: LINE_COLORS,
  ICON_SHAPE_NAMES: ICON_SHAPE_NAMES,
  watchList: watchList,
  suggestNames: suggestNames,
  plainName: plainName,
  nameList: nameList,
  baseNameFault: baseNameFault,
  isKnownBase: isKnownBase,
  isRetiredBase: isRetiredBase,
  softenSounds: softenSounds,
  WATCH_NAME_MAX: WATCH_NAME_MAX,
  ITEM_TEXT_MAX: ITEM_TEXT_MAX,
  VOICE_LANGS: VOICE_LANGS,
};

return published;
})();

if (typeof module === 'object' && module && module.exports) module.exports = FilterCore;
