// Price-tier editor, rules: one Show block per tier that holds items, in the
// core's block layout, and the merge of those rules ahead of a base filter.
//
//   TierRules(core, data, model, prices)
//   takes: core (FilterCore: block, plainDecimal, isKnownBase, firstMatch,
//          softenSounds); data { ITEMS, TIERS, DEF }; model { state, L,
//          isMap, itemsOf, tierOf }; prices { priceOrigin }
//   gives: { styleOf(t), tierActions(t, callout), tierBlocks(base,
//          openedName), mergeOnto(tiers, base), asBase(text),
//          baseSounds(text), openedBase(text), unseenItems(), groundItem(it),
//          groundMatches(text), CALLOUT, tieredCount(), tierCounts() }

function TierRules(core, data, model, prices) {
  var ITEMS = data.ITEMS;
  var TIERS = data.TIERS;
  var DEF = data.DEF;
  var state = model.state;
  var L = model.L;
  var isMap = model.isMap;
  var itemsOf = model.itemsOf;
  var tierOf = model.tierOf;

  var TIER_HEADER = '# quorbel price tiers S/A/B/C/D/E | snapshot 2026-12-17/18 poe2way (GGG Currency Exchange) | D:E=';

  // Values typed into the panel end up in filter lines; a line break in one
  // would smuggle extra rule lines past the tier block.
  function oneLine(v) {
    return String(v).replace(/[\r\n]+/g, ' ');
  }

  // "#rrggbb" as the filter's four numbers, opacity always 255.
  function hexRGB(hex) {
    var h = String(hex).replace(/^#/, '');
    return [0, 2, 4].map(function (i) { return parseInt(h.substr(i, 2), 16); }).join(' ') + ' 255';
  }

  // The header names the prices the tiers stand on: the snapshot, or the
  // price file in use.
  function tierHeader() {
    if (!state.prices) return TIER_HEADER;
    return '# quorbel price tiers S/A/B/C/D/E | prices ' + oneLine(prices.priceOrigin(state.prices, '')) + ' | D:E=';
  }

  function styleOf(t) {
    return isMap(state.style) && isMap(state.style[t]) ? state.style[t] : DEF.style[t];
  }

  // A tier's look as action lines; `callout` (a CustomAlertSound line of the
  // base, or '') goes after the tier's own sound, so that a voice pack still
  // speaks. The player's rules of the form take the look without one.
  function tierActions(t, callout) {
    var st = styleOf(t);
    var acts = [
      'SetFontSize ' + oneLine(st.font),
      'SetTextColor ' + hexRGB(st.text),
      'SetBorderColor ' + hexRGB(st.border),
      'SetBackgroundColor ' + hexRGB(st.bg)
    ];
    if (Number(st.sound) > 0) acts.push('PlayAlertSound ' + oneLine(st.sound) + ' 300');
    if (callout) acts.push(oneLine(callout));
    if (st.beam) acts.push('PlayEffect ' + oneLine(st.beam));
    if (st.icon) acts.push('MinimapIcon ' + (t === 'S' || t === 'A' ? 0 : 1) + ' ' + oneLine(st.icon));
    return acts;
  }

  function tierBlock(t, items, callout) {
    var acts = tierActions(t, callout);
    var names = items.map(function (it) { return '"' + it[0] + '"'; }).join(' ');
    return core.block(true, ['BaseType == ' + names], acts);
  }

  // Names that no game-released filter writes (the core's known names): one
  // the game does not have refuses the whole merged filter, so they are
  // written only when the player asks for them. Items left out fall to the
  // base filter's rules.
  function unseenItems() {
    return ITEMS.filter(function (it) { return !core.isKnownBase(it[0]); });
  }

  function writtenItems(t) {
    return itemsOf(t).filter(function (it) { return state.unseen === true || core.isKnownBase(it[0]); });
  }

  // A snapshot item as the game sees it on the ground in an endgame area.
  function groundItem(it) {
    return { itemClass: 'Stackable Currency', baseType: it[0], stackSize: 1, areaLevel: 80, identified: true, corrupted: false };
  }

  var CALLOUT = /^CustomAlertSound(?:Optional)?\s/;

  // The core's first match of every snapshot item on the ground under a
  // text, in ITEMS order, kept for the last two texts: the tier rules ask it
  // of the base, and the summary of what applying does of the base and the
  // merged text, so that a new base is evaluated once for both.
  var matched = [];

  function groundMatches(text) {
    var hit = matched.filter(function (m) { return m.text === text; })[0];
    var got = hit || { text: text, list: ITEMS.map(function (it) { return core.firstMatch(text, groundItem(it)); }) };
    // The text asked last stays, with the one asked before it.
    matched = [got].concat(matched.filter(function (m) { return m !== got; })).slice(0, 2);
    return got.list;
  }

  // English name -> the voice callout line the base gives that item (only
  // those that have one), worked out once per base text.
  var callouts = { base: null, map: null };

  function calloutsOf(base) {
    if (callouts.base === base) return callouts.map;
    var map = Object.create(null);
    if (base) {
      var list = groundMatches(base);
      ITEMS.forEach(function (it, i) {
        var m = list[i];
        var snd = m && m.show && m.style.sound;
        if (snd && CALLOUT.test(snd)) map[it[0]] = snd;
      });
    }
    callouts = { base: base, map: map };
    return map;
  }

  // Whether a tier writes blocks: E, the rest, only when the player asks to
  // restyle it.
  function writesTier(t) {
    return t !== 'E' || state.restyle === true;
  }

  // The header, then each tier's blocks, an empty line between each two; ends
  // with one line feed. Items whose base look carries a voice callout get a
  // block per callout, after the tier's plain block. On an opened filter
  // (openedName) the header says so.
  function tierBlocks(base, openedName) {
    var parts = [tierHeader() + oneLine(core.plainDecimal(state.rate)) + ' | not live prices\n' +
      (openedName === undefined || openedName === null ? '' : '# ' + L.onOpened + oneLine(openedName) + '\n')];
    var voice = calloutsOf(typeof base === 'string' ? base : '');
    TIERS.forEach(function (t) {
      if (!writesTier(t)) return;
      var groups = { '': [] };
      var order = [''];
      writtenItems(t).forEach(function (it) {
        var c = voice[it[0]] || '';
        if (!groups[c]) {
          groups[c] = [];
          order.push(c);
        }
        groups[c].push(it);
      });
      order.forEach(function (c) {
        if (groups[c].length) parts.push(tierBlock(t, groups[c], c));
      });
    });
    return parts.join('\n');
  }

  // An opened filter as a base: kept as the game reads it, byte for byte, but
  // for a byte order mark and CR LF line ends.
  function asBase(text) {
    var s = String(text);
    if (s.charCodeAt(0) === 0xfeff) s = s.slice(1);
    return s.replace(/\r\n/g, '\n');
  }

  // An opened base with its file sounds in the optional form when the player
  // wants that (the default), as it is otherwise; made once per text.
  var softened = { text: null, r: null };

  function baseSounds(text) {
    if (softened.text !== text) softened = { text: text, r: core.softenSounds(text) };
    return softened.r;
  }

  function openedBase(text) {
    return state.softSounds === false ? text : baseSounds(text).text;
  }

  // The tier rules, one line feed, then the base: one empty line between them.
  function mergeOnto(tiers, base) {
    return tiers + '\n' + base;
  }

  // The number of items in tiers that write blocks, names not yet seen in
  // released filters only once they are included.
  function tieredCount() {
    return ITEMS.filter(function (it) {
      return writesTier(tierOf(it)) && (state.unseen === true || core.isKnownBase(it[0]));
    }).length;
  }

  // "S:4 A:21 ..." with empty tiers included.
  function tierCounts() {
    return TIERS.map(function (t) { return t + ':' + itemsOf(t).length; }).join(' ');
  }

  return {
    styleOf: styleOf,
    tierActions: tierActions,
    tierBlocks: tierBlocks,
    mergeOnto: mergeOnto,
    asBase: asBase,
    baseSounds: baseSounds,
    openedBase: openedBase,
    unseenItems: unseenItems,
    groundItem: groundItem,
    groundMatches: groundMatches,
    CALLOUT: CALLOUT,
    tieredCount: tieredCount,
    tierCounts: tierCounts
  };
}
