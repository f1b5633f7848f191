// A filter's blocks seen whole: the lines of one block by kind, and the
// blocks that can never apply (an earlier block always takes their items
// first, or they copy an earlier block).
//   takes: the filter text; the command table and the line readers
//          (vocabulary.js)
//   gives: blockParts, deadBlocks
//
//   blockParts(text, line) -> [{ line, text, kind }] the block whose Show or
//     Hide stands on line; kind 'head', 'condition', 'action', 'continue' or
//     'other' (comments, empty lines)
//   deadBlocks(text) -> [{ line, by, duplicate }] every Show or Hide block
//     that an earlier block without Continue always takes first (by: that
//     block's first line), and every exact copy of an earlier block (by: the
//     copy's line, duplicate true)
import {
  LANGUAGE, RARITY_RANK, compareBy, isBlank, isBlockHead, lineWords, readCondition, lineKind, keptReadings,
} from './vocabulary.js';

// Which line of a text starts where: found once per text.
var blockLineStarts = { text: null, starts: null };

function lineStartsOf(text) {
  if (blockLineStarts.text === text) return blockLineStarts.starts;
  var starts = [0];
  for (var nl = text.indexOf('\n'); nl >= 0; nl = text.indexOf('\n', nl + 1)) starts.push(nl + 1);
  blockLineStarts = { text: text, starts: starts };
  return starts;
}



