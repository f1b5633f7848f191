// Config file export and import: the whole setup in one JSON file, to move it
// to another computer or share it. Only `type` is required on import; every
// other member is applied when it passes its own test and skipped otherwise.

var CONFIG_TYPE = 'quorbel-filter-config';
var CONFIG_FILE_NAME = 'quorbel-filter-config.json';
var CONFIG_SWITCHES = ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems'];
var CONFIG_NUMBERS = ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold'];

function exportConfig() {
  var o = opts();
  o.v2 = window.__fmv2 ? window.__fmv2.state : null;
  o.type = CONFIG_TYPE;
  o.version = 1;
  downloadJSON(CONFIG_FILE_NAME, o);
  val('cfgStatus').textContent = CFG_TX.exported;
}

function isPresent(v) { return v !== undefined && v !== null; }

function importStrictness(value) {
  var radios = document.getElementsByName('strict');
  for (var i = 0; i < radios.length; i++) {
    if (radios[i].value === value) radios[i].checked = true;
  }
}

function importTheme(value) {
  if (typeof value === 'string' && Object.prototype.hasOwnProperty.call(THEMES, value)) {
    val('theme').value = value;
  }
}

function importSwitches(j) {
  CONFIG_SWITCHES.forEach(function (id) {
    if (typeof j[id] === 'boolean') val(id).checked = j[id];
  });
}

// Written as given: the field itself empties what it cannot hold as a number,
// and opts() then reads its fallback. Nothing is clamped.
function importNumbers(j) {
  CONFIG_NUMBERS.forEach(function (id) {
    if (isPresent(j[id])) val(id).value = j[id];
  });
}

function importWeapons(list) {
  var names = Array.isArray(list) ? list : [];
  weaponBoxes().forEach(function (box) { box.checked = names.indexOf(box.value) >= 0; });
}

function importBases(list) {
  val('custom').value = Array.isArray(list) ? list.join('\n') : '';
}

// File names only: the mp3 itself never travels in a config, so nothing can be
// previewed until the player chooses the file again.
function importVoices(map) {
  dropVoiceAssignments();
  if (!map || typeof map !== 'object' || Array.isArray(map)) return;
  Object.keys(map).forEach(function (key) {
    // An own "__proto__" member would otherwise replace the map's prototype.
    if (key === '__proto__') return;
    if (typeof map[key] === 'string' && !safeVoiceName(map[key])) {
      customVoice[key] = { file: map[key], url: null };
    }
  });
}

function importConfig(j) {
  if (!j || typeof j !== 'object' || j.type !== CONFIG_TYPE) {
    alert(CFG_TX.notConfig);
    return;
  }
  importStrictness(j.strictness);
  importTheme(j.theme);
  importSwitches(j);
  importNumbers(j);
  importWeapons(j.weapons);
  importBases(j.custom);
  importVoices(j.customVoice);
  // A value that matches no option leaves none selected: built-in sounds.
  if (isPresent(j.voice)) val('voice').value = String(j.voice);
  applyColors(j);
  voiceUI();
  voiceRowsUI();
  render();
  if (j.v2 && window.__fmv2) window.__fmv2.restore(j.v2);
  val('cfgStatus').textContent = CFG_TX.imported +
    (Object.keys(customVoice).length ? CFG_TX.voiceSuffix : '');
}

function wireConfig() {
  val('cfgExport').addEventListener('click', exportConfig);
  var chooser = val('cfgImport');
  chooser.addEventListener('change', function () { readJSON(chooser, importConfig); });
}
