// The filter checker's line rules: a line checker for the game's filter
// language as game-released filters write it, not a block parser. It knows
// every command of the language and checks the whole argument list of each
// one; a command it does not know is an error, as the game refuses the whole
// file for one. Besides its errors it gives warnings: lines the game may
// read, but whose names no game-released filter uses. Every message is made
// from the page's message table, by key; {range} in a text is the range of
// values, made from the command table, {name} a base name.
//   takes: the page's message table (pages/<lang>/message-text.js); the
//          command table, the known names and the voice-name check
//   gives: makeLineChecker(messages) -> { lineFindings, checkBaseName },
//          ODD_SPACE_CLASS (the characters no name may hold; the fast path
//          builds its patterns from it)
import {
  OPERATORS, NAME_OPS, FLAG_OPS, RARITIES, EFFECTS, SHAPES, EXACT_CLASSES, TOKEN_RE, MOD_COUNT_RE,
  GLUED_OP_RE, NON_BLANK_RE, VOLUME_RANGE, commandOf, isClassPart, digitsValue, inRange, rangeText,
} from './vocabulary.js';
import { knownList, isKnownBase, isRetiredBase, basePartKind, currentBaseName } from './names.js';
import { voiceNameFault } from './sounds.js';

// Mod names that game-released filters use, looked up as a set.
var KNOWN_MODS = new Set(knownList('hasExplicitMod'));

// White space the game does not read as a separator, and characters that
// show as nothing: a name or a word with one of them is not the one it looks
// like. The C1 controls (U+0085 among them) come first.
export const ODD_SPACE_CLASS = '\\u0080-\\u00a0\\u00ad\\u1680\\u180e\\u2000-\\u200f\\u2028-\\u202f\\u205f-\\u206f\\u3000\\ufeff';
var ODD_SPACE_RE = new RegExp('[' + ODD_SPACE_CLASS + ']');
var ODD_SPACE_OUTSIDE_QUOTES_RE = new RegExp('^(?:"[^"]*"|[^"' + ODD_SPACE_CLASS + '])*?[' + ODD_SPACE_CLASS + ']');

// Control characters in the code part of a line. A tab is white space there
// (game-released filters indent with tabs) but not inside quotes; a carriage
// return is white space only at the line end.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var LINE_CONTROL_RE = /[\u0000-\u0008\u000a-\u001f\u007f]/;
// A line without any of these has neither a control character, nor an odd
// space, nor a quote.
var CONTROL_OR_QUOTE_RE = new RegExp('["\\u0000-\\u0008\\u000a-\\u001f\\u007f' + ODD_SPACE_CLASS + ']');

function codePoint(c) {
  return 'U+' + ('000' + c.charCodeAt(0).toString(16).toUpperCase()).slice(-4);
}

// A message text with its {slot} filled; a replacer function, so that a "$"
// in the value stays as it is.
function filled(text, slot, value) {
  return text.replace('{' + slot + '}', function () { return value; });
}

function withRange(text, range) {
  return filled(text, 'range', rangeText(range));
}

