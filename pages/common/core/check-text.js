// The filter checker over a whole text: the fast path for the lines the
// generator writes, then the line rules for every other line, and the line
// numbers for the messages.
//   takes: the page's message table (handed to makeTextChecker); the line
//          rules (checker.js), the command table, the voice-name check
//   gives: makeTextChecker(messages) -> { validate, validateLineByLine }
import {
  OPERATORS, NAME_OPS, RARITIES, LINE_COLORS, ICON_SHAPE_NAMES, EXACT_CLASS_NAMES, CLASS_PARTS, VOLUME_RANGE,
  LANGUAGE, commandsShaped, rangeText,
} from './vocabulary.js';
import { makeLineChecker, ODD_SPACE_CLASS } from './checker.js';
import { voiceNameFault } from './sounds.js';

// Fast acceptance. Inside a block, one sticky expression skips a whole run of
// lines that the rules above accept without a message, in the plain shape the
// generator writes them; every other line goes through lineFindings. It only
// ever accepts a subset of what lineFindings accepts: anything unusual
// (white space other than blanks and indenting or trailing tabs, leading
// zeros, quotes in odd places, HasExplicitMod, a file sound) takes the long
// way. It is built from the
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

function checkQuotedBases(list, exact, out, warn, checkBaseName) {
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
// do.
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

// validate(text): the messages of a text, in line order; the list's member warnings holds
// the warnings the same way. A byte order mark is read only as the text's
// first character. validateLineByLine gives the same, reading every line
// by the command table without the shortcut for the usual lines (slower;
// the tests hold the two together).
export function makeTextChecker(say) {
  var lineChecker = makeLineChecker(say);
  return {
    validate: function (text) { return checkText(text, true, lineChecker, say); },
    validateLineByLine: function (text) { return checkText(text, false, lineChecker, say); },
  };
}

function checkText(text, shortcut, lineChecker, say) {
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
      checkQuotedBases(bases[2], bases[1] === '==', found, noted, lineChecker.checkBaseName);
      next = PLAIN_BASE_LINE_RE.lastIndex;
    } else if (sound) {
      var fault = sound[2] === 'None' ? null : voiceNameFault(sound[2]);
      if (fault !== null) found.push(sound[1] + ' ' + say[fault]);
      next = PLAIN_SOUND_LINE_RE.lastIndex;
    } else {
      var end = src.indexOf('\n', pos);
      if (end < 0) end = src.length;
      if (lineChecker.lineFindings(src.slice(pos, end), inBlock, found, noted)) inBlock = true;
      next = end + 1;
    }
    if (found.length || noted.length) {
      for (var nl = src.indexOf('\n', countedPos); nl >= 0 && nl < pos; nl = src.indexOf('\n', countedPos)) {
        countedLine++;
        countedPos = nl + 1;
      }
      var prefix = say.line.replace('{n}', String(countedLine));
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
