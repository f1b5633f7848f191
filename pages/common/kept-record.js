// Kept records: a page's choices kept in this browser as one JSON object
// under one key, shared by every tab of the page set (all pages of a file:
// folder are one origin). Every tab writes only the members it changed since
// it last wrote or read them (read, merge, write), so two tabs never undo
// each other's choices; and every tab follows the browser's storage event:
// what another tab wrote comes into its controls at once.
//
//   var kept = keptRecord({
//     key:     the storage key,
//     current: function () -> the record as this page would write it now
//              (plain JSON values; a member left out or undefined is not
//              kept, and stands for the page's own default),
//     take:    function (record, names): puts those members of record into
//              the page (each checked by the page; a value of undefined is
//              the page's own default; a name it does not know it leaves)
//              and draws what they change,
//     byKey:   names of members that are maps kept key by key (two tabs that
//              change two keys of one map both keep theirs),
//     local:   names of members another tab's value never replaces here,
//     failed:  function (error): a write was refused; null once one succeeds
//   });
//   kept.read()        the stored record as an object, or null (none, not
//                      JSON, not an object, or a storage that refuses)
//   kept.start(fresh, repaired)  after the page took the stored record
//                      itself: what it shows counts as kept; fresh is the
//                      record of a page that read nothing, what a member
//                      without a stored value goes back to; the members named
//                      in repaired (the page took less of them than was
//                      stored) are written at the next keep
//   kept.keep(force, done)  writes the members changed since; force writes
//                      the record even when nothing changed (a save button).
//                      done(ok), when given, hears whether the storage took
//                      it.
//   kept.reset()       every member back to fresh and the record removed;
//                      returns a function that puts everything back
//
// The read, merge and write of one record is one step across tabs: under the
// browser's Web Locks (file: pages have them in Chromium), else under a short
// lock record in the storage itself, so that two tabs writing at the same
// moment both keep their changes. A change still waiting for the lock when
// the tab goes away is written at once.
//
// A change kept or taken is told to the whole page by the document event
// "quorbel-kept" (an undo offer closes on it). Nothing here throws: a storage
// that refuses costs the keeping, never the page. The browser can drop the
// whole storage of file: pages (it has been seen under heavy load): every
// open tab then writes its records back.

