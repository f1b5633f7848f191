// Filter maker form: one logic for all pages, each page's texts in its own
// tables (FORM_TEXTS of pages/<lang>/form-texts.js, handed in by the page's
// entry: every table of that folder under its own name, FORM_TX, ITEM_TX...). Each piece is made with what it takes: the page kit (byId, el,
// setText...), the rule core, the page's texts and the pieces made before
// it, named. The price-tier editor starts before the form: the form hands it
// each text it generates and shows the editor's output.
//
//   startForm(kit, core, editor, place, texts)
//   takes: kit, the page kit (PageKit); core, the rule core (FilterCore);
//          editor, the price-tier editor or null (a page without it shows
//          the form's own text); place { localCopy } (LOCAL_COPY, null on
//          the site); texts, the page's FORM_TEXTS
//   gives: nothing: the form runs on the page's events from here on
import { labelled, VOICE_NAMES } from './colors-voice-lists.js';
import { SIM_ITEMS } from './sim-items.js';
import { FormWatchNames } from './form-watch-names.js';
import { FormWatch } from './form-watch.js';
import { FormVoice } from './form-voice.js';
import { FormOutput } from './form-output.js';
import { FormColors } from './form-colors.js';
import { FormOptions } from './form-options.js';
import { FormSim } from './form-sim.js';
import { FormItemWords } from './form-item-words.js';
import { FormItem } from './form-item.js';
import { FormPreview } from './form-preview.js';
import { FormConfig } from './form-config.js';
import { FormNotices } from './form-notices.js';
import { FormNextSteps } from './form-next-steps.js';
import { FormStore } from './form-store.js';
import { FormReset } from './form-reset.js';

export function startForm(kit, core, editor, place, texts) {
  // The lists the tabs show, each code with the page's label: the theme menu
  // and the presets are the core's themes, in its order.
  var shown = Object.assign({}, texts, {
    themes: labelled(Object.keys(core.THEMES), texts.THEME_LABELS),
    voices: labelled(VOICE_NAMES, texts.VOICE_LABELS)
  });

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

  var watchNames = FormWatchNames(kit, core);
  var watch = FormWatch(kit, core, shown, watchNames);
  var voice = FormVoice(kit, core, shown, place, { render: render });
  var output = FormOutput(kit, shown, voice, { render: render, showProblems: showProblems });
  var colors = FormColors(kit, core, shown, output, { render: render });
  var options = FormOptions(kit, core, shown, { watch: watch, colors: colors, voice: voice });
  var sim = FormSim(kit, core, shown, SIM_ITEMS);
  var itemWords = FormItemWords(kit, shown);
  var item = FormItem(kit, core, shown, { editor: editor, options: options, words: itemWords }, { render: render });
  var preview = FormPreview(kit, core, shown,
    { editor: editor, options: options, sim: sim, colors: colors, item: item }, { rendered: keepSoon });
  var config = FormConfig(kit, core, shown, {
    editor: editor, options: options, watch: watch, output: output, colors: colors, voice: voice, item: item
  }, { render: render });
  var notices = FormNotices(kit, core, shown, { colors: colors, preview: preview }, { keptNow: keepNow });
  var nextSteps = FormNextSteps(kit, shown, voice);
  var store = FormStore(kit, core, shown, {
    options: options, watch: watch, colors: colors, voice: voice, config: config, notices: notices, item: item
  }, { render: render });
  var reset = FormReset(kit, shown, { editor: editor, store: store, notices: notices });

  // Start-up, in the order the pieces depend on each other: the weapon boxes
  // and the theme menu exist before anything reads the form, the colours and
  // voices before the first render.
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
}
