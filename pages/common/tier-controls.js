// Price-tier editor, controls: the panel's edits, its buttons, the hand-over
// with the form and the interface object window.__fmv2.

// ---- the hand-over with the form ---------------------------------------------

// The form publishes the text of each render it makes, with the event that
// caused it; the tier rules go ahead of the latest one. Without a form on
// the page nothing is published and the generated base stays empty. The
// player's own rules (lead) go ahead of everything, tier rules included.
var generated = '';
var lead = '';

document.addEventListener('quorbel-generated', function (e) {
  var d = e.detail || {};
  generated = typeof d.text === 'string' ? d.text : '';
  lead = typeof d.lead === 'string' ? d.lead : '';
});

function currentBase() {
  return baseOpen ? openedBase(baseOpen.text) : generated;
}

// The same text object while neither part changed, so that the form can see
// at a glance that there is nothing to check or draw again.
var lastMerge = { tiers: null, base: null, lead: '', text: '' };

function merged() {
  var base = currentBase();
  var tiers = tierBlocks(base, baseOpen ? baseOpen.name : null);
  if (tiers !== lastMerge.tiers || base !== lastMerge.base || lead !== lastMerge.lead) {
    var text = mergeOnto(tiers, base);
    lastMerge = { tiers: tiers, base: base, lead: lead, text: lead ? mergeOnto(lead, text) : text };
  }
  return lastMerge.text;
}

// The form draws everything that shows the text a download would give (its
// output box, status line and drop simulation); the editor tells it when
// that text may have changed.
function outputChanged() {
  document.dispatchEvent(new CustomEvent('quorbel-tiers'));
}

// After an edit of the state: the panel, and once tiers are applied, the
// form's output as well.
function changed() {
  render();
  effectDue();
  if (applied) outputChanged();
}

// ---- what applying does ---------------------------------------------------------

// Worked out after the event that changed the tier rules or the base has
// been handled, once for any number of changes in a row: a keystroke in the
// form never waits for 258 evaluations.
var effectFor = null;
var effectTimer = 0;

function effectDue() {
  if (!effectTimer) effectTimer = setTimeout(showEffect, 0);
}

function showEffect() {
  effectTimer = 0;
  var text = merged();
  if (text === effectFor) return;
  effectFor = text;
  renderEffect(effectOf(currentBase(), text));
}

// The form renders its generated text after every change in it.
document.addEventListener('quorbel-generated', effectDue);

// ---- panel edits ------------------------------------------------------------

function num(box) {
  return box.value === '' ? NaN : Number(box.value);
}

catsBox.addEventListener('click', function (e) {
  var b = e.target.closest('[data-cat]');
  if (!b) return;
  cat = b.dataset.cat;
  render();
});

searchBox.addEventListener('input', function () {
  query = searchBox.value;
  render();
});

restyleBox.addEventListener('change', function () {
  state.restyle = restyleBox.checked;
  changed();
});

rateBox.addEventListener('change', function () {
  var n = num(rateBox);
  state.rate = n ? Math.max(1, n) : D0;
  changed();
});

// Runs after the threshold guard (a capture listener on the document),
// which may have lowered the boxes below the changed one.
thsLine.addEventListener('change', function (e) {
  var t = e.target.dataset && e.target.dataset.th;
  if (!t) return;
  if (!isMap(state.th)) state.th = {};
  var n = num(e.target);
  state.th[t] = n > 0 ? n : 0;
  thsLine.querySelectorAll('input[data-th]').forEach(function (box) {
    var o = box.dataset.th;
    var v = num(box);
    if (o !== t && !isNaN(v) && v !== Number(state.th[o])) state.th[o] = v;
  });
  changed();
});

function setManual(itemName, t) {
  if (!isMap(state.manual)) state.manual = {};
  state.manual[itemName] = t;
}

tiersBox.addEventListener('change', function (e) {
  var n = e.target.dataset && e.target.dataset.sel;
  if (n === undefined) return;
  setManual(n, e.target.value);
  changed();
});

tiersBox.addEventListener('dragstart', function (e) {
  var c = e.target.closest && e.target.closest('.chip');
  if (c) e.dataTransfer.setData('text/plain', c.dataset.item);
});

// A tier row, or a tier's target in the bar that stays in view above them.
function rowOf(e) {
  return e.target.closest ? e.target.closest('.trow, .tgt') : null;
}

tiersBox.addEventListener('dragover', function (e) {
  var row = rowOf(e);
  if (!row) return;
  e.preventDefault();
  row.classList.add('over');
});

tiersBox.addEventListener('dragleave', function (e) {
  var row = rowOf(e);
  if (row && !(e.relatedTarget && row.contains(e.relatedTarget))) row.classList.remove('over');
});