// The text kept under a key in this browser, or null when there is none or
// the storage refuses to be read (switched off, not allowed).
export function readStorage(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function isPlainMap(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

// A stored value no JSON text can stand for (nesting too deep to write back)
// differs from every value the page holds.
var UNWRITABLE = { text: 'unwritable' };

function jsonText(v) {
  if (v === undefined) return undefined;
  try {
    return JSON.stringify(v);
  } catch {
    return UNWRITABLE;
  }
}

// How long a lock record stands for a tab that took it and went away, how
// long a tab waits after writing one before it reads it back (each tab sees
// the others' writes a little later: of tabs that wrote at once, the last
// write stands, and only its tab goes on), and how soon a tab that finds one
// held tries again.
var LOCK_RECORD_MS = 1000;
var LOCK_SETTLE_MS = 40;
var LOCK_RETRY_MS = 10;
// How long a tab keeps a lock after its write: another tab's copy of the
// storage takes the write in a moment later, and must have it before it
// reads the record under the same lock.
var LOCK_HOLD_MS = 50;

// This tab among those that may hold a lock record.
var LOCK_OWNER = Math.random().toString(36).slice(2) + Date.now().toString(36);

// The lock record under `key`: whose it is and until when, or null.
function lockRecord(key) {
  try {
    var v = JSON.parse(localStorage.getItem(key));
    return v && typeof v.owner === 'string' && typeof v.until === 'number' ? v : null;
  } catch {
    return null;
  }
}

function lockFree(key) {
  var held = lockRecord(key);
  return !held || held.until < Date.now() || held.owner === LOCK_OWNER;
}

// Runs step() once this tab holds the lock record `key`: taken when none
// stands or it ran out, and read back a moment later to see that no other
// tab took it meanwhile; tried again until then. A storage that refuses
// runs it at once: it keeps nothing to lose either.
function underLockRecord(key, step) {
  function retry() {
    setTimeout(function () { underLockRecord(key, step); }, LOCK_RETRY_MS + Math.random() * LOCK_RETRY_MS);
  }
  try {
    if (!lockFree(key)) {
      retry();
      return;
    }
    localStorage.setItem(key, JSON.stringify({ owner: LOCK_OWNER, until: Date.now() + LOCK_RECORD_MS }));
  } catch {
    step();
    return;
  }
  setTimeout(function () {
    var held = lockRecord(key);
    if (!held || held.owner !== LOCK_OWNER) {
      retry();
      return;
    }
    try {
      step();
    } finally {
      setTimeout(function () {
        try {
          localStorage.removeItem(key);
        } catch {
          // It runs out by itself.
        }
      }, LOCK_HOLD_MS);
    }
  }, LOCK_SETTLE_MS);
}

// Runs step() as the one step on the record `key` that any tab takes now.
function underLock(key, step) {
  if (typeof navigator === 'object' && navigator.locks && typeof navigator.locks.request === 'function') {
    try {
      navigator.locks.request('quorbel-kept ' + key, function () {
        step();
        return new Promise(function (done) { setTimeout(done, LOCK_HOLD_MS); });
      }).catch(function () { step(); });
      return;
    } catch {
      // A browser that has the interface but refuses the request.
    }
  }
  underLockRecord(key + ':lock', step);
}

export function keptRecord(o) {
  var byKey = o.byKey || [];
  var local = o.local || [];
  var fresh = {};
  // What this tab last wrote or took, member by member: the JSON text of
  // each value, or for a member kept by key, the JSON text of each key's.
  var kept = {};
  var taking = false;

  function ownMember(map, name) {
    return Object.prototype.hasOwnProperty.call(map, name);
  }

  function noteOf(name, v) {
    if (byKey.indexOf(name) < 0 || !isPlainMap(v)) return jsonText(v);
    var keys = {};
    Object.keys(v).forEach(function (k) { keys[k] = jsonText(v[k]); });
    return keys;
  }

  function note(now, names) {
    names.forEach(function (name) {
      if (now[name] === undefined) delete kept[name];
      else kept[name] = noteOf(name, now[name]);
    });
  }

  function namesOf() {
    var names = [];
    for (var i = 0; i < arguments.length; i++) {
      Object.keys(arguments[i] || {}).forEach(function (n) { if (names.indexOf(n) < 0) names.push(n); });
    }
    return names;
  }

  // How two notes of one member differ: [] when they do not, [null] for the
  // whole member, else the keys of a map kept by key (in whatever order
  // each side holds them).
  function differ(was, is) {
    if (isPlainMap(was) && isPlainMap(is)) {
      return namesOf(was, is).filter(function (k) { return was[k] !== is[k]; });
    }
    return was === is ? [] : [null];
  }

  // The changes since the last note: [name] for a whole member, [name, key]
  // for one key of a map kept by key.
  function changes(now) {
    var out = [];
    namesOf(now, kept).forEach(function (name) {
      differ(ownMember(kept, name) ? kept[name] : undefined, noteOf(name, now[name])).forEach(function (k) {
        out.push(k === null ? [name] : [name, k]);
      });
    });
    return out;
  }

  function read() {
    var rec;
    try {
      rec = JSON.parse(localStorage.getItem(o.key));
    } catch {
      return null;
    }
    return isPlainMap(rec) ? rec : null;
  }

  function told() {
    document.dispatchEvent(new CustomEvent('quorbel-kept', { detail: { key: o.key } }));
  }

  // The stored record with this tab's changes laid over it; the whole
  // current record when none is stored (the first write, or a storage the
  // browser lost) or when the stored one cannot be written back. Which of
  // the two it is shows in `whole`.
  function merged(now, list) {
    var out = read();
    if (!out) return { text: jsonText(now), whole: true };
    list.forEach(function (c) {
      var name = c[0];
      var v = now[name];
      if (c.length === 1 || !isPlainMap(out[name])) {
        if (v === undefined) delete out[name];
        else out[name] = v;
      } else if (!isPlainMap(v) || v[c[1]] === undefined) {
        delete out[name][c[1]];
      } else {
        out[name][c[1]] = v[c[1]];
      }
    });
    var text = jsonText(out);
    return typeof text === 'string' ? { text: text, whole: false } : { text: jsonText(now), whole: true };
  }

  // Whether another tab's write came while this tab's own changes waited
  // (and so was not all taken in).
  var passedOver = false;
  // Writes waiting for the lock, in the order they were asked for: each
  // writes the changes it found against what was noted when it runs.
  var waiting = [];
  // Whether the tab is going away (see the pagehide listener below).
  var leaving = false;

  function write(w) {
    var out;
    try {
      out = merged(w.now, w.list);
      localStorage.setItem(o.key, out.text);
    } catch (e) {
      o.failed(e);
      if (w.done) w.done(false);
      return;
    }
    // Only what was written counts as kept: a member another tab changed
    // meanwhile, and this tab took in, keeps its note.
    note(w.now, out.whole ? namesOf(w.now, kept) : w.list.map(function (c) { return c[0]; }));
    o.failed(null);
    if (w.done) w.done(true);
    // What another tab wrote while this change waited comes in now.
    if (passedOver && !waiting.length) {
      passedOver = false;
      follow();
    }
  }

  function writeNext() {
    var w = waiting.shift();
    if (w) write(w);
  }

  function keep(force, done) {
    if (taking) {
      if (done) done(true);
      return;
    }
    var now = o.current();
    var list = changes(now);
    if (!list.length && !force) {
      if (done) done(true);
      return;
    }
    if (list.length) told();
    waiting.push({ now: now, list: list, done: done });
    // A tab on its way out writes at once: no lock would be granted to it.
    if (leaving) writeNext();
    else underLock(o.key, writeNext);
  }

  function take(rec, names) {
    taking = true;
    try {
      o.take(rec, names);
    } finally {
      taking = false;
      note(o.current(), names);
    }
  }

  // Another tab wrote the record, or removed it (a reset there): the
  // members that now differ from what this page shows come in, those of a
  // removed record as a page that read nothing has them; but not those this
  // tab changed and has yet to write (they wait for the lock, and win). A
  // text that is no record leaves this page as it is; its next change
  // writes a whole one.
  function follow() {
    var stored = read();
    if (!stored) {
      if (readStorage(o.key) !== null) return;
      stored = {};
    }
    var now = o.current();
    var mine = changes(now).map(function (c) { return c[0]; });
    passedOver = passedOver || mine.length > 0;
    var rec = {};
    var names = namesOf(now, stored, fresh).filter(function (name) {
      if (local.indexOf(name) >= 0 || mine.indexOf(name) >= 0) return false;
      var v = ownMember(stored, name) ? stored[name] : fresh[name];
      if (!differ(noteOf(name, v), noteOf(name, now[name])).length) return false;
      rec[name] = v;
      return true;
    });
    if (!names.length) return;
    take(rec, names);
    told();
  }

  function reset() {
    var before = o.current();
    var names = namesOf(before, fresh);
    take(fresh, names);
    // Writes asked for before the reset would bring back what it removes.
    waiting = [];
    try {
      localStorage.removeItem(o.key);
    } catch {
      // A storage that refuses keeps nothing to remove.
    }
    told();
    return function undo() {
      take(before, names);
      kept = {};
      keep(true);
    };
  }

  // No page clears the whole storage; when the browser has dropped it, this
  // page still shows every choice, and writes them back at once.
  window.addEventListener('storage', function (e) {
    if (e.key === null) keep(true);
    else if (e.key === o.key) follow();
  });

  // A tab that goes away writes what still waits for the lock, and what it
  // is asked to keep from then on (by the page's own listeners after this).
  window.addEventListener('pagehide', function () {
    leaving = true;
    while (waiting.length) writeNext();
  });
  window.addEventListener('pageshow', function () { leaving = false; });

  return {
    read: read,
    start: function (freshRecord, repaired) {
      fresh = freshRecord;
      var now = o.current();
      note(now, Object.keys(now));
      (repaired || []).forEach(function (name) { delete kept[name]; });
    },
    keep: keep,
    reset: reset
  };
}

