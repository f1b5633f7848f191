// Live preview: each render makes the filter from the options, and the
// output tab shows the text a download would give, with its check and size.

var UTF8 = new TextEncoder();

function showStatus(out) {
  var st = byId('status');
  var bad = out.errs.length > 0;
  st.textContent = bad ? FORM_TX.syntaxFail + out.errs[0] : FORM_TX.syntaxOk + out.bytes + FORM_TX.bytes + deadStatus(out.dead);
  st.classList.toggle('err', bad);
  st.classList.toggle('ok', !bad);
  showWarnings(st, out.errs.warnings || []);
}

// Warnings (lines the game may read, with names no released filter uses)
// stand on a line of their own after the status and never block anything.
var warnLine = null;

function showWarnings(st, warnings) {
  if (!warnLine) {
    if (!warnings.length) return;
    warnLine = el('p', { id: 'statusWarn', className: 'warn', attrs: { role: 'status' } });
    st.parentNode.insertBefore(warnLine, st.nextSibling);
  }
  setText(warnLine, warnings.length ? fillText(FORM_TX.warnings, { n: warnings.length }) + warnings.slice(0, 3).join(' · ') : '');
  warnLine.hidden = !warnings.length;
}

// The text a download gives: the form's own, or, once price tiers are
// applied, the editor's tier rules ahead of its base (the form's text or a
// filter the player opened); the player's own rules (lead) ahead of either,
// which the editor puts in its merged text itself.
function downloadText(text, lead) {
  var editor = window.__fmv2;
  // interim: editor hand-over
  if (editor) return editor.output();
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

// The options as the header of the generated text tells them: with whether
// the tier rules stand ahead of it (they do once applied onto this text; on
// an opened filter this text is not in the download at all).
function tiersApplied() {
  var editor = window.__fmv2;
  return !!(editor && editor.applied);
}

function withTierNote(o) {
  o.tiers = { applied: tiersApplied() };
  return o;
}

// The output as a download would give it, from the form's generated text:
// the output box, the status line, the colour warning, the simulation and
// the item panel. Returns that text and its check.
function showOutput(text) {
  var out = outputOf(downloadText(text, lead));
  if (outWritten !== out.text) byId('out').textContent = outWritten = out.text;
  showStatus(out);
  colorDupWarn();
  renderSim(out.text);
  renderItem(out);
  return { text: out.text, errs: out.errs };
}

// Every render makes the filter from the options and hands the text on to
// whoever listens (the tier editor), with the event that caused it; then
// the output shows the text a download would give.
// The player's own rules (lead) go with it, ahead of everything.
var generated = null;
var generatedApplied = false;
var lead = '';
var generatedFrom = null;

function handOn(cause) {
  document.dispatchEvent(new CustomEvent('quorbel-generated', { detail: { text: generated, cause: cause || null, lead: lead } }));
}

function render(cause) {
  generatedApplied = tiersApplied();
  generatedFrom = withTierNote(opts());
  generated = generate(generatedFrom);
  lead = playerLead(generatedFrom);
  handOn(cause);
  // interim: editor hand-over
  if (window.__fmv2) window.__fmv2.useGenerated(generated, lead);
  return showOutput(generated);
}

// A change of the tier rules leaves the options, and so the generated
// text, as they were: it is handed on again (the editor may have started
// after the form's first render) and shown, but not made anew, unless the
// tier rules were applied or taken back, which its header tells. The
// player's rules are, as a tier's look may have changed.
function renderTiers(cause) {
  if (generated === null || generatedApplied !== tiersApplied()) return render(cause);
  // interim: editor hand-over
  var was = lead;
  lead = playerLead(generatedFrom);
  if (lead !== was && window.__fmv2) window.__fmv2.useGenerated(generated, lead);
  handOn(cause);
  return showOutput(generated);
}