// A drag given up (Escape, or let go outside) leaves no row marked.
tiersBox.addEventListener('dragend', function () {
  tiersBox.querySelectorAll('.over').forEach(function (row) { row.classList.remove('over'); });
});

tiersBox.addEventListener('drop', function (e) {
  var row = rowOf(e);
  if (!row) return;
  e.preventDefault();
  row.classList.remove('over');
  var text = e.dataTransfer.getData('text/plain');
  if (!text) return;
  setManual(text, row.dataset.tier);
  changed();
});

tplBox.addEventListener('input', function (e) {
  var c = e.target;
  var t = c.dataset && c.dataset.t;
  var k = c.dataset && c.dataset.k;
  if (!t || !k) return;
  var st = styleOf(t);
  if (st === DEF.style[t]) {
    state.style = cleanStyle(state.style);
    st = state.style[t];
  }
  st[k] = (k === 'font' || k === 'sound') ? (c.value === '' ? 0 : Number(c.value)) : c.value;
  // Only the template area shows a tier's style; the other areas would be
  // drawn again exactly as they stand, and every keystroke would pay for
  // their style and layout pass.
  editing = c;
  try {
    renderTemplates();
  } finally {
    editing = null;
  }
  effectDue();
  if (applied) outputChanged();
});

// ---- buttons --------------------------------------------------------------------

// Onto the base in use, whichever it is.
function apply() {
  applyTiers();
  var errs = validate(merged());
  renderBase();
  outputChanged();
  msg(errs.length ? failure(errs, 8) : L.appliedOk(tierCounts(), ITEMS.length));
}

// An opened or pasted filter as the base, or none (null) for the generated
// filter again.
function useBase(b) {
  setBase(b);
  renderBase();
  effectDue();
  if (applied) outputChanged();
}

function useGenerated() {
  useBase(null);
}

function download() {
  var text = merged();
  var errs = validate(text);
  if (errs.length) {
    msg(failure(errs, 8));
    return;
  }
  saveTextFile(FILE_NAME, text, 'text/plain;charset=utf-8');
  document.dispatchEvent(new CustomEvent('quorbel-downloaded', { detail: { text: text } }));
}

function copyMerged() {
  var text = merged();
  if (!navigator.clipboard || !navigator.clipboard.writeText) return;
  navigator.clipboard.writeText(text).then(function () { msg(L.copiedOk); }, function () {});
}

// Every edit is kept as it happens; the button writes the record at once
// all the same, and says whether this browser took it.
function save() {
  if (tierKept.keep(true)) msg(L.savedOk);
}

// A record from a config file or another script; what it cannot hold is
// left out (the model's cleaning), and the page is drawn after it whatever
// it held.
function restore(v) {
  try {
    if (restoreState(v)) rateBox.value = String(state.rate);
  } finally {
    render();
    effectDue();
    outputChanged();
    keepTiers();
  }
}

// ---- start-up -------------------------------------------------------------------

btn.open.addEventListener('click', function () { fileInput.click(); });
fileInput.addEventListener('change', openChosen);
btn.save.addEventListener('click', save);
btn.paste.addEventListener('click', function () { pasteBox.hidden = !pasteBox.hidden; });
btn.parse.addEventListener('click', function () {
  if (!readPastedPrices(pasteArea.value)) parseFilter(pasteArea.value, L.pasteLabel);
});
btn.apply.addEventListener('click', apply);
btn.useGen.addEventListener('click', useGenerated);
noteGen.addEventListener('click', useGenerated);
btn.dl.addEventListener('click', download);
btn.cp.addEventListener('click', copyMerged);

// Panel edits must not reach the form's document-level re-render. Capture
// listeners on the document (the threshold guard) still see them.
function stop(e) { e.stopPropagation(); }
panel.addEventListener('input', stop);
panel.addEventListener('change', stop);

var host = byId('editorHost');
var content = byId('content');
if (host) host.appendChild(panel);
else if (content) content.insertBefore(panel, content.firstChild);
else document.body.insertBefore(panel, document.body.firstChild);

render();
effectDue();

window.__fmv2 = {
  merged: merged,
  state: state,
  get applied() { return applied; },
  restore: restore,
  record: record,
  englishNames: englishNames,
  // For the form's item panel: a tier's look as action lines, and the
  // currency names (English, Simplified, Traditional) an item text may carry.
  tierLook: tierActions,
  currencyNames: ITEMS
};

// The form rendered before the editor existed: asking it to draw its output
// again hands over its text, and shows the stored applied state at once.
outputChanged();
