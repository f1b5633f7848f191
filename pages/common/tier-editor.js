// Price-tier editor: ranks the currency of a fixed price snapshot into six
// value tiers and can put one Show block per tier ahead of the form's filter
// or of a filter the player opened. The same block runs in all three pages;
// it carries the texts of every page and picks them by the root element's
// lang. Each piece below is one factory: its include, then right below it
// the call that makes it, with what it takes, in the order they build on
// each other; a piece that needs one of a later piece (the few true cycles)
// takes a hook that calls it once it exists.
//
// The block runs before the form's, so the editor exists when the form
// starts. The rest of the page reaches the editor through window.tierEditor,
// made at the end, alone: the form hands it each filter it makes
// (useGenerated), shows what output() gives, and registers the one function
// (onOutput) the editor calls after an edit of its own may have changed that
// text (see tier-controls.js); config, reset, watch list and item panel use
// its other members. The small helpers shared with the form (el, setText,
// saveTextFile...) are the page kit's; the filter rule core is FilterCore.
(function () {
  'use strict';
  var kit = PageKit;
  var core = FilterCore;
  var prices;
  var pricesPanel;
  var options;
  var controls;
  var store;
//@include common/look-words.js
//@include common/tier-data.js
  var data = TierData(core, lookWordsOf(document.documentElement.getAttribute('lang')));
//@include common/tier-model.js
  var model = TierModel(kit, data, { cleanPrices: function (v) { return prices.cleanPrices(v); } });
//@include common/tier-prices.js
  prices = TierPrices(data, model);
//@include common/tier-rules.js
  var rules = TierRules(core, data, model, prices);
//@include common/tier-effect.js
  var effect = TierEffect(data, rules);
//@include common/tier-view.js
  var view = TierView(kit, data, model, prices, rules, {
    renderTierOptions: function () { options.renderTierOptions(); },
    renderPriceFile: function () { pricesPanel.renderPriceFile(); }
  });
  // The controls' edits, for the three pieces made before them.
  var later = {
    changed: function () { controls.changed(); },
    useBase: function (b) { controls.useBase(b); }
  };
//@include common/tier-prices-panel.js
  pricesPanel = TierPricesPanel(kit, core, data, model, prices, view, later);
//@include common/tier-summary.js
  var summary = TierSummary(kit, core, model, rules, view, later);
//@include common/tier-options.js
  options = TierOptions(kit, data, model, rules, view, later);
//@include common/tier-controls.js
  controls = TierControls(kit, core, data, model, rules, effect, view, summary, pricesPanel, {
    keepTiers: function (force, done) { store.keepTiers(force, done); }
  });
//@include common/tier-store.js
  store = TierStore(kit, data, model, view, controls);

  var namedRows = null;
  function clientRows() {
    if (!namedRows) {
      namedRows = data.ITEMS.map(function (it) {
        var n = model.name(it);
        return [it[0], n, n, it[3], it[4]];
      });
    }
    return namedRows;
  }

  window.tierEditor = {
    merged: controls.merged,
    // The live state, to read; it is never replaced.
    state: model.state,
    get applied() { return model.isApplied(); },
    restore: controls.restore,
    record: model.record,
    // For the form's item panel: a tier's look as action lines, and the
    // currency names an item text may carry, as snapshot rows whose two
    // Chinese columns both hold the name the page's client shows.
    tierLook: rules.tierActions,
    get currencyNames() { return clientRows(); },
    reset: store.resetTiers,
    useGenerated: controls.useGenerated,
    output: controls.output,
    onOutput: controls.onOutput,
    ownTierPart: controls.ownTierPart
  };
})();
