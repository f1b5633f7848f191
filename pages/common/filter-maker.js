// Filter rule core: the game vocabulary, the color themes, the filter text
// generator and the filter syntax checker. Plain globals on purpose: the other
// page scripts call generate, validate and safeVoiceName by their global names
// at the moment of the call, which is what lets the English page swap in its
// translating wrappers. The same file is loaded by Node (see the end).
//
// The header comment and every message are Simplified Chinese; nothing in
// here depends on the page language.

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
/* exported VOICE_LANGS */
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
  var volume = plainDecimal(o.volume);
  var voices = o.customVoice && typeof o.customVoice === 'object' ? o.customVoice : {};
  var weapons = Array.isArray(o.weapons) ? o.weapons : [];
  // Names that would make a line the game refuses are never written.
  var custom = Array.isArray(o.custom) ? o.custom.filter(function (name) { return baseNameFault(name) === null; }) : [];
  var strictness = o.strictness;
  var L = FIXED_LINES;
  // The text as lines; an empty line stands before every block.
  var lines = [HEADER_LINE_1 + SITE_HOST, HEADER_LINE_2 + strictness + HEADER_LINE_2_END];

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
      if (voices[voiceName] && safeVoiceName(voices[voiceName]) == null) fn = voices[voiceName];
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
  if (o.gems) show([L.gems, 'GemLevel >= ' + plainDecimal(o.gemLevel)], 40, 'gem', snd(4, 'gem'), '', icon(2, 'Cyan', 'Circle'));
  show([L.waystones, 'WaystoneTier >= ' + plainDecimal(o.waystoneTier)], 42, 'way', snd(5, 'waystone'), beam('Blue'), icon(1, 'Blue', 'Square'));
  if (strictness === 'strict' || strictness === 'very') hide([L.waystones, 'WaystoneTier < ' + plainDecimal(o.waystoneTier)]);
  if (o.quality > 0) show(['Rarity Normal Magic Rare', 'Quality >= ' + plainDecimal(o.quality)], 40, 'socket');
  if (o.unidTier > 0) {
    show(['Rarity Magic Rare', 'UnidentifiedItemTier >= ' + plainDecimal(o.unidTier)], 42, 'rare', [], '', icon(1, 'Pink', 'Diamond'));
  }
  if (custom.length) show([nameList('BaseType', custom)], 45, 'custom', snd(6, 'custom'), beam('Pink'), icon(0, 'Pink', 'Star'));
  if (weapons.length) {
    var classLine = nameList('Class', weapons);
    show([classLine, 'Rarity Rare'], 42, 'weapon', [], '', icon(2, 'Yellow', 'Diamond'));
    if (strictness === 'loose' || strictness === 'semi') show([classLine, 'Rarity Magic'], 36, 'magic');
  }
  if (o.gold > 0) hide([L.gold, 'StackSize < ' + plainDecimal(o.gold)]);
  show(['Rarity Rare'], 38, 'rare');
  strictnessTail(strictness, themeOf(o.theme), show, hide, emit);

  return lines.join('\n') + '\n';
}

// Below area level 65 (the campaign) nothing is hidden; the final Show with no
// condition takes whatever the tail's Hide left.
function strictnessTail(strictness, theme, show, hide, emit) {
  if (strictness === 'loose') {
    show(['Rarity Magic'], 34, 'magic');
    // Plain items keep the theme's own background, whatever the user's colors.
    emit(true, ['Rarity Normal'], ['SetFontSize 32', 'SetTextColor 200 200 200 255', 'SetBackgroundColor ' + rgb(theme.bg)]);
  } else if (strictness === 'semi') {
    hide(['Rarity Normal']);
    show(['Rarity Magic'], 34, 'magic');
    show([], 32);
  } else if (strictness === 'strict') {
    hide(['Rarity Normal Magic']);
    show([], 34);
  } else {
    hide(['Rarity Normal Magic Rare']);
    show([], 34);
  }
}

// ---------------------------------------------------------------------------
// Filter syntax checker: a line checker for the game's filter language as
// game-released filters write it, not a block parser. It knows every command
// of the language and checks the whole argument list of each one; a command
// it does not know is an error, as the game refuses the whole file for one.

