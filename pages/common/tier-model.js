// Price-tier editor, model: the one live TierState, what a record from
// outside may put into it, the applied flag with the base the tier rules go
// onto, and the price and tier of every item. The state, the flag and the
// base change through the operations given here alone; the other pieces
// read the state and never assign to it.
//
//   TierModel(kit, data, hooks)
//   takes: kit { readStorage, clientNames, isPlainMap }; data (TierData);
//          hooks { cleanPrices(v) } (the price files' check of a prices
//          record, for restoreState)
//   gives: { name(item), label(item), KNOWN, copy, own, finite, cleanRate,
//          loaded (the stored record as read at start, see fromStored), state (the live state, to read), isApplied(), baseNow()
//          { open, lost }, operations: applyTiers(), setBase(b), putBase(b),
//          usePrices(prices, rate), setThin(volume), setRate(rate),
//          setBound(t, value), setManual(itemName, t), setStyleMember(t, k,
//          value), setRestyle(on), setUnseen(on), setSoftSounds(on),
//          setKeepColors(on), fillDefaults(), restoreState(v); record();
//          prices and tiers: priceE, isThin, manualOf, tierOf,
//          tiersWith(prices, rate), itemsOf, fmt, byPrice }
// An item is a row of data.ITEMS: { name, category, price }.

