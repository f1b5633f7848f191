// The page's scripts after its main container, started in the order they
// build on each other: the filter rule core in the page's words, the
// price-tier editor, the form (it hands the editor each filter it makes and
// shows what the editor gives) and the option tabs. The page kit is one for
// all of them: the parts they make late are registered with it, and the tabs
// ask it to make a panel's parts before the panel shows.
//   takes: texts { core, tier, form }, the page's own (pages/<lang>/page.js)
//   gives: window.FilterCore, window.tierEditor and window.PageKit, the
//          core, the editor's interface and the kit (PageKit.lateWhole():
//          every late part made), for the tests, the benchmarks and the
//          console
import { PageKit } from './page-kit.js';
import { LOCAL_COPY } from './local-copy.js';
import { makeFilterCore } from './core/index.js';
import { startTierEditor } from './tier-editor.js';
import { startForm } from './form.js';
import { startTabs } from './tabs.js';

export function startPage(texts) {
  window.PageKit = PageKit;
  const core = makeFilterCore(texts.core);
  window.FilterCore = core;
  const editor = startTierEditor(PageKit, core, texts.tier);
  window.tierEditor = editor;
  startForm(PageKit, core, editor, { localCopy: LOCAL_COPY }, texts.form);
  startTabs(PageKit);
}