// Commands by the shape of their arguments.
var NAME_CONDS = new Set(['Class', 'BaseType', 'HasExplicitMod']);
var NUMERIC_CONDS = new Set([
  'ItemLevel', 'AreaLevel', 'DropLevel', 'Quality', 'StackSize', 'WaystoneTier',
  'UnidentifiedItemTier', 'Sockets', 'GemLevel', 'Width', 'Height', 'BaseArmour', 'BaseEvasion',
  'BaseEnergyShield',
]);
// Conditions that take True or False.
var FLAG_CONDS = new Set([
  'Corrupted', 'AnyEnchantment', 'Mirrored', 'Identified', 'TwiceCorrupted', 'HasVaalUniqueMod',
  'IsVaalUnique',
]);
// Actions that take True or False, or nothing at all (their older form).
var FLAG_ACTS = new Set([
  'DisableDropSound', 'EnableDropSound', 'DisableDropSoundIfAlertSound', 'EnableDropSoundIfAlertSound',
  'AlwaysShow',
]);
var COLOR_ACTS = new Set(['SetTextColor', 'SetBorderColor', 'SetBackgroundColor']);
var SOUND_ACTS = new Set(['PlayAlertSound', 'PlayAlertSoundPositional']);
var FILE_SOUND_ACTS = new Set(['CustomAlertSound', 'CustomAlertSoundOptional']);
var CONDS = new Set(['Rarity'].concat(Array.from(NAME_CONDS), Array.from(NUMERIC_CONDS), Array.from(FLAG_CONDS)));
var ACTS = new Set(['SetFontSize', 'PlayEffect', 'MinimapIcon', 'Continue'].concat(
  Array.from(COLOR_ACTS), Array.from(SOUND_ACTS), Array.from(FILE_SOUND_ACTS), Array.from(FLAG_ACTS)));

var OPERATORS = new Set(['==', '=', '!=', '<', '<=', '>', '>=']);
// With names, "==" matches exactly; "=", "!=" and no operator match parts.
var NAME_OPS = new Set(['==', '=', '!=']);
var RARITIES = new Set(['Normal', 'Magic', 'Rare', 'Unique']);
var EFFECTS = new Set(['Red', 'Green', 'Blue', 'Brown', 'White', 'Yellow', 'Cyan', 'Grey', 'Orange', 'Pink', 'Purple']);
var SHAPES = new Set([
  'Circle', 'Diamond', 'Hexagon', 'Square', 'Star', 'Triangle', 'Cross', 'Moon', 'Raindrop',
  'Kite', 'Pentagon', 'UpsideDownHouse',
]);
// Numeric conditions lie from 0 to 1000, but a stack of gold counts far higher.
var NUMBER_MAX = 1000;
var STACK_SIZE_MAX = 1000000;

// Class names that game-released filters which load use after "==", and the
// weapon classes the form writes.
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
var EXACT_CLASSES = new Set(EXACT_CLASS_NAMES.concat(WEAPONS));
// Every name a part may come from, one a line, searched in one step.
var CLASS_TEXT = '\n' + Array.from(EXACT_CLASSES).concat(CLASS_PARTS).join('\n') + '\n';

function isClassPart(value) {
  return value.indexOf('\n') < 0 && CLASS_TEXT.indexOf(value) >= 0;
}

// A quoted string (both quotes kept, ending at the closing quote even when a
// non-blank follows), else a run of non-white-space; an unpaired quote starts
// an ordinary run. \s is the same white space set that trim() removes.
var TOKEN_RE = /"[^"]*"|\S+/g;

// HasExplicitMod may first say how many of its mods: ">=2", or ">=" and "2".
var MOD_COUNT_RE = /^(?:[<>]=?|[!=]?=)?[0-9]+$/;
var DIGITS_RE = /^[0-9]+$/;

// Control characters in the code part of a line. A tab is white space there
// (game-released filters indent with tabs) but not inside quotes; a carriage
// return is white space only at the line end.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var LINE_CONTROL_RE = /[\u0000-\u0008\u000a-\u001f\u007f]/;
// A line without any of these has neither a control character nor a quote.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var CONTROL_OR_QUOTE_RE = /["\u0000-\u0008\u000a-\u001f\u007f]/;
var NON_BLANK_RE = /\S/;

// The value of a text of decimal digits only, else NaN. Digit runs of any
// length compare by value: a very long one is simply out of range.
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

// The value of the optional sign and the digits at the start; what follows
// them is ignored. NaN without digits.
function leadingIntOf(s) {
  if (typeof s !== 'string') return NaN;
  var i = s.charCodeAt(0) === 43 || s.charCodeAt(0) === 45 ? 1 : 0;
  var from = i;
  var v = 0;
  for (; i < s.length; i++) {
    var d = s.charCodeAt(i) - 48;
    if (d < 0 || d > 9) break;
    v = v * 10 + d;
  }
  if (i === from) return NaN;
  return s.charCodeAt(0) === 45 ? -v : v;
}

