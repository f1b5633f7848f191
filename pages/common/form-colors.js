// Custom colors (second tab). The live set customColors is owned here: it is
// only ever replaced by a result of defaultColors or mergeColors, or changed
// one color at a time by a picker, so it always holds eleven complete
// categories with valid triples.
var customColors; // the classic defaults, set at start-up

var COLOR_PARTS = ['text', 'border', 'bg'];
var COLORS_STORAGE_KEY = 'quorbel-filter-colors';
var COLORS_FILE_NAME = 'quorbel-filter-colors.json';
var COLORS_FILE_TYPE = 'quorbel-filter-colors';
// Text colors closer than this (Euclidean distance in RGB) are hard to tell
// apart on the ground; compared squared to keep the 55 pairs cheap per render.
var COLOR_TOO_CLOSE = 36;

// Fills {name} slots of a page text; values go in literally ($ and all), the
// result is only ever set as text.
function fillText(template, values) {
  return template.replace(/\{(\w+)\}/g, function (slot, key) {
    return Object.prototype.hasOwnProperty.call(values, key) ? String(values[key]) : slot;
  });
}

function twoHex(n) {
  return (n < 16 ? '0' : '') + n.toString(16);
}

function toHex(c) {
  return '#' + twoHex(c[0]) + twoHex(c[1]) + twoHex(c[2]);
}

function fromHex(h) {
  return [parseInt(h.substr(1, 2), 16), parseInt(h.substr(3, 2), 16), parseInt(h.substr(5, 2), 16)];
}

function selectedTheme() {
  return val('theme').value;
}

function setColorStatus(text) {
  var status = val('colorStatus');
  if (status) status.textContent = text;
}

// A drag raises an input event for every intermediate color. The event goes
// on to the document listener, whose render() shows the new color; rendering
// here as well would redo the same work twice per step for the same result.
function onPickerInput(ev) {
  var picker = ev.target;
  customColors[picker.getAttribute('data-cat')][picker.getAttribute('data-part')] = fromHex(picker.value);
}

function colorPicker(cat, part) {
  var caption = document.createElement('label');
  caption.className = 'cpart';
  var text = document.createElement('span');
  text.textContent = CV.partLabels[part];
  var picker = document.createElement('input');
  picker.type = 'color';
  picker.value = toHex(customColors[cat][part]);
  picker.setAttribute('data-cat', cat);
  picker.setAttribute('data-part', part);
  picker.setAttribute('aria-label', fillText(CV.pickerName, { cat: CATCN[cat], part: part }));
  picker.addEventListener('input', onPickerInput);
  caption.appendChild(text);
  caption.appendChild(picker);
  return caption;
}

function buildColorGrid() {
  var grid = val('colorGrid');
  grid.textContent = '';
  CATS.forEach(function (cat) {
    var row = document.createElement('div');
    row.className = 'crow';
    var name = document.createElement('span');
    name.className = 'cname';
    name.textContent = CATCN[cat];
    row.appendChild(name);
    COLOR_PARTS.forEach(function (part) {
      row.appendChild(colorPicker(cat, part));
    });
    grid.appendChild(row);
  });
}

function textDistanceSquared(a, b) {
  var dr = a[0] - b[0];
  var dg = a[1] - b[1];
  var db = a[2] - b[2];
  return dr * dr + dg * dg + db * db;
}

function colorDupWarn() {
  var pieces = [];
  var limit = COLOR_TOO_CLOSE * COLOR_TOO_CLOSE;
  for (var i = 0; i < CATS.length; i++) {
    for (var j = i + 1; j < CATS.length; j++) {
      var d = textDistanceSquared(customColors[CATS[i]].text, customColors[CATS[j]].text);
      if (d < limit) {
        pieces.push(fillText(d === 0 ? CV.colorSame : CV.colorClose, { a: CATCN[CATS[i]], b: CATCN[CATS[j]] }));
      }
    }
  }
  var line = pieces.length ? fillText(CV.colorWarnLine, { pairs: pieces.join(CV.colorWarnSep) }) : '';
  // Runs on every render; an unchanged line is left alone so the browser
  // does not lay the tab out again for nothing while a picker is dragged.
  var warn = val('colorWarn');
  if (warn.textContent !== line) warn.textContent = line;
}

function replaceColors(set) {
  customColors = set;
  buildColorGrid();
  render();
}

function applyColors(c) {
  if (c === null || typeof c !== 'object') {
    alert(CV.colorFormatWrong);
    return false;
  }
  // A config file carries its colors in `colors`; a hand-made file may be
  // the bare category map itself.
  replaceColors(mergeColors(selectedTheme(), c.colors ? c.colors : c));
  return true;
}

function applyPreset(theme) {
  // Setting the value raises no change event, so the theme handler does not
  // run; the grid and preview are refreshed here.
  val('theme').value = theme;
  replaceColors(defaultColors(theme));
}

function buildPalettes() {
  var box = val('palettes');
  box.textContent = '';
  PALETTES.forEach(function (p) {
    var button = document.createElement('button');
    button.type = 'button';
    button.className = 'ghost';
    button.textContent = CV.presetPrefix + p[1];
    button.setAttribute('data-theme', p[0]);
    button.addEventListener('click', function () { applyPreset(p[0]); });
    box.appendChild(button);
  });
}

function exportColors() {
  downloadJSON(COLORS_FILE_NAME, {
    type: COLORS_FILE_TYPE,
    version: 1,
    theme: selectedTheme(),
    colors: customColors,
  });
}

function saveColors() {
  try {
    localStorage.setItem(COLORS_STORAGE_KEY, JSON.stringify({ theme: selectedTheme(), colors: customColors }));
  } catch (e) {
    alert(CV.saveFailed + (e && e.message !== undefined ? e.message : String(e)));
    return;
  }
  setColorStatus(CV.colorsSaved);
}

function readSavedColors() {
  try {
    return localStorage.getItem(COLORS_STORAGE_KEY);
  } catch {
    return null;
  }
}

function loadColors() {
  var raw = readSavedColors();
  if (!raw) {
    alert(CV.noSavedColors);
    return;
  }
  var saved;
  try {
    saved = JSON.parse(raw);
  } catch {
    return;
  }
  if (applyColors(saved)) setColorStatus(CV.savedColorsLoaded);
}

function wireColors() {
  // On the select itself, so the grid is rebuilt before the document
  // listener renders for the same event.
  val('theme').addEventListener('change', function () {
    customColors = defaultColors(selectedTheme());
    buildColorGrid();
  });
  val('colorExport').addEventListener('click', exportColors);
  val('colorImport').addEventListener('change', function () {
    readJSON(val('colorImport'), function (value) {
      if (applyColors(value)) setColorStatus(CV.colorsImported);
    });
  });
  val('colorSave').addEventListener('click', saveColors);
  val('colorLoad').addEventListener('click', loadColors);
  val('colorReset').addEventListener('click', function () {
    replaceColors(defaultColors(selectedTheme()));
  });
}
