// Price-tier editor, kept settings: the tier record in this browser is
// written on every edit (only the members this tab changed, see
// kept-record.js), takes in what another tab writes, and goes back to the
// defaults with the page's reset. Its members are the record's (record():
// the state's members, the applied flag and the base); the bounds, manual
// tiers and styles are kept key by key. The base stays each tab's own: the
// filter a tab opened is in no other tab.

// Puts members of a record in place as the page start reads them (the
// model's fromRecord), and draws the panel and the output again.
function takeTiers(rec, names) {
  var whole = record();
  names.forEach(function (n) { whole[n] = rec[n]; });
  var loaded = fromRecord(whole);
  names.forEach(function (n) {
    if (own(loaded.state, n)) state[n] = loaded.state[n];
  });
  if (names.indexOf('applied') >= 0) applied = loaded.applied;
  if (names.indexOf('base') >= 0) {
    baseOpen = null;
    baseLost = loaded.base === 'opened';
  }
  rateBox.value = String(state.rate);
  render();
  outputChanged();
}

var notKept = false;

var tierKept = keptRecord({
  key: STORE_KEY,
  current: record,
  take: takeTiers,
  byKey: ['th', 'manual', 'style'],
  local: ['base'],
  failed: function (e) {
    if (e) msg('✗ ' + L.notKept + errorText(e));
    else if (notKept) msg('');
    notKept = !!e;
  }
});

function keepTiers() {
  tierKept.keep();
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
  var opened = baseOpen;
  var lost = baseLost;
  var undo = tierKept.reset();
  return function () {
    undo();
    baseOpen = opened;
    baseLost = lost;
    renderBase();
    outputChanged();
  };
}

// Every edit in the panel ends in one of these events reaching the panel,
// after the control's own handler has changed the state.
['change', 'input', 'click', 'drop'].forEach(function (type) { panel.addEventListener(type, keepTiers); });

tierKept.start(freshRecord());
window.__fmv2.reset = resetTiers;
