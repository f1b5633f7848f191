// The filter rule core, made for one page language: the parts under this
// folder composed into the one object the page's other scripts, the tests,
// the benchmarks and the console call (FilterCore).
//   takes: texts, the page's core texts (pages/<lang>/core-text.js
//          CORE_TEXTS): { page (the page id), header (the header's words),
//          messages (the checker's messages by key) }
//   gives: makeFilterCore(texts) -> the core object; coreTextFaults(texts),
//          what the texts lack for the core as it stands (makeFilterCore
//          refuses texts with any fault, naming them all)
import {
  WEAPONS, VOICE_LANGS, EXACT_CLASS_NAMES, LANGUAGE, LINE_COLORS, ICON_SHAPE_NAMES, plainDecimal,
} from './vocabulary.js';
import {
  THEMES, CATS, COLOR_PARTS, defaultColors, mergeColors, colorEdits, hexOf, rgb, themeFaults,
} from './themes.js';
import {
  knownNames, watchList, suggestNames, editDistance, plainName, baseNameFault, isKnownBase, isRetiredBase,
} from './names.js';
import { splitHeader } from './header.js';
import { generate, block, nameList } from './generator.js';
import { makeTextChecker } from './check-text.js';
import { softenSounds, voiceNameFault } from './sounds.js';
import { firstMatch } from './evaluator.js';
import { parseItemText, ITEM_TEXT_MAX } from './item-text.js';
import { blockParts, deadBlocks } from './dead-rules.js';

// Every message the checker writes, by key: a page's table holds these and
// no other. {n} is a line number, {range} a range of values such as 0-255
// (made from the command table), {name} a base name.
const MESSAGE_KEYS = [
  'line', 'showParams', 'outside', 'unknownCommand', 'unknownClass', 'unknownRarity', 'badNumber', 'colorCount',
  'colorRange', 'fontRange', 'tooMany', 'soundRange', 'volumeRange', 'unknownBeam', 'iconSize', 'unknownIconColor',
  'unknownShape', 'badParam', 'noValue', 'hashInQuotes', 'openQuote', 'wholeQuote', 'control', 'oddSpace',
  'importFirst', 'unknownMod', 'retired', 'nowCalled', 'unknownBase', 'noBaseContains', 'fileEmpty', 'fileLong',
  'fileSeparator', 'fileDots', 'fileChars', 'fileDot',
];

// The header's texts: one line part each ({n} a number of the options) ...
const HEADER_KEYS = [
  'title', 'titleOffline', 'strictness', 'strictnessEnd', 'on', 'off', 'none', 'sep', 'listSep', 'weapons',
  'currency', 'midCurrency', 'lowCurrency', 'socketables', 'gems', 'gemLevel', 'waystoneTier', 'quality', 'unidTier',
  'gold', 'qualityOff', 'unidTierOff', 'goldOff', 'colors', 'colorEdits', 'colorNoEdits', 'sound', 'volume', 'beam',
  'icon', 'voice', 'voiceBuiltIn', 'voiceOff', 'voiceCustom', 'voiceFiles', 'voiceNoFiles', 'tiers', 'tiersOff',
  'tiersOnGenerated', 'overrides', 'overrideCount', 'rules',
];

// ... and its name tables, each naming every code of a list of the core's.
// weaponNames may also be empty: the header then shows the game's own class
// names (the English page lists them under their own names instead, so every
// page's table has the same keys).
function headerNameLists() {
  return {
    strictnessNames: ['loose', 'semi', 'strict', 'very'],
    themeNames: Object.keys(THEMES),
    catNames: CATS,
    partNames: COLOR_PARTS,
    packNames: VOICE_LANGS,
    weaponNames: WEAPONS,
  };
}

function isText(v) {
  return typeof v === 'string';
}

function isTable(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

// Keys of table the list lacks or that hold no text, and keys it holds that
// no list names; each fault as one text.
function tableFaults(where, table, keys, optionalWhole) {
  if (!isTable(table)) return [where + ': no table'];
  if (optionalWhole && Object.keys(table).length === 0) return [];
  var lacking = keys.filter(function (k) { return !isText(table[k]); });
  var extra = Object.keys(table).filter(function (k) { return keys.indexOf(k) < 0; });
  var faults = [];
  if (lacking.length) faults.push(where + ': no text for ' + lacking.join(', '));
  if (extra.length) faults.push(where + ': texts for ' + extra.join(', ') + ', which the core does not write');
  return faults;
}

export function coreTextFaults(texts) {
  if (!isTable(texts)) return ['no core texts'];
  var page = isText(texts.page) ? texts.page : '?';
  var faults = tableFaults(page + ' messages', texts.messages, MESSAGE_KEYS, false);
  var header = texts.header;
  if (!isTable(header)) return faults.concat([page + ' header: no table']);
  var lists = headerNameLists();
  var plainKeys = Object.keys(header).filter(function (k) { return !Object.prototype.hasOwnProperty.call(lists, k); });
  var plain = {};
  plainKeys.forEach(function (k) { plain[k] = header[k]; });
  faults = faults.concat(tableFaults(page + ' header', plain, HEADER_KEYS, false));
  Object.keys(lists).forEach(function (name) {
    faults = faults.concat(tableFaults(page + ' header.' + name, header[name], lists[name], name === 'weaponNames'));
  });
  return faults.concat(themeFaults(THEMES));
}

export function makeFilterCore(texts) {
  var faults = coreTextFaults(texts);
  if (faults.length) throw new Error('the filter rule core cannot be made: ' + faults.join('; '));
  var messages = texts.messages;
  var header = texts.header;
  var checker = makeTextChecker(messages);
  var headerTexts = {};
  headerTexts[texts.page] = header;
  return {
    generate: function (options) { return generate(options, header); },
    validate: checker.validate,
    validateLineByLine: checker.validateLineByLine,
    // Why a voice file name may not stand in a filter, in the page's words, or null.
    safeVoiceName: function (fileName) {
      var fault = voiceNameFault(fileName);
      return fault === null ? null : messages[fault];
    },
    firstMatch: firstMatch,
    deadBlocks: deadBlocks,
    block: block,
    blockParts: blockParts,
    parseItemText: parseItemText,
    EXACT_CLASS_NAMES: EXACT_CLASS_NAMES,
    WEAPONS: WEAPONS,
    THEMES: THEMES,
    CATS: CATS,
    COLOR_PARTS: COLOR_PARTS,
    defaultColors: defaultColors,
    mergeColors: mergeColors,
    rgb: rgb,
    plainDecimal: plainDecimal,
    // The names record, read the first time it is asked for.
    get KNOWN_NAMES() { return knownNames(); },
    // The header table this core writes, under its page's id.
    HEADER_TEXTS: headerTexts,
    colorEdits: colorEdits,
    hexOf: hexOf,
    splitHeader: splitHeader,
    LANGUAGE: LANGUAGE,
    LINE_COLORS: LINE_COLORS,
    ICON_SHAPE_NAMES: ICON_SHAPE_NAMES,
    watchList: watchList,
    suggestNames: suggestNames,
    editDistance: editDistance,
    plainName: plainName,
    nameList: nameList,
    baseNameFault: baseNameFault,
    isKnownBase: isKnownBase,
    isRetiredBase: isRetiredBase,
    softenSounds: softenSounds,
    ITEM_TEXT_MAX: ITEM_TEXT_MAX,
  };
}
