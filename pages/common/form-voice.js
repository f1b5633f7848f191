import { SITE } from './site.js';
import { VOICE_PACK_LINKS } from './form-voice-packs.js';

// Voice packs (voice select, preview box, archive link) and the user's own
// voice files (third tab). The live map of the player's files: voice name ->
// { file: the chosen file's name, url: a local object URL for previews, or
// null when only the name is known }. It is written here alone: a chosen
// file (assignVoice), a Clear button (clearVoice), and the names of a config
// import or of the kept choices (setFileNames); others read it through
// files() and leave it as it is.
//
//   FormVoice(kit, core, texts, place, hooks)
//   takes: kit { byId, el, fillText, lateDraw }; core { safeVoiceName };
//          texts { COLOR_VOICE_TX, voices ([{ code, label }] in the tab's
//          order), PACK_NAMES, VOICE_PREVIEW_DIR, VOICE_PACK_TEXTS (the words of
//          each of VOICE_PACK_LINKS by key) }; place { localCopy } (the
//          page's local copy, LOCAL_COPY, null on the site); hooks { render() }
//   gives: { files() the live map (read only), setFileNames(names) file
//          names alone in place of every assignment, redraw() the pack box
//          and the rows from the select and the map, packArchiveUrl(code),
//          packName(code), wire() }

