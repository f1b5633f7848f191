// Member badge: the site's member center stores who is signed in; when a
// record is there, member links show an initial and the name. The page only
// reads the record. Anything unusable (no storage, bad JSON, no name) leaves
// the header exactly as written.
(function () {
  'use strict';
  var BADGE_STYLE = 'display:inline-flex;align-items:center;justify-content:center;' +
    'width:18px;height:18px;border-radius:50%;background:#2c74c4;color:#fff;' +
    'font-size:11px;font-weight:700;vertical-align:-4px;margin-right:6px';

  function text(v) {
    return typeof v === 'string' && v !== '' ? v : '';
  }

  function decorate(link, name) {
    var badge = document.createElement('span');
    badge.setAttribute('aria-hidden', 'true');
    badge.style.cssText = BADGE_STYLE;
    // The first character, not the first UTF-16 unit: a name may start with an emoji.
    badge.textContent = Array.from(name)[0].toUpperCase();
    link.textContent = '';
    link.appendChild(badge);
    link.appendChild(document.createTextNode(name));
    link.title = name;
  }

  try {
    var auth = JSON.parse(localStorage.getItem('quorbel_member_auth'));
    var record = auth && auth.record;
    if (!record || typeof record !== 'object') return;
    var name = text(record.name) || text(record.email);
    if (!name) return;
    var links = document.querySelectorAll('.nav-member a');
    for (var i = 0; i < links.length; i++) decorate(links[i], name);
  } catch {
    // Storage switched off or a record the member center never wrote: no badge.
  }
})();
