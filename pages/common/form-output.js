// Files and output: the JSON files of the colours and the config, and the
// output tab's download and copy.

function downloadJSON(name, obj) {
  saveTextFile(name, JSON.stringify(obj, null, 2), 'application/json');
}

// A file that is no JSON, or that apply() cannot take, is said in a dialog.
function readJSON(input, apply) {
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

// The text that download and copy hand out, rendered afresh: the form's own,
// or the tier rules ahead of their base once they are applied. Either is
// checked: a file the game cannot load must not leave the page looking like
// a success.
function outputText() {
  return render();
}

function onDownload() {
  var r = outputText();
  if (r.errs.length) { showProblems(FORM_TX.downloadRefused, r.errs); return; }
  saveTextFile('quorbel-filter.filter', r.text, 'text/plain');
  document.dispatchEvent(new CustomEvent('quorbel-downloaded', { detail: { text: r.text } }));
  if (byId('voice').value === 'custom' && Object.keys(voice.files()).length > 0) {
    byId('status').textContent = FORM_TX.voiceReminder;
  }
}

function onCopy() {
  var r = outputText();
  if (r.errs.length) { showProblems(FORM_TX.copyRefused, r.errs); return; }
  if (!navigator.clipboard || !navigator.clipboard.writeText) return;
  navigator.clipboard.writeText(r.text).then(function () {
    byId('status').textContent = FORM_TX.copied;
  }, function () {});
}

function wireOutput() {
  byId('download').addEventListener('click', onDownload);
  byId('copy').addEventListener('click', onCopy);
}