function inRange(n, lo, hi) {
  return n >= lo && n <= hi;
}

function codePoint(c) {
  return 'U+' + ('000' + c.charCodeAt(0).toString(16).toUpperCase()).slice(-4);
}

function tooMany(t, most, out) {
  if (t.length > most + 1) out.push(t[0] + ' 参数过多');
}

function checkVolume(t, out) {
  if (t.length > 2 && !inRange(digitsValue(t[2]), 0, 300)) out.push('音量须 0-300 整数');
}

// A list of names after an optional operator, from t[from] on. Class names
// are checked: exactly with "==", as parts otherwise. Base types and mods
// are not, as no list of them is kept here.
function checkNames(t, from, out) {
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
    else if (cmd === 'Class' && !(exact ? EXACT_CLASSES.has(name) : isClassPart(name))) out.push('未知物品类别 ' + name);
  }
}

function modNamesStart(t) {
  if (t.length > 2 && OPERATORS.has(t[1]) && DIGITS_RE.test(t[2])) return 3;
  return t.length > 1 && MOD_COUNT_RE.test(t[1]) ? 2 : 1;
}

function checkRarity(t, out) {
  var i = t.length > 1 && OPERATORS.has(t[1]) ? 2 : 1;
  if (i >= t.length) out.push('Rarity 缺少值');
  for (; i < t.length; i++) {
    if (!RARITIES.has(t[i])) out.push('未知稀有度 ' + t[i]);
  }
}

function checkFlag(t, out) {
  tooMany(t, 1, out);
  if (t.length === 1) {
    if (!FLAG_ACTS.has(t[0])) out.push(t[0] + ' 缺少值');
  } else if (t[1] !== 'True' && t[1] !== 'False') {
    out.push(t[0] + ' 参数非法 ' + t[1]);
  }
}

