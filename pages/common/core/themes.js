// The colour themes and the colour sets made from them: a set holds, for
// each category of CATS, its text, border and background colour.
//   takes: nothing
//   gives: THEMES (name -> a colour per category and `bg`), CATS, COLOR_PARTS,
//          defaultColors, mergeColors (a stored or imported set made whole),
//          colorEdits (what differs from the theme), hexOf, rgb (a colour
//          as the filter writes it), themeOf, and themeFaults, the guard
//          that names what a theme lacks

export const THEMES = {
  classic: {
    divine: [255, 45, 45], top: [205, 90, 255], mid: [255, 185, 0], low: [150, 175, 150],
    rare: [255, 240, 150], magic: [130, 165, 255], unique: [200, 110, 40], gem: [0, 225, 225],
    socket: [70, 235, 120], way: [90, 190, 255], weapon: [255, 150, 40], bg: [10, 10, 14],
  },
  neon: {
    divine: [255, 30, 90], top: [190, 80, 255], mid: [255, 200, 0], low: [140, 190, 170],
    rare: [255, 255, 130], magic: [150, 140, 255], unique: [255, 110, 30], gem: [0, 255, 230],
    socket: [60, 255, 140], way: [70, 200, 255], weapon: [255, 140, 0], bg: [5, 8, 16],
  },
  soft: {
    divine: [230, 80, 80], top: [190, 140, 220], mid: [225, 190, 110], low: [165, 180, 165],
    rare: [235, 230, 200], magic: [165, 190, 225], unique: [205, 140, 90], gem: [110, 210, 205],
    socket: [130, 215, 160], way: [140, 195, 230], weapon: [245, 155, 70], bg: [18, 18, 22],
  },
};

// Order of the color editor's rows and of mergeColors' visit.
// `weapon` is the look of the weapon classes the player chose.
export const CATS = ['divine', 'top', 'mid', 'low', 'unique', 'gem', 'socket', 'way', 'rare', 'magic', 'weapon', 'custom'];

export const COLOR_PARTS = ['text', 'border', 'bg'];

// Backgrounds and the custom look that are the same in every theme.
var WHITE = [255, 255, 255];
var TOP_BG = [40, 10, 60];
var WEAPON_BG = [40, 22, 6];
var CUSTOM_TEXT = [255, 255, 255];
var CUSTOM_BORDER = [255, 80, 200];

export function themeOf(name) {
  var key = typeof name === 'string' && Object.prototype.hasOwnProperty.call(THEMES, name)
    ? name : 'classic';
  return THEMES[key];
}

function copyRGB(c) {
  return [c[0], c[1], c[2]];
}

export function defaultColors(theme) {
  var own = themeOf(theme);
  var set = {};
  for (var i = 0; i < CATS.length; i++) {
    var cat = CATS[i];
    var text, border, bg;
    if (cat === 'custom') {
      text = CUSTOM_TEXT;
      border = CUSTOM_BORDER;
      bg = own.bg;
    } else {
      text = border = own[cat];
      bg = cat === 'divine' || cat === 'unique' ? WHITE : cat === 'top' ? TOP_BG : cat === 'weapon' ? WEAPON_BG : own.bg;
    }
    set[cat] = { text: copyRGB(text), border: copyRGB(border), bg: copyRGB(bg) };
  }
  return set;
}

function validRGB(c) {
  if (!Array.isArray(c) || c.length !== 3) return false;
  for (var i = 0; i < 3; i++) {
    var v = c[i];
    if (typeof v !== 'number' || !Number.isInteger(v) || v < 0 || v > 255) return false;
  }
  return true;
}

// Each damaged or missing color falls back to the theme default on its own,
// so stored or imported colors can never leave a hole in the set.
export function mergeColors(theme, custom) {
  var set = defaultColors(theme);
  if (custom === undefined || custom === null) return set;
  for (var i = 0; i < CATS.length; i++) {
    var entry = custom[CATS[i]];
    if (!entry || typeof entry !== 'object') continue;
    for (var j = 0; j < COLOR_PARTS.length; j++) {
      var c = entry[COLOR_PARTS[j]];
      if (validRGB(c)) set[CATS[i]][COLOR_PARTS[j]] = copyRGB(c);
    }
  }
  return set;
}

// The colours of a set that differ from its theme's own, in CATS order:
// [{ cat, part, rgb }]; what the player changed in the colours tab.
export function colorEdits(theme, colors) {
  var base = defaultColors(theme);
  var set = mergeColors(theme, colors);
  var out = [];
  CATS.forEach(function (cat) {
    COLOR_PARTS.forEach(function (part) {
      var a = base[cat][part];
      var b = set[cat][part];
      if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) out.push({ cat: cat, part: part, rgb: copyRGB(b) });
    });
  });
  return out;
}

// A colour as "#rrggbb".
export function hexOf(c) {
  return '#' + c.map(function (v) { return (v < 16 ? '0' : '') + v.toString(16); }).join('');
}

// A colour as the filter's colour lines write it: red green blue alpha.
export function rgb(c, a) {
  return c[0] + ' ' + c[1] + ' ' + c[2] + ' ' + (a === undefined ? 255 : a);
}

// What the themes lack, one text a fault: every category but the custom
// look (the same in every theme) and the background need a colour of three
// whole numbers 0-255, so that no set made from a theme has a hole.
export function themeFaults(themes) {
  var faults = [];
  Object.keys(themes).forEach(function (name) {
    var lacking = CATS.filter(function (cat) { return cat !== 'custom'; }).concat(['bg'])
      .filter(function (key) { return !validRGB(themes[name][key]); });
    if (lacking.length) faults.push('theme ' + name + ': no colour for ' + lacking.join(', '));
  });
  return faults;
}
