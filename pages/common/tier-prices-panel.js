// Price-tier editor, price file controls: open a price file (or paste one),
// see what it would move, use it or keep the prices in use, set the volume
// under which a market is thin, export the prices, go back to the snapshot.
//
//   TierPricesPanel(kit, core, data, model, prices, view, hooks)
//   takes: kit { el, setText, saveTextFile, readChosenFile }; core
//          (FilterCore: plainDecimal); data { ITEMS, SNAPSHOT_RATE, texts };
//          model { state, isThin, usePrices, setThin }; the price file piece
//          { readPrices, tierMoves, movesText, pricesFile, priceOrigin,
//          fileText, PRICES_MAX_BYTES, PRICES_FILE_NAME }; the view { button, pasteBox,
//          msg, showRate }; hooks { changed() } of the controls, which
//          redraws the panel and, once tiers are applied, the page's output
//   gives: { readPastedPrices(text), which the paste box's parse button
//          hands a text to first; renderPriceFile(), which render() calls }

export function TierPricesPanel(kit, core, data, model, prices, view, hooks) {
  var el = kit.el;
  var setText = kit.setText;
  var saveTextFile = kit.saveTextFile;
  var readChosenFile = kit.readChosenFile;
  var state = model.state;
  var ITEMS = data.ITEMS;
  var SNAPSHOT_RATE = data.SNAPSHOT_RATE;
  var texts = data.texts;
  var isThin = model.isThin;
  var readPrices = prices.readPrices;
  var tierMoves = prices.tierMoves;
  var movesText = prices.movesText;
  var pricesFile = prices.pricesFile;
  var priceOrigin = prices.priceOrigin;
  var fileText = prices.fileText;
  var priceTexts = texts.prices;
  var PRICES_MAX_BYTES = prices.PRICES_MAX_BYTES;
  var PRICES_FILE_NAME = prices.PRICES_FILE_NAME;
  var button = view.button;
  var pasteBox = view.pasteBox;
  var msg = view.msg;

  var pricesInput = el('input', { type: 'file', id: 'v2prices', accept: '.json,.txt,application/json', hidden: true });
  var pricesBtn = {
    open: button('v2pricesOpen', priceTexts.open),
    exportBtn: button('v2pricesExport', priceTexts.exportBtn),
    reset: button('v2pricesReset', priceTexts.reset),
    use: button('v2pricesUse', priceTexts.use, 'pri'),
    keep: button('v2pricesKeep', priceTexts.keep)
  };
  var thinBox = el('input', { type: 'number', id: 'v2pricesThin', min: '0', step: 'any' });
  var thinLabel = el('label', { className: 'thin' }, [priceTexts.thin + ' ', thinBox]);
  var pricesInfo = el('span', { id: 'v2pricesInfo', className: 'pinfo' });
  var pendingText = el('p', { className: 'pinfo' });
  var movesBox = el('div', { id: 'v2pricesSum', className: 'moves', tabIndex: 0,
    attrs: { role: 'region', 'aria-label': priceTexts.movedTitle } });
  var pendingBox = el('div', { id: 'v2pricesPending', hidden: true },
    [pendingText, movesBox, el('div', { className: 'bar' }, [pricesBtn.use, pricesBtn.keep])]);
  // One row under the buttons: where the prices come from, and what to do
  // with them; what a file would move opens below it until it is decided.
  var pricesBox = el('div', { id: 'v2pricesBox', className: 'pricebar' }, [
    el('b', { className: 'phead' }, [priceTexts.head]),
    pricesInfo, pricesBtn.open, pricesInput, pricesBtn.exportBtn, pricesBtn.reset, thinLabel,
    pendingBox
  ]);
  pricesBtn.open.title = priceTexts.hint;
  pasteBox.parentNode.insertBefore(pricesBox, pasteBox.nextSibling);

  // What the file just read would do, until it is used or set aside; its
  // summary is worked out again whenever the panel is drawn after an edit
  // (a bound, the rate, a hand move, a record), so that it never tells what
  // the prices would have done before.
  var pendingPrices = null;
  var pendingSaid = '';

  // The rate the pending prices would stand on: the file's own, else the one in use.
  function pendingRate(got) {
    return got.rateSet ? got.rate : state.rate;
  }

  function renderPending() {
    if (!pendingPrices) return;
    var text = movesText(tierMoves(pendingPrices.prices, pendingRate(pendingPrices)));
    if (text !== pendingSaid) movesBox.textContent = pendingSaid = text;
  }

  function renderPriceFile() {
    var p = state.prices;
    pricesBtn.reset.hidden = !p;
    thinLabel.hidden = !p;
    if (p && document.activeElement !== thinBox && Number(thinBox.value) !== p.thin) thinBox.value = String(p.thin);
    var text = priceTexts.builtIn;
    if (p) {
      var whence = priceOrigin(p, priceTexts.read);
      var priced = Object.keys(p.items).length;
      text = whence + ' · D:E ' + core.plainDecimal(p.rate) + ' · ' +
        priceTexts.count(priced, ITEMS.length, ITEMS.length - priced, ITEMS.filter(isThin).length);
    }
    setText(pricesInfo, text);
    renderPending();
  }

  function showPending(got, lbl) {
    pendingPrices = got;
    pendingSaid = '';
    pendingText.textContent = priceTexts.pending(lbl);
    renderPending();
    pendingBox.hidden = false;
    var lines = [priceTexts.ok(lbl, got.priced, got.kept)];
    if (got.bad.length) lines.push(priceTexts.warnBad(got.bad.join(', ')));
    msg(lines.join('\n'));
  }

  function readPriceText(text, lbl) {
    var got = readPrices(text, lbl);
    if (got.error) {
      msg(got.error);
      return;
    }
    showPending(got, fileText(lbl));
  }

  function usePending() {
    var got = pendingPrices;
    if (!got) return;
    pendingPrices = null;
    pendingBox.hidden = true;
    // The volume limit stays the one the player set meanwhile.
    if (got.prices && state.prices) got.prices.thin = state.prices.thin;
    var rate = pendingRate(got);
    if (got.prices && !got.rateSet) got.prices.rate = rate;
    model.usePrices(got.prices, rate);
    view.showRate();
    hooks.changed();
  }

  function keepCurrent() {
    pendingPrices = null;
    pendingBox.hidden = true;
  }

  // Back to the snapshot at its own rate.
  function resetPrices() {
    keepCurrent();
    if (!state.prices) return;
    var moves = tierMoves(null, SNAPSHOT_RATE);
    model.usePrices(null, SNAPSHOT_RATE);
    view.showRate();
    hooks.changed();
    msg(priceTexts.okReset + '\n' + movesText(moves));
  }

  function exportPrices() {
    var name = PRICES_FILE_NAME;
    saveTextFile(name, JSON.stringify(pricesFile(), null, 1) + '\n', 'application/json;charset=utf-8');
    msg(priceTexts.exported + name);
  }

  // A pasted text that begins as JSON is a price file; a filter never does.
  function readPastedPrices(text) {
    if (!/^\uFEFF?\s*[[{]/.test(String(text))) return false;
    readPriceText(text, texts.pasteLabel);
    return true;
  }

  pricesBtn.open.addEventListener('click', function () { pricesInput.click(); });
  pricesInput.addEventListener('change', function () {
    var file = pricesInput.files && pricesInput.files[0];
    if (file && file.size > PRICES_MAX_BYTES) msg(priceTexts.errBig(fileText(file.name)));
    else readChosenFile(pricesInput, function (text, f) { readPriceText(text, f.name); });
    // Cleared at once, so choosing the same file again reads it again.
    pricesInput.value = '';
  });
  pricesBtn.use.addEventListener('click', usePending);
  pricesBtn.keep.addEventListener('click', keepCurrent);
  pricesBtn.reset.addEventListener('click', resetPrices);
  pricesBtn.exportBtn.addEventListener('click', exportPrices);
  thinBox.addEventListener('change', function () {
    if (!state.prices) return;
    var volume = thinBox.value === '' ? 0 : Number(thinBox.value);
    model.setThin(volume > 0 ? volume : 0);
    hooks.changed();
  });

  return { readPastedPrices: readPastedPrices, renderPriceFile: renderPriceFile };
}
