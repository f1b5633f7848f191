// Options form, live preview, drop simulation and the output tab's file
// operations. All form state but customColors and customVoice lives in the
// controls; opts() reads it afresh on every render.

function val(id) { return document.getElementById(id); }

// Number fields whose 0 means "use the default" rather than "off".
var NUM_FALLBACK = { volume: 0, gemLevel: 18, waystoneTier: 11, quality: 0, unidTier: 0, gold: 0 };

// The decimal reading of the field's text; bounds are hints only, so nothing
// is clamped: the validator is the one gate before a download.
function numField(id) {
  var text = val(id).value.trim();
  var n = text === '' ? NaN : Number(text);
  return isNaN(n) || n === 0 ? NUM_FALLBACK[id] : n;
}

function isChecked(id) { return val(id).checked; }

// The four radios are fixed markup: found once, not searched for in the whole
// page on every keystroke.
var strictRadios = null;

function strictness() {
  strictRadios = strictRadios || Array.prototype.slice.call(document.getElementsByName('strict'));
  for (var i = 0; i < strictRadios.length; i++) if (strictRadios[i].checked) return strictRadios[i].value;
  return 'semi';
}

function weaponBoxes() { return val('weapons').querySelectorAll('input[type="checkbox"]'); }

function checkedWeapons() {
  var out = [];
  weaponBoxes().forEach(function (box) { if (box.checked) out.push(box.value); });
  return out;
}

// The watched bases as typed, for the record and the config file. Names the
// game would refuse (baseNameFault) stay in the list but never reach the
// filter: the generator leaves them out, and the line under the box says
// which and why.
function customBases() {
  var names = val('custom').value.split('\n')
    .map(function (line) { return line.trim(); })
    .filter(function (line) { return line !== ''; });
  showLeftOutBases(names);
  return names;
}

var leftOutNote = null;

// Control characters cannot be shown; each stands as U+FFFD in the note.
// eslint-disable-next-line no-control-regex -- control characters are what it finds
var UNSHOWABLE_RE = /[\u0000-\u001f\u007f]/g;

function showLeftOutBases(names) {
  var parts = [];
  names.forEach(function (name) {
    var fault = baseNameFault(name);
    if (fault) parts.push('“' + name.replace(UNSHOWABLE_RE, '\ufffd') + '”' + FORM_TX.baseFaults[fault]);
  });
  var text = parts.length ? FORM_TX.basesLeftOut + parts.join(FORM_TX.listSep) : '';
  if (!leftOutNote) {
    if (!text) return;
    var box = val('custom');
    leftOutNote = document.createElement('p');
    leftOutNote.id = 'customWarn';
    leftOutNote.className = 'warn';
    leftOutNote.setAttribute('role', 'status');
    box.parentNode.insertBefore(leftOutNote, box.nextSibling);
    box.setAttribute('aria-describedby', box.getAttribute('aria-describedby') + ' customWarn');
  }
  if (leftOutNote.textContent !== text) leftOutNote.textContent = text;
  leftOutNote.hidden = !text;
}

// File names only: previews are local object URLs that must never leave the page.
function customVoiceFiles() {
  var out = {};
  Object.keys(customVoice).forEach(function (name) { out[name] = customVoice[name].file; });
  return out;
}

function opts() {
  return {
    strictness: strictness(),
    theme: val('theme').value,
    sound: isChecked('sound'),
    volume: numField('volume'),
    voice: val('voice').value,
    beam: isChecked('beam'),
    icon: isChecked('icon'),
    midCurrency: isChecked('midCurrency'),
    lowCurrency: isChecked('lowCurrency'),
    socketables: isChecked('socketables'),
    gems: isChecked('gems'),
    gemLevel: numField('gemLevel'),
    waystoneTier: numField('waystoneTier'),
    quality: numField('quality'),
    unidTier: numField('unidTier'),
    gold: numField('gold'),
    weapons: checkedWeapons(),
    custom: customBases(),
    colors: customColors,
    customVoice: customVoiceFiles()
  };
}

function buildWeapons() {
  var box = val('weapons');
  WEAPONS.forEach(function (name) {
    var row = document.createElement('label');
    row.className = 'opt';
    var cb = document.createElement('input');
    cb.type = 'checkbox';
    cb.value = name;
    cb.checked = name === 'Crossbows' || name === 'Bows';
    var text = document.createElement('span');
    text.textContent = Object.prototype.hasOwnProperty.call(WCN, name) ? WCN[name] : name;
    row.appendChild(cb);
    row.appendChild(text);
    box.appendChild(row);
  });
}

// --- drop simulation: an endgame area (level 65+)

// The sample drops as the game sees them, in SIM_NAMES order. Each chip
// takes its look and its hidden mark from the block that decides it in the
// text a download would give. Currency and gold carry no rarity, so the
// strictness's rarity rules never reach them.
var SIM_ITEMS = [
  { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 1 },
  { itemClass: 'Stackable Currency', baseType: 'Exalted Orb', stackSize: 1 },
  { itemClass: 'Stackable Currency', baseType: 'Chaos Orb', stackSize: 1 },
  { itemClass: 'Amulets', baseType: 'Crimson Amulet', rarity: 'Unique', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Crossbows', baseType: 'Makeshift Crossbow', rarity: 'Rare', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Bows', baseType: 'Crude Bow', rarity: 'Magic', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Boots', baseType: 'Rawhide Boots', rarity: 'Normal', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Waystones', baseType: 'Waystone (Tier 15)', rarity: 'Magic', itemLevel: 80, waystoneTier: 15, quality: 0 },
  { itemClass: 'Waystones', baseType: 'Waystone (Tier 3)', rarity: 'Magic', itemLevel: 80, waystoneTier: 3, quality: 0 },
  { baseType: 'Gold', stackSize: 30 }
];

