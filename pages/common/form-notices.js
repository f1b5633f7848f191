// Answers shown where the player is looking: a number field's range beside
// the field as it is typed, the problems of a refused download or copy in the
// page (each problem once, with its lines), and an undo in the bottom bar
// (when a theme change throws away edited colors, or after a reset).
//
//   FormNotices(kit, core, texts, pieces, hooks)
//   takes: kit { byId, el, setText, fillText }; core { CATS, COLOR_PARTS,
//          defaultColors }; texts { HELP_TX, themes ([{ code, label }]) };
//          pieces { colors { current, replaceColors }, preview { lastOutput } };
//          hooks { keptNow() }, which keeps a change not yet kept, before the
//          undo bar speaks of it
//   gives: { refreshFieldRanges(), offerUndo(text, undo, after),
//          showProblems(prefix, errs), wireThemeUndo(), wire() }

export function FormNotices(kit, core, texts, pieces, hooks) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var fillText = kit.fillText;
  var CATS = core.CATS;
  var COLOR_PARTS = core.COLOR_PARTS;
  var HELP_TX = texts.HELP_TX;
  var THEMES_SHOWN = texts.themes;
  var colors = pieces.colors;
  var preview = pieces.preview;

  // --- ranges beside the number fields

  function fieldRange(field) {
    return { min: Number(field.min), max: Number(field.max) };
  }

  // An empty field reads as its default, so only a number says anything.
  function outOfRange(field) {
    var text = field.value.trim();
    if (text === '') return false;
    var value = Number(text);
    var range = fieldRange(field);
    return value < range.min || value > range.max || value % 1 !== 0;
  }

  function showFieldRange(field) {
    var bad = outOfRange(field);
    var range = fieldRange(field);
    setText(byId(field.id + 'Range'),
      bad ? fillText(HELP_TX.fieldRange, { name: HELP_TX.fieldNames[field.id], min: range.min, max: range.max }) : '');
    if (bad) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  }

  // Each field gets its line right under its row, outside the label, so the
  // message never becomes part of the field's name.
  function wireFieldRanges() {
    Object.keys(HELP_TX.fieldNames).forEach(function (id) {
      var field = byId(id);
      var line = el('p', { className: 'fieldmsg', id: id + 'Range', attrs: { role: 'status' } });
      var row = field.closest('.opt');
      row.parentNode.insertBefore(line, row.nextSibling);
      var described = field.getAttribute('aria-describedby');
      field.setAttribute('aria-describedby', (described ? described + ' ' : '') + line.id);
      field.addEventListener('input', function () { showFieldRange(field); });
      showFieldRange(field);
    });
  }

  function refreshFieldRanges() {
    Object.keys(HELP_TX.fieldNames).forEach(function (id) { showFieldRange(byId(id)); });
  }

  // --- problems of a refused download or copy

  // One entry per distinct problem, in the order first met, with every line it
  // was met on: eleven sound lines with the same bad volume are one entry.
  function groupProblems(errs) {
    var byText = Object.create(null);
    var order = [];
    errs.forEach(function (message) {
      var prefix = HELP_TX.linePrefix.exec(message);
      var problem = prefix ? message.slice(prefix[0].length) : message;
      if (!byText[problem]) {
        byText[problem] = [];
        order.push(problem);
      }
      if (prefix) byText[problem].push(prefix[1]);
    });
    return order.map(function (problem) {
      var lines = byText[problem];
      if (!lines.length) return problem;
      return fillText(lines.length > 1 ? HELP_TX.problemLines : HELP_TX.problemOneLine,
        { problem: problem, lines: lines.join(HELP_TX.lineSep) });
    });
  }

  var refusalPrefix = '';

  function showProblems(prefix, errs) {
    var box = byId('outProblems');
    refusalPrefix = prefix;
    box.textContent = '';
    box.appendChild(el('p', null, [prefix]));
    box.appendChild(el('ul', null, groupProblems(errs).map(function (text) { return el('li', null, [text]); })));
    box.hidden = false;
  }

  function hideProblems() {
    var box = byId('outProblems');
    if (!box.hidden) {
      box.hidden = true;
      box.textContent = '';
    }
  }

  // While the list shows, it follows the player's edits: fixed problems leave
  // it, and it closes once the file would be accepted. The render of the same
  // event has checked the text already.
  function followProblems() {
    if (byId('outProblems').hidden) return;
    var last = preview.lastOutput();
    if (last.errs.length) showProblems(refusalPrefix, last.errs);
    else hideProblems();
  }

  // --- an undo offered in the bottom bar

  // One offer at a time, in the bar that stays in view whichever tab is open;
  // it stays until the next change of a kept choice, in this tab or another
  // (the document event "quorbel-kept"), or until it is used.
  var undoOffer = null;

  // Every kept keystroke closes the bar: an empty one is left untouched, so
  // that it costs the keystroke no new layout.
  function closeUndo() {
    undoOffer = null;
    var bar = byId('undoBar');
    if (bar.firstChild) bar.textContent = '';
  }

  // text: what was done; undo: puts it back. The focus then goes to `after`
  // when it is on screen, else it stays in the bar, which says it is undone.
  // A change is kept before the bar speaks of it (the offer, and the word that
  // it is undone): keeping it must not clear what the bar then says.
  function offerUndo(text, undo, after) {
    hooks.keptNow();
    var box = byId('undoBar');
    var offer = {};
    var button = el('button', { type: 'button', className: 'ghost small', id: 'undoButton' }, [HELP_TX.undo]);
    button.addEventListener('click', function () {
      if (undoOffer !== offer) return;
      closeUndo();
      undo();
      hooks.keptNow();
      box.appendChild(el('span', null, [HELP_TX.undone]));
      if (after && after.getClientRects().length) {
        after.focus();
      } else {
        box.tabIndex = -1;
        box.focus();
      }
    });
    box.textContent = '';
    box.appendChild(el('span', null, [text]));
    box.appendChild(button);
    undoOffer = offer;
  }

  // --- undo of a theme change over edited colors

  var themeBefore = null;
  // The offer made by a theme change, shown once the change is kept: keeping
  // it closes any offer made before.
  var themeOffer = null;

  function sameColors(a, b) {
    return CATS.every(function (cat) {
      return COLOR_PARTS.every(function (part) { return a[cat][part].join() === b[cat][part].join(); });
    });
  }

  function themeLabel(theme) {
    for (var i = 0; i < THEMES_SHOWN.length; i++) if (THEMES_SHOWN[i].code === theme) return THEMES_SHOWN[i].label;
    return theme;
  }

  function offerThemeUndo(theme, set) {
    offerUndo(fillText(HELP_TX.themeReset, { theme: themeLabel(byId('theme').value) }), function () {
      byId('theme').value = theme;
      themeBefore = theme;
      colors.replaceColors(set);
    }, byId('theme'));
  }

  // Registered before the colors' own theme handler, so the edited colors are
  // still current when this one runs. The theme shown before the change is
  // noted whenever the player reaches for the select: presets and imports set
  // it without an event.
  function wireThemeUndo() {
    var select = byId('theme');
    function note() { themeBefore = select.value; }
    note();
    select.addEventListener('focus', note);
    select.addEventListener('pointerdown', note);
    select.addEventListener('change', function () {
      var was = themeBefore;
      note();
      if (was !== null && !sameColors(colors.current(), core.defaultColors(was))) {
        themeOffer = { theme: was, colors: JSON.parse(JSON.stringify(colors.current())) };
      }
    });
  }

  function wire() {
    wireFieldRanges();
    // After the form's own listeners: the render of the same event has run.
    document.addEventListener('change', function () { refreshFieldRanges(); followProblems(); });
    document.addEventListener('input', followProblems);
    document.addEventListener('quorbel-kept', closeUndo);
    // After the render of the same change, which kept it.
    document.addEventListener('change', function () {
      if (!themeOffer) return;
      var offer = themeOffer;
      themeOffer = null;
      offerThemeUndo(offer.theme, offer.colors);
    });
  }

  return {
    refreshFieldRanges: refreshFieldRanges, offerUndo: offerUndo, showProblems: showProblems,
    wireThemeUndo: wireThemeUndo, wire: wire
  };
}