export function blockParts(text, line) {
  var src = typeof text === 'string' ? text : '';
  var starts = lineStartsOf(src);
  var out = [];
  for (var n = line; n >= 1 && n <= starts.length; n++) {
    var from = starts[n - 1];
    var to = n < starts.length ? starts[n] - 1 : src.length;
    var s = src.slice(from, to).replace(/\r$/, '');
    var i = 0;
    while (i < s.length && isBlank(s.charCodeAt(i))) i++;
    var head = isBlockHead(s, i, s.length);
    if (n === line ? !head : head) break;
    out.push({ line: n, text: s, kind: n === line ? 'head' : lineKind(lineWords(s)) });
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
function deadCondition(model, condition) {
  var key = condition.key;
  var bit = DEAD_DIMS[key];
  if (bit === undefined || !condition.values.length) return false;
  var i;
  var shape = condition.rule.shape;
  if (shape === 'names') {
    if (condition.op === '!=') return false;
    var names = model.names[key] || (model.names[key] = { exact: null, parts: [] });
    if (condition.op === '==') {
      names.exact = names.exact === null ? condition.values.slice()
        : names.exact.filter(function (n) { return condition.values.indexOf(n) >= 0; });
    } else {
      names.parts.push(condition.values);
    }
  } else if (shape === 'rarity') {
    var ranks = 0;
    for (i = 0; i < condition.values.length; i++) {
      var r = RARITY_RANK[condition.values[i]];
      if (r === undefined) return false;
      for (var k = 0; k < 4; k++) if (condition.op === '!=' ? k === r : compareBy(k, condition.op || '==', r)) ranks |= 1 << k;
    }
    if (condition.op === '!=') ranks = 15 & ~ranks;
    model.rarity = (model.mask & bit ? model.rarity : 15) & ranks;
  } else if (shape === 'number') {
    var runs = [];
    for (i = 0; i < condition.values.length; i++) {
      if (!DEAD_INTEGER_RE.test(condition.values[i])) return false;
      var v = Number(condition.values[i]);
      if (condition.op === '!=') runs.push([v, v]);
      else runs = runs.concat(runsOf(condition.op, v));
    }
    runs = runsUnion(runs);
    if (condition.op === '!=') {
      var rest = [];
      var from = 0;
      for (i = 0; i < runs.length; i++) {
        if (runs[i][0] > from) rest.push([from, runs[i][0] - 1]);
        from = runs[i][1] + 1;
      }
      rest.push([from, Infinity]);
      runs = rest;
    }
    model.nums[key] = model.nums[key] ? runsIntersect(model.nums[key], runs) : runs;
  } else {
    var want = condition.values[0];
    if (condition.values.length !== 1 || (want !== 'True' && want !== 'False')) return false;
    // Bit 1 lets True through, bit 2 False; "!=" turns them round.
    var lets = (want === 'True') !== (condition.op === '!=') ? 1 : 2;
    model.flags[key] = (model.mask & bit ? model.flags[key] : 3) & lets;
  }
  model.mask |= bit;
  return true;
}

function namesHaveAPart(name, parts) {
  for (var i = 0; i < parts.length; i++) if (name.indexOf(parts[i]) >= 0) return true;
  return false;
}

// After all of a block's conditions: the finite name lists cut to the names
// its part conditions let through, and whether it lets any item through.
function deadSettle(model) {
  model.empty = (model.mask & DEAD_DIMS.Rarity) !== 0 && model.rarity === 0;
  Object.keys(model.flags).forEach(function (k) { if (model.flags[k] === 0) model.empty = true; });
  Object.keys(model.nums).forEach(function (k) { if (!model.nums[k].length) model.empty = true; });
  ['Class', 'BaseType'].forEach(function (k) {
    var names = model.names[k];
    if (!names || names.exact === null) return;
    names.exact = names.exact.filter(function (n) {
      return names.parts.every(function (p) { return namesHaveAPart(n, p); });
    });
    if (!names.exact.length) model.empty = true;
  });
}

// Whether every name the later block (b) lets through, the earlier (a) does too.
function namesWithin(later, earlier) {
  if (later.exact !== null) {
    return later.exact.every(function (n) {
      return (earlier.exact === null || earlier.exact.indexOf(n) >= 0) &&
        earlier.parts.every(function (p) { return namesHaveAPart(n, p); });
    });
  }
  if (earlier.exact !== null) return false;
  // Every name holding one of a later part holds an earlier part as well.
  return earlier.parts.every(function (pa) {
    return later.parts.some(function (pb) {
      return pb.every(function (part) { return namesHaveAPart(part, pa); });
    });
  });
}

function modelWithin(later, earlier) {
  if ((earlier.mask & ~later.mask) !== 0) return false;
  var k;
  for (k in earlier.names) if (!namesWithin(later.names[k], earlier.names[k])) return false;
  if ((earlier.mask & DEAD_DIMS.Rarity) && (later.rarity & ~earlier.rarity) !== 0) return false;
  for (k in earlier.nums) if (!runsWithin(later.nums[k], earlier.nums[k])) return false;
  for (k in earlier.flags) if ((later.flags[k] & ~earlier.flags[k]) !== 0) return false;
  return true;
}

// Between the words of a line in a block's key: a character no filter line
// holds. Made at run time, so that the page carries no control character.
var WORD_SEPARATOR = String.fromCharCode(1);

// What deadBlocks needs of one block, read from its text (its Show or Hide
// line and the lines up to the next): the key its exact copies share, its
// Continue, and its model (null: undecided; widened: lines were set aside).
function deadReadBlock(blockText) {
  var read = { cont: false, key: '', model: { mask: 0, names: {}, rarity: 15, nums: {}, flags: {}, widened: false } };
  var first = true;
  for (var pos = 0; pos < blockText.length;) {
    var end = blockText.indexOf('\n', pos);
    if (end < 0) end = blockText.length;
    var i = pos;
    while (i < end && isBlank(blockText.charCodeAt(i))) i++;
    if (first) {
      read.key = blockText.charAt(i);
      first = false;
    } else if (i < end && blockText.charCodeAt(i) !== 35) {
      var words = lineWords(blockText.slice(i, end));
      var kind = lineKind(words);
      if (kind !== 'other') {
        read.key += '\n' + words.join(WORD_SEPARATOR);
        if (kind === 'continue') read.cont = true;
        else if (kind === 'condition' && read.model) {
          if (DEAD_SET_ASIDE.has(words[0])) read.model.widened = true;
          else if (!deadCondition(read.model, readCondition(words))) read.model = null;
        }
      }
    }
    pos = end + 1;
  }
  if (read.model) deadSettle(read.model);
  return read;
}

// Blocks read before, by their text, kept from the text before (keptReadings).
var deadRead = keptReadings(deadReadBlock);

// The blocks of a text with what deadBlocks needs of each.
function deadScan(src) {
  deadRead.next();
  var blocks = [];
  var from = -1;
  var fromLine = 0;
  var lineNo = 0;
  function close(to) {
    if (from < 0) return;
    var read = deadRead.of(src.slice(from, to));
    blocks.push({ line: fromLine, cont: read.cont, key: read.key, model: read.model });
  }
  for (var pos = 0; pos <= src.length;) {
    var end = src.indexOf('\n', pos);
    if (end < 0) end = src.length;
    lineNo++;
    var i = pos;
    while (i < end && isBlank(src.charCodeAt(i))) i++;
    if (isBlockHead(src, i, end)) {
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
function deadFirstOn(list, blocks, model, before) {
  if (!list) return -1;
  for (var i = 0; i < list.length && list[i] < before; i++) {
    if (modelWithin(model, blocks[list[i]].model)) return list[i];
  }
  return -1;
}

export function deadBlocks(text) {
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
    var block = blocks[n];
    var model = block.model;
    var by = -1;
    var duplicate = false;
    var copy = copies.get(block.key);
    if (model && !model.empty) {
      var base = model.names.BaseType && model.names.BaseType.exact;
      var cls = model.names.Class && model.names.Class.exact;
      var before = copy === undefined ? n : copy + 1;
      var hits = [
        base ? deadFirstOn(byBase.get(base[0]), blocks, model, before) : -1,
        cls ? deadFirstOn(byClass.get(cls[0]), blocks, model, before) : -1,
        deadFirstOn(loose, blocks, model, before),
      ].filter(function (x) { return x >= 0; });
      if (hits.length) by = Math.min.apply(null, hits);
    }
    if (by < 0 && copy !== undefined) {
      by = copy;
      duplicate = true;
    } else if (by >= 0 && by === copy) {
      duplicate = true;
    }
    if (by >= 0) out.push({ line: block.line, by: blocks[by].line, duplicate: duplicate });
    if (copy === undefined) copies.set(block.key, n);
    if (!model || model.empty || model.widened || block.cont || by >= 0) continue;
    var bases = model.names.BaseType && model.names.BaseType.exact;
    var classes = model.names.Class && model.names.Class.exact;
    if (bases) bases.forEach(function (name) { deadAdd(byBase, name, n); });
    else if (classes) classes.forEach(function (name) { deadAdd(byClass, name, n); });
    else loose.push(n);
  }
  return out;
}
