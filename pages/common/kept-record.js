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
//   kept.keep(force)   writes the members changed since; force writes the
//                      record even when nothing changed (a save button).
//                      Returns false when the storage refused.
//   kept.reset()       every member back to fresh and the record removed;
//                      returns a function that puts everything back
//
// A change kept or taken is told to the whole page by the document event
// "quorbel-kept" (an undo offer closes on it). Nothing here throws: a storage
// that refuses costs the keeping, never the page. The browser can drop the
// whole storage of file: pages (it has been seen under heavy load): every
// open tab then writes its records back.

function isPlainMap(v) {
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

function keptRecord(o) {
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
  // browser lost) or when the stored one cannot be written back.
  function merged(now, list) {
    var out = read();
    if (!out) return jsonText(now);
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
    return typeof text === 'string' ? text : jsonText(now);
  }

  function keep(force) {
    if (taking) return true;
    var now = o.current();
    var list = changes(now);
    if (!list.length && !force) return true;
    if (list.length) told();
    try {
      localStorage.setItem(o.key, merged(now, list));
    } catch (e) {
      o.failed(e);
      return false;
    }
    note(now, namesOf(now, kept));
    o.failed(null);
    return true;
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
  // removed record as a page that read nothing has them. A text that is no
  // record leaves this page as it is; its next change writes a whole one.
  function follow() {
    var stored = read();
    if (!stored) {
      if (readStorage(o.key) !== null) return;
      stored = {};
    }
    var now = o.current();
    var rec = {};
    var names = namesOf(now, stored, fresh).filter(function (name) {
      if (local.indexOf(name) >= 0) return false;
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

PageKit.keptRecord = keptRecord;
PageKit.isPlainMap = isPlainMap;
