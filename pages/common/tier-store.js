// Price-tier editor, kept settings: the tier record in this browser is
// written on every edit (only the members this tab changed, see
// kept-record.js), takes in what another tab writes, and goes back to the
// defaults with the page's reset. Its members are the record's: whatever
// record() writes (the state's members, the applied flag and the base) and
// restoreState() reads, so a member added there is kept and followed with
// nothing added here. The bounds, manual tiers and styles are kept key by
// key. The base stays each tab's own: the filter a tab opened is in no
// other tab.
//
//   TierStore(kit, data, model, view, controls)
//   takes: kit { keptRecord, errorText }; data { STORE_KEY, DEF, texts };
//          model { copy, record, restoreState, fillDefaults, baseNow, putBase };
//          view { panel, msg, render, renderBase, showRate }; controls
//          { outputChanged }
//   gives: { tierKept (the kept record), keepTiers(force, done) after an
//          edit (force: write the record even if nothing changed; done(ok)
//          hears whether the browser took it), resetTiers() back to the defaults, giving
//          its undo }

export function TierStore(kit, data, model, view, controls) {
  var keptRecord = kit.keptRecord;
  var errorText = kit.errorText;
  var STORE_KEY = data.STORE_KEY;
  var DEF = data.DEF;
  var texts = data.texts;
  var copy = model.copy;
  var record = model.record;
  var restoreState = model.restoreState;
  var fillDefaults = model.fillDefaults;
  var baseNow = model.baseNow;
  var putBase = model.putBase;
  var panel = view.panel;
  var msg = view.msg;
  var render = view.render;
  var renderBase = view.renderBase;

  // Puts members of a record in place the way a record from outside comes in
  // (the model's restoreState, which checks each member), the others as they
  // stand, and draws the panel and the output again. A member the record
  // lacks goes back to what a record without it gives; as at the page start,
  // missing bounds and the default manual entries come from the defaults.
  function takeTiers(rec, names) {
    var whole = record();
    delete whole.base;
    names.forEach(function (member) {
      // No manual tiers is none but the defaults' (restoreState leaves a
      // record's missing member as it is).
      if (rec[member] === undefined && member === 'manual') whole[member] = {};
      else if (rec[member] === undefined) delete whole[member];
      else whole[member] = rec[member];
    });
    if (restoreState(whole)) view.showRate();
    fillDefaults();
    render();
    controls.outputChanged();
  }

  var notKept = false;

  var tierKept = keptRecord({
    key: STORE_KEY,
    current: record,
    take: takeTiers,
    byKey: ['th', 'manual', 'style'],
    local: ['base'],
    failed: function (e) {
      if (e) msg('✗ ' + texts.notKept + errorText(e));
      else if (notKept) msg('');
      notKept = !!e;
    }
  });

  function keepTiers(force, done) {
    tierKept.keep(force === true, done);
  }

  // What a page that read nothing holds.
  function freshRecord() {
    var r = copy(DEF);
    r.applied = false;
    r.base = 'generated';
    return r;
  }

  // Back to the defaults, not applied, onto the generated filter; the undo
  // brings the filter this tab had opened back as the base too.
  function resetTiers() {
    var base = baseNow();
    var undo = tierKept.reset();
    return function () {
      undo();
      putBase(base);
      renderBase();
      controls.outputChanged();
    };
  }

  // Every edit in the panel ends in one of these events reaching the panel,
  // after the control's own handler has changed the state.
  ['change', 'input', 'click', 'drop'].forEach(function (type) { panel.addEventListener(type, keepTiers); });

  tierKept.start(freshRecord());

  return { tierKept: tierKept, keepTiers: keepTiers, resetTiers: resetTiers };
}
