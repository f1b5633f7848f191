// Price-tier editor, rules: one Show block per tier that holds items, in the
// core's block layout, and the merge of those rules ahead of a base filter.
//
//   TierRules(kit, core, data, model, prices)
//   takes: kit { isPlainMap }; core (FilterCore: block, plainDecimal,
//          isKnownBase, firstMatch, softenSounds); data { ITEMS, TIERS, DEF,
//          texts }; model { state, itemsOf, tierOf }; prices { priceOrigin }
//   gives: { styleOf(t), tierActions(t, base), tierBlocks(base,
//          openedName), mergeOnto(tiers, base), asBase(text),
//          baseSounds(text), openedBase(text), unseenItems(),
//          groundMatches(text), baseMatches(base), colorsOf(style), CALLOUT,
//          tieredCount(), tierCounts() }

export function TierRules(kit, core, data, model, prices) {
  var ITEMS = data.ITEMS;
  var TIERS = data.TIERS;
  var DEF = data.DEF;
  var state = model.state;
  var texts = data.texts;
  var isPlainMap = kit.isPlainMap;
  var itemsOf = model.itemsOf;
  var tierOf = model.tierOf;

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

  // The header, in the page's language, names the prices the tiers stand
  // on (the snapshot, or the price file in use) and the rate.
  function tierHeader() {
    var head = texts.tierHead;
    var source = state.prices ? head.prices + oneLine(prices.priceOrigin(state.prices, '')) : head.snapshot;
    return head.start + ' | ' + source + ' | D:E=' + oneLine(core.plainDecimal(state.rate)) + ' | ' + head.notLive + '\n';
  }

  function styleOf(t) {
    return isPlainMap(state.style) && isPlainMap(state.style[t]) ? state.style[t] : DEF.style[t];
  }

  // The colour lines of a tier's look, each with the style member it writes.
  var COLOR_LINES = [
    { command: 'SetTextColor ', part: 'text' },
    { command: 'SetBorderColor ', part: 'border' },
    { command: 'SetBackgroundColor ', part: 'bg' }
  ];

  // The page's built-in sound for a currency drop where neither the tier nor
  // the base block has one: the currency catch-all's.
  var DROP_SOUND = 'PlayAlertSound 2 300';

  // A tier's look as action lines. `base` (optional) is what the base filter
  // gives the item: its voice callout (a CustomAlertSound line, or ''), its
  // built-in sound line and its colours ({ text, border, bg } as [r, g, b, a]
  // or null). The callout goes after the tier's own sound, so that a voice
  // pack still speaks; a callout in the optional form always has a built-in
  // sound before it (the tier's own, else the base block's, else the page's
  // for the drop), so that a missing mp3 file never leaves the drop silent.
  // With colours kept (the player's switch), the base's colours stand in
  // place of the tier's. The player's rules of the form take the look
  // without a base.
  function tierActions(t, base) {
    var st = styleOf(t);
    var b = base && typeof base === 'object' ? base : {};
    var callout = b.callout ? oneLine(b.callout) : '';
    var acts = ['SetFontSize ' + oneLine(st.font)];
    var kept = b.colors || null;
    COLOR_LINES.forEach(function (c) {
      if (!kept) acts.push(c.command + hexRGB(st[c.part]));
      else if (kept[c.part]) acts.push(c.command + kept[c.part].join(' '));
    });
    if (Number(st.sound) > 0) acts.push('PlayAlertSound ' + oneLine(st.sound) + ' 300');
    else if (OPTIONAL.test(callout)) acts.push(b.builtIn ? oneLine(b.builtIn) : DROP_SOUND);
    if (callout) acts.push(callout);
    if (st.beam) acts.push('PlayEffect ' + oneLine(st.beam));
    if (st.icon) acts.push('MinimapIcon ' + (t === 'S' || t === 'A' ? 0 : 1) + ' ' + oneLine(st.icon));
    return acts;
  }

  function tierBlock(t, items, base) {
    var acts = tierActions(t, base);
    var names = items.map(function (it) { return '"' + it.name + '"'; }).join(' ');
    return core.block(true, ['BaseType == ' + names], acts);
  }

  // Names that no game-released filter writes (the core's known names): one
  // the game does not have refuses the whole merged filter, so they are
  // written only when the player asks for them. Items left out fall to the
  // base filter's rules.
  function unseenItems() {
    return ITEMS.filter(function (it) { return !core.isKnownBase(it.name); });
  }

  function writtenItems(t) {
    return itemsOf(t).filter(function (it) { return state.unseen === true || core.isKnownBase(it.name); });
  }

  // A snapshot item as the game sees it on the ground in an endgame area.
  function groundItem(it) {
    return { itemClass: 'Stackable Currency', baseType: it.name, stackSize: 1, areaLevel: 80, identified: true, corrupted: false };
  }

  var CALLOUT = /^CustomAlertSound(?:Optional)?\s/;
  var OPTIONAL = /^CustomAlertSoundOptional\s/;

  // The core's first match of every snapshot item on the ground under a
  // text, in ITEMS order.
  function groundMatches(text) {
    return ITEMS.map(function (it) { return core.firstMatch(text, groundItem(it)); });
  }

  // The same of a base, kept for the last two bases: the tier rules and the
  // summary of what applying does both ask it of the base, so that a new base
  // is evaluated once for both, and a choice of the form switched back and
  // forth finds both bases kept. The merged texts the summary asks are not
  // kept here, so that they never push a base out.
  var matched = [];

  function baseMatches(base) {
    var hit = matched.filter(function (m) { return m.text === base; })[0];
    var got = hit || { text: base, list: groundMatches(base) };
    // The base asked last stays, with the one asked before it.
    matched = [got].concat(matched.filter(function (m) { return m !== got; })).slice(0, 2);
    return got.list;
  }

  // The three colours of a match's style, each [r, g, b, a] or null.
  function colorsOf(st) {
    return { text: st.text || null, border: st.border || null, bg: st.bg || null };
  }

  // English name -> what the base gives that item that its tier block takes
  // over ({ callout, builtIn, colors }, see tierActions; only the colours
  // while they are kept), worked out once per base text and switch, with the
  // key that tells two such apart.
  var fromBase = { base: null, keep: null, map: null };

  function baseLooksOf(base) {
    var keep = state.keepColors === true;
    if (fromBase.base === base && fromBase.keep === keep) return fromBase.map;
    var map = Object.create(null);
    if (base) {
      var list = baseMatches(base);
      ITEMS.forEach(function (it, i) {
        var m = list[i];
        var st = m && m.show ? m.style : {};
        var snd = st.soundFile && CALLOUT.test(st.soundFile) ? st.soundFile : '';
        var colors = keep ? colorsOf(st) : null;
        var got = { callout: snd, builtIn: snd ? st.sound || '' : '', colors: colors };
        got.key = !snd && !colors ? '' : [got.callout, got.builtIn, colors ? [colors.text, colors.border, colors.bg].join('/') : ''].join('\n');
        map[it.name] = got;
      });
    }
    fromBase = { base: base, keep: keep, map: map };
    return map;
  }

  // Whether a tier writes blocks: E, the rest, only when the player asks to
  // restyle it.
  function writesTier(t) {
    return t !== 'E' || state.restyle === true;
  }

  // The header, then each tier's blocks, an empty line between each two; ends
  // with one line feed. Items whose base look carries a voice callout (or,
  // with the player's colours kept, whose colours differ) get a block per
  // such look, after the tier's plain block. On an opened filter
  // (openedName) the header says so.
  function tierBlocks(base, openedName) {
    var parts = [tierHeader() +
      (openedName === undefined || openedName === null ? '' : '# ' + texts.onOpened + oneLine(openedName) + '\n')];
    var looks = baseLooksOf(typeof base === 'string' ? base : '');
    var plain = { key: '' };
    TIERS.forEach(function (t) {
      if (!writesTier(t)) return;
      var groups = Object.create(null);
      groups[''] = { look: plain, items: [] };
      var order = [''];
      writtenItems(t).forEach(function (it) {
        var look = looks[it.name] || plain;
        if (!groups[look.key]) {
          groups[look.key] = { look: look, items: [] };
          order.push(look.key);
        }
        groups[look.key].items.push(it);
      });
      order.forEach(function (k) {
        if (groups[k].items.length) parts.push(tierBlock(t, groups[k].items, groups[k].look));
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
  // wants that (the default), as it is otherwise; either way every optional
  // file has a built-in sound beside it. Made once per text and switch.
  var softened = { text: null, r: null };
  var kept = { text: null, r: null };

  function baseSounds(text) {
    if (softened.text !== text) softened = { text: text, r: core.softenSounds(text) };
    return softened.r;
  }

  function openedBase(text) {
    if (state.softSounds !== false) return baseSounds(text).text;
    if (kept.text !== text) kept = { text: text, r: core.softenSounds(text, true) };
    return kept.r.text;
  }

  // The tier rules, one line feed, then the base: one empty line between them.
  function mergeOnto(tiers, base) {
    return tiers + '\n' + base;
  }

  // The number of items in tiers that write blocks, names not yet seen in
  // released filters only once they are included.
  function tieredCount() {
    return ITEMS.filter(function (it) {
      return writesTier(tierOf(it)) && (state.unseen === true || core.isKnownBase(it.name));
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
    groundMatches: groundMatches,
    baseMatches: baseMatches,
    colorsOf: colorsOf,
    CALLOUT: CALLOUT,
    tieredCount: tieredCount,
    tierCounts: tierCounts
  };
}
