// The item-text reader: an item as the game copies it (Ctrl+C over an
// item, in the English client or either Chinese one) read into the record
// the block evaluator takes.
//   takes: the copied text, optional currency rows and the page client's
//          names table; the known names and the exact class names
//   gives: parseItemText, ITEM_TEXT_MAX (longest text read as an item),
//          ITEM_MODS_MAX (most explicit mods an item may have)
import { EXACT_CLASSES } from './vocabulary.js';
import { knownList } from './names.js';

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
export const ITEM_TEXT_MAX = 20000;
// Most explicit mods an item of unknown mods may have (for the count of a
// HasExplicitMod line).
export const ITEM_MODS_MAX = 12;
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
  var own = function (record, k) { return record && typeof record === 'object' && Object.prototype.hasOwnProperty.call(record, k); };
  var each = function (record, visit) {
    if (!record || typeof record !== 'object') return;
    Object.keys(record).forEach(function (k) {
      var value = record[k];
      (Array.isArray(value) ? value : [value]).forEach(function (w) { if (typeof w === 'string' && w.trim() !== '') visit(k, w); });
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
      else if (english === 'Str / Dex / Int (in Requires)') w.split('/').forEach(function (part) { requirements.add(part.trim()); });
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
  var exact = knownList('exact');
  // A name of the game's stands for itself: one record serves them all.
  for (var i = 0; i < exact.length; i++) map.set(exact[i], ITEM_KNOWN_BASE);
  // Names of earlier patches still tell where a copied name's base stands
  // (and so its affixes); the base itself is then a guess.
  var retired = knownList('retired');
  for (var index = 0; index < retired.length; index++) {
    if (!map.has(retired[index])) map.set(retired[index], ITEM_RETIRED_BASE);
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
        var name = local[j].trim();
        if (name && !ITEM_UNSURE_RE.test(name) && !map.has(name)) map.set(name, { base: row[0], currency: true });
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
  var digits = /\d[\d,]*/.exec(value);
  return digits ? Number(digits[0].replace(/,/g, '')) : NaN;
}

// A mod header's explicit mod as { name } (name null when it shows none),
// or null for other headers (implicit, rune, enchantment...).
function itemModHeader(inside) {
  if (!ITEM_MOD_EXPLICIT_RE.test(inside)) return null;
  var quoted = ITEM_MOD_NAME_RE.exec(inside);
  var name = quoted ? (quoted[1] !== undefined ? quoted[1] : quoted[2] !== undefined ? quoted[2] : quoted[3]).trim() : '';
  return { name: name || null };
}

export function parseItemText(text, currency, names) {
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
      for (var member in flag) item[member] = flag[member];
      continue;
    }
    var labelled = ITEM_LABEL_RE.exec(line);
    var label = labelled ? labelled[1] : null;
    var field = labelled && words.labels.has(label) ? words.labels.get(label) : null;
    var value = labelled ? labelled[2].trim() : '';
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

