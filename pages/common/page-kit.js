// Page kit: the small helpers the form and the price-tier editor share,
// written once. The scripts after this one hand them to their pieces as one
// object, PageKit (at the end); keptRecord and isPlainMap, from the next script,
// join it there.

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

// The text kept under a key in this browser, or null when there is none or
// the storage refuses to be read (switched off, not allowed).
function readStorage(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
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

var PageKit = {
  byId: byId,
  el: el,
  setText: setText,
  fillText: fillText,
  errorText: errorText,
  saveTextFile: saveTextFile,
  readChosenFile: readChosenFile,
  readStorage: readStorage,
  clientNames: clientNames,
};
