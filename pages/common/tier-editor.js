// Price-tier editor: ranks the currency of a fixed price snapshot into six
// value tiers and can put one Show block per tier ahead of the form's filter
// or of a filter the player opened. The same code runs in all three pages,
// with the page language's texts handed in (pages/<lang>/tier-text.js).
// Each piece is one factory, made below with what it takes, in the order
// they build on each other; a piece that needs one of a later piece (the
// few true cycles) takes a hook that calls it once it exists.
//
//   startTierEditor(kit, core, texts)
//   takes: kit (PageKit: el, setText, saveTextFile... and the kept records'
//          helpers); core (FilterCore, the filter rule core); texts (the
//          page's TIER_TEXTS)
//   gives: the editor's interface, below.
//
// The editor starts before the form, so it exists when the form starts. The
// form hands it each filter it makes (useGenerated), shows what output()
// gives, and registers the one function (onOutput) the editor calls after an
// edit of its own may have changed that text (see tier-controls.js); config,
// reset, watch list and item panel use its other members.
import { TierData } from './tier-data.js';
import { TierModel } from './tier-model.js';
import { TierPrices } from './tier-prices.js';
import { TierRules } from './tier-rules.js';
import { TierEffect } from './tier-effect.js';
import { TierView } from './tier-view.js';
import { TierPricesPanel } from './tier-prices-panel.js';
import { TierSummary } from './tier-summary.js';
import { TierOptions } from './tier-options.js';
import { TierControls } from './tier-controls.js';
import { TierStore } from './tier-store.js';

export function startTierEditor(kit, core, texts) {
  var prices;
  var pricesPanel;
  var options;
  var controls;
  var store;
  var data = TierData(core, texts);
  var model = TierModel(kit, data, { cleanPrices: function (v) { return prices.cleanPrices(v); } });
  prices = TierPrices(kit, data, model);
  var rules = TierRules(kit, core, data, model, prices);
  var effect = TierEffect(data, rules);
  var view = TierView(kit, data, model, prices, rules, {
    renderTierOptions: function () { options.renderTierOptions(); },
    renderPriceFile: function () { pricesPanel.renderPriceFile(); }
  });
  // The controls' edits, for the three pieces made before them.
  var later = {
    changed: function () { controls.changed(); },
    useBase: function (b) { controls.useBase(b); }
  };
  pricesPanel = TierPricesPanel(kit, core, data, model, prices, view, later);
  var summary = TierSummary(kit, core, data, model, rules, view, later);
  options = TierOptions(kit, data, model, rules, view, later);
  controls = TierControls(kit, core, data, model, rules, effect, view, summary, pricesPanel, {
    keepTiers: function (force, done) { store.keepTiers(force, done); }
  });
  store = TierStore(kit, data, model, view, controls);

  // The snapshot's items in the shape the form's item panel and the core's
  // parseItemText take: [English name, name, name, category, price], whose
  // two Chinese columns both hold the name the page's client shows.
  var namedRows = null;
  function currencyRows() {
    if (!namedRows) {
      namedRows = data.ITEMS.map(function (item) {
        var shown = model.name(item);
        return [item.name, shown, shown, item.category, item.price];
      });
    }
    return namedRows;
  }

  return {
    merged: controls.merged,
    // The live state, to read; it is never replaced.
    state: model.state,
    get applied() { return model.isApplied(); },
    restore: controls.restore,
    record: model.record,
    // For the form's item panel: a tier's look as action lines, and the
    // currency names an item text may carry.
    tierLook: rules.tierActions,
    get currencyNames() { return currencyRows(); },
    reset: store.resetTiers,
    useGenerated: controls.useGenerated,
    output: controls.output,
    onOutput: controls.onOutput,
    ownTierPart: controls.ownTierPart
  };
}
