// The block evaluator: which block of a filter decides an item's look, by
// the game's rules, and the look it gets.
//   takes: the filter text and an item record (see below); the command
//          table and the line readers (vocabulary.js)
//   gives: firstMatch
import {
  MOD_COUNT_RE, GLUED_OP_RE, RARITY_RANK, commandOf, digitsValue, compareBy, isBlank, isBlockHead,
  lineWords, readCondition, keptReadings,
} from './vocabulary.js';
import { ITEM_MODS_MAX } from './item-text.js';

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

// Whether any value relates to the item's value as op says; "!=" holds when
// none is equal.
function evalAny(have, op, values, read) {
  var neg = op === '!=';
  for (var i = 0; i < values.length; i++) {
    var v = read(values[i]);
    if (v === undefined || v !== v) continue;
    if (neg ? have === v : compareBy(have, op, v)) return !neg;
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
function evalMods(condition, item) {
  if (condition.op !== '') return false;
  var values = condition.values;
  var op = '>=';
  var want = 1;
  var from = 0;
  var count = values.length ? MOD_COUNT_RE.exec(values[0]) && GLUED_OP_RE.exec(values[0]) : null;
  if (count) {
    op = count[1];
    want = digitsValue(count[2]);
    from = 1;
  } else if (values[0] === 'True') {
    from = 1;
  } else if (values[0] === 'False') {
    return false;
  }
  var range = evalModCount(item, values.slice(from));
  var some = false;
  var every = true;
  for (var k = range[0]; k <= range[1]; k++) {
    if (compareBy(k, op, want)) some = true;
    else every = false;
  }
  return every ? true : some ? null : false;
}

// Whether a condition holds for the item: true, false, or null when it
// depends on what the item does not show (its mods).
function evalHolds(condition, item) {
  var rule = condition.rule;
  if (rule && rule.shape === 'mods') return evalMods(condition, item);
  // A condition on something the evaluator does not model (explicit mods
  // and the like), or not of the language: the sample item has none of it.
  if (!rule || !rule.item) return false;
  var have = item[rule.item];
  if (rule.shape === 'names') {
    if (typeof have !== 'string') return false;
    // "!=" holds for a name that holds none of the parts.
    var exact = condition.op === '==';
    var hit = false;
    for (var i = 0; i < condition.values.length && !hit; i++) {
      hit = exact ? have === condition.values[i] : have.indexOf(condition.values[i]) >= 0;
    }
    return condition.op === '!=' ? !hit : hit;
  }
  if (rule.shape === 'rarity') {
    var rank = RARITY_RANK[have];
    if (rank === undefined) return false;
    return evalAny(rank, condition.op, condition.values, function (w) { return RARITY_RANK[w]; });
  }
  if (rule.shape === 'number') {
    if (typeof have !== 'number') return false;
    return evalAny(have, condition.op, condition.values, digitsValue);
  }
  if (rule.shape === 'flag') {
    var want = condition.values[0];
    if (want !== 'True' && want !== 'False') return false;
    return ((have === true) === (want === 'True')) !== (condition.op === '!=');
  }
  return false;
}

function evalColor(words) {
  var color = [];
  for (var i = 1; i < words.length && i <= 4; i++) color.push(Number(words[i]));
  if (color.length === 3) color.push(255);
  return color.length === 4 && color.every(function (x) { return x >= 0 && x <= 255; }) ? color : null;
}

// The actions of one block as a partial style; null members are written
// only by a switch-off ("PlayEffect None", "MinimapIcon -1"). A block may
// carry two sounds: sound, the built-in one (PlayAlertSound), and soundFile,
// a file (CustomAlertSound, or the optional form that leaves the built-in
// one to sound where the file is missing), each its line as written.
function evalActions(actions) {
  var style = {};
  for (var i = 0; i < actions.length; i++) {
    var words = actions[i];
    var shape = commandOf(words[0]).shape;
    var args = words.slice(1).join(' ');
    if (shape === 'color') style[commandOf(words[0]).style] = evalColor(words);
    else if (shape === 'font') style.font = Number(words[1]);
    else if (shape === 'sound') style.sound = words.line;
    else if (shape === 'file') style.soundFile = words.line;
    else if (shape === 'effect') style.effect = words[1] === 'None' ? null : args;
    else if (shape === 'icon') style.icon = Number(words[1]) < 0 ? null : args;
  }
  return style;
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
    while (i < end && isBlank(text.charCodeAt(i))) i++;
    if (isBlockHead(text, i, end)) {
      if (cur) cur.to = pos;
      cur = { line: lineNo, show: text.charCodeAt(i) === 83, at: end + 1, to: text.length,
        conds: [], acts: [], done: false, cont: false, style: null };
      blocks.push(cur);
    }
    pos = end + 1;
  }
  evalParsed = { text: text, blocks: blocks };
  evalLines.next();
  return blocks;
}

// What one line of a block holds, read once per distinct line and kept from
// the text before (keptReadings).
var EVAL_EMPTY = { kind: 'empty' };
var EVAL_CONTINUE = { kind: 'continue' };

function evalReadLine(line) {
  var words = lineWords(line);
  if (!words.length) return EVAL_EMPTY;
  if (words[0] === 'Continue') return EVAL_CONTINUE;
  // Lines that act rather than test, by the command table; every other line
  // of a block is a condition (AlwaysShow too: it holds only for items the
  // game marks so).
  var rule = commandOf(words[0]);
  if (rule && rule.kind === 'action') {
    // A sound keeps its line as written: the quotes around a file name.
    words.line = line.split('#')[0].trim();
    return { kind: 'action', words: words };
  }
  return { kind: 'condition', cond: readCondition(words) };
}

var evalLines = keptReadings(evalReadLine);

function evalLine(line) {
  return evalLines.of(line);
}

// The next condition of a block, reading its lines as far as that; null
// once the block has no more.
function evalNextCondition(text, block) {
  while (block.at < block.to) {
    var end = text.indexOf('\n', block.at);
    if (end < 0 || end > block.to) end = block.to;
    var read = evalLine(text.slice(block.at, end));
    block.at = end + 1;
    if (read.kind === 'continue') block.cont = true;
    else if (read.kind === 'action') block.acts.push(read.words);
    else if (read.kind === 'condition') {
      block.conds.push(read.cond);
      return read.cond;
    }
  }
  block.done = true;
  return null;
}

// Whether a block takes the item: true, false, or null when only
// conditions on what the item does not show stand in the way.
function evalMatches(text, block, item) {
  var open = false;
  for (var j = 0; ; j++) {
    var condition = j < block.conds.length ? block.conds[j] : block.done ? null : evalNextCondition(text, block);
    if (!condition) return open ? null : true;
    var holds = evalHolds(condition, item);
    if (holds === false) return false;
    if (holds === null) open = true;
  }
}

export function firstMatch(text, item, depends) {
  var src = typeof text === 'string' ? text : '';
  var blocks = evalBlocks(src);
  var shown = item && typeof item === 'object' ? item : {};
  var style = { text: null, border: null, bg: null, font: null, sound: null, soundFile: null, effect: null, icon: null };
  var continued = [];
  var last = null;
  for (var i = 0; i < blocks.length; i++) {
    var block = blocks[i];
    var takes = evalMatches(src, block, shown);
    if (takes === null && depends) depends.push(block.line);
    if (!takes) continue;
    if (!block.style) block.style = evalActions(block.acts);
    for (var k in block.style) style[k] = block.style[k];
    if (last) continued.push(last.line);
    last = block;
    if (!block.cont) break;
  }
  return last ? { line: last.line, show: last.show, style: style, continued: continued } : null;
}
