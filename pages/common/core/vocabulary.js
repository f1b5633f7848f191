// The filter language: the game's vocabulary (classes, weapons, currency
// bands, voice codes), the command table every other part reads, and how a
// line of a filter falls into words the way the game reads it.
//   takes: nothing
//   gives: the vocabulary lists, LANGUAGE (command -> rule) with commandOf and
//          commandsShaped, the operator and name sets the checker and the
//          evaluator share, digitsValue, inRange, rangeText, plainDecimal
//          (a number as the filter writes it), and the line
//          readers lineWords, readCondition, compareBy, isBlank, isBlockHead,
//          lineKind, keptReadings (used by the evaluator and the dead-rule
//          analysis)

// Vocabulary, fixed for game patch 1.0. Names are written into filters exactly
// as stored: the game matches class and base type names in English on every
// client, and matching is case-sensitive.

// The form lists and writes the selected weapon classes in this order.
export const WEAPONS = [
  'Crossbows', 'Bows', 'Quarterstaves', 'One Hand Maces', 'Two Hand Maces', 'Staves',
  'Wands', 'Sceptres', 'Spears', 'Flails', 'Daggers', 'Claws', 'One Hand Swords',
  'One Hand Axes', 'Two Hand Swords', 'Two Hand Axes', 'Talismans',
];

// Weapon classes that game-released filters write only without "==".
export const WEAPONS_BY_PART = ['Two Hand Swords', 'Two Hand Axes'];

// The first two names of the top and mid bands get blocks of their own.
export const TOP_CURRENCY = [
  'Mirror of Kalandra', 'Divine Orb', "Perfect Jeweller's Orb", 'Orb of Annulment',
  'Fracturing Orb', "Hinekora's Lock",
];
export const MID_CURRENCY = [
  'Exalted Orb', 'Chaos Orb', 'Regal Orb', 'Vaal Orb', 'Orb of Alchemy', "Artificer's Orb",
  "Gemcutter's Prism", "Greater Jeweller's Orb", 'Exotic Coinage', 'Orb of Chance',
];
export const LOW_CURRENCY = [
  'Orb of Augmentation', 'Orb of Transmutation', "Armourer's Scrap", "Blacksmith's Whetstone",
  "Arcanist's Etcher", "Lesser Jeweller's Orb", 'Regal Shard', 'Chance Shard',
  "Artificer's Shard", 'Transmutation Shard', 'Scroll of Wisdom', "Glassblower's Bauble",
];

// Last part of a voice pack's sound file names. Generation does not check a
// voice code against this list.
export const VOICE_LANGS = ['zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody'];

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
export const LINE_COLORS = ['Red', 'Purple', 'Yellow', 'Orange', 'Green', 'Blue', 'Cyan', 'Pink', 'White', 'Brown', 'Grey'];
export const ICON_SHAPE_NAMES = [
  'Circle', 'Diamond', 'Hexagon', 'Square', 'Star', 'Triangle', 'Cross', 'Moon', 'Raindrop',
  'Kite', 'Pentagon', 'UpsideDownHouse',
];
export const VOLUME_RANGE = [0, 300];

