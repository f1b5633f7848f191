// Price-tier editor, price files: prices for the snapshot's items read from
// a file the player saved, instead of the built-in snapshot.
//
//   TierPrices(kit, data, model)
//   takes: kit { isPlainMap }; data { ITEMS, SNAPSHOT_RATE, TIERS, DEF, texts
//          (its prices) }; model { KNOWN, state, loaded, own, finite,
//          cleanRate, label, manualOf, priceE, isThin, tierOf, tiersWith,
//          usePrices }
//   gives: { readPrices, cleanPrices, tierMoves, movesText, priceMark,
//          priceOrigin, pricesFile, fileText, PRICES_MAX_BYTES,
//          PRICES_FILE_NAME }:
//   readPrices(text, label, now)  what a price file holds: { prices, rate,
//       rateSet, priced, kept, bad } ready to be put in the state (rateSet:
//       whether the file sets the D:E rate; else rate is the one in use when
//       it was read, and the one in use when it is used counts; prices null: the
//       file holds only the snapshot's), or { error } with the message to
//       show; label names the file in messages, now (a Date, the clock's
//       unless given) the day it is read. Two shapes are read: the currency
//       overview the economy site serves and the page's own price file.
//   cleanPrices(v)   a prices record from storage or a config file, checked
//       member by member; null when it holds nothing usable
//   tierMoves(prices, rate)  which items the given prices would move up and
//       down, with their tier now and then, how many of them the file does
//       not price (moved only by a new D:E rate) and how many items the
//       player moved by hand; movesText(moves) the same as lines
//   priceMark(it)    the price list's mark of an item ("snapshot", "thin")
//   priceOrigin(p, readWord)  where the prices in use come from, one line
//   pricesFile()     the page's own price file of the current prices
//   fileText(v)      a short line of text a file says of itself, or ''
//
// The prices in use are state.prices, absent while the snapshot stands:
//   { source, league, date, file, read, rate, thin, items }
// source, league and date are what the file says of itself ('' when it says
// nothing), file the name it was read from and read the day it was read
// (YYYY-MM-DD); rate is the D:E rate its prices were counted at, thin the
// traded volume in E under which an item counts as thinly traded, and items
// maps an English name of the snapshot to [price in E, traded volume in E or
// null when the file tells none]. Items without an entry keep the snapshot's
// price.
//
// The page's own price file, written by pricesFile() and read back:
//   { "type": "quorbel-filter-prices", "version": 1, "source", "league",
//     "date", "rate": E per D, "prices": [ { "name": English name,
//     "exalted": price in E, "source", "date" } ] }
// Every priced item is listed; an entry whose source is the snapshot's and
// whose price is still the snapshot's stays with the snapshot when read back.

