// Member badge: the site's member center stores who is signed in; when a
// record is there, member links show an initial and the name. The page only
// reads the record. Anything unusable (no storage, bad JSON, no name) leaves
// the header exactly as written.
const BADGE_STYLE = 'display:inline-flex;align-items:center;justify-content:center;' +
  'width:18px;height:18px;border-radius:50%;background:#2c74c4;color:#fff;' +
  'font-size:11px;font-weight:700;vertical-align:-4px;margin-right:6px';

function text(v) {
  return typeof v === 'string' && v !== '' ? v : '';
}

function decorate(link, name) {
  const badge = document.createElement('span');
  badge.setAttribute('aria-hidden', 'true');
  badge.style.cssText = BADGE_STYLE;
  // The first character, not the first UTF-16 unit: a name may start with an emoji.
  badge.textContent = Array.from(name)[0].toUpperCase();
  link.textContent = '';
  link.appendChild(badge);
  link.appendChild(document.createTextNode(name));
  link.title = name;
}

export function showMemberBadge() {
  try {
    const auth = JSON.parse(localStorage.getItem('quorbel_member_auth'));
    const record = auth && auth.record;
    if (!record || typeof record !== 'object') return;
    const name = text(record.name) || text(record.email);
    if (!name) return;
    for (const link of document.querySelectorAll('.nav-member a')) decorate(link, name);
  } catch {
    // Storage switched off or a record the member center never wrote: no badge.
  }
}
