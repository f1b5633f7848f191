// The form's choices kept in this browser: every change is written at once,
// and the next visit starts from them. A storage that refuses (full, off,
// not allowed) costs the player only the keeping, never the page: the form
// goes on working and says once, above the options, that nothing is kept.

var CHOICES_STORAGE_KEY = 'quorbel-filter-form';
// The switches and numbers kept are those a config file holds.

// The voice pack this page offers first; each language's page has its own.
function pageVoice() {
  var options = byId('voice').options;
  for (var i = 0; i < options.length; i++) if (options[i].defaultSelected) return options[i].value;
  return '';
}

// The fields' text as typed, not opts()'s reading: an emptied field comes
// back empty, not as its default. Voice files by name only, as in a config.
// All three pages share the record; the voice pack is in it only when the
// player chose another than the page's own, so that one language's default
// never replaces another's.
function currentChoices() {
  var c = { strictness: strictness() };
  if (byId('voice').value !== pageVoice()) c.voice = byId('voice').value;
  CONFIG_SWITCHES.forEach(function (id) { c[id] = isChecked(id); });
  CONFIG_NUMBERS.forEach(function (id) { c[id] = byId(id).value; });
  c.weapons = checkedWeapons();
  c.custom = byId('custom').value;
  c.keep = keptNames.slice();
  c.customVoice = customVoiceFiles();
  c.overrides = overrideList();
  return c;
}

var keptChoices = null;

function showChoicesMsg(text) {
  setText(byId('choicesMsg'), text);
}

function keepChoices() {
  var text = JSON.stringify(currentChoices());
  if (text === keptChoices) return;
  try {
    localStorage.setItem(CHOICES_STORAGE_KEY, text);
  } catch (e) {
    showChoicesMsg(HELP_TX.choicesNotKept + CV.saveFailed + errorText(e));
    return;
  }
  keptChoices = text;
  showChoicesMsg('');
}

function readKeptChoices() {
  try {
    return JSON.parse(readStorage(CHOICES_STORAGE_KEY));
  } catch {
    return null;
  }
}

function hasOption(select, value) {
  return Array.prototype.some.call(select.options, function (o) { return o.value === value; });
}

// Each member is taken only when it has the shape this page writes; anything
// else (an older page's record, a hand edit) leaves that control as it is.
function restoreChoices() {
  var c = readKeptChoices();
  if (!c || typeof c !== 'object' || Array.isArray(c)) return;
  var plan = planImport(c);
  if (plan.strict) plan.strict.checked = true;
  Object.keys(plan.switches).forEach(function (id) { byId(id).checked = plan.switches[id]; });
  CONFIG_NUMBERS.forEach(function (id) {
    if (typeof c[id] === 'string') byId(id).value = c[id];
  });
  if (Array.isArray(c.weapons)) {
    weaponBoxes().forEach(function (box) { box.checked = plan.weapons.indexOf(box.value) >= 0; });
  }
  if (typeof c.custom === 'string') byId('custom').value = c.custom;
  if (Array.isArray(c.keep)) setKeptNames(c.keep);
  if (c.customVoice && typeof c.customVoice === 'object') setVoiceFileNames(plan.voices);
  if (typeof c.voice === 'string' && hasOption(byId('voice'), c.voice)) byId('voice').value = c.voice;
  if (Array.isArray(c.overrides)) setOverrides(plan.overrides);
  voiceUI();
  voiceRowsUI();
}

function wireChoicesStore() {
  // What was read back counts as kept; nothing is written until it changes.
  keptChoices = JSON.stringify(currentChoices());
  document.addEventListener('change', keepChoices);
  document.addEventListener('input', keepChoices);
  // Some changes come without an event (a config import, clearing a voice
  // file): they are kept when the page goes away.
  window.addEventListener('pagehide', keepChoices);
}
