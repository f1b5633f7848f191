// Price-tier editor, view: the panel's fixed parts, built once, and the
// five areas that render() brings up to date from the state. The category
// and the search the lists show are the view's own. The panel's styles are
// the page's (tier-view.css).
//
//   TierView(kit, data, model, prices, rules, hooks)
//   takes: kit { el, byId, setText, late, isPlainMap }; data { ITEMS, TIERS,
//          BOUNDED, BEAMS, CAT_KEYS, FONT_RANGE, SOUND_RANGE, SOURCE_HOST,
//          LOOK, texts }; model { state, label, tierOf, priceE, fmt,
//          byPrice, manualOf, isApplied, baseNow }; prices { priceMark };
//          rules { styleOf, tieredCount };
//          hooks { renderTierOptions(), renderPriceFile() } of the pieces
//          that add their parts to the panel later
//   gives: { panel and its controls (rateBox, fileInput, pasteArea, btn,
//          pasteBox, catsBox, searchBox, thsLine, restyleBox, tiersBox,
//          tplBox, effectBox, noteGen), button(id, text, cls), msg(text),
//          render() (the five areas, once drawn: see kit.late),
//          renderBase(), renderEffect(effect), renderTemplates(held) (held:
//          a control left as typed), setCategory(key), setQuery(text),
//          showRate() the rate box from the state }

