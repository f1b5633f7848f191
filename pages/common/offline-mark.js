// markOffline(): takes the page's address; gives, when the page is opened from a file:
// address (the copy the launcher writes): the class `offline` on the root
// element, which folds the site's frame away (content adaptation sheet), and
// no drawing until the whole document is parsed. It runs in the head, so the
// fold is there before anything is laid out, and the page is first drawn
// once, complete, instead of half-built between two of its scripts (the
// browser lays out everything parsed so far whenever it draws). A link
// "expect" with blocking=render holds the drawing until the element #pageEnd
// at the end of the document is parsed; only a link put into the head before
// the body exists may hold it. Served from the site, nothing changes: there
// the page may show as it arrives.
export function markOffline() {
  if (location.protocol !== 'file:') return;
  document.documentElement.classList.add('offline');
  const hold = document.createElement('link');
  hold.rel = 'expect';
  hold.href = '#pageEnd';
  hold.setAttribute('blocking', 'render');
  document.head.appendChild(hold);
}
