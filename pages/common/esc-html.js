// HTML escaping: the page's one way to put a value into markup, kept as a
// named page global. No script of these pages builds markup from a value
// today (every text, file names included, goes in as text), so nothing here
// calls it. One pass over the text, so the "&" of an inserted entity is never
// escaped a second time.
/* exported escHtml */
var escHtml = (function () {
  var ENTITY = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
  function swap(c) {
    return ENTITY[c];
  }
  return function escHtml(s) {
    return (s == null ? '' : String(s)).replace(/[&<>"']/g, swap);
  };
})();
