// Config file export and import: the whole setup in one JSON file, to move it
// to another computer or share it. Only `type` is required on import. An
// import changes only what the file names: a member it leaves out leaves
// that part of the page as it is, one that fails its test is skipped and
// named in the message, and all members are checked before any is put in
// place. The tier editor, when the page has one, gives its record to the
// export and takes the file's back.
//
//   FormConfig(kit, core, texts, editor, options, watch, output, colors, voice, item, hooks)
//   takes: kit { byId, errorText, fillText, isPlainMap }; core
//          { safeVoiceName, THEMES, isRetiredBase }; texts { CFG_TX };
//          editor, the price-tier editor or null: its record() and
//          restore(rec); options { opts, weaponBoxes }; watch { setKeptNames,
//          namesFault, setNamesText }; output { downloadJSON, readJSON };
//          colors { putColors, buildColorGrid }; voice { files, setFileNames,
//          redraw }; item { overrideList, setOverrides, cleanOverrides };
//          hooks { render() }
//   gives: { SWITCHES, NUMBERS (the switches' and number fields' ids a
//          config holds), strictRadio(value), voiceFiles(map) the voice file
//          names of a map the game would take, wire() }

function FormConfig(kit, core, texts, editor, options, watch, output, colors, voice, item, hooks) {
  var byId = kit.byId;
  var errorText = kit.errorText;
  var fillText = kit.fillText;
  var isPlainMap = kit.isPlainMap;
  var THEMES = core.THEMES;
  var CFG_TX = texts.CFG_TX;
  var opts = options.opts;
  var weaponBoxes = options.weaponBoxes;
  var setKeptNames = watch.setKeptNames;
  var downloadJSON = output.downloadJSON;
  var readJSON = output.readJSON;
  var overrideList = item.overrideList;
  var setOverrides = item.setOverrides;
  var cleanOverrides = item.cleanOverrides;
  var render = hooks.render;

  var CONFIG_TYPE = 'quorbel-filter-config';
  var CONFIG_FILE_NAME = 'quorbel-filter-config.json';
  var CONFIG_SWITCHES = ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems'];
  var CONFIG_NUMBERS = ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold'];
  // Refused rules named in the import's message; the rest are counted.
  var RULES_SHOWN = 3;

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

  // A member's test: the value to put in place, or FAILED when the member is
  // there but not as this page writes it.
  var FAILED = {};

  // A list's strings; what else it holds (a list inside the list) holds no name.
  function strings(v) {
    return Array.isArray(v) ? v.filter(function (n) { return typeof n === 'string'; }) : FAILED;
  }

  // The members a config holds, in the order they are put in place: [name,
  // test, put]. A member the file leaves out leaves its part of the page as
  // it is; one that fails its test is skipped and named in the message.
  var MEMBERS = [
    ['strictness', function (v) { return strictRadio(v) || FAILED; }, function (radio) { radio.checked = true; }],
    ['theme', function (v) {
      return typeof v === 'string' && Object.prototype.hasOwnProperty.call(THEMES, v) ? v : FAILED;
    }, function (v) { byId('theme').value = v; }]
  ];
  CONFIG_SWITCHES.forEach(function (id) {
    MEMBERS.push([id, function (v) { return typeof v === 'boolean' ? v : FAILED; }, function (v) { byId(id).checked = v; }]);
  });
  // A number, or a text that is one, as the field shows it; nothing is clamped
  // (the status line names a value out of range).
  CONFIG_NUMBERS.forEach(function (id) {
    MEMBERS.push([id, function (v) {
      var text = typeof v === 'number' || typeof v === 'string' ? String(v).trim() : '';
      return text !== '' && isFinite(Number(text)) ? text : FAILED;
    }, function (v) { byId(id).value = v; }]);
  });
  MEMBERS.push(
    ['weapons', strings, function (list) {
      weaponBoxes().forEach(function (box) { box.checked = list.indexOf(box.value) >= 0; });
    }],
    // Names only, within the watch list's own limits.
    ['custom', function (v) {
      if (!Array.isArray(v)) return FAILED;
      var text = v.filter(function (n) { return typeof n === 'string' || typeof n === 'number'; }).map(String).join('\n');
      return watch.namesFault(text) ? FAILED : text;
    }, function (text) { watch.setNamesText(text); }],
    // The watched names kept although released filters do not write them.
    ['keep', strings, setKeptNames],
    // Names the game would refuse are left out, the rest taken.
    ['customVoice', function (v) { return isPlainMap(v) ? voiceFiles(v) : FAILED; }, voice.setFileNames],
    ['voice', function (v) { return typeof v === 'string' && voiceOption(v) ? v : FAILED; }, function (v) { byId('voice').value = v; }],
    // Laid over the defaults of the theme the import leaves selected.
    ['colors', function (v) { return isPlainMap(v) ? v : FAILED; }, function (v) { colors.putColors(v); }],
    // Each rule on its own: those the item tab would refuse are named, and so
    // are the bases of those naming a base the game renamed or removed.
    ['overrides', function (v, plan) {
      if (!Array.isArray(v)) return FAILED;
      plan.retired = v.filter(namesRetiredBase).map(function (r) { return r.baseType.trim(); });
      return cleanOverrides(v.filter(function (r) { return !namesRetiredBase(r); }), plan.refused);
    }, setOverrides],
    // The tier editor's record, its members checked by the editor; a page
    // without one takes none.
    ['v2', function (v) { return isPlainMap(v) ? v : FAILED; }, null]
  );

  // A rule naming a base the game renamed or removed would make the game
  // refuse the whole filter: such a rule is left out, and the status says so.
  function namesRetiredBase(r) {
    return isPlainMap(r) && typeof r.baseType === 'string' && core.isRetiredBase(r.baseType.trim());
  }

  function voiceOption(value) {
    return Array.prototype.some.call(byId('voice').options, function (o) { return o.value === value; });
  }

  // Everything the file asks for, read and checked before anything changes.
  function planImport(j) {
    var plan = { put: [], failed: [], refused: [], retired: [], v2: null };
    MEMBERS.forEach(function (m) {
      if (!Object.prototype.hasOwnProperty.call(j, m[0]) || j[m[0]] === undefined) return;
      // Written out as null by a page without a tier editor: nothing to take.
      if (m[0] === 'v2' && j.v2 === null) return;
      var v = m[1](j[m[0]], plan);
      if (v === FAILED) plan.failed.push(m[0]);
      else if (m[0] === 'v2') plan.v2 = v;
      else plan.put.push([m[2], v]);
    });
    return plan;
  }

  function refusedText(refused) {
    var shown = refused.slice(0, RULES_SHOWN).map(function (r) { return (r.rule ? r.rule + ': ' : '') + r.fault; });
    return fillText(CFG_TX.rulesRefused, { n: refused.length }) + shown.join(CFG_TX.listSep) +
      (refused.length > RULES_SHOWN ? fillText(CFG_TX.more, { n: refused.length - RULES_SHOWN }) : '');
  }

  function importMessage(plan) {
    return CFG_TX.imported +
      (plan.failed.length ? CFG_TX.skipped + plan.failed.join(', ') : '') +
      (plan.refused.length ? refusedText(plan.refused) : '') +
      (plan.retired.length ? CFG_TX.retiredRules + plan.retired.join(', ') : '') +
      (Object.keys(voice.files()).length ? CFG_TX.voiceSuffix : '');
  }

  function importConfig(j) {
    if (!isPlainMap(j) || j.type !== CONFIG_TYPE) {
      alert(CFG_TX.notConfig);
      return;
    }
    var plan = planImport(j);
    try {
      plan.put.forEach(function (p) { p[0](p[1]); });
      voice.redraw();
      colors.buildColorGrid();
    } finally {
      // The page shows what it holds now, whatever happened above.
      render();
      if (plan.v2 && editor) editor.restore(plan.v2);
    }
    byId('cfgStatus').textContent = importMessage(plan);
  }

  // A file far larger than any config this page writes is refused unread.
  function onChosen() {
    readJSON(byId('cfgImport'), importConfig, function (mb) {
      byId('cfgStatus').textContent = fillText(CFG_TX.tooBig, { mb: mb });
    });
  }

  function wire() {
    byId('cfgExport').addEventListener('click', exportConfig);
    byId('cfgImport').addEventListener('change', onChosen);
  }

  return {
    SWITCHES: CONFIG_SWITCHES,
    NUMBERS: CONFIG_NUMBERS,
    strictRadio: strictRadio,
    voiceFiles: voiceFiles,
    wire: wire
  };
}
