// Config file export and import: the whole setup in one JSON file, to move it
// to another computer or share it. Only `type` is required on import. An
// import changes only what the file names: a member it leaves out leaves
// that part of the page as it is, one that fails its test is skipped and
// named in the message, and all members are checked before any is put in
// place. The tier editor, when the page has one, gives its record to the
// export and takes the file's back.
//
//   FormConfig(kit, core, texts, pieces, hooks)
//   takes: kit { byId, errorText, fillText, isPlainMap }; core
//          { safeVoiceName, THEMES, isRetiredBase }; texts { CONFIG_TX };
//          pieces { editor, the price-tier editor or null: its record() and
//          restore(rec); options { opts, weaponBoxes }; watch { setKeptNames,
//          namesFault, setNamesText }; output { downloadJSON, readJSON };
//          colors { putColors, buildColorGrid }; voice { files, setFileNames,
//          redraw }; item { overrideList, setOverrides, cleanOverrides } };
//          hooks { render() }
//   gives: { SWITCHES, NUMBERS (the switches' and number fields' ids a
//          config holds), strictRadio(value), voiceFiles(map) the voice file
//          names of a map the game would take, wire() }

export function FormConfig(kit, core, texts, pieces, hooks) {
  var byId = kit.byId;
  var errorText = kit.errorText;
  var fillText = kit.fillText;
  var isPlainMap = kit.isPlainMap;
  var THEMES = core.THEMES;
  var CONFIG_TX = texts.CONFIG_TX;
  var editor = pieces.editor;
  var watch = pieces.watch;
  var colors = pieces.colors;
  var voice = pieces.voice;
  var opts = pieces.options.opts;
  var weaponBoxes = pieces.options.weaponBoxes;
  var setKeptNames = watch.setKeptNames;
  var downloadJSON = pieces.output.downloadJSON;
  var readJSON = pieces.output.readJSON;
  var overrideList = pieces.item.overrideList;
  var setOverrides = pieces.item.setOverrides;
  var cleanOverrides = pieces.item.cleanOverrides;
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
      var config = opts();
      config.v2 = tierRecord();
      config.overrides = overrideList();
      config.type = CONFIG_TYPE;
      config.version = 1;
      downloadJSON(CONFIG_FILE_NAME, config);
      byId('cfgStatus').textContent = CONFIG_TX.exported;
    } catch (e) {
      byId('cfgStatus').textContent = CONFIG_TX.exportFailed + errorText(e);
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

  // The members a config holds, in the order they are put in place, each
  // with its test and how it is put. A member the file leaves out leaves its
  // part of the page as it is; one that fails its test is skipped and named
  // in the message.
  var MEMBERS = [
    { name: 'strictness', test: function (v) { return strictRadio(v) || FAILED; }, put: function (radio) { radio.checked = true; } },
    { name: 'theme', test: function (v) {
      return typeof v === 'string' && Object.prototype.hasOwnProperty.call(THEMES, v) ? v : FAILED;
    }, put: function (v) { byId('theme').value = v; } }
  ];
  CONFIG_SWITCHES.forEach(function (id) {
    MEMBERS.push({ name: id, test: function (v) { return typeof v === 'boolean' ? v : FAILED; },
      put: function (v) { byId(id).checked = v; } });
  });
  // A number, or a text that is one, as the field shows it; nothing is clamped
  // (the status line names a value out of range).
  CONFIG_NUMBERS.forEach(function (id) {
    MEMBERS.push({ name: id, test: function (v) {
      var text = typeof v === 'number' || typeof v === 'string' ? String(v).trim() : '';
      return text !== '' && isFinite(Number(text)) ? text : FAILED;
    }, put: function (v) { byId(id).value = v; } });
  });
  MEMBERS.push(
    { name: 'weapons', test: strings, put: function (list) {
      weaponBoxes().forEach(function (box) { box.checked = list.indexOf(box.value) >= 0; });
    } },
    // Names only, within the watch list's own limits.
    { name: 'custom', test: function (v) {
      if (!Array.isArray(v)) return FAILED;
      var text = v.filter(function (name) { return typeof name === 'string' || typeof name === 'number'; }).map(String).join('\n');
      return watch.namesFault(text) ? FAILED : text;
    }, put: function (text) { watch.setNamesText(text); } },
    // The watched names kept although released filters do not write them.
    { name: 'keep', test: strings, put: setKeptNames },
    // Names the game would refuse are left out, the rest taken.
    { name: 'customVoice', test: function (v) { return isPlainMap(v) ? voiceFiles(v) : FAILED; }, put: voice.setFileNames },
    { name: 'voice', test: function (v) { return typeof v === 'string' && voiceOption(v) ? v : FAILED; },
      put: function (v) { byId('voice').value = v; } },
    // Laid over the defaults of the theme the import leaves selected.
    { name: 'colors', test: function (v) { return isPlainMap(v) ? v : FAILED; }, put: function (v) { colors.putColors(v); } },
    // Each rule on its own: those the item tab would refuse are named, and so
    // are the bases of those naming a base the game renamed or removed.
    { name: 'overrides', test: function (v, plan) {
      if (!Array.isArray(v)) return FAILED;
      plan.retired = v.filter(namesRetiredBase).map(function (rule) { return rule.baseType.trim(); });
      return cleanOverrides(v.filter(function (rule) { return !namesRetiredBase(rule); }), plan.refused);
    }, put: setOverrides },
    // The tier editor's record, its members checked by the editor; a page
    // without one takes none.
    { name: 'v2', test: function (v) { return isPlainMap(v) ? v : FAILED; }, put: null }
  );

  // A rule naming a base the game renamed or removed would make the game
  // refuse the whole filter: such a rule is left out, and the status says so.
  function namesRetiredBase(rule) {
    return isPlainMap(rule) && typeof rule.baseType === 'string' && core.isRetiredBase(rule.baseType.trim());
  }

  function voiceOption(value) {
    return Array.prototype.some.call(byId('voice').options, function (option) { return option.value === value; });
  }

  // Everything the file asks for, read and checked before anything changes.
  function planImport(file) {
    var plan = { put: [], failed: [], refused: [], retired: [], v2: null };
    MEMBERS.forEach(function (member) {
      var name = member.name;
      if (!Object.prototype.hasOwnProperty.call(file, name) || file[name] === undefined) return;
      // Written out as null by a page without a tier editor: nothing to take.
      if (name === 'v2' && file.v2 === null) return;
      var value = member.test(file[name], plan);
      if (value === FAILED) plan.failed.push(name);
      else if (name === 'v2') plan.v2 = value;
      else plan.put.push({ put: member.put, value: value });
    });
    return plan;
  }

  function refusedText(refused) {
    var shown = refused.slice(0, RULES_SHOWN).map(function (refusal) {
      return (refusal.rule ? refusal.rule + ': ' : '') + refusal.fault;
    });
    return fillText(CONFIG_TX.rulesRefused, { n: refused.length }) + shown.join(CONFIG_TX.listSep) +
      (refused.length > RULES_SHOWN ? fillText(CONFIG_TX.more, { n: refused.length - RULES_SHOWN }) : '');
  }

  function importMessage(plan) {
    return CONFIG_TX.imported +
      (plan.failed.length ? CONFIG_TX.skipped + plan.failed.join(', ') : '') +
      (plan.refused.length ? refusedText(plan.refused) : '') +
      (plan.retired.length ? CONFIG_TX.retiredRules + plan.retired.join(', ') : '') +
      (Object.keys(voice.files()).length ? CONFIG_TX.voiceSuffix : '');
  }

  function importConfig(file) {
    if (!isPlainMap(file) || file.type !== CONFIG_TYPE) {
      alert(CONFIG_TX.notConfig);
      return;
    }
    var plan = planImport(file);
    try {
      plan.put.forEach(function (step) { step.put(step.value); });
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
      byId('cfgStatus').textContent = fillText(CONFIG_TX.tooBig, { mb: mb });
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
