// Voice packs (voice select, preview box, archive link) and the user's own
// voice files (third tab). The live map customVoice is owned here: voice name
// -> { file: the chosen file's name, url: a local object URL for previews, or
// null when only the name is known (after a config import) }.
var customVoice; // voice name -> { file, url }; empty at start-up

// The page's local copy has the packs beside it (LOCAL_COPY, local-copy.js).
var VOICE_ARCHIVE_BASE = LOCAL_COPY ? LOCAL_COPY.archiveBase : '{{site.voiceDownloadBase}}';
var VOICE_MP3_ACCEPT = '.mp3,audio/mpeg';

//@include common/form-voice-packs.js

function newEl(tag, className, text) {
  var node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

// The note beside a preview button that says its sound would not play;
// made when first needed.
function previewNote(button) {
  var note = button.nextElementSibling;
  if (note && note.classList.contains('vnote')) return note;
  note = newEl('span', 'vnote');
  note.setAttribute('role', 'status');
  button.parentNode.insertBefore(note, button.nextSibling);
  return note;
}

function showPreviewResult(button, played) {
  if (!button || !button.parentNode) return;
  var note = played ? button.nextElementSibling : previewNote(button);
  if (!note || !note.classList.contains('vnote')) return;
  note.textContent = played ? '' : CV.previewFailed;
}

// Each preview gets its own player; earlier ones keep playing. A file that
// is missing or that the browser cannot play says so beside its button.
function playSound(url, button) {
  var player;
  try {
    player = new Audio(url);
  } catch {
    showPreviewResult(button, false);
    return;
  }
  player.addEventListener('playing', function () { showPreviewResult(button, true); });
  player.addEventListener('error', function () { showPreviewResult(button, false); });
  var started = player.play();
  if (started && typeof started.catch === 'function') {
    started.catch(function () { showPreviewResult(button, false); });
  }
}

function packFileUrl(name, code) {
  var dir = LOCAL_COPY ? LOCAL_COPY.voiceDir : VOICE_PREVIEW_DIR;
  return dir + 'quorbel-' + name + '-' + code + '.mp3';
}

function voiceUI() {
  var code = val('voice').value;
  var box = val('voiceBox');
  var zip = val('voiceZip');
  box.textContent = '';
  zip.textContent = '';
  if (code === 'custom') {
    box.appendChild(newEl('p', 'sub', CV.voiceBoxCustom));
    zip.textContent = CV.voiceZipCustom;
    return;
  }
  if (code === '') {
    box.appendChild(newEl('p', 'sub', CV.voiceBoxBuiltin));
    zip.textContent = CV.voiceZipBuiltin;
    return;
  }
  VOICES.forEach(function (v) {
    var button = newEl('button', 'ghost', fillText(CV.previewButton, { label: v[1] }));
    button.type = 'button';
    button.setAttribute('data-voice', v[0]);
    button.addEventListener('click', function () { playSound(packFileUrl(v[0], code), button); });
    // Held with its note, if it gets one, so the two wrap to a new line together.
    var pair = newEl('span', 'vpair');
    pair.appendChild(button);
    box.appendChild(pair);
  });
  var link = newEl('a', '', fillText(CV.zipLink, {
    name: Object.prototype.hasOwnProperty.call(ZIPCN, code) ? ZIPCN[code] : code.toUpperCase(),
  }));
  link.href = VOICE_ARCHIVE_BASE + 'voice-quorbel-' + code + '.zip';
  zip.appendChild(link);
}

function releasePreview(assignment) {
  if (assignment && assignment.url) URL.revokeObjectURL(assignment.url);
}

function clearVoice(name) {
  releasePreview(customVoice[name]);
  delete customVoice[name];
  voiceRowsUI();
  render();
}

// Drops every assignment and releases its preview; the config import replaces
// the map through this so no object URL is left behind.
function dropVoiceAssignments() {
  Object.keys(customVoice).forEach(function (name) { releasePreview(customVoice[name]); });
  customVoice = {};
}

function voiceRow(name, label) {
  var assignment = Object.prototype.hasOwnProperty.call(customVoice, name) ? customVoice[name] : null;
  var row = newEl('div', 'vrow');
  var labelId = 'vname-' + name;
  var title = newEl('span', 'vname', label);
  title.id = labelId;
  row.appendChild(title);
  row.appendChild(newEl('span', 'vfile', assignment
    ? assignment.file + (assignment.url ? '' : CV.rowNoPreview)
    : CV.rowUnassigned));

  var chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.accept = VOICE_MP3_ACCEPT;
  chooser.id = 'vpick-' + name;
  chooser.setAttribute('data-voice', name);
  chooser.setAttribute('aria-label', fillText(CV.rowChoose, { label: label }));
  chooser.addEventListener('change', function () {
    if (chooser.files && chooser.files[0]) assignVoice(name, chooser.files[0]);
  });
  row.appendChild(chooser);

  if (assignment && assignment.url) {
    var preview = newEl('button', 'ghost small', CV.rowPreview);
    preview.type = 'button';
    preview.id = 'vplay-' + name;
    // Read as "Preview" followed by the row's voice label.
    preview.setAttribute('aria-labelledby', preview.id + ' ' + labelId);
    preview.addEventListener('click', function () {
      var current = customVoice[name];
      if (current && current.url) playSound(current.url, preview);
    });
    row.appendChild(preview);
  }
  if (assignment) {
    var clear = newEl('button', 'ghost small', CV.rowClear);
    clear.type = 'button';
    clear.id = 'vclear-' + name;
    clear.setAttribute('aria-labelledby', clear.id + ' ' + labelId);
    clear.addEventListener('click', function () { clearVoice(name); });
    row.appendChild(clear);
  }
  return row;
}

// Rebuilding the rows destroys the control the player is on (a chooser just
// used, a Clear just pressed); keyboard focus would fall back to the top of
// the page. It goes to the same control in the new row instead, or to that
// row's chooser when the control is gone.
function focusedRowControl(rows) {
  var active = document.activeElement;
  if (!active || !active.id || !rows.contains(active)) return null;
  return { id: active.id, fallback: 'vpick-' + active.id.slice(active.id.indexOf('-') + 1) };
}

function voiceRowsUI() {
  var rows = val('voiceRows');
  var focused = focusedRowControl(rows);
  rows.textContent = '';
  VOICES.forEach(function (v) {
    rows.appendChild(voiceRow(v[0], v[1]));
  });
  if (focused) {
    var target = document.getElementById(focused.id) || document.getElementById(focused.fallback);
    if (target) target.focus();
  }
}

function assignVoice(name, file) {
  var refusal = safeVoiceName(file.name);
  if (refusal) {
    val('voiceWarn').textContent = fillText(CV.voiceRefused, { file: file.name, msg: refusal });
    voiceRowsUI();
    return false;
  }
  releasePreview(customVoice[name]);
  customVoice[name] = { file: file.name, url: URL.createObjectURL(file) };
  val('voiceWarn').textContent = '';
  var select = val('voice');
  if (select.value !== 'custom') {
    select.value = 'custom';
    voiceUI();
  }
  voiceRowsUI();
  render();
  return true;
}

// The first voice name, in VOICES order, found anywhere in the lower-cased
// file name: "mirror-divine.mp3" goes to divine, "gem_waystone.mp3" to gem.
function voiceForFileName(fileName) {
  var lower = fileName.toLowerCase();
  for (var i = 0; i < VOICES.length; i++) {
    if (lower.indexOf(VOICES[i][0]) !== -1) return VOICES[i][0];
  }
  return null;
}

function onVoiceBatch() {
  var chooser = val('voiceBatch');
  var files = Array.prototype.slice.call(chooser.files || []);
  var matched = 0;
  var leftOver = [];
  files.forEach(function (file) {
    var name = voiceForFileName(file.name);
    if (name && assignVoice(name, file)) matched++;
    else leftOver.push(file.name);
  });
  var text = fillText(CV.batchResult, { count: matched });
  if (leftOver.length) text += fillText(CV.batchLeftOver, { names: leftOver.join(CV.batchNameSep) });
  val('voiceWarn').textContent = text;
  chooser.value = '';
}

function buildExternalPacks() {
  var list = val('extPacks');
  if (!list) return;
  list.textContent = '';
  EXTERNAL_VOICE_PACKS.forEach(function (pack) {
    var texts = pack[CV_LANG];
    var item = newEl('li');
    var link = newEl('a', '', texts.title + ' ↗');
    link.href = pack.href;
    link.target = '_blank';
    link.rel = 'nofollow noopener';
    item.appendChild(link);
    item.appendChild(newEl('span', 'estyle', texts.style));
    item.appendChild(newEl('span', 'esrc', texts.source));
    list.appendChild(item);
  });
}

function wireVoice() {
  // On the select itself, so the box is filled before the document listener
  // renders for the same event.
  val('voice').addEventListener('change', voiceUI);
  voiceUI();
  voiceRowsUI();
  val('voiceBatch').addEventListener('change', onVoiceBatch);
  buildExternalPacks();
}
