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

// Mod names that game-released filters use, looked up as a set made at the
// first look-up.
var knownMods = null;

function isKnownMod(name) {
  if (!knownMods) knownMods = new Set(knownList('hasExplicitMod'));
  return knownMods.has(name);
}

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
  // Messages (without the line prefix) pushed on out, warnings on warn;
  // tokens are a line's words as the game splits them, tokens[0] its command.
  function tooMany(tokens, most, out) {
    if (tokens.length > most + 1) out.push(tokens[0] + say.tooMany);
  }

  function checkVolume(tokens, at, out) {
    if (tokens.length > at && !inRange(digitsValue(tokens[at]), VOLUME_RANGE)) out.push(withRange(say.volumeRange, VOLUME_RANGE));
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
  function checkNames(tokens, from, out, warn) {
    var cmd = tokens[0];
    var i = from;
    var exact = false;
    if (i < tokens.length && OPERATORS.has(tokens[i])) {
      if (!NAME_OPS.has(tokens[i])) out.push(cmd + say.badParam + tokens[i]);
      exact = tokens[i] === '==';
      i++;
    }
    if (i >= tokens.length) out.push(cmd + say.noValue);
    for (; i < tokens.length; i++) {
      var v = tokens[i];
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
  function checkMods(tokens, out, warn) {
    var i = 1;
    if (tokens.length > 1 && MOD_COUNT_RE.test(tokens[1])) i = 2;
    else if (tokens.length > 1 && tokens[1] === 'False') {
      // "True" may stand for a count, "False" may not.
      out.push('HasExplicitMod' + say.badParam + 'False');
      i = 2;
    } else if (tokens.length > 1 && /^[!=<>]/.test(tokens[1])) {
      out.push('HasExplicitMod' + say.badParam + tokens[1]);
      // A count written apart from its operator is no mod name.
      i = tokens.length > 2 && digitsValue(tokens[2]) >= 0 ? 3 : 2;
    }
    if (i >= tokens.length) out.push('HasExplicitMod' + say.noValue);
    for (; i < tokens.length; i++) {
      var v = tokens[i];
      var name = v.charCodeAt(0) === 34 ? v.slice(1, -1) : v;
      if (OPERATORS.has(v) || !NON_BLANK_RE.test(name)) out.push('HasExplicitMod' + say.badParam + v);
      else if (!isKnownMod(name)) warn.push(say.unknownMod + name);
    }
  }

  function checkRarity(tokens, out) {
    var i = tokens.length > 1 && OPERATORS.has(tokens[1]) ? 2 : 1;
    if (i >= tokens.length) out.push('Rarity' + say.noValue);
    for (; i < tokens.length; i++) {
      if (!RARITIES.has(tokens[i])) out.push(say.unknownRarity + tokens[i]);
    }
  }

  // An operator (alone or glued to the number), then exactly one whole number.
  function checkNumber(tokens, rule, out) {
    var cmd = tokens[0];
    var value = tokens.length > 1 ? tokens[1] : '';
    var rest = 2;
    if (OPERATORS.has(value)) {
      value = tokens.length > 2 ? tokens[2] : '';
      rest = 3;
    } else {
      var glued = GLUED_OP_RE.exec(value);
      if (glued) value = glued[2];
    }
    if (!inRange(digitsValue(value), rule.range)) out.push(cmd + say.badNumber);
    else tooMany(tokens, rest - 1, out);
  }

  // True or False; a condition's may follow "!=" or "!", an action's may be
  // left out.
  function checkFlag(tokens, rule, out) {
    var at = !rule.bare && tokens.length > 1 && FLAG_OPS.has(tokens[1]) ? 2 : 1;
    tooMany(tokens, at, out);
    if (tokens.length === at) {
      if (!rule.bare || at > 1) out.push(tokens[0] + say.noValue);
    } else if (tokens[at] !== 'True' && tokens[at] !== 'False') {
      out.push(tokens[0] + say.badParam + tokens[at]);
    }
  }

  // "None" switches a sound off; any other file must be a plain .mp3 name.
  function checkFileSound(tokens, out) {
    var file = tokens.length > 1 ? tokens[1] : '';
    if (file.charCodeAt(0) === 34) file = file.slice(1);
    if (file.charCodeAt(file.length - 1) === 34) file = file.slice(0, -1);
    tooMany(tokens, 2, out);
    var fault = file === 'None' ? null : voiceNameFault(file);
    if (fault !== null) out.push(tokens[0] + ' ' + say[fault]);
    checkVolume(tokens, 2, out);
  }

  function checkEffect(tokens, out) {
    if (tokens[1] === 'None') {
      tooMany(tokens, 1, out);
      return;
    }
    tooMany(tokens, 2, out);
    if (!EFFECTS.has(tokens[1])) out.push(say.unknownBeam + tokens[1]);
    if (tokens.length > 2 && tokens[2] !== 'Temp') out.push('PlayEffect' + say.badParam + tokens[2]);
  }

  // "-1" switches the icon off, alone or with a colour and a shape.
  function checkIcon(tokens, rule, out) {
    tooMany(tokens, 3, out);
    if (tokens[1] === '-1' && tokens.length === 2) return;
    if (tokens[1] !== '-1' && !inRange(digitsValue(tokens[1]), rule.range)) out.push(withRange(say.iconSize, rule.range));
    if (!EFFECTS.has(tokens[2])) out.push(say.unknownIconColor + tokens[2]);
    if (!SHAPES.has(tokens[3])) out.push(say.unknownShape + tokens[3]);
  }

  // Another filter from the same folder; "Optional" makes a missing one no error.
  function checkImport(tokens, out) {
    tooMany(tokens, 2, out);
    if (tokens.length < 2) out.push('Import' + say.noValue);
    else if (tokens[1].charCodeAt(0) !== 34 || !NON_BLANK_RE.test(tokens[1].slice(1, -1))) out.push('Import' + say.badParam + tokens[1]);
    if (tokens.length > 2 && tokens[2] !== 'Optional') out.push('Import' + say.badParam + tokens[2]);
  }

  // Messages (without the line prefix) for one line of a block; tokens[0] is the
  // command, the rest its arguments.
  function checkCommand(tokens, rule, out, warn) {
    var cmd = tokens[0];
    var shape = rule.shape;
    var i;
    if (shape === 'names') {
      checkNames(tokens, 1, out, warn);
    } else if (shape === 'mods') {
      checkMods(tokens, out, warn);
    } else if (shape === 'rarity') {
      checkRarity(tokens, out);
    } else if (shape === 'number') {
      checkNumber(tokens, rule, out);
    } else if (shape === 'flag') {
      checkFlag(tokens, rule, out);
    } else if (shape === 'color') {
      if (tokens.length < 4 || tokens.length > 5) out.push(cmd + say.colorCount);
      for (i = 1; i < tokens.length; i++) {
        if (!inRange(digitsValue(tokens[i]), rule.range)) out.push(withRange(say.colorRange, rule.range) + tokens[i]);
      }
    } else if (shape === 'font') {
      tooMany(tokens, 1, out);
      if (!inRange(digitsValue(tokens[1]), rule.range)) out.push(withRange(say.fontRange, rule.range));
    } else if (shape === 'sound') {
      tooMany(tokens, 2, out);
      if (!inRange(digitsValue(tokens[1]), rule.range)) out.push(withRange(say.soundRange, rule.range));
      checkVolume(tokens, 2, out);
    } else if (shape === 'file') {
      checkFileSound(tokens, out);
    } else if (shape === 'effect') {
      checkEffect(tokens, out);
    } else if (shape === 'icon') {
      checkIcon(tokens, rule, out);
    } else {
      tooMany(tokens, 0, out);
    }
  }

  // What is wrong with the quotes of a line's code part, or null. The game
  // reads "#" as a comment's start even inside quotes, so a "#" there leaves
  // the quote open; a quote must enclose a whole value; a tab inside quotes is
  // a control character.
  function quoteFault(code, cut, tokens) {
    var quotes = 0;
    for (var i = code.indexOf('"'); i >= 0; i = code.indexOf('"', i + 1)) quotes++;
    if (quotes === 0) return null;
    if (quotes % 2) return cut ? say.hashInQuotes : say.openQuote;
    for (var j = 0; j < tokens.length; j++) {
      var v = tokens[j];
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
    var tokens = code.match(TOKEN_RE);
    var opens = tokens !== null && (tokens[0] === 'Show' || tokens[0] === 'Hide');
    if (CONTROL_OR_QUOTE_RE.test(code)) {
      var control = LINE_CONTROL_RE.exec(code);
      var fault = control ? say.control + codePoint(control[0]) : oddSpaceFault(code) || quoteFault(code, hash >= 0, tokens);
      if (fault) {
        out.push(fault);
        return opens;
      }
    }
    if (tokens === null) return false;
    var cmd = tokens[0];
    var rule = commandOf(cmd);
    if (opens) {
      if (tokens.length > 1) out.push(say.showParams);
    } else if (rule && rule.kind === 'outside') {
      // The game reads other filters only ahead of the first block.
      if (inBlock) out.push(say.importFirst);
      else checkImport(tokens, out);
    } else if (!inBlock) {
      out.push(say.outside + cmd);
    } else if (!rule) {
      out.push(say.unknownCommand + cmd);
    } else {
      checkCommand(tokens, rule, out, warn);
    }
    return opens;
  }

  return { lineFindings: lineFindings, checkBaseName: checkBaseName };
}
