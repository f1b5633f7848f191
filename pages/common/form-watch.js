// The watch list's note: under the box of watched bases, what becomes of
// each name the game would refuse or may not know. A name that released
// filters do not write is left out of the file; the note offers the closest
// known names (a click puts one in its place) and a button that keeps the
// name anyway. Kept names go with the choices and the config file.
//
//   FormWatch(kit, core, texts, editor)
//   takes: kit { byId, el, fillText }; core { watchList, suggestNames };
//          texts { FORM_TX } (its watch texts); editor, the price-tier
//          editor or null: its englishNames(), the tier data's Chinese
//          currency names
//   gives: { keptNames() (a copy), keptFor(names), setKeptNames(list),
//          showWatchNote(names) }

function FormWatch(kit, core, texts, editor) {
  var byId = kit.byId;
  var el = kit.el;
  var fillText = kit.fillText;
  var FORM_TX = texts.FORM_TX;

  // Names the player keeps although no released filter writes them.
  var keptNames = [];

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

  return { keptNames: keptNamesCopy, keptFor: keptFor, setKeptNames: setKeptNames, showWatchNote: showWatchNote };
}
