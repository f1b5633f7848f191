// Live preview: each render makes the filter from the options, and the
// output tab shows the text a download would give, with its check and size.

var UTF8 = new TextEncoder();

function showStatus(out) {
  var st = byId('status');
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

// The options as the header of the generated text tells them: with whether
// the tier rules stand ahead of it (they do once applied onto this text; on
// an opened filter this text is not in the download at all).
function withTierNote(o) {
  var editor = window.__fmv2;
  o.tiers = { applied: !!(editor && editor.applied) };
  return o;
}

// Every render hands its generated text on to whoever listens (the tier
// editor), with the event that caused it; then the output shows the text a
// download would give. Returns that text and its check.
function render(cause) {
  var o = opts();
  var text = generate(withTierNote(o));
  document.dispatchEvent(new CustomEvent('quorbel-generated', { detail: { text: text, cause: cause || null } }));
  var out = outputOf(downloadText(text));
  if (outWritten !== out.text) byId('out').textContent = outWritten = out.text;
  showStatus(out);
  colorDupWarn();
  renderSim(out.text);
  return { text: out.text, errs: out.errs };
}
