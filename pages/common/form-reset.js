// Reset to defaults: one button puts every kept choice back as a page that
// read nothing has it (the options, theme and colors, voice files, and the
// price-tier editor's settings with its applied flag, when the page has the
// editor) and clears this browser's copy, so the other tabs
// follow. The undo in the bottom bar puts everything back until the next
// change. A palette saved with the colors tab's own button is the player's
// to keep and stays.
//
//   FormReset(kit, texts, pieces)
//   takes: kit { byId }; texts { HELP_TX }; pieces { editor, the price-tier
//          editor or null: its reset() giving its undo; store { reset };
//          notices { offerUndo } }
//   gives: { wire() }

export function FormReset(kit, texts, pieces) {
  var byId = kit.byId;
  var HELP_TX = texts.HELP_TX;
  var editor = pieces.editor;
  var store = pieces.store;
  var notices = pieces.notices;

  function resetAll() {
    var undoChoices = store.reset();
    var undoTiers = editor && typeof editor.reset === 'function' ? editor.reset() : null;
    byId('cfgStatus').textContent = '';
    notices.offerUndo(HELP_TX.resetDone, function () {
      undoChoices();
      if (undoTiers) undoTiers();
    }, byId('resetAll'));
  }

  function wire() {
    byId('resetAll').addEventListener('click', resetAll);
  }

  return { wire: wire };
}
