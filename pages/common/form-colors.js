// Custom colors (second tab). The live set is held here alone and is
// reassigned (others read it through current()): a picker changes one
// color of it, a theme change puts in that theme's defaults, and
// replaceColors puts in a whole set: defaults (the core's defaultColors), a
// set from a file or this browser's storage laid over them (mergeColors;
// the config import's colors come this way too), or the copy the theme undo
// kept. So it always holds eleven complete categories with valid triples.
//
//   FormColors(kit, core, texts, output, hooks)
//   takes: kit { byId, el, setText, fillText, errorText, readStorage,
//          lateDraw };
//          core { CATS, COLOR_PARTS, defaultColors, mergeColors, colorEdits, hexOf };
//          texts { COLOR_VOICE_TX, CATEGORY_LABELS, themes ([{ code, label }]: the
//          core's THEMES in its order) }; output { downloadJSON, readJSON };
//          hooks { render() } (the form's render, after a whole new set)
//   gives: { current() the live set, colorDupWarn() the warning line,
//          replaceColors(set) a whole new set, drawn and rendered,
//          putColors(v) a kept set laid over the theme, not drawn,
//          selectedTheme(),
//          buildColorGrid(), buildPalettes() the theme menu and the
//          presets, both made from the themes, ownColors(o) the colours the
//          player changed from the theme of options o, each with its label
//          ([{ cat, part, rgb, hex, label }]), wire() }