export function TierView(kit, data, model, prices, rules, hooks) {
  var el = kit.el;
  var setText = kit.setText;
  var ITEMS = data.ITEMS;
  var TIERS = data.TIERS;
  var BOUNDED = data.BOUNDED;
  var BEAMS = data.BEAMS;
  var CAT_KEYS = data.CAT_KEYS;
  var FONT_RANGE = data.FONT_RANGE;
  var SOUND_RANGE = data.SOUND_RANGE;
  var state = model.state;
  var texts = data.texts;
  var label = model.label;
  var LOOK = data.LOOK;
  var isPlainMap = kit.isPlainMap;
  var tierOf = model.tierOf;
  var priceE = model.priceE;
  var fmt = model.fmt;
  var byPrice = model.byPrice;
  var manualOf = model.manualOf;
  var priceMark = prices.priceMark;
  var styleOf = rules.styleOf;

  // ---- elements -------------------------------------------------------------

  function button(id, text, cls) {
    return el('button', { type: 'button', id: id, className: cls || '' }, [text]);
  }

  // ---- the panel's fixed parts ------------------------------------------------

  var rateBox = el('input', { type: 'number', id: 'v2rate', min: '1', step: '1' });
  showRate();
  var fileInput = el('input', { type: 'file', id: 'v2file', accept: '.filter,.txt', hidden: true });
  // A box for big texts takes no part in the browser's form restore: one
  // restored with millions of characters cuts the tab off from its storage.
  var pasteArea = el('textarea', { id: 'v2paste', rows: 6, cols: 80, placeholder: texts.pastePh,
    attrs: { 'aria-label': texts.pastePh, autocomplete: 'off' } });
  var btn = {
    open: button('v2open', texts.open),
    save: button('v2save', texts.save),
    paste: button('v2pasteBtn', texts.paste),
    apply: button('v2apply', texts.apply, 'pri'),
    dl: button('v2dl', texts.dl),
    cp: button('v2cp', texts.cp),
    parse: button('v2parse', texts.parse),
    useGen: button('v2useGen', texts.useGen)
  };
  // Shown while an opened or pasted filter is the base.
  btn.useGen.hidden = true;
  var pasteBox = el('div', { id: 'v2pasteBox', hidden: true }, [pasteArea, btn.parse]);
  var baseText = el('span', { id: 'v2baseText' });
  var baseLine = el('div', { id: 'v2base', className: 'base' }, [baseText, btn.useGen]);
  var overrideLine = el('p', { id: 'v2override', className: 'override', hidden: true });
  var catsBox = el('div', { id: 'v2cats' });
  // The search and the category choose the items of the price list and of
  // the tier rows alike.
  var searchBox = el('input', { type: 'search', id: 'v2search', placeholder: texts.search, attrs: { 'aria-label': texts.search } });
  var cat = 'all';
  var query = '';
  var plist = el('div', { id: 'v2plist', className: 'plist', attrs: { role: 'region', 'aria-labelledby': 'v2priceH' } });
  var thsLine = el('div', { id: 'v2ths' });
  var restyleBox = el('input', { type: 'checkbox', id: 'v2restyle' });
  restyleBox.checked = state.restyle === true;
  var tiersBox = el('div', { id: 'v2tiers', attrs: { role: 'region', 'aria-labelledby': 'v2tiersH' } });
  // What applying does to the snapshot's items, drawn by renderEffect().
  var effectBox = el('div', { id: 'v2effect', className: 'effect' });
  // The line on the form's first tab that says an opened filter is the base,
  // with the way back; the form's markup holds its place.
  var noteGen = button('v2noteGen', texts.useGen);
  var noteText = el('span', { id: 'v2noteText' });
  var noteBox = kit.byId('baseNote') || el('div');
  noteBox.hidden = true;
  noteBox.appendChild(noteText);
  noteBox.appendChild(document.createTextNode(' '));
  noteBox.appendChild(noteGen);
  var tplBox = el('div', { id: 'v2tpl' });
  var msgLine = el('div', { id: 'fmv2msg', attrs: { role: 'status' } });

  var panel = el('section', { id: 'fmv2', className: 'tier-panel' }, [
    el('h2', null, [texts.title]),
    el('p', { className: 'sub2' }, [texts.sub]),
    // The base the tier rules go onto ends the row of the buttons that use it.
    el('div', { className: 'bar' }, [
      btn.open, fileInput, btn.save, btn.paste,
      btn.apply, btn.dl, btn.cp, baseLine
    ]),
    // What a button did shows right under the buttons.
    msgLine,
    effectBox,
    overrideLine,
    pasteBox,
    el('div', { className: 'grid' }, [
      el('div', { className: 'box catbox' }, [el('h3', null, [texts.cats.all]), catsBox,
        el('div', { className: 'find' }, [searchBox])]),
      el('div', { className: 'box lists' }, [
        el('details', { className: 'pbox' }, [el('summary', null, [el('h3', { id: 'v2priceH' }, [texts.price])]), plist]),
        el('h3', { id: 'v2tiersH', className: 'tiersH' }, [texts.tiers]),
        // The rate sits with the bounds: both decide the tier an item falls in.
        el('div', { className: 'bounds' }, [el('label', null, [texts.rate + ' ', rateBox]), thsLine,
          el('label', { className: 'rest' }, [restyleBox, texts.restyle])]),
        tiersBox
      ]),
      el('div', { className: 'box looks' }, [el('h3', null, [texts.tpl]), tplBox])
    ]),
    el('p', { className: 'sub2 note' }, [texts.note, el('br'), texts.src(data.SOURCE_HOST)])
  ]);

  function msg(t) {
    msgLine.textContent = t;
  }

  // The rate box is drawn from the state only when the rate is set from
  // elsewhere (a record, a price file): while the player types in it, the
  // box keeps what was typed.
  function showRate() {
    rateBox.value = String(state.rate);
  }

  function setCategory(key) {
    cat = key;
  }

  function setQuery(text) {
    query = text;
  }

  // Which base the tier rules go onto, the way back to the generated filter,
  // and, once applied, what the tier rules now decide.
  function renderBase() {
    var base = model.baseNow();
    var baseOpen = base.open;
    var applied = model.isApplied();
    var text = baseOpen ? texts.baseOpened + baseOpen.name : base.lost ? texts.baseLost : texts.baseGen;
    if (baseText.textContent !== text) baseText.textContent = text;
    btn.useGen.hidden = !baseOpen;
    noteBox.hidden = !baseOpen;
    if (baseOpen) setText(noteText, texts.baseNote(baseOpen.name, applied));
    overrideLine.hidden = !applied;
    if (applied) setText(overrideLine, texts.override(rules.tieredCount(), ITEMS.length));
    if (restyleBox.checked !== (state.restyle === true)) restyleBox.checked = state.restyle === true;
    hooks.renderTierOptions();
  }

  var EFFECT_KEYS = ['louder', 'quieter', 'brighter', 'dimmer', 'hidden', 'shown'];

  function itemNames(list) {
    return list.map(label).join(texts.sum.sep);
  }

  // The counts in one line; named at once: the items that lose a voice
  // callout, those that lose a built-in sound, a beam or an icon of the
  // base, and the colours the tier looks replace (the player's own ones by
  // name); every count's items in a list that unfolds.
  function renderEffect(e) {
    var counts = [];
    var lists = [];
    EFFECT_KEYS.forEach(function (k, i) {
      if (i) counts.push(texts.sum.sep);
      counts.push(el('span', { data: { k: k } }, [String(e[k].length) + ' ' + texts.sum[k]]));
      if (e[k].length) lists.push(el('li', null, [texts.sum[k] + texts.sum.list + itemNames(e[k])]));
    });
    var lost = el('p', { className: e.lost.length ? 'lost' : '', data: { k: 'lost' } }, [texts.sum.lost + (e.lost.length ? itemNames(e.lost) : texts.sum.none)]);
    var kids = [el('p', null, [texts.sum.head(rules.tieredCount(), ITEMS.length)].concat(counts)), lost];
    var losses = e.losses || [];
    if (losses.length) {
      kids.push(el('p', { className: 'lost', data: { k: 'losses' } }, [texts.sum.losses + losses.map(function (x) {
        var what = ['sound', 'beam', 'icon'].filter(function (k) { return x[k]; })
          .map(function (k) { return texts.sum.lossWords[k]; });
        return label(x.it) + texts.sum.paren.open + what.join(texts.sum.sep) + texts.sum.paren.close;
      }).join(texts.sum.sep)]));
    }
    var recolored = e.recolored || [];
    if (recolored.length) {
      var own = (e.replaced || []).map(function (r) {
        return r.edit.label + (r.edit.hex ? ' ' + r.edit.hex : '') + texts.sum.list + itemNames(r.items);
      });
      kids.push(el('p', { data: { k: 'colors' } }, [texts.sum.recolor(recolored.length) +
        (own.length ? texts.sum.own + own.join(texts.sum.sep) : '') + texts.sum.keepHint]));
    }
    var was = effectBox.querySelector('details');
    if (lists.length) kids.push(el('details', { open: !!(was && was.open) }, [el('summary', null, [texts.sum.which]), el('ul', null, lists)]));
    fill(effectBox, kids);
  }

  // ---- render ---------------------------------------------------------------

  // Prebuilt dropdowns, cloned for each chip and style control as it is made.
  var TIER_SELECT = el('select', null,
    TIERS.map(function (t) { return el('option', { value: t }, [t]); }));
  var BEAM_SELECT = el('select', null,
    BEAMS.map(function (b) { return el('option', { value: b }, [b ? LOOK.colors[b] || b : '—']); }));

  function fill(box, kids) {
    var frag = document.createDocumentFragment();
    kids.forEach(function (k) { frag.appendChild(typeof k === 'string' ? document.createTextNode(k) : k); });
    box.textContent = '';
    box.appendChild(frag);
  }

  // The category buttons and the threshold boxes stay in place like the chips
  // below: a box that is left with Tab keeps its place in the page, so focus
  // goes on to the next control.
  var catButtons = null;

  function renderCats() {
    if (!catButtons) {
      catButtons = CAT_KEYS.map(function (k) {
        return el('button', { type: 'button', className: 'cat', data: { cat: k } }, [texts.cats[k]]);
      });
      fill(catsBox, catButtons);
    }
    catButtons.forEach(function (b) {
      var on = b.dataset.cat === cat;
      b.classList.toggle('on', on);
      if (b.getAttribute('aria-pressed') !== String(on)) b.setAttribute('aria-pressed', String(on));
    });
  }

  // Price rows are made once per item, like the chips below, so that a
  // keystroke in a style box does not restyle 129 rows.
  var prowPool = {};

  function prowOf(it) {
    var r = prowPool[it.name];
    if (!r) {
      r = { right: document.createTextNode('') };
      r.el = el('div', { className: 'prow' }, [el('span', { title: it.name }, [label(it)]), el('span', null, [r.right])]);
      prowPool[it.name] = r;
    }
    return r;
  }

  // Whether an item is among those the category and the search choose: the
  // search finds its English name or its client's, case and spacing aside.
  function folded(t) {
    return String(t).toLowerCase().replace(/\s+/g, ' ').trim();
  }

  function chosen(it) {
    if (cat !== 'all' && it.category !== cat) return false;
    var wanted = folded(query);
    return !wanted || [it.name, label(it)].some(function (name) { return folded(name).indexOf(wanted) >= 0; });
  }

  function renderPrices() {
    var rows = ITEMS.filter(chosen);
    arrange(plist, 0, byPrice(rows).map(function (it) {
      var r = prowOf(it);
      setText(r.right, fmt(priceE(it)) + ' E · ' + tierOf(it) + priceMark(it));
      return r.el;
    }));
  }

  var thBoxes = null;

  function renderThresholds() {
    if (!thBoxes) {
      thBoxes = {};
      var kids = [];
      BOUNDED.forEach(function (t) {
        thBoxes[t] = el('input', { type: 'number', className: 'th', min: '0', step: 'any', data: { th: t } });
        kids.push(el('label', null, [t + ' ≥ ', thBoxes[t]]), ' ');
      });
      kids.push(texts.rest);
      fill(thsLine, kids);
    }
    BOUNDED.forEach(function (t) {
      var v = isPlainMap(state.th) ? state.th[t] : undefined;
      v = v === undefined || v === null ? '' : String(v);
      if (thBoxes[t].value !== v) thBoxes[t].value = v;
    });
  }

  // Chips and tier rows are made once and brought up to date by each
  // redraw: a page of 129 fresh dropdowns costs Chromium several times the
  // time of a keystroke, while updating them in place costs next to nothing.
  var chipPool = {};
  var tierRowPool = null;
  var moveBar = null;

  function chipOf(it) {
    var c = chipPool[it.name];
    if (!c) {
      var sel = TIER_SELECT.cloneNode(true);
      sel.dataset.sel = it.name;
      sel.setAttribute('aria-label', texts.chipTier(label(it)));
      // A click on the dropdown is meant for it alone, not for the chip
      // that can be dragged around it.
      sel.addEventListener('click', function (e) { e.stopPropagation(); });
      c = { price: document.createTextNode(''), sel: sel, mark: document.createTextNode('') };
      c.el = el('span', { className: 'chip', draggable: true, title: it.name, data: { item: it.name } },
        [el('span', null, [label(it) + ' ', c.price, c.mark, ' ']), sel]);
      chipPool[it.name] = c;
    }
    return c;
  }

  // Puts exactly `kids` after the first `skip` children of box, in order.
  // The longest run of them already in order stays where it is and only the
  // others move: a chip that moves, or a row that new prices re-sort, then
  // costs the browser few nodes to style and lay out again.
  function arrange(box, skip, kids) {
    var wanted = new Set(kids);
    for (var last = box.childNodes.length - 1; last >= skip; last--) {
      if (!wanted.has(box.childNodes[last])) box.removeChild(box.childNodes[last]);
    }
    var at = new Map();
    for (var c = skip; c < box.childNodes.length; c++) at.set(box.childNodes[c], c);
    var stay = inOrder(kids.map(function (k) { return at.has(k) ? at.get(k) : -1; }));
    for (var i = kids.length - 1; i >= 0; i--) {
      if (!stay[i]) box.insertBefore(kids[i], kids[i + 1] || null);
    }
  }

  // Which places of seq (indices, -1 for none) belong to one longest strictly
  // rising run: the standard patience method, O(n log n).
  function inOrder(seq) {
    var tails = [];
    var prev = [];
    seq.forEach(function (v, i) {
      if (v < 0) return;
      var lo = 0;
      var hi = tails.length;
      while (lo < hi) {
        var mid = (lo + hi) >> 1;
        if (seq[tails[mid]] < v) lo = mid + 1;
        else hi = mid;
      }
      prev[i] = lo > 0 ? tails[lo - 1] : -1;
      tails[lo] = i;
    });
    var stay = seq.map(function () { return false; });
    for (var k = tails.length ? tails[tails.length - 1] : -1; k >= 0; k = prev[k]) stay[k] = true;
    return stay;
  }

  function renderTiers() {
    if (!tierRowPool) {
      tierRowPool = {};
      // Drag targets only: the dropdown of each chip does the same from the
      // keyboard, so the bar is left out of what a screen reader reads.
      moveBar = el('div', { className: 'tmove', attrs: { 'aria-hidden': 'true' } }, TIERS.map(function (t) {
        return el('div', { className: 'tgt', title: texts.moveTo(t), data: { tier: t } }, [t]);
      }));
      TIERS.forEach(function (t) {
        var chips = el('div', { className: 'chips' });
        tierRowPool[t] = el('div', { className: 'trow', data: { tier: t } }, [el('b', null, [t]), chips]);
        tierRowPool[t].chips = chips;
      });
      fill(tiersBox, [moveBar].concat(TIERS.map(function (t) { return tierRowPool[t]; })));
    }
    var lists = {};
    TIERS.forEach(function (t) { lists[t] = []; });
    byPrice(ITEMS).forEach(function (it) {
      var t = tierOf(it);
      var c = chipOf(it);
      setText(c.price, it.price === 0 ? '—' : fmt(priceE(it)));
      if (c.sel.value !== t) c.sel.value = t;
      setText(c.mark, manualOf(it) ? ' ·' + texts.manual : '');
      if (lists[t] && chosen(it)) lists[t].push(c.el);
    });
    TIERS.forEach(function (t) {
      tierRowPool[t].classList.remove('over');
      arrange(tierRowPool[t].chips, 0, lists[t]);
    });
    moveBar.querySelectorAll('.over').forEach(function (g) { g.classList.remove('over'); });
  }

  // The style controls stay in place across redraws like the chips, so the
  // control in hand keeps its focus, its caret and an open colour picker.
  // The one being typed in (held) is left as typed: writing back the stored reading would
  // turn a box emptied for retyping into "0".
  var tplPool = null;
  var CTL_KEYS = ['text', 'bg', 'border', 'font', 'beam', 'sound'];

  function styleControl(t, k) {
    var c;
    if (k === 'beam') {
      c = BEAM_SELECT.cloneNode(true);
      c.setAttribute('aria-label', t + ' ' + texts.ctl.beam);
    } else if (k === 'font') {
      c = el('input', { type: 'number', min: String(FONT_RANGE[0]), max: String(FONT_RANGE[1]), title: texts.ctl.font, attrs: { 'aria-label': t + ' ' + texts.ctl.font } });
    } else if (k === 'sound') {
      c = el('input', { type: 'number', min: String(SOUND_RANGE[0]), max: String(SOUND_RANGE[1]), title: texts.ctl.sound, attrs: { 'aria-label': t + ' ' + texts.ctl.sound } });
    } else {
      c = el('input', { type: 'color', attrs: { 'aria-label': t + ' ' + texts.ctl[k] } });
    }
    c.dataset.t = t;
    c.dataset.k = k;
    return c;
  }

  function buildTemplates() {
    tplPool = {};
    var kids = [];
    TIERS.forEach(function (t) {
      var p = { label: document.createTextNode(''), ctls: {}, asked: {} };
      p.pv = el('div', { className: 'tpl' }, [p.label]);
      var rows = [el('div', { className: 'ctl' }, [el('span', null, [t])]), el('div', { className: 'ctl' })];
      CTL_KEYS.forEach(function (k) {
        p.ctls[k] = styleControl(t, k);
        // Font, beam and sound carry their names in sight; the colours are
        // told apart by their own swatches.
        var isColour = k === 'text' || k === 'bg' || k === 'border';
        rows[k === 'beam' || k === 'sound' ? 1 : 0].appendChild(isColour ? p.ctls[k] : el('label', null, [texts.ctl[k], p.ctls[k]]));
      });
      tplPool[t] = p;
      kids.push(el('div', { className: 'tcell' }, [p.pv, rows[0], rows[1]]));
    });
    fill(tplBox, kids);
  }

  // A value the browser refuses leaves the property unset rather than
  // showing the previous one. What was last asked for is kept, so that an
  // unchanged style is not written (and laid out) again on every redraw.
  function setStyle(p, prop, v) {
    var want = String(v);
    if (p.asked[prop] === want) return;
    p.asked[prop] = want;
    p.pv.style[prop] = '';
    p.pv.style[prop] = want;
  }

  function renderTemplates(held) {
    if (!drawn) return;
    if (!tplPool) buildTemplates();
    TIERS.forEach(function (t) {
      var st = styleOf(t);
      var p = tplPool[t];
      setText(p.label, '★ ' + t + texts.item + (st.beam ? ' ▮' : ''));
      // Colours go in as colour properties only: a stored value cannot pull
      // in an image or anything else through a shorthand.
      setStyle(p, 'borderStyle', 'solid');
      setStyle(p, 'borderWidth', '2px');
      setStyle(p, 'color', st.text);
      setStyle(p, 'backgroundColor', st.bg);
      setStyle(p, 'borderColor', st.border);
      setStyle(p, 'fontSize', Math.min(22, Number(st.font) / 2) + 'px');
      CTL_KEYS.forEach(function (k) {
        var c = p.ctls[k];
        var v = st[k] === undefined || st[k] === null ? '' : String(st[k]);
        if (c !== held && c.value !== v) c.value = v;
      });
    });
  }

  // The panel stands below the form's tabs, off the first screen: its five
  // areas are drawn the first time they come near the window (or in idle
  // time after the first paint), and from then on by every render. Until
  // then a render brings only the base line up to date, which the first tab
  // shows too; drawing later draws from the state as it then stands.
  var drawn = false;
  kit.late(panel, function () {
    drawn = true;
    render();
  });

  // A chip moved to another row loses focus on the way (the browser blurs
  // what leaves the document, if only for a moment): its dropdown gets it back,
  // but only when nothing else has taken focus meanwhile.
  function render() {
    if (!drawn) {
      renderBase();
      return;
    }
    var a = document.activeElement;
    var held = a && a.dataset && a.dataset.sel !== undefined && panel.contains(a) ? a : null;
    renderBase();
    renderCats();
    renderPrices();
    renderThresholds();
    renderTiers();
    renderTemplates();
    hooks.renderPriceFile();
    if (held && document.activeElement !== held && (!document.activeElement || document.activeElement === document.body)) {
      held.focus();
    }
  }

  return {
    panel: panel,
    rateBox: rateBox,
    fileInput: fileInput,
    pasteArea: pasteArea,
    btn: btn,
    pasteBox: pasteBox,
    catsBox: catsBox,
    searchBox: searchBox,
    thsLine: thsLine,
    restyleBox: restyleBox,
    tiersBox: tiersBox,
    tplBox: tplBox,
    effectBox: effectBox,
    noteGen: noteGen,
    button: button,
    msg: msg,
    render: render,
    renderBase: renderBase,
    renderEffect: renderEffect,
    renderTemplates: renderTemplates,
    setCategory: setCategory,
    setQuery: setQuery,
    showRate: showRate
  };
}
