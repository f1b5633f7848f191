// Filter maker form script: one logic for all pages, each page's texts in its
// own tables. The assembler composes the included pieces into one script
// block; everything stays private inside this function. Each piece is made
// right below its include, in the order they build on each other, with what
// it takes: the page kit (byId, el, setText...: the script before this one),
// the rule core, the page's texts and the pieces made before it. The price-
// tier editor is the script before this one too: the form hands it each
// text it generates and shows the editor's output.
(function () {
  'use strict';
//@include {lang}/form-text.js
//@include {lang}/colors-voice-text.js
//@include common/colors-voice-lists.js
//@include {lang}/config-text.js
//@include {lang}/help-text.js
//@include {lang}/item-text.js
//@include {lang}/next-steps-text.js
//@include common/sim-items.js
  var kit = PageKit;
  var core = FilterCore;

  // The few calls into a piece made later: every change of the form ends in
  // a render, and a refused download or copy shows its problems.
  function render() { return preview.render(); }
  function showProblems(prefix, errs) { notices.showProblems(prefix, errs); }

  // The price-tier editor, made by the script before this one; a page
  // without it (a test strips its script) shows the form's own text.
  var editor = window.__fmv2 || null;
  // interim: editor
  // Its interface over the editor's two document events and merged(), for
  // an editor that comes after the form and does not give it yet.
  if (!editor || !editor.onOutput) editor = (function () {
    var made = { text: '', lead: '' };
    var show = null;
    function live() { return window.__fmv2 || null; }
    function handOn() {
      document.dispatchEvent(new CustomEvent('quorbel-generated', { detail: { text: made.text, lead: made.lead } }));
    }
    document.addEventListener('quorbel-tiers', function () {
      handOn();
      if (show) show();
    });
    return {
      get applied() { return !!(live() && live().applied); },
      get currencyNames() { return live() ? live().currencyNames : null; },
      englishNames: function () { return live() ? live().englishNames() : null; },
      get tierLook() { return live() ? live().tierLook : undefined; },
      useGenerated: function (text, lead) {
        made = { text: text, lead: lead };
        handOn();
      },
      output: function () {
        if (live() && live().applied) return live().merged();
        return made.lead ? made.lead + '\n' + made.text : made.text;
      },
      onOutput: function (fn) { show = fn; }
    };
  })();

//@include common/form-watch.js
  var watch = FormWatch(kit, core, { FORM_TX: FORM_TX }, editor);
//@include common/form-voice.js
  // interim: voice
  var voice = { files: function () { return customVoice; }, wire: wireVoice };
//@include common/form-output.js
  var output = FormOutput(kit, { FORM_TX: FORM_TX }, voice, { render: render, showProblems: showProblems });
//@include common/form-colors.js
  // interim: colors
  var colors = {
    current: function () { return customColors; }, colorDupWarn: colorDupWarn, replaceColors: replaceColors,
    selectedTheme: selectedTheme, buildColorGrid: buildColorGrid, buildPalettes: buildPalettes, wire: wireColors
  };
//@include common/form-options.js
  var options = FormOptions(kit, core, { WCN: WCN }, watch, colors, voice);
//@include common/form-sim.js
  var sim = FormSim(kit, core, { FORM_TX: FORM_TX, SIM_NAMES: SIM_NAMES }, SIM_ITEMS);
//@include common/form-item.js
  var item = FormItem(kit, core, { ITEM_TX: ITEM_TX }, editor, options, { render: render });
//@include common/form-preview.js
  var preview = FormPreview(kit, core, { FORM_TX: FORM_TX }, editor, options, sim, colors, item,
    { rendered: function () { store.keep(); } });
//@include common/form-config.js
  // interim: config
  var config = { wire: wireConfig };
//@include common/form-notices.js
  var notices = FormNotices(kit, core, { HELP_TX: HELP_TX, PALETTES: PALETTES }, colors, preview);
//@include common/form-next-steps.js
  // interim: nextSteps
  var nextSteps = { wire: wireNextSteps };
//@include common/form-store.js
  // interim: store
  var store = { restore: restoreChoices, keep: keepChoices, wire: wireChoicesStore };
//@include common/form-reset.js
  // interim: reset
  var reset = { wire: wireReset };

  // interim: formB's fragments read these names of the pieces
  function opts() { return options.opts(); }
  function strictness() { return options.strictness(); }
  function weaponBoxes() { return options.weaponBoxes(); }
  function checkedWeapons() { return options.checkedWeapons(); }
  function customVoiceFiles() { return options.customVoiceFiles(); }
  function isChecked(id) { return options.isChecked(id); }
  var keptNames = { slice: function () { return watch.keptNames(); } };
  function setKeptNames(list) { watch.setKeptNames(list); }
  function downloadJSON(name, obj) { output.downloadJSON(name, obj); }
  function readJSON(input, apply) { output.readJSON(input, apply); }
  function refreshFieldRanges() { notices.refreshFieldRanges(); }
  function offerUndo(text, undo, after) { notices.offerUndo(text, undo, after); }
  function overrideList() { return item.overrideList(); }
  function setOverrides(list) { item.setOverrides(list); }
  function cleanOverrides(list) { return item.cleanOverrides(list); }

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

  output.wire();
  notices.wire();
  nextSteps.wire();
  reset.wire();
})();