export function FormColors(kit, core, texts, output, hooks) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var fillText = kit.fillText;
  var errorText = kit.errorText;
  var readStorage = kit.readStorage;
  var CATS = core.CATS;
  var COLOR_PARTS = core.COLOR_PARTS;
  var COLOR_VOICE_TX = texts.COLOR_VOICE_TX;
  var CATEGORY_LABELS = texts.CATEGORY_LABELS;
  var THEMES_SHOWN = texts.themes;
  var downloadJSON = output.downloadJSON;
  var readJSON = output.readJSON;
  var render = hooks.render;

  var COLORS_STORAGE_KEY = 'quorbel-filter-colors';
  var COLORS_FILE_NAME = 'quorbel-filter-colors.json';
  var COLORS_FILE_TYPE = 'quorbel-filter-colors';
  // Text colors closer than this (Euclidean distance in RGB) are hard to tell
  // apart on the ground; compared squared to keep the 55 pairs cheap per render.
  var COLOR_TOO_CLOSE = 36;

  // A fresh page shows the first theme.
  var customColors = core.defaultColors(THEMES_SHOWN[0].code);

  function fromHex(hex) {
    return [parseInt(hex.substr(1, 2), 16), parseInt(hex.substr(3, 2), 16), parseInt(hex.substr(5, 2), 16)];
  }

  function selectedTheme() {
    return byId('theme').value;
  }

  function ownColors(o) {
    return core.colorEdits(o.theme, o.colors).map(function (edit) {
      return { cat: edit.cat, part: edit.part, rgb: edit.rgb, hex: core.hexOf(edit.rgb),
        label: CATEGORY_LABELS[edit.cat] + ' ' + COLOR_VOICE_TX.partLabels[edit.part] };
    });
  }

  function setColorStatus(text) {
    byId('colorStatus').textContent = text;
  }

  function rgbText(rgb) {
    return 'rgb(' + rgb[0] + ',' + rgb[1] + ',' + rgb[2] + ')';
  }

  // The preview: each row's name drawn as the label its three colours make
  // on the ground, from the live set. Drawn with the grid and after every
  // edit of a colour, so the tab shows it whenever it is open, however late
  // it was built.
  function drawColorPreview() {
    var grid = byId('colorGrid');
    if (!grid) return;
    grid.querySelectorAll('.clabel[data-cat]').forEach(function (label) {
      var colors = customColors[label.getAttribute('data-cat')];
      var look = 'color:' + rgbText(colors.text) + ';border-color:' + rgbText(colors.border) + ';background:' + rgbText(colors.bg);
      if (label.getAttribute('data-look') === look) return;
      label.setAttribute('data-look', look);
      label.style.cssText = look;
    });
  }

  // A drag raises an input event for every intermediate color. The event goes
  // on to the document listener, whose render() shows the new color; rendering
  // here as well would redo the same work twice per step for the same result.
  function onPickerInput(ev) {
    var picker = ev.target;
    customColors[picker.getAttribute('data-cat')][picker.getAttribute('data-part')] = fromHex(picker.value);
    drawColorPreview();
  }

  function colorPicker(cat, part) {
    var picker = el('input', { type: 'color', value: core.hexOf(customColors[cat][part]), attrs: {
      'data-cat': cat, 'data-part': part, 'aria-label': fillText(COLOR_VOICE_TX.pickerName, { cat: CATEGORY_LABELS[cat], part: COLOR_VOICE_TX.partLabels[part] })
    } });
    picker.addEventListener('input', onPickerInput);
    return el('label', { className: 'cpart' }, [el('span', null, [COLOR_VOICE_TX.partLabels[part]]), picker]);
  }

  // The grid is in the second tab: it is made late (kit.late), from the
  // live set as it then stands, and drawn again by every call once made.
  function drawColorGrid() {
    var grid = byId('colorGrid');
    grid.textContent = '';
    CATS.forEach(function (cat) {
      var name = el('span', { className: 'cname' }, [el('span', { className: 'clabel', data: { cat: cat } }, [CATEGORY_LABELS[cat]])]);
      grid.appendChild(el('div', { className: 'crow' }, [name]
        .concat(COLOR_PARTS.map(function (part) { return colorPicker(cat, part); }))));
    });
    drawColorPreview();
  }

  var buildColorGrid = kit.lateDraw(byId('colorGrid'), drawColorGrid);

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
          pieces.push(fillText(d === 0 ? COLOR_VOICE_TX.colorSame : COLOR_VOICE_TX.colorClose, { a: CATEGORY_LABELS[CATS[i]], b: CATEGORY_LABELS[CATS[j]] }));
        }
      }
    }
    var line = pieces.length ? fillText(COLOR_VOICE_TX.colorWarnLine, { pairs: pieces.join(COLOR_VOICE_TX.colorWarnSep) }) : '';
    // Runs on every render; an unchanged line is left alone so the browser
    // does not lay the tab out again for nothing while a picker is dragged.
    setText(byId('colorWarn'), line);
  }

  function replaceColors(set) {
    customColors = set;
    buildColorGrid();
    render();
  }

  // Laid over the theme now shown; the grid is drawn by whoever puts it.
  function putColors(v) {
    customColors = core.mergeColors(selectedTheme(), v);
  }

  // A set from a colours file or a config laid over the theme; false, said
  // in a dialog, when it holds none.
  function applyColors(file) {
    if (file === null || typeof file !== 'object') {
      alert(COLOR_VOICE_TX.colorFormatWrong);
      return false;
    }
    // A config file carries its colors in `colors`; a hand-made file may be
    // the bare category map itself.
    replaceColors(core.mergeColors(selectedTheme(), file.colors ? file.colors : file));
    return true;
  }

  function applyPreset(theme) {
    // Setting the value raises no change event, so the theme handler does not
    // run; the grid and preview are refreshed here.
    byId('theme').value = theme;
    replaceColors(core.defaultColors(theme));
  }

  // The theme menu's options, the first theme chosen on a fresh page.
  function buildThemeMenu() {
    var menu = byId('theme');
    menu.textContent = '';
    THEMES_SHOWN.forEach(function (theme, i) {
      menu.appendChild(el('option', { value: theme.code, selected: i === 0, defaultSelected: i === 0 }, [theme.label]));
    });
  }

  function buildPalettes() {
    buildThemeMenu();
    var box = byId('palettes');
    box.textContent = '';
    THEMES_SHOWN.forEach(function (theme) {
      var button = el('button', { type: 'button', className: 'ghost', attrs: { 'data-theme': theme.code } },
        [COLOR_VOICE_TX.presetPrefix + theme.label]);
      button.addEventListener('click', function () { applyPreset(theme.code); });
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
      alert(COLOR_VOICE_TX.saveFailed + errorText(e));
      return;
    }
    setColorStatus(COLOR_VOICE_TX.colorsSaved);
  }

  function loadColors() {
    var raw = readStorage(COLORS_STORAGE_KEY);
    if (!raw) {
      alert(COLOR_VOICE_TX.noSavedColors);
      return;
    }
    var saved;
    try {
      saved = JSON.parse(raw);
    } catch {
      return;
    }
    if (applyColors(saved)) setColorStatus(COLOR_VOICE_TX.savedColorsLoaded);
  }

  function wire() {
    // On the select itself, so the grid is rebuilt before the document
    // listener renders for the same event.
    byId('theme').addEventListener('change', function () {
      customColors = core.defaultColors(selectedTheme());
      buildColorGrid();
    });
    byId('colorExport').addEventListener('click', exportColors);
    byId('colorImport').addEventListener('change', function () {
      readJSON(byId('colorImport'), function (value) {
        if (applyColors(value)) setColorStatus(COLOR_VOICE_TX.colorsImported);
      }, function (mb) { setColorStatus(fillText(COLOR_VOICE_TX.colorsTooBig, { mb: mb })); });
    });
    byId('colorSave').addEventListener('click', saveColors);
    byId('colorLoad').addEventListener('click', loadColors);
    byId('colorReset').addEventListener('click', function () {
      replaceColors(core.defaultColors(selectedTheme()));
    });
  }

  return {
    current: function () { return customColors; },
    colorDupWarn: colorDupWarn,
    replaceColors: replaceColors,
    putColors: putColors,
    selectedTheme: selectedTheme,
    buildColorGrid: buildColorGrid,
    buildPalettes: buildPalettes,
    ownColors: ownColors,
    wire: wire
  };
}
