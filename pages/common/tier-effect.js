// Price-tier editor, effect: what putting the tier rules ahead of a base does
// to each of the snapshot's items, from the core's evaluator on the base and
// on the merged text (the rules' baseMatches, which the tier rules share, and
// groundMatches).
//
//   TierEffect(data, rules)
//   takes: data { ITEMS }; rules { baseMatches, groundMatches, colorsOf,
//          CALLOUT }
//   gives: { effectOf(base, text) -> { louder, quieter, brighter, dimmer,
//          hidden, shown, lost }, each a list of snapshot items in ITEMS
//          order, and losses, the items still shown that lose their
//          built-in sound, beam or icon: [{ it, sound, beam, icon }];
//          effectOf(base, text, edits) also the colours replaced, see below }

export function TierEffect(data, rules) {
  var ITEMS = data.ITEMS;
  var CALLOUT = rules.CALLOUT;

  // The game's own font size where no block sets one.
  var PLAIN_FONT = 32;

  // The volume a sound line plays at; a line without one plays at the game's
  // full volume. 0 for no line or a switch-off.
  function volumeOf(line) {
    if (!line) return 0;
    var words = line.split(/\s+/);
    if (words[1] === 'None' || words[1] === '"None"') return 0;
    var last = Number(words[words.length - 1]);
    return words.length > 2 && isFinite(last) ? last : 300;
  }

  // What one item looks and sounds like under a filter text: shown or not,
  // how loud its built-in sound is (0 without one or when hidden; a plain
  // CustomAlertSound, which always plays, counts as one) and its file in the
  // optional form, how bright (font size, and a beam and an icon counted as
  // a step each), whether it has a beam and an icon, and its voice callout
  // line if it has one; m is the item's first match (null: none).
  function lookOf(m) {
    var shown = !m || m.show;
    var st = m ? m.style : {};
    var file = shown && st.soundFile ? st.soundFile : '';
    var optional = /^CustomAlertSoundOptional\s/.test(file);
    var font = typeof st.font === 'number' && isFinite(st.font) ? st.font : PLAIN_FONT;
    return {
      shown: shown,
      loud: shown ? Math.max(volumeOf(st.sound), optional ? 0 : volumeOf(file)) : 0,
      fileLoud: optional ? volumeOf(file) : 0,
      bright: shown ? font + (st.effect ? 10 : 0) + (st.icon ? 5 : 0) : 0,
      beam: shown && !!st.effect,
      icon: shown && !!st.icon,
      colors: rules.colorsOf(st),
      callout: CALLOUT.test(file) ? file : ''
    };
  }

  // Two colours as [r, g, b, a] (or null) alike in red, green and blue.
  function sameColor(a, b) {
    return a === b || (!!a && !!b && a[0] === b[0] && a[1] === b[1] && a[2] === b[2]);
  }

  // An item counts as quieter when its built-in sound or its file plays
  // softer (or not at all), and as dimmer when it is smaller overall or loses
  // its beam or its icon, whatever else grows; what it loses of the three
  // is named in `losses` ({ it, sound, beam, icon }).
  // edits (optional): the player's own colours of the base, [{ cat, part,
  // rgb }] as the core's colorEdits gives them; each one the tier looks
  // replace on an item is in `replaced` ({ edit, items }), and every item
  // still shown whose colours change is in `recolored`.
  function effectOf(base, text, edits) {
    var out = { louder: [], quieter: [], brighter: [], dimmer: [], hidden: [], shown: [], lost: [], losses: [],
      recolored: [], replaced: [] };
    var own = (Array.isArray(edits) ? edits : []).map(function (e) { return { edit: e, items: [] }; });
    var before = rules.baseMatches(base).map(lookOf);
    var after = rules.groundMatches(text).map(lookOf);
    ITEMS.forEach(function (it, i) {
      var a = before[i];
      var b = after[i];
      if (b.loud < a.loud || b.fileLoud < a.fileLoud) out.quieter.push(it);
      else if (b.loud > a.loud || b.fileLoud > a.fileLoud) out.louder.push(it);
      var loss = { it: it, sound: a.loud > 0 && b.loud === 0, beam: a.beam && !b.beam, icon: a.icon && !b.icon };
      if (a.shown && !b.shown) out.hidden.push(it);
      else if (!a.shown && b.shown) out.shown.push(it);
      else if (b.bright < a.bright || loss.beam || loss.icon) out.dimmer.push(it);
      else if (b.bright > a.bright) out.brighter.push(it);
      if (a.shown && b.shown && (loss.sound || loss.beam || loss.icon)) out.losses.push(loss);
      if (a.callout && !b.callout) out.lost.push(it);
      if (!a.shown || !b.shown) return;
      var changed = ['text', 'border', 'bg'].filter(function (k) { return !sameColor(a.colors[k], b.colors[k]); });
      if (changed.length) out.recolored.push(it);
      own.forEach(function (o) {
        var was = a.colors[o.edit.part];
        if (changed.indexOf(o.edit.part) >= 0 && was && sameColor(was, o.edit.rgb)) o.items.push(it);
      });
    });
    out.replaced = own.filter(function (o) { return o.items.length; });
    return out;
  }

  return { effectOf: effectOf };
}
