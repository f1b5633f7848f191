// Live preview: each render makes the filter from the options, and the
// output tab shows the text a download would give, with its check and size.

var UTF8 = new TextEncoder();

function showStatus(out) {
  var st = byId('status');
  var bad = out.errs.length > 0;
  st.textContent = bad ? FORM_TX.syntaxFail + out.errs[0] : FORM_TX.syntaxOk + out.bytes + FORM_TX.bytes + deadStatus(out.dead);
  st.classList.toggle('err', bad);
  st.classList.toggle('ok', !bad);
}

// The text a download gives: the form's own, or, once price tiers are
// applied, the editor's tier rules ahead of its base (the form's text or a
// filter the player opened); the player's own rules (lead) ahead of either,
// which the editor puts in its merged text itself.
function downloadText(text, lead) {
  var editor = window.__fmv2;
  if (editor && editor.applied) return editor.merged();
  return lead ? lead + '\n' + text : text;
}

// The last text shown, with its check, size and the blocks that never apply
// (notes, not errors): a keystroke that leaves it as it was (tier rules on
// an opened filter of 250 KB) costs no second check.
var shown = { text: null, errs: [], bytes: 0, dead: [] };
var outWritten = null;

function outputOf(text) {
  if (text !== shown.text) {
    shown = { text: text, errs: validate(text), bytes: UTF8.encode(text).length, dead: deadBlocks(text) };
  }
  return shown;
}

// Every render hands its generated text on to whoever listens (the tier
// editor), with the event that caused it; then the output shows the text a
// download would give. Returns that text and its check.
function render(cause) {
  var o = opts();
  var text = generate(o);
  var lead = playerLead(o);
  document.dispatchEvent(new CustomEvent('quorbel-generated', { detail: { text: text, cause: cause || null, lead: lead } }));
  var out = outputOf(downloadText(text, lead));
  if (outWritten !== out.text) byId('out').textContent = outWritten = out.text;
  showStatus(out);
  colorDupWarn();
  renderSim(out.text);
  renderItem(out);
  return { text: out.text, errs: out.errs };
}