// The line rules with their messages in the words of the table say
// (message key -> text).
export function makeLineChecker(say) {
  // Messages (without the line prefix) pushed on out, warnings on warn; t
  // is a line's tokens, t[0] its command.
  function tooMany(t, most, out) {
    if (t.length > most + 1) out.push(t[0] + say.tooMany);
  }

  function checkVolume(t, at, out) {
    if (t.length > at && !inRange(digitsValue(t[at]), VOLUME_RANGE)) out.push(withRange(say.volumeRange, VOLUME_RANGE));
  }

  function checkBaseName(name, exact, out, warn) {
    var kind = exact ? (isKnownBase(name) ? 'known' : isRetiredBase(name) ? 'retired' : 'unknown') : basePartKind(name);
    if (kind === 'known') return;
    if (kind === 'retired') {
      var now = currentBaseName(name);
      out.push(say.retired + name + (now ? filled(say.nowCalled, 'name', now) : ''));
    } else if (exact) {
      warn.push(say.unknownBase + name);
    } else {
      warn.push(say.noBaseContains + name);
    }
  }

  // A list of names after an optional operator, from t[from] on: class names
  // and base type names are checked, exactly with "==", as parts otherwise.
  function checkNames(t, from, out, warn) {
    var cmd = t[0];
    var i = from;
    var exact = false;
    if (i < t.length && OPERATORS.has(t[i])) {
      if (!NAME_OPS.has(t[i])) out.push(cmd + say.badParam + t[i]);
      exact = t[i] === '==';
      i++;
    }
    if (i >= t.length) out.push(cmd + say.noValue);
    for (; i < t.length; i++) {
      var v = t[i];
      // Quoted values are whole quoted strings here (see quoteFault).
      var name = v.charCodeAt(0) === 34 ? v.slice(1, -1) : v;
      if (OPERATORS.has(v) || !NON_BLANK_RE.test(name)) out.push(cmd + say.badParam + v);
      else if (cmd === 'BaseType') checkBaseName(name, exact, out, warn);
      else if (!(exact ? EXACT_CLASSES.has(name) : isClassPart(name))) out.push(say.unknownClass + name);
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
      out.push('HasExplicitMod' + say.badParam + 'False');
      i = 2;
    } else if (t.length > 1 && /^[!=<>]/.test(t[1])) {
      out.push('HasExplicitMod' + say.badParam + t[1]);
      // A count written apart from its operator is no mod name.
      i = t.length > 2 && digitsValue(t[2]) >= 0 ? 3 : 2;
    }
    if (i >= t.length) out.push('HasExplicitMod' + say.noValue);
    for (; i < t.length; i++) {
      var v = t[i];
      var name = v.charCodeAt(0) === 34 ? v.slice(1, -1) : v;
      if (OPERATORS.has(v) || !NON_BLANK_RE.test(name)) out.push('HasExplicitMod' + say.badParam + v);
      else if (!KNOWN_MODS.has(name)) warn.push(say.unknownMod + name);
    }
  }

  function checkRarity(t, out) {
    var i = t.length > 1 && OPERATORS.has(t[1]) ? 2 : 1;
    if (i >= t.length) out.push('Rarity' + say.noValue);
    for (; i < t.length; i++) {
      if (!RARITIES.has(t[i])) out.push(say.unknownRarity + t[i]);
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
    if (!inRange(digitsValue(value), rule.range)) out.push(cmd + say.badNumber);
    else tooMany(t, rest - 1, out);
  }

  // True or False; a condition's may follow "!=" or "!", an action's may be
  // left out.
  function checkFlag(t, rule, out) {
    var at = !rule.bare && t.length > 1 && FLAG_OPS.has(t[1]) ? 2 : 1;
    tooMany(t, at, out);
    if (t.length === at) {
      if (!rule.bare || at > 1) out.push(t[0] + say.noValue);
    } else if (t[at] !== 'True' && t[at] !== 'False') {
      out.push(t[0] + say.badParam + t[at]);
    }
  }

  // "None" switches a sound off; any other file must be a plain .mp3 name.
  function checkFileSound(t, out) {
    var file = t.length > 1 ? t[1] : '';
    if (file.charCodeAt(0) === 34) file = file.slice(1);
    if (file.charCodeAt(file.length - 1) === 34) file = file.slice(0, -1);
    tooMany(t, 2, out);
    var fault = file === 'None' ? null : voiceNameFault(file);
    if (fault !== null) out.push(t[0] + ' ' + say[fault]);
    checkVolume(t, 2, out);
  }

  function checkEffect(t, out) {
    if (t[1] === 'None') {
      tooMany(t, 1, out);
      return;
    }
    tooMany(t, 2, out);
    if (!EFFECTS.has(t[1])) out.push(say.unknownBeam + t[1]);
    if (t.length > 2 && t[2] !== 'Temp') out.push('PlayEffect' + say.badParam + t[2]);
  }

  // "-1" switches the icon off, alone or with a colour and a shape.
  function checkIcon(t, rule, out) {
    tooMany(t, 3, out);
    if (t[1] === '-1' && t.length === 2) return;
    if (t[1] !== '-1' && !inRange(digitsValue(t[1]), rule.range)) out.push(withRange(say.iconSize, rule.range));
    if (!EFFECTS.has(t[2])) out.push(say.unknownIconColor + t[2]);
    if (!SHAPES.has(t[3])) out.push(say.unknownShape + t[3]);
  }

  // Another filter from the same folder; "Optional" makes a missing one no error.
  function checkImport(t, out) {
    tooMany(t, 2, out);
    if (t.length < 2) out.push('Import' + say.noValue);
    else if (t[1].charCodeAt(0) !== 34 || !NON_BLANK_RE.test(t[1].slice(1, -1))) out.push('Import' + say.badParam + t[1]);
    if (t.length > 2 && t[2] !== 'Optional') out.push('Import' + say.badParam + t[2]);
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
      if (t.length < 4 || t.length > 5) out.push(cmd + say.colorCount);
      for (i = 1; i < t.length; i++) {
        if (!inRange(digitsValue(t[i]), rule.range)) out.push(withRange(say.colorRange, rule.range) + t[i]);
      }
    } else if (shape === 'font') {
      tooMany(t, 1, out);
      if (!inRange(digitsValue(t[1]), rule.range)) out.push(withRange(say.fontRange, rule.range));
    } else if (shape === 'sound') {
      tooMany(t, 2, out);
      if (!inRange(digitsValue(t[1]), rule.range)) out.push(withRange(say.soundRange, rule.range));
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
    if (quotes % 2) return cut ? say.hashInQuotes : say.openQuote;
    for (var j = 0; j < t.length; j++) {
      var v = t[j];
      if (v.indexOf('"') < 0) continue;
      if (v.charCodeAt(0) !== 34 || v.length < 2 || v.indexOf('"', 1) !== v.length - 1) return say.wholeQuote + v;
      if (v.indexOf('\t') >= 0) return say.control + 'U+0009';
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
    return c ? say.oddSpace + codePoint(c) : null;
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
      var fault = control ? say.control + codePoint(control[0]) : oddSpaceFault(code) || quoteFault(code, hash >= 0, t);
      if (fault) {
        out.push(fault);
        return opens;
      }
    }
    if (t === null) return false;
    var cmd = t[0];
    var rule = commandOf(cmd);
    if (opens) {
      if (t.length > 1) out.push(say.showParams);
    } else if (rule && rule.kind === 'outside') {
      // The game reads other filters only ahead of the first block.
      if (inBlock) out.push(say.importFirst);
      else checkImport(t, out);
    } else if (!inBlock) {
      out.push(say.outside + cmd);
    } else if (!rule) {
      out.push(say.unknownCommand + cmd);
    } else {
      checkCommand(t, rule, out, warn);
    }
    return opens;
  }

  return { lineFindings: lineFindings, checkBaseName: checkBaseName };
}
