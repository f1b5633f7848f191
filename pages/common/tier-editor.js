// Price-tier editor: ranks the currency of a fixed price snapshot into six
// value tiers and can put one Show block per tier ahead of the form's filter
// or of a filter the player opened. The same block runs in all three pages;
// it carries the texts of every page and picks them by the root element's
// lang. The assembler composes the pieces below into this one script, in
// the order they build on each other (a piece that is a factory is called
// right below its include, with what it takes, and what it gives is named
// here for the pieces after it); their state stays private. The rest of
// the page reaches the editor through window.__fmv2 and two document
// events: the form announces each text it made (quorbel-generated), the
// editor announces that the text to show may have changed (quorbel-tiers);
// the threshold guard, a later script, corrects the bound boxes in place.
// The small helpers shared with the form (el, setText, saveTextFile...) are
// the page kit's.
(function () {
  'use strict';
//@include common/tier-data.js
//@include common/tier-model.js
//@include common/tier-prices.js
//@include common/tier-rules.js
//@include common/tier-effect.js
  var effectOf = TierEffect(firstMatch, ITEMS, groundItem, CALLOUT).effectOf;
//@include common/tier-view.js
//@include common/tier-prices-panel.js
  var pricesPanel = TierPricesPanel(
    { el: el, setText: setText, saveTextFile: saveTextFile, readChosenFile: readChosenFile, plainDecimal: plainDecimal },
    { state: state, ITEMS: ITEMS, D0: D0, L: L, isThin: isThin, usePrices: usePrices, setThin: setThin },
    { readPrices: readPrices, tierMoves: tierMoves, movesText: movesText, pricesFile: pricesFile, priceOrigin: priceOrigin,
      fileText: fileText, PT: PT, PRICES_MAX_BYTES: PRICES_MAX_BYTES, PRICES_FILE_NAME: PRICES_FILE_NAME },
    { button: button, pasteBox: pasteBox, rateBox: rateBox, msg: msg },
    changed);
  var readPastedPrices = pricesPanel.readPastedPrices;
  var renderPriceFile = pricesPanel.renderPriceFile;
//@include common/tier-summary.js
  var summary = TierSummary(validate, deadBlocks, readChosenFile, own, KNOWN, L, asBase, msg, fileInput, useBase);
  var failure = summary.failure;
  var parseFilter = summary.parseFilter;
  var openChosen = summary.openChosen;
//@include common/tier-options.js
  var options = TierOptions({ el: el, setText: setText },
    { state: state, LANG: LANG, ITEMS: ITEMS, UNCONFIRMED: UNCONFIRMED, label: label, own: own, baseNow: baseNow },
    unseenItems, baseSounds, panel, pasteBox, changed);
  var renderTierOptions = options.renderTierOptions;
  var englishNames = options.englishNames;
//@include common/tier-controls.js
//@include common/tier-store.js
  var store = TierStore({ keptRecord: keptRecord, errorText: errorText },
    { STORE_KEY: STORE_KEY, DEF: DEF, L: L, state: state, copy: copy, record: record, restoreState: restoreState,
      fillDefaults: fillDefaults, baseNow: baseNow, putBase: putBase },
    { panel: panel, rateBox: rateBox, msg: msg, render: render, renderBase: renderBase },
    outputChanged);
  var tierKept = store.tierKept;
  var keepTiers = store.keepTiers;
  window.__fmv2.reset = store.resetTiers;
})();
