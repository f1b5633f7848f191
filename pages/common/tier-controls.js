// Price-tier editor, controls: the panel's edits, its buttons and the
// hand-over with the form, which the editor's interface (window.tierEditor, see
// tier-editor.js) gives the page.
//
//   TierControls(kit, core, data, model, rules, effect, view, summary,
//                pricesPanel, hooks)
//   takes: kit { byId, saveTextFile, late, watchSeen }; core (FilterCore:
//          validate, splitHeader); data { ITEMS, FILE_NAME, texts }; model
//          (its state, flag and base, read and changed through its
//          operations); rules { tierBlocks, mergeOnto, openedBase,
//          tierCounts }; effect { effectOf }; the view (its
//          controls, effectBox, render, renderBase, renderEffect,
//          renderTemplates, msg,
//          showRate, setCategory, setQuery); summary { failure, parseFilter,
//          openChosen }; pricesPanel { readPastedPrices }; hooks
//          { keepTiers(force, done) } of the kept settings
//   gives: { merged() the tier rules ahead of the base, with the player's
//          own rules ahead of both; restore(rec) a record from outside;
//          the hand-over with the form:
//            useGenerated(text, lead, colorEdits)  the form's generated
//              filter, the player's own rules ('' for none) and the colours
//              the player chose in it ([{ cat, part, rgb, hex, label }],
//              the core's colorEdits labelled); the effect summary is due
//              again, nothing else is called
//            output()  the text a download gives and the page shows:
//              merged() once applied, else the form's text with the lead
//              after its header; the same string while nothing changed
//            onOutput(fn)  the page's one show function, called (without
//              arguments) after an edit of the editor's own may have
//              changed output();
//            ownTierPart()  the tier rules in output() when they stand on
//              the form's own filter, else '';
//          changed() after an edit of the state; useBase(b) an opened
//          filter { text, name } as the base, null for the generated one;
//          outputChanged() }