// "None" switches a sound off; any other file must be a plain .mp3 name.
function checkFileSound(t, out) {
  var file = t.length > 1 ? t[1] : '';
  if (file.charCodeAt(0) === 34) file = file.slice(1);
  if (file.charCodeAt(file.length - 1) === 34) file = file.slice(0, -1);
  tooMany(t, 2, out);
  // The global name on purpose: the English page replaces safeVoiceName.
  var problem = file === 'None' ? null : safeVoiceName(file);
  if (problem != null) out.push(t[0] + ' ' + problem);
  checkVolume(t, out);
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

function checkIcon(t, out) {
  if (t[1] === '-1') {
    tooMany(t, 1, out);
    return;
  }
  tooMany(t, 3, out);
  if (!inRange(leadingIntOf(t[1]), 0, 2)) out.push('小地图图标尺寸须 0-2');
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
function checkCommand(t, out) {
  var cmd = t[0];
  var i;
  if (NAME_CONDS.has(cmd)) {
    checkNames(t, cmd === 'HasExplicitMod' ? modNamesStart(t) : 1, out);
  } else if (cmd === 'Rarity') {
    checkRarity(t, out);
  } else if (NUMERIC_CONDS.has(cmd)) {
    var max = cmd === 'StackSize' ? STACK_SIZE_MAX : NUMBER_MAX;
    if (!inRange(leadingIntOf(t.length > 1 ? t[t.length - 1] : undefined), 0, max)) out.push(cmd + ' 数值非法');
  } else if (FLAG_CONDS.has(cmd) || FLAG_ACTS.has(cmd)) {
    checkFlag(t, out);
  } else if (COLOR_ACTS.has(cmd)) {
    if (t.length < 4 || t.length > 5) out.push(cmd + ' 需 3-4 个数值');
    for (i = 1; i < t.length; i++) {
      if (!inRange(digitsValue(t[i]), 0, 255)) out.push('颜色值须为 0-255 整数 ' + t[i]);
    }
  } else if (cmd === 'SetFontSize') {
    tooMany(t, 1, out);
    if (!inRange(digitsValue(t[1]), 18, 45)) out.push('字号须 18-45 整数');
  } else if (SOUND_ACTS.has(cmd)) {
    tooMany(t, 2, out);
    if (!inRange(leadingIntOf(t[1]), 1, 16)) out.push('音效编号须 1-16');
    checkVolume(t, out);
  } else if (FILE_SOUND_ACTS.has(cmd)) {
    checkFileSound(t, out);
  } else if (cmd === 'PlayEffect') {
    checkEffect(t, out);
  } else if (cmd === 'MinimapIcon') {
    checkIcon(t, out);
  } else if (cmd === 'Continue') {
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

// Findings for one line: pushes its messages (without the line prefix) and
// tells whether the line is a Show or Hide line.
function lineFindings(line, inBlock, out) {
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
    var fault = control ? '不能含控制字符 ' + codePoint(control[0]) : quoteFault(code, hash >= 0, t);
    if (fault) {
      out.push(fault);
      return opens;
    }
  }
  if (t === null) return false;
  var cmd = t[0];
  if (opens) {
    if (t.length > 1) out.push('Show/Hide 后不应有参数');
  } else if (cmd === 'Import') {
    checkImport(t, out);
  } else if (!inBlock) {
    out.push('指令不在 Show/Hide 块内: ' + cmd);
  } else if (!CONDS.has(cmd) && !ACTS.has(cmd)) {
    out.push('未知指令 ' + cmd);
  } else {
    checkCommand(t, out);
  }
  return opens;
}

// Fast acceptance. Inside a block, one sticky expression skips a whole run of
// lines that the rules above accept without a message, in the plain shape the
// generator writes them; every other line goes through lineFindings. It only
// ever accepts a subset of what lineFindings accepts: anything unusual
// (white space other than blanks and indenting or trailing tabs, leading
// zeros, quotes in odd places, HasExplicitMod, a file sound, whose file check
// may be replaced by the page) takes the long way.
function reAlternatives(list) {
  var parts = [];
  list.forEach(function (name) {
    parts.push(name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  });
  return '(?:' + parts.join('|') + ')';
}

var ACCEPTED_LINE_RE = (function () {
  var byte = '(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])';
  var ops = reAlternatives(Array.from(OPERATORS));
  var effects = reAlternatives(Array.from(EFFECTS));
  // A quoted name that starts with a non-blank and holds no "#" or control character.
  var name = '"[^"#\\s\\u0000-\\u001f\\u007f][^"#\\u0000-\\u001f\\u007f]*"';
  var otherNumbers = Array.from(NUMERIC_CONDS).filter(function (c) { return c !== 'StackSize'; });
  var content = [
    'Show', 'Hide', 'Continue',
    'Import ' + name + '(?: Optional)?',
    'BaseType(?: ==| =| !=)?(?: ' + name + ')+',
    'Class ==(?: "' + reAlternatives(Array.from(EXACT_CLASSES)) + '")+',
    'Class(?: =| !=)?(?: "' + reAlternatives(Array.from(EXACT_CLASSES).concat(CLASS_PARTS)) + '")+',
    'Rarity(?: ' + ops + ')?(?: ' + reAlternatives(Array.from(RARITIES)) + ')+',
    reAlternatives(otherNumbers) + '(?: ' + ops + ')? (?:1000|[1-9]?[0-9]?[0-9])',
    'StackSize(?: ' + ops + ')? (?:1000000|[1-9][0-9]{0,5}|0)',
    reAlternatives(Array.from(FLAG_CONDS)) + ' (?:True|False)',
    reAlternatives(Array.from(FLAG_ACTS)) + '(?: True| False)?',
    'Set(?:Text|Border|Background)Color(?: ' + byte + '){3,4}',
    'SetFontSize (?:1[89]|[23][0-9]|4[0-5])',
    'PlayAlertSound(?:Positional)? (?:1[0-6]|[1-9])(?: (?:300|[12]?[0-9]?[0-9]))?',
    'PlayEffect (?:' + effects + '(?: Temp)?|None)',
    'MinimapIcon (?:[0-2] ' + effects + ' ' + reAlternatives(Array.from(SHAPES)) + '|-1)',
  ];
  var line = '[ \\t]*(?:(?:' + content.join('|') + ')[ \\t]*)?(?:#[^\\n]*)?\\r?(?:\\n|$)';
  // Bounded, so that a huge text never needs a deep backtracking stack.
  return new RegExp('(?:' + line + '){0,512}', 'y');
})();

// A file sound line of the plain shape, with its command and a file name of
// printable ASCII other than quote and "#". Only the file check is left to
// do, and that is safeVoiceName's, called by its global name because the
// English page replaces it.
var PLAIN_SOUND_LINE_RE = /[ \t]*(CustomAlertSound(?:Optional)?) "([!$-~]*)"(?: (?:300|[12]?[0-9]?[0-9]))?[ \t]*(?:#[^\n]*)?\r?(?:\n|$)/y;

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

function validate(text) {
  var src = typeof text === 'string' ? text : text === undefined || text === null ? '' : String(text);
  var messages = [];
  var found = [];
  var inBlock = false;
  var pos = 0;
  var next;
  // Line numbers are counted only when a message needs one.
  var countedPos = 0;
  var countedLine = 1;
  while (pos <= src.length) {
    var sound = null;
    if (inBlock) {
      pos = skipAcceptedLines(src, pos);
      // At the end only the empty piece after a final line feed can be left.
      if (pos >= src.length) break;
      PLAIN_SOUND_LINE_RE.lastIndex = pos;
      sound = PLAIN_SOUND_LINE_RE.exec(src);
    }
    if (sound) {
      var problem = sound[2] === 'None' ? null : safeVoiceName(sound[2]);
      if (problem != null) found.push(sound[1] + ' ' + problem);
      next = PLAIN_SOUND_LINE_RE.lastIndex;
    } else {
      var end = src.indexOf('\n', pos);
      if (end < 0) end = src.length;
      if (lineFindings(src.slice(pos, end), inBlock, found)) inBlock = true;
      next = end + 1;
    }
    if (found.length) {
      for (var nl = src.indexOf('\n', countedPos); nl >= 0 && nl < pos; nl = src.indexOf('\n', countedPos)) {
        countedLine++;
        countedPos = nl + 1;
      }
      for (var i = 0; i < found.length; i++) messages.push('第' + countedLine + '行: ' + found[i]);
      found.length = 0;
    }
    pos = next;
  }
  return messages;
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
// name, without an operator (or with "=") it must be part of it. A condition
// on a number the item does not have never holds; a True/False condition on
// a trait the item does not have reads it as False.
//
//   firstMatch(text, item) -> null, or { line, show, style, continued }
//     item:  { itemClass, baseType, rarity, itemLevel, areaLevel, stackSize,
//              waystoneTier, quality, sockets, corrupted, identified, gemLevel }
//            (any may be left out; unidTier for UnidentifiedItemTier too)
//     line:  1-based line of the deciding block's Show or Hide
//     style: { text, border, bg } as [r, g, b, a] or null, font (number or
//            null), sound (the sound line as written), effect and icon (the
//            line's arguments), each null when no block set it
//     continued: lines of the Continue blocks that matched before it

var EVAL_NAMES = { Class: 'itemClass', BaseType: 'baseType' };
var EVAL_NUMBERS = {
  ItemLevel: 'itemLevel', AreaLevel: 'areaLevel', StackSize: 'stackSize', WaystoneTier: 'waystoneTier',
  Quality: 'quality', Sockets: 'sockets', GemLevel: 'gemLevel', UnidentifiedItemTier: 'unidTier',
  DropLevel: 'dropLevel', Width: 'width', Height: 'height',
};
var EVAL_FLAGS = {
  Corrupted: 'corrupted', Identified: 'identified', Mirrored: 'mirrored', AnyEnchantment: 'anyEnchantment',
  TwiceCorrupted: 'twiceCorrupted',
};
var EVAL_RARITY = { Normal: 0, Magic: 1, Rare: 2, Unique: 3 };
var EVAL_OPS = new Set(['==', '=', '!=', '<', '<=', '>', '>=']);
var EVAL_COLORS = { SetTextColor: 'text', SetBorderColor: 'border', SetBackgroundColor: 'bg' };
var EVAL_SOUNDS = new Set([
  'PlayAlertSound', 'PlayAlertSoundPositional', 'CustomAlertSound', 'CustomAlertSoundOptional',
]);
// An operator written onto its first value, as in ">=5".
var EVAL_GLUED_OP = /^(==|!=|<=|>=|=|<|>)(.+)$/;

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
function evalCondition(words) {
  var op = '';
  var values = words.slice(1);
  if (values.length && EVAL_OPS.has(values[0])) {
    op = values.shift();
  } else if (values.length) {
    var glued = EVAL_GLUED_OP.exec(values[0]);
    if (glued && EVAL_NAMES[words[0]] === undefined) {
      op = glued[1];
      values[0] = glued[2];
    }
  }
  return { key: words[0], op: op, values: values };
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

function evalHolds(c, item) {
  var key = c.key;
  var prop = EVAL_NAMES[key];
  if (prop !== undefined) {
    var name = item[prop];
    if (typeof name !== 'string') return false;
    var exact = c.op === '==' || c.op === '!=';
    var hit = false;
    for (var i = 0; i < c.values.length && !hit; i++) {
      hit = exact ? name === c.values[i] : name.indexOf(c.values[i]) >= 0;
    }
    return c.op === '!=' ? !hit : hit;
  }
  if (key === 'Rarity') {
    var r = EVAL_RARITY[item.rarity];
    if (r === undefined) return false;
    return evalAny(r, c.op, c.values, function (w) { return EVAL_RARITY[w]; });
  }
  prop = EVAL_NUMBERS[key];
  if (prop !== undefined) {
    var have = item[prop];
    if (typeof have !== 'number') return false;
    return evalAny(have, c.op, c.values, function (w) { return w === '' ? NaN : Number(w); });
  }
  prop = EVAL_FLAGS[key];
  if (prop !== undefined) {
    var want = c.values[0];
    if (want !== 'True' && want !== 'False') return false;
    return (item[prop] === true) === (want === 'True');
  }
  // A condition on something the evaluator does not model (explicit mods,
  // base defences and the like): the sample item has none of it.
  return false;
}

function evalColor(words) {
  var c = [];
  for (var i = 1; i < words.length && i <= 4; i++) c.push(Number(words[i]));
  if (c.length === 3) c.push(255);
  return c.length === 4 && c.every(function (x) { return x >= 0 && x <= 255; }) ? c : null;
}

// The actions of one block as a partial style; null members are written
// only by a switch-off ("PlayEffect None", "MinimapIcon -1").
function evalActions(actions) {
  var st = {};
  for (var i = 0; i < actions.length; i++) {
    var w = actions[i];
    var cmd = w[0];
    var args = w.slice(1).join(' ');
    if (EVAL_COLORS[cmd]) st[EVAL_COLORS[cmd]] = evalColor(w);
    else if (cmd === 'SetFontSize') st.font = Number(w[1]);
    else if (EVAL_SOUNDS.has(cmd)) st.sound = w.line;
    else if (cmd === 'PlayEffect') st.effect = w[1] === 'None' ? null : args;
    else if (cmd === 'MinimapIcon') st.icon = Number(w[1]) < 0 ? null : args;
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

// Lines that act rather than test; AlwaysShow changes nothing the
// evaluator reports. Every other line of a block is a condition.
var EVAL_ACTION_RE = /^(?:Set|Play|Custom|Minimap|Disable|Enable|AlwaysShow$)/;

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
  if (EVAL_ACTION_RE.test(w[0])) {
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

function evalMatches(text, b, item) {
  for (var j = 0; ; j++) {
    var c = j < b.conds.length ? b.conds[j] : b.done ? null : evalNextCondition(text, b);
    if (!c) return true;
    if (!evalHolds(c, item)) return false;
  }
}

function firstMatch(text, item) {
  var src = typeof text === 'string' ? text : '';
  var blocks = evalBlocks(src);
  var it = item && typeof item === 'object' ? item : {};
  var style = { text: null, border: null, bg: null, font: null, sound: null, effect: null, icon: null };
  var continued = [];
  var last = null;
  for (var i = 0; i < blocks.length; i++) {
    var b = blocks[i];
    if (!evalMatches(src, b, it)) continue;
    if (!b.style) b.style = evalActions(b.acts);
    for (var k in b.style) style[k] = b.style[k];
    if (last) continued.push(last.line);
    last = b;
    if (!b.cont) break;
  }
  return last ? { line: last.line, show: last.show, style: style, continued: continued } : null;
}

// ---------------------------------------------------------------------------
// Outside a browser: the same file as a Node module. Unassembled, the host
// placeholder is still in place, so take the host from the site settings.

if (typeof module === 'object' && module && module.exports) {
  if (SITE_HOST.charAt(0) === '{') {
    var nodePath = module.require('path');
    var siteFile = nodePath.join(nodePath.dirname(module.filename), '..', '..', 'site.json');
    SITE_HOST = JSON.parse(module.require('fs').readFileSync(siteFile, 'utf8')).host;
  }
  module.exports = {
    generate: generate,
    validate: validate,
    CLASSES: CLASSES,
    WEAPONS: WEAPONS,
    THEMES: THEMES,
    CATS: CATS,
    defaultColors: defaultColors,
    mergeColors: mergeColors,
    safeVoiceName: safeVoiceName,
    firstMatch: firstMatch,
    KNOWN_NAMES: KNOWN_NAMES,
  };
}