export const LANGUAGE = (function () {
  var table = {};
  function add(names, rule) {
    names.forEach(function (name) {
      var own = {};
      for (var k in rule) own[k] = rule[k];
      table[name] = own;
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
  return table;
})();

export function commandOf(word) {
  return Object.prototype.hasOwnProperty.call(LANGUAGE, word) ? LANGUAGE[word] : null;
}

// The commands of one shape, in table order.
export function commandsShaped(shape, test) {
  return Object.keys(LANGUAGE).filter(function (n) {
    return LANGUAGE[n].shape === shape && (!test || test(LANGUAGE[n]));
  });
}

// Messages that name a range are made from it: "18-45".
export function rangeText(r) {
  return r[0] + '-' + r[1];
}

// "!" is the game's other way to write "!=".
export const OPERATORS = new Set(['==', '=', '!=', '!', '<', '<=', '>', '>=']);
// With names, "==" matches exactly; "=", "!=", "!" and no operator match parts.
export const NAME_OPS = new Set(['==', '=', '!=', '!']);
// A True/False condition may be negated: "Corrupted != True".
export const FLAG_OPS = new Set(['!=', '!']);
export const RARITIES = new Set(['Normal', 'Magic', 'Rare', 'Unique']);
export const EFFECTS = new Set(LINE_COLORS);
export const SHAPES = new Set(ICON_SHAPE_NAMES);

// Class names that game-released filters which load use after "==".
export const EXACT_CLASS_NAMES = [
  'Amulets', 'Augment', 'Belts', 'Body Armours', 'Boots', 'Bows', 'Breachstone', 'Bucklers', 'Charms',
  'Claws', 'Crossbows', 'Daggers', 'Expedition Logbook', 'Fishing Rods', 'Flails', 'Foci', 'Gloves',
  'Helmets', 'Incubators', 'Instance Local Items', 'Jewels', 'Life Flasks', 'Mana Flasks', 'Omen',
  'One Hand Axes', 'One Hand Maces', 'One Hand Swords', 'Pinnacle Keys', 'Quarterstaves', 'Quest Items',
  'Quivers', 'Ring', 'Rings', 'Sceptres', 'Shields', 'Skill Gems', 'Socketable', 'Spears',
  'Stackable Currency', 'Staves', 'Support Gems', 'Talismans', 'Two Hand Maces', 'Vault Keys', 'Wands',
  'Waystones',
];
// Values they use without "==": the game matches them as parts of class names.
export const CLASS_PARTS = [
  'Amulet', 'Belt', 'Body', 'Body Armour', 'Bow', 'Buckler', 'Charm', 'Claw', 'Crossbow', 'Currency',
  'Dagger', 'Fishing Rod', 'Flail', 'Flask', 'Flasks', 'Focus', 'Helmet', 'Inscribed Ultimatum',
  'Instance Local Item', 'Jewel', 'Logbook', 'Map Fragments', 'One Hand Axe', 'One Hand Mace',
  'One Hand Sword', 'Quarter', 'QuarterStaff', 'Quarterstaff', 'Quest Item', 'Quiver', 'Relic', 'Sceptre',
  'Shield', 'Skill Gem', 'Spear', 'Spirit Gem', 'Staff', 'Support Gem', 'Tablet', 'Talisman', 'Trap',
  'Trial Coin', 'Two Hand Axe', 'Two Hand Axes', 'Two Hand Mace', 'Two Hand Sword', 'Two Hand Swords',
  'Uncut Skill Gem', 'Uncut Spirit Gem', 'Uncut Support Gem', 'Vault Key', 'Wand', 'Waystone', 'Wombgifts',
];
export const EXACT_CLASSES = new Set(EXACT_CLASS_NAMES);
// Every name a part may come from, one a line, searched in one step.
var CLASS_TEXT = '\n' + EXACT_CLASS_NAMES.concat(CLASS_PARTS).join('\n') + '\n';

export function isClassPart(value) {
  return value.indexOf('\n') < 0 && CLASS_TEXT.indexOf(value) >= 0;
}

// A quoted string (both quotes kept, ending at the closing quote even when a
// non-blank follows), else a run of anything but the two separators the game
// knows, ASCII space and tab.
export const TOKEN_RE = /"[^"]*"|[^ \t]+/g;

// "HasExplicitMod >=2": the count glued to its operator, or "True" in its
// place (at least one of the names). "!=" and "=" are no count operators of
// the game's.
export const MOD_COUNT_RE = /^(?:(?:==|[<>]=?)[0-9]+|True)$/;
// An operator written onto its number, as in "<=69" or "!0".
export const GLUED_OP_RE = /^(==|!=|<=|>=|=|<|>|!)(.+)$/;
export const NON_BLANK_RE = /[^ \t]/;

// The value of a text of ASCII decimal digits only, else NaN. Digit runs of
// any length compare by value: a very long one is simply out of range.
export function digitsValue(s) {
  if (typeof s !== 'string' || s === '') return NaN;
  var v = 0;
  for (var i = 0; i < s.length; i++) {
    var d = s.charCodeAt(i) - 48;
    if (d < 0 || d > 9) return NaN;
    v = v * 10 + d;
  }
  return v;
}

export function inRange(n, r) {
  return n >= r[0] && n <= r[1];
}

// A number as plain decimal digits: JavaScript writes 1e21 and above, and
// below 1e-6, in exponent form, whose leading integer the checker would read
// as a small value in range (1e+21 as 1), so a typed 10^21 would slip through
// as 1. Anything that is not a number is written as it is.
export function plainDecimal(v) {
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

// The rarities in the order the game compares them.
export const RARITY_RANK = { Normal: 0, Magic: 1, Rare: 2, Unique: 3 };

// White space as trim() and \s know it.
export function isBlank(c) {
  return c === 32 || (c >= 9 && c <= 13) || c === 0xa0 || c === 0x1680 || (c >= 0x2000 && c <= 0x200a) ||
    c === 0x2028 || c === 0x2029 || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff;
}

// Whether the line part text[i, end) starts with Show or Hide as a word.
export function isBlockHead(text, i, end) {
  if (end - i < 4 || !(text.startsWith('Show', i) || text.startsWith('Hide', i))) return false;
  return i + 4 === end || text.charCodeAt(i + 4) === 35 || isBlank(text.charCodeAt(i + 4));
}

// The words of one line up to its comment ("#" starts one wherever it
// stands); a quoted value is one word without its quotes.
export function lineWords(line) {
  var out = [];
  var n = line.indexOf('#');
  if (n < 0) n = line.length;
  var i = 0;
  while (i < n) {
    var c = line.charCodeAt(i);
    if (isBlank(c)) {
      i++;
    } else if (c === 34) {
      var close = line.indexOf('"', i + 1);
      if (close < 0 || close > n) close = n;
      out.push(line.slice(i + 1, close));
      i = close + 1;
    } else {
      var j = i + 1;
      while (j < n && !isBlank(line.charCodeAt(j)) && line.charCodeAt(j) !== 34) j++;
      out.push(line.slice(i, j));
      i = j;
    }
  }
  return out;
}

// One condition line as { key, op, values }: op '' when none is written.
// "!" is read as "!=".
export function readCondition(words) {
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

// Whether a relates to b as the operator says ("==" or none: equal).
export function compareBy(a, op, b) {
  if (op === '<') return a < b;
  if (op === '<=') return a <= b;
  if (op === '>') return a > b;
  if (op === '>=') return a >= b;
  if (op === '!=') return a !== b;
  return a === b;
}


// By the command table: every line of a block that does not act tests.
export function lineKind(words) {
  if (!words.length) return 'other';
  if (words[0] === 'Continue') return 'continue';
  var rule = commandOf(words[0]);
  return rule && rule.kind === 'action' ? 'action' : 'condition';
}

// Readings kept from one text to the next: of(key) reads a key once per
// text, taking the text before's reading of the same key, so that a
// keystroke that changes one line or block of the generated filter, or new
// tier rules ahead of the same opened filter, read only what is new; next()
// starts a new text and lets go of what the last one did not use.
export function keptReadings(read) {
  var before = new Map();
  var now = new Map();
  return {
    of: function (key) {
      var got = now.get(key);
      if (got === undefined) {
        got = before.get(key);
        if (got === undefined) got = read(key);
        now.set(key, got);
      }
      return got;
    },
    next: function () {
      before = now;
      now = new Map();
    }
  };
}
