// HTML escaping for the few places that build markup from a value (the form's
// voice rows). One pass over the text, so the "&" of an inserted entity is
// never escaped a second time.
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
