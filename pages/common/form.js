// Filter maker form script: one logic for all pages, each page's texts in its
// own tables. The assembler composes the included pieces into one script
// block; everything stays private inside this function. The small helpers
// they share with the price-tier editor (byId, el, setText, fillText...) are
// the page kit's, in the script before this one. A piece that is a factory
// is called right below its include, with what it takes.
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
  var kit = PageKit;
  var core = FilterCore;
  // interim: options
  var options = { opts: opts, strictness: strictness, weaponBoxes: weaponBoxes, checkedWeapons: checkedWeapons,
    customVoiceFiles: customVoiceFiles, isChecked: isChecked, buildWeapons: buildWeapons };
  // interim: watch
  var watch = { keptNames: function () { return keptNames.slice(); }, setKeptNames: setKeptNames };
  // interim: preview
  var preview = { render: function () { return render(); }, showOutput: showOutput };
  // interim: output
  var output = { downloadJSON: downloadJSON, readJSON: readJSON, wire: wireOutput };
  // interim: notices
  var notices = { refreshFieldRanges: refreshFieldRanges, offerUndo: offerUndo, showProblems: showProblems,
    wireThemeUndo: wireThemeUndo, wire: wireNotices };
  // interim: item
  var item = { overrideList: overrideList, setOverrides: setOverrides, cleanOverrides: cleanOverrides, wire: wireItem };
  // interim: the forward of the preview's render, for the pieces that change the form without an event
  var hooks = { render: function () { return preview.render(); } };
  // interim: the names the pieces still in this scope call
  function colorDupWarn() { return colors.colorDupWarn(); }
  function replaceColors(set) { return colors.replaceColors(set); }
  function keepChoices() { return store.keep(); }
  function buildPalettes() { return colors.buildPalettes(); }
  function buildColorGrid() { return colors.buildColorGrid(); }
  function wireColors() { return colors.wire(); }
  function wireVoice() { return voice.wire(); }
  function wireConfig() { return config.wire(); }
  function wireNextSteps() { return nextSteps.wire(); }
  function restoreChoices() { return store.restore(); }
  function wireReset() { return reset.wire(); }
  function wireChoicesStore() {
    store.wire();
    // interim: until the preview calls its rendered hook after each render
    document.addEventListener('quorbel-generated', function () { store.keep(); });
  }
//@include common/form-options.js
//@include common/form-watch.js
//@include common/sim-items.js
//@include common/form-sim.js
//@include common/form-preview.js
//@include common/form-output.js
//@include common/form-colors.js
  var colors = FormColors(kit, core, { CV: CV, CATCN: CATCN, PALETTES: PALETTES }, output,
    hooks);
//@include common/form-voice.js
  var voice = FormVoice(kit, core, {
    CV: CV, VOICES: VOICES, ZIPCN: ZIPCN, CV_LANG: CV_LANG, VOICE_PREVIEW_DIR: VOICE_PREVIEW_DIR,
    EXTERNAL_VOICE_PACKS: EXTERNAL_VOICE_PACKS
  }, { localCopy: LOCAL_COPY }, hooks);
//@include common/form-config.js
  var config = FormConfig(kit, core, { CFG_TX: CFG_TX }, options, watch, output, colors, voice, item,
    hooks);
//@include common/form-notices.js
//@include common/form-next-steps.js
  var nextSteps = FormNextSteps(kit, { NEXT_TX: NEXT_TX, CV: CV }, voice);
//@include common/form-item.js
//@include common/form-store.js
  var store = FormStore(kit, core, { HELP_TX: HELP_TX, CV: CV }, options, watch, colors, voice, config, notices, item,
    hooks);
//@include common/form-reset.js
  var reset = FormReset(kit, { HELP_TX: HELP_TX }, store, notices);
//@include common/form-start.js
})();
