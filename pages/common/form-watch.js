// The watch list's note: under the box of watched bases, what becomes of
// each name the game would refuse or may not know. A name that released
// filters do not write is left out of the file; the note offers the closest
// known names (a click puts one in its place) and a button that keeps the
// name anyway. Kept names go with the choices and the config file.
//
//   takes: watchList, suggestNames (the core), FORM_TX.watch and the list
//          separators, byId, el, window.__fmv2.englishNames (the tier data's
//          Chinese currency names, once the editor is there)
//   gives: keptNames, keptFor(names), setKeptNames(list), showWatchNote(names)

// Names the player keeps although no released filter writes them.
var keptNames = [];

// The kept names that are still in the list, made plain, once each.
function keptFor(names) {
  var typed = watchList(names, keptNames);
  var out = [];
  typed.forEach(function (w) { if (w.kept && out.indexOf(w.name) < 0) out.push(w.name); });
  return out;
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
  var editor = window.__fmv2;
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
  if (w.fault !== 'unknown') return el('li', null, [shown + T.faults[w.fault]]);
  var kids = [shown + T.unknown];
  var near = suggestNames(w.name, others);
  if (near.length) {
    kids.push(' ' + T.suggest + ' ');
    near.forEach(function (known, i) {
      if (i) kids.push(' ');
      kids.push(noteButton(known, fillText(T.useLabel, { known: known, name: shown }),
        function () { replaceName(w.typed.trim(), known); }));
    });
  }
  kids.push(' ', noteButton(T.keep, fillText(T.keepLabel, { name: shown }), function () { keepName(w.name, true); }));
  return el('li', null, kids);
}

// Drawn again only when the names or the kept ones changed, or the editor
// brought the Chinese currency names (it comes after the first render):
// most keystrokes elsewhere in the form leave it as it is.
function showWatchNote(names) {
  var others = chineseNames();
  var key = names.join('\n') + '\u0000' + keptNames.join('\n') + '\u0000' + (others ? 1 : 0);
  if (key === watchNoteFor) return;
  watchNoteFor = key;
  var entries = watchList(names, keptNames).filter(function (w) { return w.fault !== null || w.kept; })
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