SIM_ITEMS.forEach(function (it) {
  it.areaLevel = 80;
  it.identified = true;
  it.corrupted = false;
});

function rgbText(c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; }

// A block without colors leaves the chip in the plain look of an item the
// filter does not paint.
function simLook(match) {
  var st = match ? match.style : {};
  return {
    hidden: !!match && !match.show,
    css: 'border-color:' + (st.border ? rgbText(st.border) : '#888') + ';color:' + (st.text ? rgbText(st.text) : '#ddd') +
      (st.bg ? ';background:' + rgbText(st.bg) : '')
  };
}

// The chips are made once and changed only where they differ: the
// simulation sits in the tier panel, and every chip made anew would have the
// browser lay out that panel again on each keystroke, changed or not.
var simCss = [];

function simChip(chip, i, text) {
  var look = simLook(firstMatch(text, SIM_ITEMS[i]));
  var cls = look.hidden ? 'drop hide' : 'drop';
  var label = SIM_NAMES[i] + (look.hidden ? FORM_TX.hiddenSuffix : '');
  if (chip.className !== cls) chip.className = cls;
  if (simCss[i] !== look.css) chip.style.cssText = simCss[i] = look.css;
  if (chip.textContent !== label) chip.textContent = label;
}

function renderSim(text) {
  var sim = val('sim');
  if (sim.children.length !== SIM_ITEMS.length || simCss.length !== SIM_ITEMS.length) {
    sim.textContent = '';
    simCss = [];
    SIM_ITEMS.forEach(function () { sim.appendChild(document.createElement('span')); });
  }
  SIM_ITEMS.forEach(function (row, i) { simChip(sim.children[i], i, text); });
  var note = val('simNote');
  if (note.textContent !== FORM_TX.simNote) note.textContent = FORM_TX.simNote;
}

// --- live preview

var UTF8 = new TextEncoder();

function showStatus(out) {
  var st = val('status');
  var bad = out.errs.length > 0;
  st.textContent = bad ? FORM_TX.syntaxFail + out.errs[0] : FORM_TX.syntaxOk + out.bytes + FORM_TX.bytes;
  st.classList.toggle('err', bad);
  st.classList.toggle('ok', !bad);
}

// The text a download gives: the form's own, or, once price tiers are
// applied, the editor's tier rules ahead of its base (the form's text or a
// filter the player opened).
function downloadText(text) {
  var editor = window.__fmv2;
  return editor && editor.applied ? editor.merged() : text;
}

// The last text shown, with its check and size: a keystroke that leaves it
// as it was (tier rules on an opened filter of 250 KB) costs no second
// check.
var shown = { text: null, errs: [], bytes: 0 };
var outWritten = null;

function outputOf(text) {
  if (text !== shown.text) shown = { text: text, errs: validate(text), bytes: UTF8.encode(text).length };
  return shown;
}

// Every render hands its generated text on to whoever listens (the tier
// editor), with the event that caused it; then the output shows the text a
// download would give. Returns that text and its check.
function render(cause) {
  var o = opts();
  var text = generate(o);
  document.dispatchEvent(new CustomEvent('quorbel-generated', { detail: { text: text, cause: cause || null } }));
  var out = outputOf(downloadText(text));
  if (outWritten !== out.text) val('out').textContent = outWritten = out.text;
  showStatus(out);
  colorDupWarn();
  renderSim(out.text);
  return { text: out.text, errs: out.errs };
}

// --- files

function saveTextFile(name, text, type) {
  var url = URL.createObjectURL(new Blob([text], { type: type }));
  var link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(function () { URL.revokeObjectURL(url); }, 2000);
}

function downloadJSON(name, obj) {
  saveTextFile(name, JSON.stringify(obj, null, 2), 'application/json');
}

function readJSON(input, apply) {
  var file = input.files && input.files[0];
  if (!file) return;
  var reader = new FileReader();
  reader.onload = function () {
    try {
      apply(JSON.parse(reader.result));
    } catch (e) {
      alert(FORM_TX.jsonFail + (e && e.message !== undefined ? e.message : String(e)));
    }
    // Cleared either way, so that choosing the same file again reads it again.
    input.value = '';
  };
  reader.readAsText(file, 'UTF-8');
}

// The text that download and copy hand out, rendered afresh: the form's own,
// or the tier rules ahead of their base once they are applied. Either is
// checked: a file the game cannot load must not leave the page looking like
// a success.
function outputText() {
  return render();
}

function refuseOutput(prefix, errs) { showProblems(prefix, errs); }

function onDownload() {
  var r = outputText();
  if (r.errs.length) { refuseOutput(FORM_TX.downloadRefused, r.errs); return; }
  saveTextFile('quorbel-filter.filter', r.text, 'text/plain');
  if (val('voice').value === 'custom' && Object.keys(customVoice).length > 0) {
    val('status').textContent = FORM_TX.voiceReminder;
  }
}

function onCopy() {
  var r = outputText();
  if (r.errs.length) { refuseOutput(FORM_TX.copyRefused, r.errs); return; }
  if (!navigator.clipboard || !navigator.clipboard.writeText) return;
  navigator.clipboard.writeText(r.text).then(function () {
    val('status').textContent = FORM_TX.copied;
  }, function () {});
}

function wireOutput() {
  val('download').addEventListener('click', onDownload);
  val('copy').addEventListener('click', onCopy);
}
