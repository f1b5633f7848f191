// Base type names as the game knows them: which names it has now, which
// it renamed or removed, how a typed name is made plain, what becomes of
// each watched name, and the known names closest to one it does not know.
//   takes: gameNames() (game-names.js)
//   gives: knownNames() (the record, read the first time it is asked for),
//          knownList, isKnownBase, isRetiredBase,
//          currentBaseName, basePartKind (where a BaseType part stands),
//          plainName, baseNameFault, watchList, suggestNames, editDistance
//          (bounded, for the watch list's client names too)
import { gameNames } from './game-names.js';

export const knownNames = gameNames;

// Why a watched base name cannot stand in a filter, or null when it can. The
// game reads "#" as the start of a comment wherever it stands, has no escape
// for a quote inside a quoted name, and a control character would cut or
// break the line; with an empty name the game finds no base and refuses the
// whole file. The form says the same reasons next to the watch list.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var CONTROL_CHAR_RE = /[\u0000-\u001f\u007f]/;

export function baseNameFault(name) {
  var s = typeof name === 'string' ? name : String(name);
  if (s.trim() === '') return 'empty';
  if (CONTROL_CHAR_RE.test(s)) return 'control';
  if (s.indexOf('#') >= 0) return 'hash';
  if (s.indexOf('"') >= 0) return 'quote';
  return null;
}

// ---------------------------------------------------------------------------
// Watched base names. The game refuses the whole filter for one base name it
// does not have, so a watched name is written only when game-released filters
// use it exactly (KNOWN_NAMES.exact), or when the player keeps it anyway.
// Before that each name is made plain: invisible characters (zero-width
// ones, U+0085, U+2028, a byte order mark...) go, every run of spaces of any
// kind becomes one ASCII space, and the ends are trimmed. A name longer than
// any base name (game base names are under 50 characters) is left out
// without more work.

var WATCH_NAME_MAX = 200;
var INVISIBLE_G = /[\u0080-\u009f\u00ad\u180e\u200b-\u200f\u2028\u2029\u202a-\u202e\u2060-\u206f\ufeff]/g;
var SPACE_RUN_G = /[ \u00a0\u1680\u2000-\u200a\u202f\u205f\u3000]+/g;

var knownBases = null;

export function isKnownBase(name) {
  if (!knownBases) knownBases = new Set(knownList('exact'));
  return knownBases.has(name);
}

// Printable ASCII words with single spaces between them: plain already.
var PLAIN_NAME_RE = /^[!-~]+(?: [!-~]+)*$/;

export function plainName(name) {
  var s = typeof name === 'string' ? name : String(name);
  if (PLAIN_NAME_RE.test(s)) return s;
  return s.replace(INVISIBLE_G, '').replace(SPACE_RUN_G, ' ').trim();
}

// Each typed name with what becomes of it, in the order typed:
//   { typed, name (made plain), fault, kept }
//   fault: null (written), 'long', 'empty', 'control', 'hash', 'quote',
//          'retired' (a name the game renamed or removed: never written,
//          kept or not) or 'unknown' (written only once kept)
//   kept:  the player keeps this unknown name anyway
// A name typed twice is written once: the later ones get the fault 'twice'.
export function watchList(names, keep) {
  var list = Array.isArray(names) ? names : [];
  var kept = new Set((Array.isArray(keep) ? keep : []).map(plainName));
  var seen = new Set();
  return list.map(function (typed) {
    var raw = typeof typed === 'string' ? typed : String(typed);
    var name = plainName(raw);
    var fault = name.length > WATCH_NAME_MAX ? 'long' : baseNameFault(name);
    var isKept = false;
    if (!fault && !isKnownBase(name)) {
      isKept = !isRetiredBase(name) && kept.has(name);
      if (!isKept) fault = isRetiredBase(name) ? 'retired' : 'unknown';
    }
    if (!fault) {
      if (seen.has(name)) fault = 'twice';
      seen.add(name);
    }
    return { typed: raw, name: name, fault: fault, kept: isKept };
  });
}

// Up to three known base names closest to a name that is not one, closest
// first: the current name of a retired one (see currentBaseName), a name
// that differs in letter case or a few letters, or, for a name
// that holds a Chinese currency name (others maps such names to the English
// ones, as the tier data knows them), its English name. The work is bounded:
// names longer than any base name get no suggestion, and a known name is
// compared only while it can still be among the three closest.
var SUGGEST_MAX = 3;
var knownLower = null;
var suggested = new Map();