export function TierModel(kit, data, hooks) {
  var readStorage = kit.readStorage;
  var isPlainMap = kit.isPlainMap;
  var SNAPSHOT_RATE = data.SNAPSHOT_RATE;
  var TIERS = data.TIERS;
  var BOUNDED = data.BOUNDED;
  var ITEMS = data.ITEMS;
  var DEF = data.DEF;
  var BEAMS = data.BEAMS;
  var STYLE_KEYS = data.STYLE_KEYS;
  var ICON_COLORS = data.ICON_COLORS;
  var ICON_SHAPES = data.ICON_SHAPES;
  var FONT_RANGE = data.FONT_RANGE;
  var SOUND_RANGE = data.SOUND_RANGE;

  // The name the page's game client shows for an item, from the page's
  // names table (read on the first name asked for); the English page, which
  // carries none, and an item the client data does not name yet, show the
  // English name alone.
  function clientName(english) {
    var table = kit.clientNames();
    var bases = table && table.bases;
    return bases && typeof bases[english] === 'string' ? bases[english] : null;
  }

  function name(it) {
    return clientName(it.name) || it.name;
  }

  // What the panel's chips, lists and messages call an item; the English
  // name the rules match stands beside it where the player needs it.
  function label(it) {
    return name(it);
  }

  function copy(v) {
    return JSON.parse(JSON.stringify(v));
  }

  function own(map, key) {
    return Object.prototype.hasOwnProperty.call(map, key);
  }

  // English names of the snapshot, without a prototype, so that "__proto__"
  // or "constructor" is no name.
  var KNOWN = Object.create(null);
  ITEMS.forEach(function (it) { KNOWN[it.name] = true; });

  // ---- records from outside ----------------------------------------------------

  // Browser storage, a config file and restore() hand the editor records it
  // did not write itself. Every member is built anew from what the state can
  // hold, and nothing of the record is kept: no nested data, no filter text
  // hidden in a style value, no rate of 0 or below.

  function finite(v) {
    return typeof v === 'number' && isFinite(v);
  }

  // A rate the panel could hold: positive, and at least 1 as the rate box makes it.
  function cleanRate(v) {
    return finite(v) && v > 0 ? Math.max(1, v) : null;
  }

  // The bounds S to D that are numbers of 0 or more; the rest left out.
  function cleanTh(v) {
    var th = {};
    BOUNDED.forEach(function (t) {
      if (own(v, t) && finite(v[t]) && v[t] >= 0) th[t] = v[t];
    });
    return th;
  }

  // Snapshot items to tier letters, in the record's order.
  function cleanManual(v) {
    var m = {};
    if (!isPlainMap(v)) return m;
    Object.keys(v).forEach(function (itemName) {
      if (KNOWN[itemName] === true && TIERS.indexOf(v[itemName]) >= 0) m[itemName] = v[itemName];
    });
    return m;
  }

  // A whole number within range, from a number or a text of one; null else.
  function wholeIn(v, lo, hi) {
    var number = typeof v === 'number' ? v : typeof v === 'string' && /^\s*-?\d+(?:\.\d+)?\s*$/.test(v) ? Number(v) : NaN;
    if (!isFinite(number)) return null;
    number = Math.round(number);
    return number >= lo && number <= hi ? number : null;
  }

  var HEX_COLOR = /^#[0-9a-fA-F]{6}$/;

  var STYLE_MEMBER = {
    text: function (v) { return typeof v === 'string' && HEX_COLOR.test(v) ? v.toLowerCase() : null; },
    font: function (v) { return wholeIn(v, FONT_RANGE[0], FONT_RANGE[1]); },
    beam: function (v) { return typeof v === 'string' && BEAMS.indexOf(v) >= 0 ? v : null; },
    // No sound is 0, however far below it a record went.
    sound: function (v) {
      var level = wholeIn(v, -Infinity, SOUND_RANGE[1]);
      return level === null ? null : Math.max(SOUND_RANGE[0], level);
    },
    icon: function (v) {
      if (v === '') return '';
      var p = typeof v === 'string' ? v.split(' ') : [];
      return p.length === 2 && ICON_COLORS.indexOf(p[0]) >= 0 && ICON_SHAPES.indexOf(p[1]) >= 0 ? v : null;
    }
  };
  STYLE_MEMBER.bg = STYLE_MEMBER.border = STYLE_MEMBER.text;

  // Every tier gets every member: the record's where it passes, the default
  // otherwise.
  function cleanStyle(v) {
    var out = {};
    TIERS.forEach(function (t) {
      var src = isPlainMap(v) && isPlainMap(v[t]) ? v[t] : {};
      out[t] = {};
      STYLE_KEYS.forEach(function (k) {
        var got = own(src, k) ? STYLE_MEMBER[k](src[k]) : null;
        out[t][k] = got === null ? DEF.style[t][k] : got;
      });
    });
    return out;
  }

  // The tier settings' two switches, each from a record when it says true or
  // false there, else its default.
  function cleanSwitches(v, into) {
    into.unseen = typeof v.unseen === 'boolean' ? v.unseen : DEF.unseen;
    into.softSounds = typeof v.softSounds === 'boolean' ? v.softSounds : DEF.softSounds;
    into.keepColors = typeof v.keepColors === 'boolean' ? v.keepColors : DEF.keepColors;
  }

  // What a record says of the applied flag and the base; null where it says
  // nothing usable.
  function cleanFlags(v) {
    return {
      applied: typeof v.applied === 'boolean' ? v.applied : null,
      base: v.base === 'generated' || v.base === 'opened' ? v.base : null
    };
  }

  // The stored record (its text, or null), read once as the page starts. A
  // record without a th counts as none; missing bounds and the default manual
  // entries are filled in from the defaults.
  function fromStored(text) {
    var rec = null;
    try {
      if (typeof text === 'string') rec = JSON.parse(text);
    } catch {
      rec = null;
    }
    var out = { state: copy(DEF), applied: false, base: 'generated' };
    if (!isPlainMap(rec) || rec.th === undefined || rec.th === null || rec.th === false || rec.th === 0 || rec.th === '') {
      return out;
    }
    var th = isPlainMap(rec.th) ? cleanTh(rec.th) : {};
    BOUNDED.forEach(function (t) { if (!own(th, t)) th[t] = DEF.th[t]; });
    var manual = cleanManual(rec.manual);
    Object.keys(DEF.manual).forEach(function (itemName) { if (!own(manual, itemName)) manual[itemName] = DEF.manual[itemName]; });
    out.state = { th: th, rate: cleanRate(rec.rate) || SNAPSHOT_RATE, manual: manual, restyle: rec.restyle === true, style: cleanStyle(rec.style) };
    // Checked by the price file piece, which knows what prices may hold.
    out.prices = rec.prices;
    cleanSwitches(rec, out.state);
    var flags = cleanFlags(rec);
    out.applied = flags.applied === true;
    out.base = flags.base || 'generated';
    return out;
  }

  // ---- the live state -------------------------------------------------------------

  var loaded = fromStored(readStorage(data.STORE_KEY));
  var state = loaded.state;
  // Whether tier rules go ahead of the base in every output, and the base:
  // the form's generated filter, or the filter last opened or pasted
  // (baseOpen, its text and label), which lives as long as the page. After a
  // reload, or a record that names an opened base, the generated filter
  // stands in and baseLost says so.
  var applied = loaded.applied;
  var baseOpen = null;
  var baseLost = loaded.base === 'opened';

  // The flag and the base change through these alone (and restoreState):
  // tier rules applied, a base put in use (an opened filter { text, name },
  // or null for the generated one), and the base as it stands, to be put
  // back as it was.
  function isApplied() {
    return applied;
  }

  function applyTiers() {
    applied = true;
  }

  function setBase(b) {
    baseOpen = b;
    baseLost = false;
  }

  function baseNow() {
    return { open: baseOpen, lost: baseLost };
  }

  function putBase(b) {
    baseOpen = b.open;
    baseLost = b.lost;
  }

  // The prices in use (null: the snapshot's) at the D:E rate they are
  // counted at, and the traded volume under which a market counts as thin.
  function usePrices(prices, rate) {
    if (prices) state.prices = prices;
    else delete state.prices;
    state.rate = rate;
  }

  function setThin(volume) {
    if (state.prices) state.prices.thin = volume;
  }

  // ---- edits of the panel -------------------------------------------------------

  // The rate box: a rate below 1 counts as 1, none (or 0) as the snapshot's.
  function setRate(rate) {
    state.rate = rate ? Math.max(1, rate) : SNAPSHOT_RATE;
  }

  // A bound as typed (NaN for an empty box), keeping the bounds falling from
  // S to D: each bound that is not below the one before becomes one less
  // than it (0 at the least), the set bound too; a missing bound takes part
  // in no comparison, neither its own nor the next. The set bound is 0 at
  // the least, and 0 when its box was emptied.
  function setBound(t, value) {
    if (!isPlainMap(state.th)) state.th = {};
    var v = BOUNDED.map(function (b) {
      if (b === t) return value;
      var x = state.th[b];
      return x === undefined || x === null || x === '' ? NaN : Number(x);
    });
    for (var i = 1; i < v.length; i++) {
      if (isNaN(v[i - 1]) || isNaN(v[i]) || v[i] < v[i - 1]) continue;
      v[i] = Math.max(0, v[i - 1] - 1);
    }
    BOUNDED.forEach(function (b, j) {
      if (b === t) state.th[b] = v[j] > 0 ? v[j] : 0;
      else if (!isNaN(v[j]) && v[j] !== Number(state.th[b])) state.th[b] = v[j];
    });
  }

  function setManual(itemName, t) {
    if (!isPlainMap(state.manual)) state.manual = {};
    state.manual[itemName] = t;
  }

  // One member of a tier's style as its control holds it: a number box's
  // text as a number (empty: 0), a colour or a beam as it is. A tier still
  // on the defaults gets a style of its own first.
  function setStyleMember(t, k, value) {
    if (!isPlainMap(state.style) || !isPlainMap(state.style[t])) state.style = cleanStyle(state.style);
    state.style[t][k] = (k === 'font' || k === 'sound') ? (value === '' ? 0 : Number(value)) : value;
  }

  function setRestyle(on) {
    state.restyle = on === true;
  }

  function setUnseen(on) {
    state.unseen = on === true;
  }

  function setSoftSounds(on) {
    state.softSounds = on === true;
  }

  function setKeepColors(on) {
    state.keepColors = on === true;
  }

  // Bounds the state lacks, and the default manual entries, from the
  // defaults, as at the page start.
  function fillDefaults() {
    BOUNDED.forEach(function (t) { if (!own(state.th, t)) state.th[t] = DEF.th[t]; });
    Object.keys(DEF.manual).forEach(function (itemName) { if (!own(state.manual, itemName)) state.manual[itemName] = DEF.manual[itemName]; });
  }

  // Puts a record in place: everything is checked first, then the members are
  // replaced one by one (never the state object itself); a member the record
  // leaves out stays as it is. Tells whether the record was used at all.
  function restoreState(v) {
    if (!isPlainMap(v) || !Object.keys(v).length) return false;
    var rate = cleanRate(v.rate);
    var th = isPlainMap(v.th) ? cleanTh(v.th) : null;
    var manual = isPlainMap(v.manual) ? cleanManual(v.manual) : null;
    var style = isPlainMap(v.style) ? cleanStyle(v.style) : null;
    var flags = cleanFlags(v);
    // No prices in the record: the built-in snapshot, as before prices could
    // be read from a file; prices that fail their checks change nothing.
    var named = own(v, 'prices') && v.prices !== null;
    var prices = named ? hooks.cleanPrices(v.prices) : null;
    if (rate !== null) state.rate = rate;
    if (th) state.th = th;
    if (manual) state.manual = manual;
    if (typeof v.restyle === 'boolean') state.restyle = v.restyle;
    if (style) state.style = style;
    if (prices) state.prices = prices;
    else if (!named) delete state.prices;
    if (typeof v.unseen === 'boolean') state.unseen = v.unseen;
    if (typeof v.softSounds === 'boolean') state.softSounds = v.softSounds;
    if (typeof v.keepColors === 'boolean') state.keepColors = v.keepColors;
    if (flags.applied !== null) applied = flags.applied;
    if (flags.base) {
      baseOpen = null;
      baseLost = flags.base === 'opened';
    }
    return true;
  }

  // The record that saving and the config file write: the state's
  // members, then the flag and the base beside them.
  function record() {
    var r = copy(state);
    r.applied = applied;
    r.base = baseOpen ? 'opened' : 'generated';
    return r;
  }

  // ---- prices and tiers -------------------------------------------------------------

  function snapshotE(it) {
    return it.price * (state.rate / SNAPSHOT_RATE);
  }

  // Prices read from a file stand on the rate they were read at; the rate
  // box scales them like the snapshot's.
  function priceE(it) {
    var p = state.prices;
    if (!p || !own(p.items, it.name)) return snapshotE(it);
    return p.items[it.name][0] * (state.rate / p.rate);
  }

  // Traded so thinly that its price says little: such an item may rise above
  // its snapshot tier but never falls below it.
  function isThin(it) {
    var p = state.prices;
    if (!p || !own(p.items, it.name)) return false;
    var v = p.items[it.name][1];
    return v !== null && v * (state.rate / p.rate) < p.thin;
  }

  // A manual entry that is not a tier letter (dropped page text) is ignored,
  // so that the item keeps a row of its own.
  function manualOf(it) {
    var m = state.manual;
    if (!isPlainMap(m) || !own(m, it.name)) return '';
    return TIERS.indexOf(m[it.name]) >= 0 ? m[it.name] : '';
  }

  function tierOf(it) {
    var m = manualOf(it);
    if (m) return m;
    var p = isThin(it) ? Math.max(priceE(it), snapshotE(it)) : priceE(it);
    var th = isPlainMap(state.th) ? state.th : {};
    for (var i = 0; i < BOUNDED.length; i++) {
      if (p >= th[BOUNDED[i]]) return BOUNDED[i];
    }
    return 'E';
  }

  // Every item's tier (in the snapshot's order) were the given prices (null:
  // the snapshot's) and rate in use; the state is left as it was.
  function tiersWith(prices, rate) {
    var had = { prices: state.prices, rate: state.rate };
    try {
      if (prices) state.prices = prices;
      else delete state.prices;
      state.rate = rate;
      return ITEMS.map(tierOf);
    } finally {
      if (had.prices) state.prices = had.prices;
      else delete state.prices;
      state.rate = had.rate;
    }
  }

  function itemsOf(t) {
    return ITEMS.filter(function (it) { return tierOf(it) === t; });
  }

  // Grouping follows the browser's own locale, not the page language. One
  // formatter for all: toLocaleString would build a new one on every call.
  // Made at its first use: making it loads the browser's locale data, which
  // would cost the page's start more than all the rest of the editor.
  var grouped;

  function groupedFormat() {
    if (grouped === undefined) grouped = typeof Intl === 'object' && Intl.NumberFormat ? new Intl.NumberFormat() : null;
    return grouped;
  }

  // toFixed rounds the exact binary value to nearest with ties upward.
  function fmt(p) {
    if (p >= 1000) return groupedFormat() ? grouped.format(Math.round(p)) : Math.round(p).toLocaleString();
    if (p >= 10) return p.toFixed(1);
    return p.toFixed(2);
  }

  function byPrice(list) {
    return list.map(function (it, i) { return { it: it, p: priceE(it), i: i }; })
      .sort(function (a, b) { return b.p - a.p || a.i - b.i; })
      .map(function (r) { return r.it; });
  }

  return {
    name: name,
    label: label,
    KNOWN: KNOWN,
    copy: copy,
    own: own,
    finite: finite,
    cleanRate: cleanRate,
    loaded: loaded,
    state: state,
    isApplied: isApplied,
    baseNow: baseNow,
    applyTiers: applyTiers,
    setBase: setBase,
    putBase: putBase,
    usePrices: usePrices,
    setThin: setThin,
    setRate: setRate,
    setBound: setBound,
    setManual: setManual,
    setStyleMember: setStyleMember,
    setRestyle: setRestyle,
    setKeepColors: setKeepColors,
    setUnseen: setUnseen,
    setSoftSounds: setSoftSounds,
    fillDefaults: fillDefaults,
    restoreState: restoreState,
    record: record,
    priceE: priceE,
    isThin: isThin,
    manualOf: manualOf,
    tierOf: tierOf,
    tiersWith: tiersWith,
    itemsOf: itemsOf,
    fmt: fmt,
    byPrice: byPrice
  };
}