export function TierControls(kit, core, data, model, rules, effect, view, summary, pricesPanel, hooks) {
  var ITEMS = data.ITEMS;
  var texts = data.texts;
  var tierBlocks = rules.tierBlocks;
  var mergeOnto = rules.mergeOnto;
  var btn = view.btn;
  var panel = view.panel;
  var fileInput = view.fileInput;
  var pasteArea = view.pasteArea;
  var pasteBox = view.pasteBox;
  var catsBox = view.catsBox;
  var searchBox = view.searchBox;
  var thsLine = view.thsLine;
  var restyleBox = view.restyleBox;
  var tiersBox = view.tiersBox;
  var tplBox = view.tplBox;
  var rateBox = view.rateBox;
  var render = view.render;
  var renderBase = view.renderBase;
  var msg = view.msg;
  var failure = summary.failure;

  // ---- the hand-over with the form ---------------------------------------------

  // The form hands over the text of each filter it makes; the tier rules go
  // ahead of the latest one. Without a form on the page nothing is handed
  // over and the generated base stays empty. The player's own rules (lead)
  // go ahead of everything, tier rules included.
  var generated = '';
  var lead = '';
  var ownColors = [];
  var show = null;

  function useGenerated(text, playerRules, colorEdits) {
    generated = typeof text === 'string' ? text : '';
    lead = typeof playerRules === 'string' ? playerRules : '';
    ownColors = Array.isArray(colorEdits) ? colorEdits : [];
    effectDue();
  }

  function openBase() {
    return model.baseNow().open;
  }

  function currentBase() {
    var open = openBase();
    return open ? rules.openedBase(open.text) : generated;
  }

  // The text a download gives starts with the header of the generated
  // filter (the player's choices), then the player's own rules, then the
  // tier rules, then the blocks of the base. An opened base carries no such
  // header: the player's rules and the tier rules go ahead of it as it is.
  // The same text object while no part changed, so that the page can see at
  // a glance that there is nothing to check or draw again.
  var lastMerge = { tiers: null, base: null, lead: '', text: '' };

  function ahead(first, rest) {
    return first ? mergeOnto(first, rest) : rest;
  }

  function merged() {
    var base = currentBase();
    var open = openBase();
    var tiers = tierBlocks(base, open ? open.name : null);
    if (tiers !== lastMerge.tiers || base !== lastMerge.base || lead !== lastMerge.lead) {
      var parts = open ? { head: '', body: base } : core.splitHeader(base);
      lastMerge = { tiers: tiers, base: base, lead: lead, text: parts.head + ahead(lead, mergeOnto(tiers, parts.body)) };
    }
    return lastMerge.text;
  }

  // The tier rules as they stand in output() once applied onto the page's
  // own filter ('' otherwise: not applied, or onto an opened one). The
  // blocks of that filter they take first are restyled on purpose.
  function ownTierPart() {
    if (!model.isApplied() || openBase()) return '';
    merged();
    return lastMerge.tiers;
  }

  var lastPlain = { text: '', lead: '', out: '' };

  function output() {
    if (model.isApplied()) return merged();
    if (generated !== lastPlain.text || lead !== lastPlain.lead) {
      var parts = core.splitHeader(generated);
      lastPlain = { text: generated, lead: lead, out: lead ? parts.head + ahead(lead, parts.body) : generated };
    }
    return lastPlain.out;
  }

  function onOutput(fn) {
    show = typeof fn === 'function' ? fn : null;
  }

  // The page draws everything that shows the text a download would give
  // (the output box, status line and drop simulation); the editor tells it
  // when that text may have changed.
  function outputChanged() {
    if (show) show();
  }

  // After an edit of the state: the panel, and once tiers are applied, the
  // page's output as well.
  function changed() {
    render();
    effectDue();
    if (model.isApplied()) outputChanged();
  }

  // ---- what applying does ---------------------------------------------------------

  // Worked out after the event that changed the tier rules or the base has
  // been handled, once for any number of changes in a row: a keystroke in the
  // form never waits for 258 evaluations. And only while the summary is on
  // screen: out of sight it keeps what it said, and is worked out once, for
  // the text as it then stands, as it comes back into sight. It is first
  // worked out with the panel's other late parts, so that it never comes
  // into sight empty. Until it is worked out again after a change, it says
  // it is being brought up to date (aria-busy).
  var effectFor = null;
  var effectTimer = 0;
  var effectSeen = false;

  function effectBusy(on) {
    var v = on ? 'true' : 'false';
    if (view.effectBox.getAttribute('aria-busy') !== v) view.effectBox.setAttribute('aria-busy', v);
  }

  function effectDue(first) {
    effectBusy(true);
    if ((effectSeen || first === true) && !effectTimer) effectTimer = setTimeout(showEffect, 0);
  }

  kit.late(view.effectBox, function () { effectDue(true); });
  kit.watchSeen(view.effectBox, function (seen) {
    effectSeen = seen;
    if (seen) effectDue();
  });

  function showEffect() {
    effectTimer = 0;
    var text = merged();
    if (text !== effectFor) {
      effectFor = text;
      // The player's own colours are those of the generated base only.
      view.renderEffect(effect.effectOf(currentBase(), text, openBase() ? null : ownColors));
    }
    effectBusy(false);
  }

  // ---- panel edits ------------------------------------------------------------

  function num(box) {
    return box.value === '' ? NaN : Number(box.value);
  }

  catsBox.addEventListener('click', function (e) {
    var b = e.target.closest('[data-cat]');
    if (!b) return;
    view.setCategory(b.dataset.cat);
    render();
  });

  searchBox.addEventListener('input', function () {
    view.setQuery(searchBox.value);
    render();
  });

  restyleBox.addEventListener('change', function () {
    model.setRestyle(restyleBox.checked);
    changed();
  });

  rateBox.addEventListener('change', function () {
    model.setRate(num(rateBox));
    changed();
  });

  // The model keeps the bounds falling from S to D; the redraw brings every
  // box to what the state holds.
  thsLine.addEventListener('change', function (e) {
    var t = e.target.dataset && e.target.dataset.th;
    if (!t) return;
    model.setBound(t, num(e.target));
    changed();
  });

  tiersBox.addEventListener('change', function (e) {
    var itemName = e.target.dataset && e.target.dataset.sel;
    if (itemName === undefined) return;
    model.setManual(itemName, e.target.value);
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
    model.setManual(text, row.dataset.tier);
    changed();
  });

  tplBox.addEventListener('input', function (e) {
    var c = e.target;
    var t = c.dataset && c.dataset.t;
    var k = c.dataset && c.dataset.k;
    if (!t || !k) return;
    model.setStyleMember(t, k, c.value);
    // Only the template area shows a tier's style; the other areas would be
    // drawn again exactly as they stand, and every keystroke would pay for
    // their style and layout pass. The control in hand keeps what was typed.
    view.renderTemplates(c);
    effectDue();
    // Applied or not: a player's own rule that gives an item a tier's look
    // writes that look, and it goes ahead of every output.
    outputChanged();
  });

  // ---- buttons --------------------------------------------------------------------

  // Onto the base in use, whichever it is.
  function apply() {
    model.applyTiers();
    var errs = core.validate(merged());
    renderBase();
    outputChanged();
    msg(errs.length ? failure(errs, 8) : texts.appliedOk(rules.tierCounts(), ITEMS.length));
  }

  // An opened or pasted filter as the base, or none (null) for the generated
  // filter again.
  function useBase(b) {
    model.setBase(b);
    renderBase();
    effectDue();
    if (model.isApplied()) outputChanged();
  }

  function useGeneratedBase() {
    useBase(null);
  }

  function download() {
    var text = merged();
    var errs = core.validate(text);
    if (errs.length) {
      msg(failure(errs, 8));
      return;
    }
    kit.saveTextFile(data.FILE_NAME, text, 'text/plain;charset=utf-8');
    document.dispatchEvent(new CustomEvent('quorbel-downloaded', { detail: { text: text } }));
  }

  function copyMerged() {
    var text = merged();
    if (!navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(text).then(function () { msg(texts.copiedOk); }, function () {});
  }

  // Every edit is kept as it happens; the button writes the record at once
  // all the same, and says whether this browser took it.
  function save() {
    hooks.keepTiers(true, function (ok) { if (ok) msg(texts.savedOk); });
  }

  // A record from a config file or another script; what it cannot hold is
  // left out (the model's cleaning), and the page is drawn after it whatever
  // it held.
  function restore(v) {
    try {
      if (model.restoreState(v)) view.showRate();
    } finally {
      render();
      effectDue();
      outputChanged();
      hooks.keepTiers();
    }
  }

  // ---- start-up -------------------------------------------------------------------

  btn.open.addEventListener('click', function () { fileInput.click(); });
  fileInput.addEventListener('change', summary.openChosen);
  btn.save.addEventListener('click', save);
  btn.paste.addEventListener('click', function () { pasteBox.hidden = !pasteBox.hidden; });
  btn.parse.addEventListener('click', function () {
    if (!pricesPanel.readPastedPrices(pasteArea.value)) summary.parseFilter(pasteArea.value, texts.pasteLabel);
  });
  btn.apply.addEventListener('click', apply);
  btn.useGen.addEventListener('click', useGeneratedBase);
  view.noteGen.addEventListener('click', useGeneratedBase);
  btn.dl.addEventListener('click', download);
  btn.cp.addEventListener('click', copyMerged);

  // Panel edits must not reach the form's document-level re-render.
  function stop(e) { e.stopPropagation(); }
  panel.addEventListener('input', stop);
  panel.addEventListener('change', stop);

  var host = kit.byId('editorHost');
  var content = kit.byId('content');
  if (host) host.appendChild(panel);
  else if (content) content.insertBefore(panel, content.firstChild);
  else document.body.insertBefore(panel, document.body.firstChild);

  render();
  effectDue();

  return {
    merged: merged,
    restore: restore,
    useGenerated: useGenerated,
    output: output,
    onOutput: onOutput,
    ownTierPart: ownTierPart,
    changed: changed,
    useBase: useBase,
    outputChanged: outputChanged
  };
}