export function suggestNames(name, others) {
  var s = plainName(name);
  if (s === '' || s.length > WATCH_NAME_MAX) return [];
  var key = s + (others ? '\n1' : '\n0');
  var hit = suggested.get(key);
  if (hit) return hit.slice();
  var out = [];
  var now = isRetiredBase(s) ? currentBaseName(s) : '';
  if (now) out.push(now);
  if (others && typeof others === 'object') {
    var best = '';
    Object.keys(others).forEach(function (other) {
      if (other.length > best.length && s.indexOf(other) >= 0) best = other;
    });
    if (best) out.push(others[best]);
  }
  if (!knownLower) {
    knownLower = knownList('exact').map(function (known) {
      return { name: known, lower: known.toLowerCase(), counts: letterCounts(known.toLowerCase()) };
    });
  }
  var want = s.toLowerCase();
  var wantCounts = letterCounts(want);
  // The closest so far as { distance, name }, at most SUGGEST_MAX of them.
  var near = [];
  var limit = Math.max(2, Math.floor(want.length / 4));
  for (var i = 0; i < knownLower.length; i++) {
    var candidate = knownLower[i];
    var bound = near.length < SUGGEST_MAX ? limit : Math.min(limit, near[near.length - 1].distance - 1);
    if (Math.abs(candidate.lower.length - want.length) > bound) continue;
    if (countsApart(wantCounts, candidate.counts) > 2 * bound) continue;
    var distance = editDistance(want, candidate.lower, bound);
    if (distance > bound) continue;
    near.push({ distance: distance, name: candidate.name });
    near.sort(function (a, b) { return a.distance - b.distance; });
    if (near.length > SUGGEST_MAX) near.pop();
  }
  near.forEach(function (close) { if (out.indexOf(close.name) < 0) out.push(close.name); });
  out = out.slice(0, SUGGEST_MAX);
  if (suggested.size > 500) suggested.clear();
  suggested.set(key, out);
  return out.slice();
}

// How often each letter occurs (all other characters share one count). One
// edit changes at most two counts by one: half the sum of the differences
// never exceeds the edit distance, so it rules most names out cheaply.
function letterCounts(s) {
  var c = new Int16Array(27);
  for (var i = 0; i < s.length; i++) {
    var k = s.charCodeAt(i) - 97;
    c[k >= 0 && k < 26 ? k : 26]++;
  }
  return c;
}

function countsApart(a, b) {
  var sum = 0;
  for (var i = 0; i < 27; i++) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
  return sum;
}

// Levenshtein distance of a and b, or bound + 1 as soon as it must exceed
// bound. The two rows are kept between calls: names are short (see
// suggestNames).
var editRows = [new Int32Array(WATCH_NAME_MAX + 2), new Int32Array(WATCH_NAME_MAX + 2)];

export function editDistance(a, b, bound) {
  var n = b.length;
  if (n > WATCH_NAME_MAX) return bound + 1;
  var prev = editRows[0];
  var cur = editRows[1];
  var j;
  for (j = 0; j <= n; j++) prev[j] = j;
  for (var i = 1; i <= a.length; i++) {
    var ca = a.charCodeAt(i - 1);
    cur[0] = i;
    var rowMin = i;
    for (j = 1; j <= n; j++) {
      var v = prev[j - 1] + (ca === b.charCodeAt(j - 1) ? 0 : 1);
      if (prev[j] + 1 < v) v = prev[j] + 1;
      if (cur[j - 1] + 1 < v) v = cur[j - 1] + 1;
      cur[j] = v;
      if (v < rowMin) rowMin = v;
    }
    if (rowMin > bound) return bound + 1;
    var swap = prev;
    prev = cur;
    cur = swap;
  }
  return prev[n];
}

// Base type names, as the game knows them now: with "==" a name must be one
// of KNOWN_NAMES.exact, otherwise it must stand in one of them or be a part
// that game-released filters write. A name the game renamed or removed
// (KNOWN_NAMES.retired) is an error, as the game refuses the whole file for
// it; any other unknown one a warning, since the list may lag the game.
var retiredBases = null;
// The current names and the retired ones, one a line, each searched in one
// step; the parts as a set.
var baseText = null;
var basePartSeen = new Map();

export function knownList(key) {
  var names = knownNames();
  return Array.isArray(names[key]) ? names[key] : [];
}

export function isRetiredBase(name) {
  if (!retiredBases) retiredBases = new Set(knownList('retired'));
  return retiredBases.has(name);
}

// Where a part stands: 'known' (in a current name), 'retired' (only in
// names the game no longer has, though earlier filters wrote it as a part),
// 'known' again for any other part game-released filters write, else
// 'unknown'.
export function basePartKind(value) {
  var kind = basePartSeen.get(value);
  if (kind) return kind;
  if (!baseText) {
    baseText = { now: '\n' + knownList('exact').join('\n') + '\n', retired: '\n' + knownList('retired').join('\n') + '\n',
      parts: new Set(knownList('parts')) };
  }
  if (value.indexOf('\n') >= 0) kind = 'unknown';
  else if (baseText.now.indexOf(value) >= 0) kind = 'known';
  else if (baseText.retired.indexOf(value) >= 0) kind = 'retired';
  else kind = baseText.parts.has(value) ? 'known' : 'unknown';
  if (basePartSeen.size > 5000) basePartSeen.clear();
  basePartSeen.set(value, kind);
  return kind;
}

// The current name of a retired one, where one is plain: the same base
// without its Advanced or Expert prefix. Empty when there is none.
export function currentBaseName(name) {
  var m = /^(?:Advanced|Expert) (.+)$/.exec(name);
  return m && isKnownBase(m[1]) ? m[1] : '';
}
