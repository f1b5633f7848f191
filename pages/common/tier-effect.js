// Price-tier editor, effect: what putting the tier rules ahead of a base does
// to each of the snapshot's items, from the core's evaluator on the base and
// on the merged text (the rules' groundMatches, which the tier rules share).
//
//   TierEffect(data, rules)
//   takes: data { ITEMS }; rules { groundMatches, CALLOUT }
//   gives: { effectOf(base, text) -> { louder, quieter, brighter, dimmer,
//          hidden, shown, lost }, each a list of snapshot items in ITEMS order }

function TierEffect(data, rules) {
  var ITEMS = data.ITEMS;
  var CALLOUT = rules.CALLOUT;

  // The game's own font size where no block sets one.
  var PLAIN_FONT = 32;

  // What one item looks and sounds like under a filter text: shown or not,
  // how loud (the volume of its sound, 0 without one or when hidden), how
  // bright (font size, and a beam and an icon counted as a step each), and
  // its voice callout line if it has one; m is the item's first match
  // (null: none).
  function lookOf(m) {
    var shown = !m || m.show;
    var st = m ? m.style : {};
    var snd = shown && st.sound ? st.sound : '';
    var words = snd.split(/\s+/);
    var last = Number(words[words.length - 1]);
    // A sound line without a volume plays at the game's full volume.
    var vol = !snd ? 0 : words.length > 2 && isFinite(last) ? last : 300;
    var font = typeof st.font === 'number' && isFinite(st.font) ? st.font : PLAIN_FONT;
    return {
      shown: shown,
      loud: vol,
      bright: shown ? font + (st.effect ? 10 : 0) + (st.icon ? 5 : 0) : 0,
      callout: CALLOUT.test(snd) ? snd : ''
    };
  }

  function effectOf(base, text) {
    var out = { louder: [], quieter: [], brighter: [], dimmer: [], hidden: [], shown: [], lost: [] };
    var before = rules.groundMatches(base).map(lookOf);
    var after = rules.groundMatches(text).map(lookOf);
    ITEMS.forEach(function (it, i) {
      var a = before[i];
      var b = after[i];
      if (b.loud > a.loud) out.louder.push(it);
      else if (b.loud < a.loud) out.quieter.push(it);
      if (a.shown && !b.shown) out.hidden.push(it);
      else if (!a.shown && b.shown) out.shown.push(it);
      else if (b.bright > a.bright) out.brighter.push(it);
      else if (b.bright < a.bright) out.dimmer.push(it);
      if (a.callout && !b.callout) out.lost.push(it);
    });
    return out;
  }

  return { effectOf: effectOf };
}
