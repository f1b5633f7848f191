// Sound lines and voice file names: softenSounds makes a text's sound
// files optional, so that a missing file never makes the game refuse it,
// and voiceNameFault says why a voice file name may not stand in a filter.
//   takes: the command table (vocabulary.js)
//   gives: softenSounds, voiceNameFault (a message key of the page's
//          table, or null)
import { TOKEN_RE, VOLUME_RANGE, commandOf } from './vocabulary.js';

// Sounds that never refuse: the game refuses a whole filter whose
// CustomAlertSound file is missing, while CustomAlertSoundOptional plays the
// file when it is there and leaves the block's built-in sound otherwise.
// softenSounds(text) writes every CustomAlertSound of a text in the optional
// form; a block with an optional file and no built-in sound of its own gets
// the one the generator writes before its own optional files (sound 1, at
// the file's volume), so that a missing file never leaves it silent, also
// where the text wrote the optional form itself. softenSounds(text, true)
// leaves the plain CustomAlertSound lines as they are and adds only the
// built-in sounds the optional ones lack.
//   -> { text, files: the distinct file names of plain CustomAlertSound
//        lines, in the order met, count: those lines }
// "None" (the switch-off) stays as it is.
var FILE_SOUND_LINE_RE = /^([ \t]*)CustomAlertSound(Optional)?([ \t]+(?:"([^"#]*)"|([^ \t"#]+))(?:[ \t]+([0-9]+))?[^#]*)(#.*)?$/;

export function softenSounds(text, keepPlain) {
  var lines = String(text).split('\n');
  var files = [];
  var count = 0;
  var blockStart = -1;
  var hasBuiltIn = false;
  var out = [];
  for (var i = 0; i < lines.length; i++) {
    var line = lines[i];
    var t = (line.indexOf('#') < 0 ? line : line.slice(0, line.indexOf('#'))).match(TOKEN_RE);
    if (t && (t[0] === 'Show' || t[0] === 'Hide')) {
      blockStart = i;
      hasBuiltIn = blockHasBuiltIn(lines, i + 1);
    }
    var fileLine = blockStart >= 0 && t && (t[0] === 'CustomAlertSound' || t[0] === 'CustomAlertSoundOptional');
    var m = fileLine ? FILE_SOUND_LINE_RE.exec(line) : null;
    var file = m ? (m[4] !== undefined ? m[4] : m[5]) : 'None';
    var optional = m && m[2] !== undefined;
    if (file !== 'None' && !optional) {
      if (files.indexOf(file) < 0) files.push(file);
      count++;
    }
    if (file !== 'None' && (optional || !keepPlain)) {
      if (!hasBuiltIn) {
        out.push(m[1] + 'PlayAlertSound 1 ' + (m[6] !== undefined ? m[6] : VOLUME_RANGE[1]));
        hasBuiltIn = true;
      }
      if (!optional) line = m[1] + 'CustomAlertSoundOptional' + m[3] + (m[7] || '');
    }
    out.push(line);
  }
  return { text: out.join('\n'), files: files, count: count };
}

// Whether the block whose lines start at from has a built-in sound line.
function blockHasBuiltIn(lines, from) {
  for (var i = from; i < lines.length; i++) {
    var t = lines[i].split('#')[0].match(TOKEN_RE);
    if (!t) continue;
    if (t[0] === 'Show' || t[0] === 'Hide') return false;
    var rule = commandOf(t[0]);
    if (rule && rule.shape === 'sound') return true;
  }
  return false;
}

// Voice file names: only a plain relative .mp3 name of ASCII letters, digits,
// dots, underscores and hyphens may stand in a filter (no path, no traversal,
// nothing the game may fail to load).

var VOICE_FILE_RE = /^[A-Za-z0-9][A-Za-z0-9._-]*\.mp3$/;

// What passes all six tests at once: the common case, checked in one step.
var PLAIN_VOICE_FILE_RE = /^[A-Za-z0-9][A-Za-z0-9_-]{0,75}\.mp3$/;

// Why a voice file name may not stand in a filter, as the key of its
// message in the page's table, or null when it may.
export function voiceNameFault(fileName) {
  if (typeof fileName === 'string' && PLAIN_VOICE_FILE_RE.test(fileName)) return null;
  if (typeof fileName !== 'string' || fileName === '') return 'fileEmpty';
  if (fileName.length > 80) return 'fileLong';
  if (fileName.indexOf('/') >= 0 || fileName.indexOf('\\') >= 0) return 'fileSeparator';
  if (fileName.indexOf('..') >= 0) return 'fileDots';
  if (!VOICE_FILE_RE.test(fileName)) return 'fileChars';
  // The pattern above guarantees one dot, before the extension.
  if (fileName.indexOf('.') !== fileName.length - 4) return 'fileDot';
  return null;
}