export function FormVoice(kit, core, texts, place, hooks) {
  var byId = kit.byId;
  var el = kit.el;
  var fillText = kit.fillText;
  var COLOR_VOICE_TX = texts.COLOR_VOICE_TX;
  var VOICES = texts.voices;
  var PACK_NAMES = texts.PACK_NAMES;
  var VOICE_PREVIEW_DIR = texts.VOICE_PREVIEW_DIR;
  var VOICE_PACK_TEXTS = texts.VOICE_PACK_TEXTS;
  var LOCAL_COPY = place.localCopy;
  var render = hooks.render;

  var customVoice = {};

  // The page's local copy has the packs beside it.
  function archiveBase() {
    return LOCAL_COPY ? LOCAL_COPY.archiveBase : SITE.voiceDownloadBase;
  }
  var VOICE_MP3_ACCEPT = '.mp3,audio/mpeg';

  // The note beside a preview button that says its sound would not play;
  // made when first needed.
  function previewNote(button) {
    var note = button.nextElementSibling;
    if (note && note.classList.contains('vnote')) return note;
    note = el('span', { className: 'vnote', attrs: { role: 'status' } });
    button.parentNode.insertBefore(note, button.nextSibling);
    return note;
  }

  function showPreviewResult(button, played) {
    if (!button || !button.parentNode) return;
    var note = played ? button.nextElementSibling : previewNote(button);
    if (!note || !note.classList.contains('vnote')) return;
    note.textContent = played ? '' : COLOR_VOICE_TX.previewFailed;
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

  function packArchiveUrl(code) {
    return archiveBase() + 'voice-quorbel-' + code + '.zip';
  }

  // The pack's name in the archive links; a code without a label by itself.
  function packName(code) {
    return Object.prototype.hasOwnProperty.call(PACK_NAMES, code) ? PACK_NAMES[code] : code.toUpperCase();
  }

  function voiceUI() {
    var code = byId('voice').value;
    var box = byId('voiceBox');
    var zip = byId('voiceZip');
    box.textContent = '';
    zip.textContent = '';
    byId('voiceHelp').textContent = Object.prototype.hasOwnProperty.call(COLOR_VOICE_TX.packHelp, code) ? COLOR_VOICE_TX.packHelp[code] : '';
    if (code === 'custom') {
      box.appendChild(el('p', { className: 'sub' }, [COLOR_VOICE_TX.voiceBoxCustom]));
      zip.textContent = COLOR_VOICE_TX.voiceZipCustom;
      return;
    }
    if (code === '') {
      box.appendChild(el('p', { className: 'sub' }, [COLOR_VOICE_TX.voiceBoxBuiltin]));
      zip.textContent = COLOR_VOICE_TX.voiceZipBuiltin;
      return;
    }
    VOICES.forEach(function (voice) {
      var button = el('button', { type: 'button', className: 'ghost', attrs: { 'data-voice': voice.code } },
        [fillText(COLOR_VOICE_TX.previewButton, { label: voice.label })]);
      button.addEventListener('click', function () { playSound(packFileUrl(voice.code, code), button); });
      // Held with its note, if it gets one, so the two wrap to a new line together.
      box.appendChild(el('span', { className: 'vpair' }, [button]));
    });
    zip.appendChild(el('a', { href: packArchiveUrl(code) }, [fillText(COLOR_VOICE_TX.zipLink, { name: packName(code) })]));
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

  // Replaces every assignment by file names alone (voice name -> file name),
  // as a config file or the kept choices give them: the mp3 itself is not in
  // either, so nothing can be previewed until the player chooses it again.
  // Every preview of the old map is released, so no object URL is left behind.
  function setFileNames(names) {
    Object.keys(customVoice).forEach(function (name) { releasePreview(customVoice[name]); });
    customVoice = {};
    Object.keys(names).forEach(function (name) { customVoice[name] = { file: names[name], url: null }; });
  }

  function voiceRow(name, label) {
    var assignment = Object.prototype.hasOwnProperty.call(customVoice, name) ? customVoice[name] : null;
    var labelId = 'vname-' + name;
    var row = el('div', { className: 'vrow' }, [
      el('span', { className: 'vname', id: labelId }, [label]),
      el('span', { className: 'vfile' }, [assignment
        ? assignment.file + (assignment.url ? '' : COLOR_VOICE_TX.rowNoPreview)
        : COLOR_VOICE_TX.rowUnassigned])
    ]);

    var chooser = el('input', { type: 'file', accept: VOICE_MP3_ACCEPT, id: 'vpick-' + name, attrs: {
      'data-voice': name, 'aria-label': fillText(COLOR_VOICE_TX.rowChoose, { label: label })
    } });
    chooser.addEventListener('change', function () {
      if (chooser.files && chooser.files[0]) assignVoice(name, chooser.files[0]);
    });
    row.appendChild(chooser);

    if (assignment && assignment.url) {
      // Read as "Preview" followed by the row's voice label.
      var preview = el('button', { type: 'button', className: 'ghost small', id: 'vplay-' + name,
        attrs: { 'aria-labelledby': 'vplay-' + name + ' ' + labelId } }, [COLOR_VOICE_TX.rowPreview]);
      preview.addEventListener('click', function () {
        var current = customVoice[name];
        if (current && current.url) playSound(current.url, preview);
      });
      row.appendChild(preview);
    }
    if (assignment) {
      var clear = el('button', { type: 'button', className: 'ghost small', id: 'vclear-' + name,
        attrs: { 'aria-labelledby': 'vclear-' + name + ' ' + labelId } }, [COLOR_VOICE_TX.rowClear]);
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

  // The rows and the list of other packs are in the voice tab: made late
  // (kit.late) from the assignments as they then stand, and drawn again by
  // every call once made.
  function drawVoiceRows() {
    var rows = byId('voiceRows');
    var focused = focusedRowControl(rows);
    rows.textContent = '';
    VOICES.forEach(function (voice) {
      rows.appendChild(voiceRow(voice.code, voice.label));
    });
    if (focused) {
      var target = byId(focused.id) || byId(focused.fallback);
      if (target) target.focus();
    }
  }

  function assignVoice(name, file) {
    var refusal = core.safeVoiceName(file.name);
    if (refusal) {
      byId('voiceWarn').textContent = fillText(COLOR_VOICE_TX.voiceRefused, { file: file.name, msg: refusal });
      voiceRowsUI();
      return false;
    }
    releasePreview(customVoice[name]);
    customVoice[name] = { file: file.name, url: URL.createObjectURL(file) };
    byId('voiceWarn').textContent = '';
    var select = byId('voice');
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
      if (lower.indexOf(VOICES[i].code) !== -1) return VOICES[i].code;
    }
    return null;
  }

  function onVoiceBatch() {
    var chooser = byId('voiceBatch');
    var files = Array.prototype.slice.call(chooser.files || []);
    var matched = 0;
    var leftOver = [];
    files.forEach(function (file) {
      var name = voiceForFileName(file.name);
      if (name && assignVoice(name, file)) matched++;
      else leftOver.push(file.name);
    });
    var text = fillText(COLOR_VOICE_TX.batchResult, { count: matched });
    if (leftOver.length) text += fillText(COLOR_VOICE_TX.batchLeftOver, { names: leftOver.join(COLOR_VOICE_TX.batchNameSep) });
    byId('voiceWarn').textContent = text;
    chooser.value = '';
  }

  var voiceRowsUI = kit.lateDraw(byId('voiceRows'), drawVoiceRows);

  function drawExternalPacks() {
    var list = byId('extPacks');
    list.textContent = '';
    VOICE_PACK_LINKS.forEach(function (pack) {
      var words = VOICE_PACK_TEXTS[pack.key];
      list.appendChild(el('li', null, [
        el('a', { href: pack.href, target: '_blank', rel: 'nofollow noopener' }, [words.title + ' ↗']),
        el('span', { className: 'estyle' }, [words.style]),
        el('span', { className: 'esrc' }, [words.source])
      ]));
    });
  }

  var buildExternalPacks = kit.lateDraw(byId('extPacks'), drawExternalPacks);

  function wire() {
    // On the select itself, so the box is filled before the document listener
    // renders for the same event.
    byId('voice').addEventListener('change', voiceUI);
    voiceUI();
    voiceRowsUI();
    byId('voiceBatch').addEventListener('change', onVoiceBatch);
    buildExternalPacks();
  }

  function redraw() {
    voiceUI();
    voiceRowsUI();
  }

  return {
    files: function () { return customVoice; },
    setFileNames: setFileNames,
    redraw: redraw,
    packArchiveUrl: packArchiveUrl,
    packName: packName,
    wire: wire
  };
}
