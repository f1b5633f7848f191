// Config file export and import: the whole setup in one JSON file, to move it
// to another computer or share it. Only `type` is required on import; every
// other member is applied when it passes its own test and skipped otherwise.
// The tier editor, when the page has one, gives its record to the export and
// takes the file's back.
//
//   FormConfig(kit, core, texts, editor, options, watch, output, colors, voice, item, hooks)
//   takes: kit { byId, errorText }; core { safeVoiceName, THEMES, isRetiredBase };
//          texts { CFG_TX }; editor, the price-tier editor or null: its
//          record() and restore(rec); options { opts, weaponBoxes }; watch
//          { setKeptNames }; output { downloadJSON, readJSON }; colors
//          { applyColors }; voice { files, setFileNames, redraw }; item
//          { overrideList, setOverrides, cleanOverrides }; hooks { render() }
//   gives: { SWITCHES, NUMBERS (the switches' and number fields' ids a
//          config holds), strictRadio(value), voiceFiles(map) the voice file
//          names of a map the game would take, wire() }

function FormConfig(kit, core, texts, editor, options, watch, output, colors, voice, item, hooks) {
  var byId = kit.byId;
  var errorText = kit.errorText;
  var THEMES = core.THEMES;
  var CFG_TX = texts.CFG_TX;
  var opts = options.opts;
  var weaponBoxes = options.weaponBoxes;
  var setKeptNames = watch.setKeptNames;
  var downloadJSON = output.downloadJSON;
  var readJSON = output.readJSON;
  var applyColors = colors.applyColors;
  var overrideList = item.overrideList;
  var setOverrides = item.setOverrides;
  var cleanOverrides = item.cleanOverrides;
  var render = hooks.render;

  var CONFIG_TYPE = 'quorbel-filter-config';
  var CONFIG_FILE_NAME = 'quorbel-filter-config.json';
  var CONFIG_SWITCHES = ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems'];
  var CONFIG_NUMBERS = ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold'];

  // The tier editor's record: its state with the applied flag and the base
  // beside it (or the bare state from an editor without records).
  function tierRecord() {
    if (!editor) return null;
    return typeof editor.record === 'function' ? editor.record() : editor.state;
  }

  // Export never throws: whatever fails is said in the config status line.
  function exportConfig() {
    try {
      var o = opts();
      o.v2 = tierRecord();
      o.overrides = overrideList();
      o.type = CONFIG_TYPE;
      o.version = 1;
      downloadJSON(CONFIG_FILE_NAME, o);
      byId('cfgStatus').textContent = CFG_TX.exported;
    } catch (e) {
      byId('cfgStatus').textContent = CFG_TX.exportFailed + errorText(e);
    }
  }

  function isPresent(v) { return v !== undefined && v !== null; }

  // What a text control can show of a value: a string, number or boolean as
  // its text; anything else (an object, a list) as nothing.
  function plainText(v) {
    return typeof v === 'string' || typeof v === 'number' || typeof v === 'boolean' ? String(v) : '';
  }

  function strictRadio(value) {
    var radios = document.getElementsByName('strict');
    for (var i = 0; i < radios.length; i++) {
      if (radios[i].value === value) return radios[i];
    }
    return null;
  }

  // File names only: the mp3 itself never travels in a config, so nothing
  // can be previewed until the player chooses the file again. A name the
  // game would refuse is left out.
  function voiceFiles(map) {
    var out = {};
    if (map && typeof map === 'object' && !Array.isArray(map)) {
      Object.keys(map).forEach(function (key) {
        // An own "__proto__" member would otherwise replace the map's prototype.
        if (key === '__proto__') return;
        if (typeof map[key] === 'string' && !core.safeVoiceName(map[key])) out[key] = map[key];
      });
    }
    return out;
  }

  // A rule naming a base the game renamed or removed would make the game
  // refuse the whole filter: such a rule is left out, and the status says so.
  function namesRetiredBase(r) {
    return r.baseType !== undefined && core.isRetiredBase(r.baseType);
  }

  // Everything the file asks for, read and checked before anything changes:
  // an import applies all of itself or nothing.
  function planImport(j) {
    var rules = cleanOverrides(j.overrides) || [];
    var plan = {
      strict: strictRadio(j.strictness),
      theme: typeof j.theme === 'string' && Object.prototype.hasOwnProperty.call(THEMES, j.theme) ? j.theme : null,
      switches: {},
      numbers: {},
      weapons: Array.isArray(j.weapons) ? j.weapons.filter(function (w) { return typeof w === 'string'; }) : [],
      // Names only; a list inside the list holds no name.
      custom: Array.isArray(j.custom) ? j.custom.filter(function (n) {
        return typeof n === 'string' || typeof n === 'number';
      }).map(String).join('\n') : '',
      // The watched names kept although released filters do not write them.
      keep: Array.isArray(j.keep) ? j.keep.filter(function (n) { return typeof n === 'string'; }) : [],
      voices: voiceFiles(j.customVoice),
      // A value that matches no option leaves none selected: built-in sounds.
      voice: isPresent(j.voice) ? plainText(j.voice) : null,
      v2: j.v2 ? j.v2 : null,
      // The player's rules, each checked on its own; none when the file has none.
      overrides: rules.filter(function (r) { return !namesRetiredBase(r); }),
      retired: rules.filter(namesRetiredBase).map(function (r) { return r.baseType; })
    };
    CONFIG_SWITCHES.forEach(function (id) {
      if (typeof j[id] === 'boolean') plan.switches[id] = j[id];
    });
    // Written as given: the field itself empties what it cannot hold as a
    // number, and opts() then reads its fallback. Nothing is clamped.
    CONFIG_NUMBERS.forEach(function (id) {
      if (isPresent(j[id])) plan.numbers[id] = plainText(j[id]);
    });
    return plan;
  }

  function applyImport(j, plan) {
    if (plan.strict) plan.strict.checked = true;
    if (plan.theme) byId('theme').value = plan.theme;
    Object.keys(plan.switches).forEach(function (id) { byId(id).checked = plan.switches[id]; });
    Object.keys(plan.numbers).forEach(function (id) { byId(id).value = plan.numbers[id]; });
    weaponBoxes().forEach(function (box) { box.checked = plan.weapons.indexOf(box.value) >= 0; });
    byId('custom').value = plan.custom;
    setKeptNames(plan.keep);
    voice.setFileNames(plan.voices);
    if (plan.voice !== null) byId('voice').value = plan.voice;
    applyColors(j);
    setOverrides(plan.overrides);
    voice.redraw();
  }

  function importConfig(j) {
    if (!j || typeof j !== 'object' || j.type !== CONFIG_TYPE) {
      alert(CFG_TX.notConfig);
      return;
    }
    var plan = planImport(j);
    try {
      applyImport(j, plan);
    } finally {
      // The page shows what it holds now, whatever happened above.
      render();
      if (plan.v2 && editor) editor.restore(plan.v2);
    }
    byId('cfgStatus').textContent = CFG_TX.imported +
      (plan.retired.length ? CFG_TX.retiredRules + plan.retired.join(', ') : '') +
      (Object.keys(voice.files()).length ? CFG_TX.voiceSuffix : '');
  }

  function wire() {
    byId('cfgExport').addEventListener('click', exportConfig);
    var chooser = byId('cfgImport');
    chooser.addEventListener('change', function () { readJSON(chooser, importConfig); });
  }

  return {
    SWITCHES: CONFIG_SWITCHES,
    NUMBERS: CONFIG_NUMBERS,
    strictRadio: strictRadio,
    voiceFiles: voiceFiles,
    wire: wire
  };
}
