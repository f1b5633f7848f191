// The watch list's note: under the box of watched bases, what becomes of
// each name the game would refuse or may not know. A name that released
// filters do not write is left out of the file; the note offers the closest
// known names (a click puts one in its place) and a button that keeps the
// name anyway. Kept names go with the choices and the config file.
//
// A base typed as the page's game client names it is written as its
// English name, and the note says which English name stands for it.
//
//   FormWatch(kit, core, texts, names)
//   takes: kit { byId, el, fillText }; core { watchList, suggestNames };
//          texts { FORM_TX } (its watch and caps texts); names
//          (FormWatchNames) { englishOf, clientOf, nearNames }
//   gives: { keptNames() (a copy), keptFor(names), setKeptNames(list),
//          namesToWrite(typed), the names the file is made from (client
//          names as their English ones), showWatchNote(typed),
//          namesFault(text) the message for a list beyond the limits (''
//          within them), setNamesText(text) a list put into the box from a
//          record or a file, wire() }

export function FormWatch(kit, core, texts, names) {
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
      // Below the box and its note (which stays right after the box).
      var after = byId('customWarn') || byId('custom');
      capLine = el('p', { id: 'customCap', className: 'warn', attrs: { role: 'status' } });
      after.parentNode.insertBefore(capLine, after.nextSibling);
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
    return fillText(FORM_TX.watch.quoted, { name: s.replace(UNSHOWABLE_RE, '\ufffd') });
  }

  // The typed names with every client name in its English one(s), for the
  // last list asked for: each render asks again for the same box.
  var writtenFor = null;
  var written = null;

  function translated(typed) {
    var key = typed.join('\n');
    if (key !== writtenFor) {
      var list = [];
      var asEnglish = [];
      typed.forEach(function (t) {
        var english = names.englishOf(t);
        if (english) asEnglish.push({ typed: t, english: english });
        list.push.apply(list, english || [t]);
      });
      writtenFor = key;
      written = { list: list, asEnglish: asEnglish };
    }
    return written;
  }

  function namesToWrite(typed) {
    return translated(typed).list.slice();
  }

  // An English name with the client's beside it, where the page has one.
  function bothNames(english) {
    var client = names.clientOf(english);
    return client ? english + fillText(FORM_TX.watch.clientName, { client: client }) : english;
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
  function noteEntry(w) {
    var words = FORM_TX.watch;
    var shown = shownName(w.name || w.typed);
    if (w.kept) {
      return el('li', null, [shown + words.kept + ' ',
        noteButton(words.unkeep, fillText(words.unkeepLabel, { name: shown }), function () { keepName(w.name, false); })]);
    }
    var retired = w.fault === 'retired';
    if (w.fault !== 'unknown' && !retired) return el('li', null, [shown + words.faults[w.fault]]);
    var kids = [shown + (retired ? words.faults.retired : words.unknown)];
    // Close client names first (put in as typed: written as English), then
    // close English names, each with the other language's name beside it.
    var near = names.nearNames(w.name).map(function (n) {
      return { name: n.client, shown: n.client + fillText(words.englishName, { english: n.english }) };
    }).concat(core.suggestNames(w.name).map(function (known) { return { name: known, shown: bothNames(known) }; }));
    if (near.length) {
      kids.push(' ' + words.suggest + ' ');
      near.forEach(function (n, i) {
        if (i) kids.push(' ');
        kids.push(noteButton(n.shown, fillText(words.useLabel, { known: n.shown, name: shown }),
          function () { replaceName(w.typed.trim(), n.name); }));
      });
    }
    // The game refuses a retired name: it cannot be kept.
    if (!retired) {
      kids.push(' ', noteButton(words.keep, fillText(words.keepLabel, { name: shown }), function () { keepName(w.name, true); }));
    }
    return el('li', null, kids);
  }

  // Which English name a client name is written as, once per typed name.
  function asEnglishEntry(entry) {
    return el('li', null, [fillText(FORM_TX.watch.asEnglish,
      { name: shownName(entry.typed), english: entry.english.join(FORM_TX.watch.sep) })]);
  }

  // The list of client names written as English, once per typed name; each
  // entry is made once, so typing another name moves them and makes none.
  var asEnglishItems = new Map();

  function asEnglishList(entries) {
    var seen = Object.create(null);
    var items = [];
    entries.forEach(function (entry) {
      if (seen[entry.typed]) return;
      seen[entry.typed] = true;
      var key = entry.typed + '\u0000' + entry.english.join('\n');
      var li = asEnglishItems.get(key);
      if (!li) {
        if (asEnglishItems.size > 200) asEnglishItems.clear();
        asEnglishItems.set(key, li = asEnglishEntry(entry));
      }
      items.push(li);
    });
    return items.length ? { intro: el('p', null, [FORM_TX.watch.asEnglishIntro]), list: el('ul', null, items) } : null;
  }

  // Drawn again only when the names or the kept ones changed: most
  // keystrokes elsewhere in the form leave it as it is.
  function showWatchNote(typed) {
    var key = typed.join('\n') + '\u0000' + keptNames.join('\n');
    if (key === watchNoteFor) return;
    watchNoteFor = key;
    var asEnglish = asEnglishList(translated(typed).asEnglish);
    var entries = core.watchList(translated(typed).list, keptNames).filter(function (x) { return x.fault !== null || x.kept; })
      .filter(function (x) { return x.fault !== 'twice'; })
      .map(noteEntry);
    if (!watchNote) {
      if (!entries.length && !asEnglish) return;
      var box = byId('custom');
      watchNote = el('div', { id: 'customWarn', className: 'warn', attrs: { role: 'status' } });
      box.parentNode.insertBefore(watchNote, box.nextSibling);
      box.setAttribute('aria-describedby', box.getAttribute('aria-describedby') + ' customWarn');
    }
    watchNote.textContent = '';
    if (asEnglish) {
      watchNote.appendChild(asEnglish.intro);
      watchNote.appendChild(asEnglish.list);
    }
    if (entries.length) {
      watchNote.appendChild(el('p', null, [FORM_TX.watch.intro]));
      watchNote.appendChild(el('ul', null, entries));
    }
    watchNote.hidden = !entries.length && !asEnglish;
  }

  return {
    keptNames: keptNamesCopy, keptFor: keptFor, setKeptNames: setKeptNames,
    namesToWrite: namesToWrite, showWatchNote: showWatchNote,
    namesFault: namesFault, setNamesText: setNamesText, wire: wire
  };
}
