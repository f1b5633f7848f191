// The watch list's note: under the box of watched bases, what becomes of
// each name the game would refuse or may not know. A name that released
// filters do not write is left out of the file; the note offers the closest
// known names (a click puts one in its place) and a button that keeps the
// name anyway. Kept names go with the choices and the config file.
//
//   FormWatch(kit, core, texts, editor)
//   takes: kit { byId, el, fillText }; core { watchList, suggestNames };
//          texts { FORM_TX } (its watch and caps texts); editor, the
//          price-tier editor or null: its englishNames(), the tier data's
//          Chinese currency names
//   gives: { keptNames() (a copy), keptFor(names), setKeptNames(list),
//          showWatchNote(names), namesFault(text) the message for a list
//          beyond the limits ('' within them), setNamesText(text) a list
//          put into the box from a record or a file, wire() }

function FormWatch(kit, core, texts, editor) {
  var byId = kit.byId;
  var el = kit.el;
  var fillText = kit.fillText;
  var FORM_TX = texts.FORM_TX;

  // Names the player keeps although no released filter writes them.
  var keptNames = [];

  // Far more names than any loot filter watches, each far longer than a
  // base name may be: within these the list and its note are drawn at once.
  var WATCH_NAMES_MAX = 1000;
  var WATCH_TEXT_MAX = 50000;

  function namesFault(text) {
    var lines = 0;
    for (var i = text.indexOf('\n'); i >= 0 && lines < WATCH_NAMES_MAX; i = text.indexOf('\n', i + 1)) lines++;
    if (text.length <= WATCH_TEXT_MAX && lines < WATCH_NAMES_MAX) return '';
    return fillText(FORM_TX.caps.names, { n: WATCH_NAMES_MAX, chars: WATCH_TEXT_MAX });
  }

  // The box's text as the form last took it: a list beyond the limits puts
  // it back, and the line below the box says why.
  var takenText = '';
  var capLine = null;

  function showCap(text) {
    if (!capLine) {
      if (!text) return;
      var box = byId('custom');
      capLine = el('p', { id: 'customCap', className: 'warn', attrs: { role: 'status' } });
      box.parentNode.insertBefore(capLine, box.nextSibling);
    }
    capLine.textContent = text;
    capLine.hidden = !text;
  }

  function setNamesText(text) {
    byId('custom').value = text;
    takenText = text;
    showCap('');
  }

  // On the box itself, so that the form's render (a listener on the
  // document) never reads a list beyond the limits.
  function guardBox() {
    var box = byId('custom');
    var fault = namesFault(box.value);
    if (fault) box.value = takenText;
    else takenText = box.value;
    showCap(fault);
  }

  function wire() {
    takenText = byId('custom').value;
    byId('custom').addEventListener('input', guardBox);
  }

  // The kept names that are still in the list, made plain, once each.
  function keptFor(names) {
    var typed = core.watchList(names, keptNames);
    var out = [];
    typed.forEach(function (w) { if (w.kept && out.indexOf(w.name) < 0) out.push(w.name); });
    return out;
  }

  function keptNamesCopy() {
    return keptNames.slice();
  }

  // From a record or a config file: strings only.
  function setKeptNames(list) {
    keptNames = Array.isArray(list) ? list.filter(function (n) { return typeof n === 'string'; }) : [];
  }

  var watchNote = null;
  var watchNoteFor = null;

  // Control characters cannot be shown; each stands as U+FFFD in the note. A
  // name far longer than any base name is shown by its start.
  // eslint-disable-next-line no-control-regex -- control characters are what it finds
  var UNSHOWABLE_RE = /[\u0000-\u001f\u007f]/g;
  var SHOWN_MAX = 60;

  function shownName(name) {
    var s = name.length > SHOWN_MAX ? name.slice(0, SHOWN_MAX) + '…' : name;
    return '“' + s.replace(UNSHOWABLE_RE, '\ufffd') + '”';
  }

  function chineseNames() {
    return editor && typeof editor.englishNames === 'function' ? editor.englishNames() : null;
  }

  // The box's text with one line put in place of another, then the same
  // events as a keystroke: the page regenerates and keeps the choice.
  function changeList(edit) {
    var box = byId('custom');
    edit(box);
    box.dispatchEvent(new Event('input', { bubbles: true }));
    box.dispatchEvent(new Event('change', { bubbles: true }));
  }

  function replaceName(typed, known) {
    changeList(function (box) {
      box.value = box.value.split('\n').map(function (line) { return line.trim() === typed ? known : line; }).join('\n');
      box.focus();
    });
  }

  function keepName(name, keep) {
    keptNames = keptNames.filter(function (n) { return n !== name; });
    if (keep) keptNames.push(name);
    changeList(function () { byId('custom').focus(); });
  }

  function noteButton(text, label, onClick) {
    var b = el('button', { type: 'button', className: 'ghost small', attrs: { 'aria-label': label } }, [text]);
    b.addEventListener('click', onClick);
    return b;
  }

  // One entry per name that is not simply written.
  function noteEntry(w, others) {
    var T = FORM_TX.watch;
    var shown = shownName(w.name || w.typed);
    if (w.kept) {
      return el('li', null, [shown + T.kept + ' ',
        noteButton(T.unkeep, fillText(T.unkeepLabel, { name: shown }), function () { keepName(w.name, false); })]);
    }
    var retired = w.fault === 'retired';
    if (w.fault !== 'unknown' && !retired) return el('li', null, [shown + T.faults[w.fault]]);
    var kids = [shown + (retired ? T.faults.retired : T.unknown)];
    var near = core.suggestNames(w.name, others);
    if (near.length) {
      kids.push(' ' + T.suggest + ' ');
      near.forEach(function (known, i) {
        if (i) kids.push(' ');
        kids.push(noteButton(known, fillText(T.useLabel, { known: known, name: shown }),
          function () { replaceName(w.typed.trim(), known); }));
      });
    }
    // The game refuses a retired name: it cannot be kept.
    if (!retired) kids.push(' ', noteButton(T.keep, fillText(T.keepLabel, { name: shown }), function () { keepName(w.name, true); }));
    return el('li', null, kids);
  }

  // Drawn again only when the names, the kept ones or the Chinese currency
  // names at hand (none without the editor) changed: most keystrokes
  // elsewhere in the form leave it as it is.
  function showWatchNote(names) {
    var others = chineseNames();
    var key = names.join('\n') + '\u0000' + keptNames.join('\n') + '\u0000' + (others ? 1 : 0);
    if (key === watchNoteFor) return;
    watchNoteFor = key;
    var entries = core.watchList(names, keptNames).filter(function (w) { return w.fault !== null || w.kept; })
      .filter(function (w) { return w.fault !== 'twice'; })
      .map(function (w) { return noteEntry(w, others); });
    if (!watchNote) {
      if (!entries.length) return;
      var box = byId('custom');
      watchNote = el('div', { id: 'customWarn', className: 'warn', attrs: { role: 'status' } });
      box.parentNode.insertBefore(watchNote, box.nextSibling);
      box.setAttribute('aria-describedby', box.getAttribute('aria-describedby') + ' customWarn');
    }
    watchNote.textContent = '';
    if (entries.length) {
      watchNote.appendChild(el('p', null, [FORM_TX.watch.intro]));
      watchNote.appendChild(el('ul', null, entries));
    }
    watchNote.hidden = !entries.length;
  }

  return {
    keptNames: keptNamesCopy, keptFor: keptFor, setKeptNames: setKeptNames, showWatchNote: showWatchNote,
    namesFault: namesFault, setNamesText: setNamesText, wire: wire
  };
}
