// The header of a generated filter: its comment lines, which say where the
// text was made and what made it, so that a player who opens the file sees
// the choices, in the page's words.
//   takes: the page's header table (pages/<lang>/header-text.js, handed in
//          by the core's maker), SITE.host (site.js), the vocabulary and
//          the themes
//   gives: headerLines, splitHeader (a text as its header and the rest),
//          soundFilesOf (the sound files a filter's lines name)
import { SITE } from '../site.js';
import { WEAPONS, plainDecimal } from './vocabulary.js';
import { THEMES, colorEdits, hexOf } from './themes.js';

// A value as it may stand inside a comment line: one line, no control characters.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var HEADER_UNSAFE = /[\u0000-\u001f\u007f\u2028\u2029]+/g;
function headerValue(v) {
  return String(v).replace(HEADER_UNSAFE, ' ');
}

// Where the page that makes the text stands: the offline copy opened from
// a file says so; anywhere else (the site, Node) the site's host is named.
function madeOffline() {
  return typeof location === 'object' && location !== null && location.protocol === 'file:';
}

// The header lines for the options, in the page's words (words: its
// header table), with the numbers the text was made with (used: volume,
// gemLevel, waystoneTier, quality, unidTier, gold); files: the sound files
// the filter's own lines name, in order. options.tiers ({ applied }) says
// whether the page's tier rules stand ahead of this text;
// options.overrides counts the player's rules, which go ahead of all.
export function headerLines(options, used, files, words) {
  function withNumber(template, v) { return template.replace('{n}', headerValue(plainDecimal(v))); }
  function onOff(label, v) { return label + (v ? words.on : words.off); }
  function named(table, key) {
    return typeof key === 'string' && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : headerValue(key);
  }
  // A page without names for the weapon classes (the English one) shows the game's own.
  var weapons = (Array.isArray(options.weapons) ? options.weapons : []).filter(function (w) { return WEAPONS.indexOf(w) >= 0; })
    .map(function (w) { return Object.prototype.hasOwnProperty.call(words.weaponNames, w) ? words.weaponNames[w] : w; });
  var currency = [onOff(words.midCurrency, options.midCurrency), onOff(words.lowCurrency, options.lowCurrency && options.strictness !== 'very'),
    onOff(words.socketables, options.socketables), onOff(words.gems, options.gems) + (options.gems ? withNumber(words.gemLevel, used.gemLevel) : ''),
    withNumber(words.waystoneTier, used.waystoneTier), used.quality > 0 ? withNumber(words.quality, used.quality) : words.qualityOff,
    used.unidTier > 0 ? withNumber(words.unidTier, used.unidTier) : words.unidTierOff,
    used.gold > 0 ? withNumber(words.gold, used.gold) : words.goldOff];
  var edits = colorEdits(options.theme, options.colors).map(function (edit) {
    return words.catNames[edit.cat] + words.partNames[edit.part] + ' ' + hexOf(edit.rgb);
  });
  var themeKey = Object.prototype.hasOwnProperty.call(THEMES, options.theme) ? options.theme : 'classic';
  var colors = words.themeNames[themeKey] + (edits.length ? words.colorEdits + edits.join(words.listSep) : words.colorNoEdits);
  var sound = [options.sound ? words.on : words.off];
  if (options.sound) sound.push(withNumber(words.volume, used.volume));
  sound.push(onOff(words.beam, options.beam), onOff(words.icon, options.icon));
  var voice;
  if (!options.sound) voice = words.voiceOff;
  else if (!options.voice) voice = words.voiceBuiltIn;
  else {
    var pack = options.voice === 'custom' ? words.voiceCustom : named(words.packNames, options.voice);
    voice = pack + (files.length ? words.voiceFiles + files.join(' ') : words.voiceNoFiles);
  }
  var overrides = Array.isArray(options.overrides) ? options.overrides.length
    : options.overrides && typeof options.overrides === 'object' ? Object.keys(options.overrides).length : 0;
  return [
    madeOffline() ? words.titleOffline : words.title + SITE.host,
    words.strictness + named(words.strictnessNames, options.strictness) + words.strictnessEnd,
    words.weapons + (weapons.length ? weapons.join(words.listSep) : words.none),
    words.currency + currency.join(words.sep),
    words.colors + colors,
    words.sound + sound.join(words.sep),
    words.voice + voice,
    words.tiers + (options.tiers && options.tiers.applied ? words.tiersOnGenerated : words.tiersOff),
    words.overrides + (overrides ? words.overrideCount.replace('{n}', String(overrides)) : words.none),
  ];
}

// A generated text as its header (the comment lines and the empty line
// after them) and the rest (the blocks under their comment); a text that
// does not start with a comment has no header.
export function splitHeader(text) {
  var s = String(text);
  var end = s.charAt(0) === '#' ? s.indexOf('\n\n') : -1;
  return end < 0 ? { head: '', body: s } : { head: s.slice(0, end + 2), body: s.slice(end + 2) };
}

// The sound files a filter's lines name, each once, in the order met.
var SOUND_FILE_LINE = /^ {4}CustomAlertSound(?:Optional)? "([^"]*)"/;
export function soundFilesOf(lines) {
  var seen = {};
  var files = [];
  lines.forEach(function (line) {
    var m = SOUND_FILE_LINE.exec(line);
    if (m && !seen[m[1]]) {
      seen[m[1]] = true;
      files.push(m[1]);
    }
  });
  return files;
}
