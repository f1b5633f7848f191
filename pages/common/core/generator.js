// The filter text generator: the options the form collects, written as
// the game's filter blocks under the header.
//   takes: the options record (FilterOptions) and the page's header table;
//          the vocabulary, the themes, the header and the voice-name check
//   gives: generate, block (one block as text; the tier rules write theirs
//          with it), nameList (a condition line naming classes or bases)
import {
  WEAPONS_BY_PART, TOP_CURRENCY, MID_CURRENCY, LOW_CURRENCY, plainDecimal,
} from './vocabulary.js';
import { mergeColors, rgb, themeOf } from './themes.js';
import { headerLines, soundFilesOf } from './header.js';
import { watchList } from './names.js';
import { voiceNameFault } from './sounds.js';

// The game's filter syntax has no escape for a quote inside a quoted name.
var QUOTE_RE = /"/g;

function quoted(name) {
  var text = String(name);
  return '"' + (text.indexOf('"') < 0 ? text : text.replace(QUOTE_RE, '')) + '"';
}

// One block as text; the tier rules write their blocks with it.
export function block(show, conds, acts) {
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

// Without "==" the game matches each name as a part of the item's name.
export function nameList(keyword, names, byParts) {
  var s = byParts ? keyword : keyword + ' ==';
  for (var i = 0; i < names.length; i++) s += ' ' + quoted(names[i]);
  return s;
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

// The filter text for the options, its header in the page's words
// (headerWords: the page's header table).
export function generate(options, headerWords) {
  if (!options || typeof options !== 'object') options = {};
  var colors = mergeColors(options.theme, options.colors);
  var volume = plainDecimal(wholeOr(options.volume, 300));
  var voices = options.customVoice && typeof options.customVoice === 'object' ? options.customVoice : {};
  var weapons = Array.isArray(options.weapons) ? options.weapons : [];
  // Names that would make a line the game refuses, or that the game may not
  // know and the player did not keep, are never written.
  var custom = watchList(options.custom, options.keep).filter(function (w) { return w.fault === null; })
    .map(function (w) { return w.name; });
  var gemLevel = wholeOr(options.gemLevel, 18);
  var waystoneTier = wholeOr(options.waystoneTier, 11);
  var quality = wholeOr(options.quality, 0);
  var unidTier = wholeOr(options.unidTier, 0);
  var gold = wholeOr(options.gold, 0);
  var strictness = options.strictness;
  // The text as lines; an empty line stands before every block.
  // The header comes last, once the lines it speaks of are written.
  var lines = [];

  // Most categories color several blocks: their lines are made once a call.
  var colorLines = {};
  function colorLinesOf(cat) {
    var look = colors[cat];
    return ['SetTextColor ' + rgb(look.text), 'SetBorderColor ' + rgb(look.border), 'SetBackgroundColor ' + rgb(look.bg)];
  }
  // The sound lines of a block: none, the built-in sound, or the built-in
  // sound followed by a named file in the optional form. The page cannot know
  // whether the player unzipped the files: the game refuses a filter whose
  // CustomAlertSound file is missing, while CustomAlertSoundOptional plays
  // the file when it is there and leaves the built-in sound otherwise.
  // Beam and icon give '' where the block gets no such line.
  function sounds(id, voiceName) {
    if (!options.sound) return [];
    var builtIn = 'PlayAlertSound ' + id + ' ' + volume;
    var file = '';
    if (options.voice === 'custom') {
      if (voices[voiceName] && voiceNameFault(voices[voiceName]) === null) file = voices[voiceName];
    } else if (options.voice) {
      file = 'quorbel-' + voiceName + '-' + options.voice + '.mp3';
    }
    return file ? [builtIn, 'CustomAlertSoundOptional "' + file + '" ' + volume] : [builtIn];
  }
  function beam(color) {
    return options.beam ? 'PlayEffect ' + color : '';
  }
  function icon(size, color, shape) {
    return options.icon ? 'MinimapIcon ' + size + ' ' + color + ' ' + shape : '';
  }
  function emit(isShow, conds, acts) {
    lines.push('');
    pushBlockLines(lines, isShow, conds, acts);
  }
  function show(conds, font, cat, sound, effect, minimap) {
    var acts = ['SetFontSize ' + font];
    if (cat) {
      var look = colorLines[cat] || (colorLines[cat] = colorLinesOf(cat));
      acts.push(look[0], look[1], look[2]);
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

  show([FIXED_LINES.mirror], 45, 'divine', sounds(6, 'mirror'), beam('Red'), icon(0, 'Red', 'Star'));
  show([FIXED_LINES.divine], 45, 'divine', sounds(6, 'divine'), beam('Red'), icon(0, 'Red', 'Star'));
  show([FIXED_LINES.top], 45, 'top', sounds(6, 'top-currency'), beam('Purple'), icon(0, 'Purple', 'Star'));
  if (options.midCurrency) {
    show([FIXED_LINES.exalted], 42, 'mid', sounds(1, 'exalted'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
    show([FIXED_LINES.chaos], 42, 'mid', sounds(1, 'chaos'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
    show([FIXED_LINES.mid], 42, 'mid', sounds(1, 'mid-currency'), beam('Yellow'), icon(1, 'Yellow', 'Diamond'));
  }
  if (options.lowCurrency && strictness !== 'very') show([FIXED_LINES.low], 36, 'low');
  show([FIXED_LINES.catchAll], 38, 'mid', sounds(2, 'mid-currency'));
  show(['Rarity Unique'], 45, 'unique', sounds(3, 'unique'), beam('Brown'), icon(0, 'Brown', 'Star'));
  if (options.socketables) show([FIXED_LINES.socketables], 40, 'socket', sounds(4, 'socketable'), '', icon(1, 'Green', 'Diamond'));
  if (options.gems) show([FIXED_LINES.gems, 'GemLevel >= ' + plainDecimal(gemLevel)], 40, 'gem', sounds(4, 'gem'), '', icon(2, 'Cyan', 'Circle'));
  show([FIXED_LINES.waystones, 'WaystoneTier >= ' + plainDecimal(waystoneTier)], 42, 'way', sounds(5, 'waystone'), beam('Blue'), icon(1, 'Blue', 'Square'));
  if (strictness === 'strict' || strictness === 'very') hide([FIXED_LINES.waystones, 'WaystoneTier < ' + plainDecimal(waystoneTier)]);
  if (quality > 0) show(['Rarity Normal Magic Rare', 'Quality >= ' + plainDecimal(quality)], 40, 'socket');
  if (unidTier > 0) {
    show(['Rarity Magic Rare', 'UnidentifiedItemTier >= ' + plainDecimal(unidTier)], 42, 'rare', [], '', icon(1, 'Pink', 'Diamond'));
  }
  if (custom.length) show([nameList('BaseType', custom)], 45, 'custom', sounds(6, 'custom'), beam('Pink'), icon(0, 'Pink', 'Star'));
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
  if (gold > 0) hide([FIXED_LINES.gold, 'StackSize < ' + plainDecimal(gold)]);
  strictnessTail(strictness, themeOf(options.theme), show, hide, emit);

  var used = { volume: volume, gemLevel: gemLevel, waystoneTier: waystoneTier, quality: quality, unidTier: unidTier, gold: gold };
  // The header, an empty line, then the blocks under a comment of their own,
  // which still names them where other blocks come between (the player's
  // rules, the tier rules).
  lines[0] = headerWords.rules;
  return headerLines(options, used, soundFilesOf(lines), headerWords).concat([''], lines).join('\n') + '\n';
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
