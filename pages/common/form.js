// Filter maker form script: one logic for all pages, each page's texts in its
// own tables. The assembler composes the included pieces into one script
// block; everything stays private inside this function. Each piece is made
// right below its include, in the order they build on each other, with what
// it takes: the page kit (byId, el, setText...: the script before this one),
// the rule core, the page's texts and the pieces made before it. The price-
// tier editor's script runs before this one: the form hands it each text it
// generates and shows the editor's output.
(function () {
  'use strict';
//@include {lang}/form-text.js
//@include {lang}/colors-voice-text.js
//@include common/colors-voice-lists.js
//@include common/form-voice-packs.js
//@include {lang}/config-text.js
//@include {lang}/help-text.js
//@include {lang}/item-text.js
//@include {lang}/next-steps-text.js
//@include common/sim-items.js
//@include common/look-words.js
  var kit = PageKit;
  var core = FilterCore;
  // The price-tier editor; a page without it (a test strips its script)
  // shows the form's own text.
  var editor = window.tierEditor || null;

  // The few calls into a piece made later: every change of the form ends in
  // a render, and a refused download or copy shows its problems.
  function render() { return preview.render(); }
  function showProblems(prefix, errs) { notices.showProblems(prefix, errs); }

  // The choices are kept in this browser right after the event that changed
  // them, once for all its renders, not inside it: a keystroke is drawn
  // without waiting for the storage. An undo offered for a change keeps the
  // change first (the next change kept closes the offer), and a page left
  // before then keeps it all the same.
  var keepTimer = 0;

  function keepSoon() {
    if (!keepTimer) keepTimer = setTimeout(keepNow, 0);
  }

  function keepNow() {
    if (!keepTimer) return;
    clearTimeout(keepTimer);
    keepTimer = 0;
    store.keep();
  }

//@include common/form-watch-names.js
  var watchNames = FormWatchNames(kit, core);
//@include common/form-watch.js
  var watch = FormWatch(kit, core, { FORM_TX: FORM_TX }, watchNames);
//@include common/form-voice.js
  var voice = FormVoice(kit, core, {
    CV: CV, VOICES: VOICES, ZIPCN: ZIPCN, CV_LANG: CV_LANG, VOICE_PREVIEW_DIR: VOICE_PREVIEW_DIR,
    EXTERNAL_VOICE_PACKS: EXTERNAL_VOICE_PACKS
  }, { localCopy: LOCAL_COPY }, { render: render });
//@include common/form-output.js
  var output = FormOutput(kit, { FORM_TX: FORM_TX }, voice, { render: render, showProblems: showProblems });
//@include common/form-colors.js
  var colors = FormColors(kit, core, { CV: CV, CATCN: CATCN, PALETTES: PALETTES }, output, { render: render });
//@include common/form-options.js
  var options = FormOptions(kit, core, { WCN: WCN }, watch, colors, voice);
//@include common/form-sim.js
  var sim = FormSim(kit, core, { FORM_TX: FORM_TX, SIM_NAMES: SIM_NAMES }, SIM_ITEMS);
//@include common/form-item.js
  var item = FormItem(kit, core, { ITEM_TX: ITEM_TX, LOOK: lookWordsOf(document.documentElement.getAttribute('lang')) },
    editor, options, { render: render });
//@include common/form-preview.js
  var preview = FormPreview(kit, core, { FORM_TX: FORM_TX }, editor, options, sim, colors, item,
    { rendered: keepSoon });
//@include common/form-config.js
  var config = FormConfig(kit, core, { CFG_TX: CFG_TX }, editor, options, watch, output, colors, voice, item,
    { render: render });
//@include common/form-notices.js
  var notices = FormNotices(kit, core, { HELP_TX: HELP_TX, PALETTES: PALETTES }, colors, preview,
    { keptNow: keepNow });
//@include common/form-next-steps.js
  var nextSteps = FormNextSteps(kit, { NEXT_TX: NEXT_TX, CV: CV }, voice);
//@include common/form-store.js
  var store = FormStore(kit, core, { HELP_TX: HELP_TX, CV: CV }, options, watch, colors, voice, config, notices, item,
    { render: render });
//@include common/form-reset.js
  var reset = FormReset(kit, { HELP_TX: HELP_TX }, editor, store, notices);

  // Start-up, in the order the pieces depend on each other: the weapon boxes
  // exist before anything reads the form, the colours and voices before the
  // first render.
  options.buildWeapons();
  colors.buildPalettes();
  voice.wire();
  // Before the colours' own theme handler: it must see the colours about to go.
  notices.wireThemeUndo();
  colors.wire();
  config.wire();
  watch.wire();
  item.wire();
  colors.buildColorGrid();

  // The choices of the last visit, before anything is drawn from the form;
  // what was read back counts as kept before the first render keeps them.
  store.restore();
  store.wire();

  // One listener each: every control raises change or input, so any click or
  // keystroke anywhere in the form regenerates, revalidates and redraws it all.
  // The price-tier editor says when the text it gives may have changed.
  document.addEventListener('change', render);
  document.addEventListener('input', render);
  if (editor) editor.onOutput(preview.fromEditor);

  render();
  window.addEventListener('pagehide', keepNow);

  output.wire();
  notices.wire();
  nextSteps.wire();
  reset.wire();
})();
