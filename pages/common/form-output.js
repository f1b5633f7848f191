// Files and output: the JSON files of the colours and the config, and the
// output tab's download and copy.
//
//   FormOutput(kit, texts, voice, hooks)
//   takes: kit { byId, saveTextFile, readChosenFile, errorText };
//          texts { FORM_TX }; voice { files }; hooks { render() (the
//          preview's: makes and shows the output, gives { text, errs }),
//          showProblems(prefix, errs) (the notices') }
//   gives: { downloadJSON(name, obj), readJSON(input, apply, tooBig) (a
//          file over JSON_MAX_MB is not read: tooBig(mb) says so), wire() }

export function FormOutput(kit, texts, voice, hooks) {
  var byId = kit.byId;
  var saveTextFile = kit.saveTextFile;
  var readChosenFile = kit.readChosenFile;
  var errorText = kit.errorText;
  var FORM_TX = texts.FORM_TX;

  function downloadJSON(name, obj) {
    saveTextFile(name, JSON.stringify(obj, null, 2), 'application/json');
  }

  // Far above any colours or config file this page writes (the watch list
  // and the rules at their limits, a price file's prices); the colours
  // import takes a config file too, so both share the limit.
  var JSON_MAX_MB = 2;

  // A file that is no JSON, or that apply() cannot take, is said in a dialog.
  // A larger file than the limit is refused before it is read.
  function readJSON(input, apply, tooBig) {
    var file = input.files && input.files[0];
    if (file && file.size > JSON_MAX_MB * 1048576) {
      tooBig(JSON_MAX_MB);
      input.value = '';
      return;
    }
    readChosenFile(input, function (text) {
      try {
        apply(JSON.parse(text));
      } catch (e) {
        alert(FORM_TX.jsonFail + errorText(e));
      }
      // Cleared either way, so that choosing the same file again reads it again.
      input.value = '';
    });
  }

  // The text that download and copy hand out, as a render gives it now: the
  // form's own, or the tier rules ahead of their base once they are applied.
  // Either is checked: a file the game cannot load must not leave the page
  // looking like a success.
  function onDownload() {
    var shown = hooks.render();
    if (shown.errs.length) { hooks.showProblems(FORM_TX.downloadRefused, shown.errs); return; }
    saveTextFile('quorbel-filter.filter', shown.text, 'text/plain');
    document.dispatchEvent(new CustomEvent('quorbel-downloaded', { detail: { text: shown.text } }));
    if (byId('voice').value === 'custom' && Object.keys(voice.files()).length > 0) {
      byId('status').textContent = FORM_TX.voiceReminder;
    }
  }

  function onCopy() {
    var shown = hooks.render();
    if (shown.errs.length) { hooks.showProblems(FORM_TX.copyRefused, shown.errs); return; }
    if (!navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(shown.text).then(function () {
      byId('status').textContent = FORM_TX.copied;
    }, function () {});
  }

  function wire() {
    byId('download').addEventListener('click', onDownload);
    byId('copy').addEventListener('click', onCopy);
  }

  return { downloadJSON: downloadJSON, readJSON: readJSON, wire: wire };
}