export function TierPrices(kit, data, model) {
  var ITEMS = data.ITEMS;
  var SNAPSHOT_RATE = data.SNAPSHOT_RATE;
  var TIERS = data.TIERS;
  var DEF = data.DEF;
  var KNOWN = model.KNOWN;
  var state = model.state;
  var isPlainMap = kit.isPlainMap;
  var own = model.own;
  var finite = model.finite;
  var cleanRate = model.cleanRate;
  var label = model.label;
  var manualOf = model.manualOf;
  var priceE = model.priceE;
  var isThin = model.isThin;
  var tierOf = model.tierOf;

  var PRICES_TYPE = 'quorbel-filter-prices';
  var PRICES_FILE_NAME = 'quorbel-filter-prices.json';
  // Far above the economy site's overview, and read in one step: a JSON
  // text of this size is parsed well within the time a page may take.
  var PRICES_MAX_BYTES = 5 * 1024 * 1024;
  // No currency item is worth a billion Exalted Orbs: such a price is a fault
  // of the file, and it would push every bound out of reach.
  var PRICE_MAX = 1e9;
  var SNAPSHOT_SOURCE = 'snapshot';
  var SNAPSHOT_DATE = '2026-12-17/18';
  // Traded volume in E (about one Divine Orb at the snapshot rate) under which
  // an item's price is too thin a market to lower its tier.
  var THIN_DEFAULT = 250;
  var TEXT_MAX = 120;

  var priceTexts = data.texts.prices;

  // ---- checks -------------------------------------------------------------------

  function usablePrice(v) {
    return finite(v) && v > 0 && v <= PRICE_MAX;
  }

  // A short line of text the file says of itself, or ''.
  function fileText(v) {
    if (typeof v === 'number' && isFinite(v)) v = String(v);
    if (typeof v !== 'string') return '';
    return v.replace(/\s+/g, ' ').trim().slice(0, TEXT_MAX);
  }

  // UTF-8 bytes of a text, counted only when its length leaves it in doubt.
  function overLimit(text) {
    if (text.length > PRICES_MAX_BYTES) return true;
    if (text.length * 3 <= PRICES_MAX_BYTES) return false;
    var bytes = 0;
    for (var i = 0; i < text.length; i++) {
      var c = text.charCodeAt(i);
      // A surrogate pair is four bytes, two for each half.
      bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c >= 0xd800 && c < 0xe000 ? 2 : 3;
    }
    return bytes > PRICES_MAX_BYTES;
  }

  // ---- the currency overview ------------------------------------------------------

  // The overview's items (at the top, under core, or both) that are items of
  // the snapshot: id -> English name. The first item an id names counts. An
  // overview lists tens of thousands of items: the snapshot's name is asked
  // first, the rest passed by at once.
  function overviewNames(j) {
    var names = Object.create(null);
    var listed = { exalted: false, divine: false };
    [j.items, isPlainMap(j.core) ? j.core.items : null].forEach(function (list) {
      if (!Array.isArray(list)) return;
      for (var i = 0; i < list.length; i++) {
        var x = list[i];
        if (!x || typeof x !== 'object') continue;
        var id = x.id;
        if (id === 'exalted' || id === 'divine') listed[id] = true;
        if (typeof x.name === 'string' && KNOWN[x.name] === true && typeof id === 'string' && !(id in names)) names[id] = x.name;
      }
    });
    // The two ids every overview counts in, named even when its item list
    // leaves them out.
    [{ id: 'exalted', name: 'Exalted Orb' }, { id: 'divine', name: 'Divine Orb' }].forEach(function (d) {
      if (!listed[d.id] && idOf(names, d.name, null) === null) names[d.id] = d.name;
    });
    return names;
  }

  function idOf(names, english, fallback) {
    var ids = Object.keys(names);
    for (var i = 0; i < ids.length; i++) {
      if (names[ids[i]] === english) return ids[i];
    }
    return fallback;
  }

  // Every named id with a price in the primary currency: the primary itself,
  // each rate (so many of the id make one primary), and each line, which wins.
  function primaryPrices(core, lines, names) {
    var p = Object.create(null);
    var rates = isPlainMap(core.rates) ? core.rates : {};
    if (typeof core.primary === 'string') p[core.primary] = { value: 1, volume: null };
    Object.keys(rates).forEach(function (id) {
      if (names[id] !== undefined) p[id] = { value: finite(rates[id]) && rates[id] > 0 ? 1 / rates[id] : NaN, volume: null };
    });
    for (var i = 0; i < lines.length; i++) {
      var ln = lines[i];
      if (!isPlainMap(ln) || typeof ln.id !== 'string' || names[ln.id] === undefined) continue;
      var vol = ln.volumePrimaryValue;
      p[ln.id] = { value: ln.primaryValue, volume: finite(vol) && vol >= 0 ? vol : null, line: true };
    }
    return p;
  }

  // Exalted Orbs per unit of the primary currency, or null when the file has
  // no way to reach them.
  function exaltedFactor(core, p, exId) {
    if (core.primary === exId) return 1;
    var rates = isPlainMap(core.rates) ? core.rates : {};
    if (own(rates, exId) && finite(rates[exId]) && rates[exId] > 0) return rates[exId];
    if (p[exId] && finite(p[exId].value) && p[exId].value > 0) return 1 / p[exId].value;
    return null;
  }

  function readOverview(j) {
    var core = isPlainMap(j.core) ? j.core : {};
    var lines = Array.isArray(j.lines) ? j.lines : [];
    var names = overviewNames(j);
    var p = primaryPrices(core, lines, names);
    var factor = exaltedFactor(core, p, idOf(names, 'Exalted Orb', 'exalted'));
    if (factor === null) return { error: 'errExalted' };
    var found = [];
    Object.keys(p).forEach(function (id) {
      var en = names[id];
      if (typeof en !== 'string' || KNOWN[en] !== true) return;
      var v = p[id].value;
      var e = finite(v) ? v * factor : NaN;
      found.push({ name: en, e: e, volume: p[id].volume === null ? null : p[id].volume * factor, line: p[id].line === true });
    });
    var meta = [j, core];
    function said(key) {
      for (var i = 0; i < meta.length; i++) {
        var t = fileText(meta[i][key]);
        if (t) return t;
      }
      return '';
    }
    return {
      found: found,
      rateFromFile: null,
      source: said('source'),
      league: said('league'),
      date: said('date') || said('updated')
    };
  }

  // ---- the page's own price file ----------------------------------------------------

  function readOwn(j) {
    if (!Array.isArray(j.prices)) return { error: 'errShape' };
    var rate = cleanRate(j.rate);
    var at = rate || state.rate;
    var found = [];
    j.prices.forEach(function (x) {
      if (!isPlainMap(x) || typeof x.name !== 'string' || KNOWN[x.name] !== true) return;
      var it = ITEMS.filter(function (row) { return row.name === x.name; })[0];
      var snap = it.price * (at / SNAPSHOT_RATE);
      // Still the snapshot's own price, as the export rounded it.
      if (x.source === SNAPSHOT_SOURCE && finite(x.exalted) && Math.abs(x.exalted - snap) <= 1e-5 * Math.max(1, snap)) {
        found.push({ name: x.name, snapshot: true, line: true });
        return;
      }
      found.push({ name: x.name, e: x.exalted, volume: null, line: true });
    });
    return {
      found: found,
      rateFromFile: rate,
      source: fileText(j.source),
      league: fileText(j.league),
      date: fileText(j.date)
    };
  }

  // ---- reading ---------------------------------------------------------------------

  function today(now) {
    var d = now || new Date();
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
  }

  function failed(key, lbl, extra) {
    return { error: priceTexts[key](lbl, extra) };
  }

  // Reads a price file's text; label names it in messages and in the panel
  // (a file's name, or "Paste"). Never throws and never changes the state.
  function readPrices(text, lbl, now) {
    lbl = fileText(lbl) || '?';
    text = String(text);
    if (overLimit(text)) return failed('errBig', lbl);
    var j;
    try {
      j = JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
    } catch {
      return failed('errJson', lbl);
    }
    if (!isPlainMap(j)) return failed('errShape', lbl);
    var got;
    if (j.type === PRICES_TYPE) got = readOwn(j);
    else if (isPlainMap(j.core) && Array.isArray(j.lines)) got = readOverview(j);
    else return failed('errShape', lbl);
    if (got.error) return failed(got.error, lbl);
    // The Exalted and the Divine Orb are priced by the rates of any overview:
    // a file must name at least one item in its own lines.
    var named = got.found.filter(function (f) { return f.line; });
    if (!named.length) return failed('errNone', lbl);

    var items = Object.create(null);
    var bad = [];
    got.found.forEach(function (f) {
      if (f.snapshot) return;
      if (!usablePrice(f.e)) {
        if (bad.indexOf(f.name) < 0) bad.push(f.name);
        return;
      }
      var vol = finite(f.volume) && f.volume >= 0 ? f.volume : null;
      items[f.name] = [f.e, vol];
    });
    var badNames = ITEMS.filter(function (it) { return bad.indexOf(it.name) >= 0 && !own(items, it.name); }).map(label);
    var priced = ITEMS.filter(function (it) { return own(items, it.name); }).length;
    var fromLines = named.filter(function (f) { return !f.snapshot && own(items, f.name); }).length;
    if (!fromLines && badNames.length) return failed('errBad', lbl, badNames.join(', '));

    // The D:E rate the file's prices stand on: its own, else what it prices
    // the Divine Orb at, else the rate in use.
    var divine = own(items, 'Divine Orb') ? items['Divine Orb'][0] : null;
    var fileRate = got.rateFromFile || cleanRate(divine);
    var rate = fileRate || state.rate;
    // A price file of this page written while the snapshot stood holds
    // nothing but the snapshot: reading it back means the built-in prices.
    if (!priced) return { prices: null, rate: rate, rateSet: !!fileRate, priced: 0, kept: ITEMS.length, bad: badNames };
    var ordered = {};
    ITEMS.forEach(function (it) { if (own(items, it.name)) ordered[it.name] = items[it.name]; });
    var prices = {
      source: got.source,
      league: got.league,
      date: got.date,
      file: lbl,
      read: today(now),
      rate: rate,
      thin: state.prices ? state.prices.thin : THIN_DEFAULT,
      items: ordered
    };
    return { prices: prices, rate: rate, rateSet: !!fileRate, priced: priced, kept: ITEMS.length - priced, bad: badNames };
  }

  // ---- records from outside ---------------------------------------------------------

  function cleanPrices(v) {
    if (!isPlainMap(v) || !isPlainMap(v.items)) return null;
    var rate = cleanRate(v.rate);
    if (rate === null) return null;
    var items = {};
    ITEMS.forEach(function (it) {
      var x = own(v.items, it.name) ? v.items[it.name] : null;
      if (!Array.isArray(x) || !usablePrice(x[0])) return;
      items[it.name] = [x[0], finite(x[1]) && x[1] >= 0 ? x[1] : null];
    });
    if (!Object.keys(items).length) return null;
    return {
      source: fileText(v.source),
      league: fileText(v.league),
      date: fileText(v.date),
      file: fileText(v.file),
      read: fileText(v.read),
      rate: rate,
      thin: finite(v.thin) && v.thin >= 0 ? v.thin : THIN_DEFAULT,
      items: items
    };
  }

  // The stored record's prices, now that they can be checked.
  var storedPrices = cleanPrices(model.loaded.prices);
  if (storedPrices) model.usePrices(storedPrices, state.rate);

  // ---- what prices do -----------------------------------------------------------------

  // Items that change tier when the given prices (null: the snapshot) and
  // rate are put in place of the current ones, as { it, from, to }, in the
  // snapshot's order; hand moves never change. Counted apart: the items the
  // player moved by hand (not the page's own default placings), and, when
  // the rate changes, the moved items the given prices leave at the
  // snapshot's price: those move only because of the new rate.
  function tierMoves(prices, rate) {
    var before = ITEMS.map(tierOf);
    var after = model.tiersWith(prices, rate);
    var up = [];
    var down = [];
    var rateOnly = 0;
    ITEMS.forEach(function (it, i) {
      var a = TIERS.indexOf(before[i]);
      var b = TIERS.indexOf(after[i]);
      if (a === b) return;
      (b < a ? up : down).push({ it: it, from: before[i], to: after[i] });
      if (!(prices && own(prices.items, it.name))) rateOnly++;
    });
    var hand = ITEMS.filter(function (it) {
      var m = manualOf(it);
      return m !== '' && !(own(DEF.manual, it.name) && DEF.manual[it.name] === m);
    }).length;
    var rated = !!prices && rate !== state.rate;
    return { up: up, down: down, hand: hand, rate: rated ? { from: state.rate, to: rate, only: rateOnly } : null };
  }

  // The summary of tierMoves as lines: how many move up and down, what a
  // new rate does, each list (a heading, then one line per item: name, old
  // → new tier), and the hand moves kept.
  function movesText(m) {
    // The counts first: the lists below them may scroll.
    var lines = m.up.length || m.down.length ? [priceTexts.up + ' ' + m.up.length + ' · ' + priceTexts.down + ' ' + m.down.length] : [];
    if (m.rate) lines.push(priceTexts.rate(plainRate(m.rate.from), plainRate(m.rate.to), m.rate.only));
    [{ word: priceTexts.up, moves: m.up }, { word: priceTexts.down, moves: m.down }].forEach(function (g) {
      if (!g.moves.length) return;
      lines.push(priceTexts.listHead(g.word, g.moves.length));
      g.moves.forEach(function (x) { lines.push(label(x.it) + ' ' + x.from + ' → ' + x.to); });
    });
    if (!m.up.length && !m.down.length) lines.push(priceTexts.none);
    if (m.hand) lines.push(priceTexts.hand(m.hand));
    return lines.join('\n');
  }

  // A rate as the panel shows it: at most two decimals.
  function plainRate(r) {
    return String(Math.round(r * 100) / 100);
  }

  // Where prices in use come from: what the file says of itself, else its
  // name and the day it was read (after `readWord`).
  function priceOrigin(p, readWord) {
    var said = [p.source, p.league, p.date].filter(Boolean);
    return said.length && (p.source || p.date) ? said.join(' · ') : p.file + ' · ' + readWord + p.read;
  }

  function filePriceOf(it) {
    var p = state.prices;
    return p && own(p.items, it.name) ? p.items[it.name] : null;
  }

  // The list's mark of an item while file prices are in use: it kept the
  // snapshot's price, or it trades too thinly to lose a tier.
  function priceMark(it) {
    if (!state.prices) return '';
    var f = filePriceOf(it);
    if (!f) return ' · ' + priceTexts.markKept;
    return isThin(it) ? ' · ' + priceTexts.markThin : '';
  }

  // The page's own price file of the prices in use: every item with a price,
  // in the snapshot's order, with where its price came from.
  function pricesFile() {
    var p = state.prices;
    var src = p ? p.source || p.file : SNAPSHOT_SOURCE;
    var date = p ? p.date || p.read : SNAPSHOT_DATE;
    var list = [];
    ITEMS.forEach(function (it) {
      var e = priceE(it);
      if (!(e > 0)) return;
      var fromFile = filePriceOf(it) !== null;
      list.push({
        name: it.name,
        exalted: Number(e.toPrecision(8)),
        source: fromFile ? src : SNAPSHOT_SOURCE,
        date: fromFile ? date : SNAPSHOT_DATE
      });
    });
    return {
      type: PRICES_TYPE,
      version: 1,
      source: src,
      league: p ? p.league : '',
      date: date,
      rate: state.rate,
      prices: list
    };
  }

  return {
    readPrices: readPrices,
    cleanPrices: cleanPrices,
    tierMoves: tierMoves,
    movesText: movesText,
    priceMark: priceMark,
    priceOrigin: priceOrigin,
    pricesFile: pricesFile,
    fileText: fileText,
    PRICES_MAX_BYTES: PRICES_MAX_BYTES,
    PRICES_FILE_NAME: PRICES_FILE_NAME
  };
}
