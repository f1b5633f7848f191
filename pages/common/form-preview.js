// Live preview: a render makes the filter from the options and hands it to
// the price-tier editor; the output tab then shows the text a download would
// give (the editor's output), with its check and size, the status line, the
// colour warning, the drop simulation and the item panel. Data goes one way:
// options, generated text, editor, shown text; the editor never asks for a
// render, it says through fromEditor() that its output may have changed.
//
//   FormPreview(kit, core, texts, pieces, hooks)
//   takes: kit { byId, el, setText, fillText, lateDraw }; core { generate, validate,
//          deadBlocks, splitHeader }; texts { FORM_TX }; pieces { editor, the
//          price-tier editor { applied, useGenerated(text, lead, colorEdits),
//          output(), ownTierPart() } or null (a page without it shows the
//          form's own text); options { opts }; sim { renderSim }; colors
//          { colorDupWarn, ownColors }; item { playerLead, overrideList,
//          renderItem, deadStatus } }; hooks { rendered() }, after every render
//   gives: { render() -> { text, errs } of the text shown,
//          fromEditor() for the editor's onOutput, lastOutput() -> { text,
//          errs } of the last text shown }

export function FormPreview(kit, core, texts, pieces, hooks) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var fillText = kit.fillText;
  var FORM_TX = texts.FORM_TX;
  var editor = pieces.editor;
  var options = pieces.options;
  var sim = pieces.sim;
  var colors = pieces.colors;
  var item = pieces.item;

  var UTF8 = new TextEncoder();

  function showStatus(out) {
    var st = byId('status');
    var bad = out.errs.length > 0;
    st.textContent = bad ? FORM_TX.syntaxFail + out.errs[0]
      : FORM_TX.syntaxOk + out.bytes + FORM_TX.bytes + item.deadStatus(out.news);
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

  function newlinesBefore(s, end) {
    var count = 0;
    for (var i = s.indexOf('\n'); i >= 0 && i < end; i = s.indexOf('\n', i + 1)) count++;
    return count;
  }

  // The blocks that never apply and are news to the player. The tier rules
  // applied onto the page's own filter take their items ahead of that
  // filter's blocks for them on purpose: those blocks are left out here
  // (the item panel lists every one). The player's rules, and every block
  // of an opened filter, stay.
  function newsOf(text, dead) {
    var tiers = dead.length && editor && typeof editor.ownTierPart === 'function' ? editor.ownTierPart() : '';
    var at = tiers ? text.indexOf(tiers) : -1;
    if (at < 0) return dead;
    var first = newlinesBefore(text, at) + 1;
    var last = first + newlinesBefore(tiers, tiers.length) - 1;
    return dead.filter(function (block) { return !(block.by >= first && block.by <= last && block.line > last); });
  }

  // The check and the blocks that never apply are worked out the first time
  // something reads them (the status line, a download, the item panel), once
  // per text.
  function checkedText(text) {
    var errs = null;
    var dead = null;
    var news = null;
    return {
      text: text,
      bytes: UTF8.encode(text).length,
      get errs() {
        if (errs === null) errs = core.validate(text);
        return errs;
      },
      get dead() {
        if (dead === null) dead = core.deadBlocks(text);
        return dead;
      },
      get news() {
        if (news === null) news = newsOf(text, this.dead);
        return news;
      }
    };
  }

  // The last text shown, with its check, size and the blocks that never apply
  // (notes, not errors; news: those the status line tells): a keystroke that
  // leaves it as it was (tier rules on an opened filter of 250 KB) costs no
  // second check.
  var shown = { text: null, errs: [], bytes: 0, dead: [], news: [] };
  var outWritten = null;

  function outputOf(text) {
    if (text !== shown.text) shown = checkedText(text);
    return shown;
  }

  // The status line is a late part (kit.lateDraw): drawn before the first
  // paint, as the page opens with it in view, and on every render from then
  // on, from the text last shown.
  var drawStatus = kit.lateDraw(byId('status'), function () {
    if (shown.text !== null) showStatus(shown);
  });

  // The output a download would give: the output box, the status line, the
  // colour warning, the simulation and the item panel. Returns that text
  // and its check.
  function showOutput(text) {
    var out = outputOf(text);
    if (outWritten !== out.text) byId('out').textContent = outWritten = out.text;
    drawStatus();
    colors.colorDupWarn();
    sim.renderSim(out.text);
    item.renderItem(out);
    return lastOutput();
  }

  // Its check is worked out when it is read.
  function lastOutput() {
    var out = shown;
    return { text: out.text, get errs() { return out.errs; } };
  }

  function tiersApplied() {
    return !!(editor && editor.applied);
  }

  // The generated text with the options it was made from (the header says
  // whether the tier rules stand ahead of it: they do once applied onto
  // this text) and the player's own rules (lead), which go ahead of
  // everything. The same options make the same text with the same
  // generator: an edit that raises both an input and a change event, or a
  // change that leaves the options as they were, generates once; a
  // generator put in place of the core's (a wrapper) is asked again.
  var made = { key: null, by: null, options: null, text: '', lead: '' };

  function handOn(text, lead, o) {
    if (made.key !== null && text === made.text && lead === made.lead) return;
    made.text = text;
    made.lead = lead;
    if (editor) editor.useGenerated(text, lead, colors.ownColors(o));
  }

  // Without the editor, the player's rules go right after the header.
  function outputNow() {
    if (editor) return editor.output();
    if (!made.lead) return made.text;
    var parts = core.splitHeader(made.text);
    return parts.head + made.lead + '\n' + parts.body;
  }

  function render() {
    var o = options.opts();
    o.tiers = { applied: tiersApplied() };
    // The header counts the player's rules the text goes out with.
    o.overrides = item.overrideList();
    var key = JSON.stringify(o);
    var text = key === made.key && core.generate === made.by ? made.text : core.generate(o);
    var lead = item.playerLead(o);
    handOn(text, lead, o);
    made.key = key;
    made.by = core.generate;
    made.options = o;
    var shownNow = showOutput(outputNow());
    hooks.rendered();
    return shownNow;
  }

  // The editor's output may have changed (a tier edit, apply, another base):
  // the options are as they were, so the generated text is shown again as
  // it stands, unless the tier rules were applied or taken back, which its
  // header tells. The player's rules are made again: a tier rule among them
  // takes the tier's look, which may have changed.
  function fromEditor() {
    if (made.options === null || made.options.tiers.applied !== tiersApplied()) return render();
    handOn(made.text, item.playerLead(made.options), made.options);
    return showOutput(outputNow());
  }

  return { render: render, fromEditor: fromEditor, lastOutput: lastOutput };
}
