// Page kit: the small helpers the form and the price-tier editor share,
// written once, given as one object, PageKit (at the end), which the wiring
// hands to their pieces; the kept records' helpers join it there.
import { keptRecord, isPlainMap, readStorage } from './kept-record.js';

function byId(id) {
  return document.getElementById(id);
}

// A new element: props are set as properties (className, type, textContent,
// hidden...), but `data` holds dataset entries and `attrs` attributes set as
// written (role, aria-*); kids are appended in order, a string as a text node.
function el(tag, props, kids) {
  var e = document.createElement(tag);
  if (props) {
    Object.keys(props).forEach(function (k) {
      if (k === 'data') {
        Object.keys(props.data).forEach(function (d) { e.dataset[d] = props.data[d]; });
      } else if (k === 'attrs') {
        Object.keys(props.attrs).forEach(function (a) { e.setAttribute(a, props.attrs[a]); });
      } else {
        e[k] = props[k];
      }
    });
  }
  (kids || []).forEach(function (c) {
    e.appendChild(typeof c === 'string' ? document.createTextNode(c) : c);
  });
  return e;
}

// Writes the text of an element or a text node only when it differs: many
// lines are set again on every render, and an unchanged one then costs the
// browser no new layout.
function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

// Fills {name} slots of a page text; values go in literally ($ and all), the
// result is only ever set as text. A slot without a value stays as written.
function fillText(template, values) {
  return template.replace(/\{(\w+)\}/g, function (slot, key) {
    return Object.prototype.hasOwnProperty.call(values, key) ? String(values[key]) : slot;
  });
}

// What a caught error says, for a line the player reads: its message, or
// the thrown value itself when there is none.
function errorText(e) {
  return e && e.message ? String(e.message) : String(e);
}

// Hands a text to the browser as a downloaded file. The object URL is
// released 2000 ms after the click, once the browser has taken the file.
function saveTextFile(name, text, type) {
  var url = URL.createObjectURL(new Blob([text], { type: type }));
  el('a', { href: url, download: name }).click();
  setTimeout(function () { URL.revokeObjectURL(url); }, 2000);
}

// Reads the first file chosen in a file input as UTF-8 text and, once it is
// read, hands on the text and the file; no file chosen, or one that cannot
// be read, hands on nothing. The caller clears the input when it suits it,
// so that choosing the same file again reads it again.
function readChosenFile(input, onText) {
  var file = input.files && input.files[0];
  if (!file) return;
  var reader = new FileReader();
  reader.onload = function () { onText(reader.result, file); };
  reader.readAsText(file, 'UTF-8');
}

// The names table of the page's game client (the Chinese pages carry one:
// English class, base and label -> what that client shows), parsed the first
// time something asks for it; null on a page without one. Its shape is
// written down in tools/names/make-client-names.js.
var clientNamesTable;
function clientNames() {
  if (clientNamesTable === undefined) {
    var node = document.getElementById('clientNames');
    try {
      clientNamesTable = node ? JSON.parse(node.textContent) : null;
    } catch {
      clientNamesTable = null;
    }
  }
  return clientNamesTable;
}

// Parts of the page that its first screen does not show are made late, so
// that the page is ready and drawn like a plain document: a part is made the
// first time it comes within a window's height of the window, when a tab is
// about to show it (showing), or in idle time after the first paint, one
// part per idle moment, whichever comes first, and once. A part already in
// that reach when the page is first drawn is made before that first paint,
// so the first screen is never drawn without it. late() returns the part's
// "make it now", for code that needs it made at once.
var lateParts = [];
// 'none', 'asked' (the first frame is to come), 'painted'.
var lateFrameState = 'none';
var lateWaiting = false;

function makeLate(p) {
  if (p.done) return;
  p.done = true;
  lateParts.splice(lateParts.indexOf(p), 1);
  if (p.seen) p.seen.disconnect();
  p.make();
}

// Within a window's height of the window; a part whose place is not drawn
// (inside a closed tab) is not.
function nearWindow(where) {
  if (!where.getClientRects().length) return false;
  var r = where.getBoundingClientRect();
  var h = window.innerHeight || document.documentElement.clientHeight;
  return r.bottom >= -h && r.top <= 2 * h;
}

function lateIdle() {
  if (lateWaiting || !lateParts.length) return;
  lateWaiting = true;
  var next = function () {
    lateWaiting = false;
    if (lateParts.length) makeLate(lateParts[0]);
    lateIdle();
  };
  if (typeof requestIdleCallback === 'function') requestIdleCallback(next, { timeout: 1000 });
  else setTimeout(next, 50);
}

function lateFrame() {
  if (lateFrameState === 'painted') lateIdle();
  if (lateFrameState !== 'none') return;
  lateFrameState = 'asked';
  requestAnimationFrame(function () {
    lateParts.filter(function (p) { return nearWindow(p.where); }).forEach(makeLate);
    // A task queued from a frame runs after that frame is painted.
    setTimeout(function () {
      lateFrameState = 'painted';
      lateIdle();
    }, 0);
  });
}

function late(where, make) {
  var p = { where: where, make: make, done: false, seen: null };
  lateParts.push(p);
  if (typeof IntersectionObserver === 'function') {
    p.seen = new IntersectionObserver(function (entries) {
      if (entries.some(function (e) { return e.isIntersecting; })) makeLate(p);
    }, { rootMargin: '100% 0px' });
    p.seen.observe(where);
  }
  lateFrame();
  return function () { makeLate(p); };
}

// A drawing of a late part: until the part is made, asking for it draws
// nothing; the part is drawn when it is made, from what then stands.
function lateDraw(where, draw) {
  var made = false;
  late(where, function () {
    made = true;
    draw();
  });
  return function () {
    if (made) draw();
  };
}

// Views that follow whether they are in reach (watchSeen), by their place.
var watched = [];

// Every late part inside box made now, and every view inside it told that it
// is seen: box is about to be shown (a tab), and is whole when it is.
function showing(box) {
  lateParts.filter(function (p) { return box.contains(p.where); }).forEach(makeLate);
  watched.forEach(function (w) { if (box.contains(w.where)) w.onSeen(true); });
}

// Calls onSeen(true) when where comes into the window (or a tab is about to
// show it) and onSeen(false) when it leaves it, for work that only a view on
// screen needs. A view that keeps what it last showed until it is brought
// up to date changes in place as it comes into sight.
function watchSeen(where, onSeen) {
  watched.push({ where: where, onSeen: onSeen });
  if (typeof IntersectionObserver !== 'function') {
    onSeen(true);
    return;
  }
  new IntersectionObserver(function (entries) {
    onSeen(entries[entries.length - 1].isIntersecting);
  }).observe(where);
}

// Whether every late part is made and the page has been drawn: the page as
// a whole, for whoever needs all of it at once.
function lateWhole() {
  return lateFrameState !== 'asked' && !lateParts.length;
}

export const PageKit = {
  late: late,
  lateDraw: lateDraw,
  lateWhole: lateWhole,
  showing: showing,
  watchSeen: watchSeen,
  byId: byId,
  el: el,
  setText: setText,
  fillText: fillText,
  errorText: errorText,
  saveTextFile: saveTextFile,
  readChosenFile: readChosenFile,
  readStorage: readStorage,
  clientNames: clientNames,
  keptRecord: keptRecord,
  isPlainMap: isPlainMap,
};
