// Where the page stands. Served from the site, this changes nothing. Opened
// from a file: address (the copy the launcher writes, with the voice packs in
// filter-voice/ and downloads/ beside the pages), the site's own links would
// lead to files that do not exist there: the language switch goes to the
// sibling pages, every other site link to the site's own address, and the
// form plays its previews and links its pack archives from the folders beside
// the page (LOCAL_COPY, null on the site).
export const LOCAL_COPY = (function () {
  if (location.protocol !== 'file:') return null;

  // The page files beside this one, by the language switch's hreflang.
  var SIBLINGS = { 'zh-CN': '{{page.zh}}', en: '{{page.en}}', 'zh-TW': '{{page.zh-tw}}' };
  // The page's own address on the site, which its relative links are read
  // against there.
  var ownMeta = document.querySelector('meta[property="og:url"]');
  var sitePage = ownMeta ? ownMeta.getAttribute('content') : '';
  var SCHEME = /^[a-z][a-z0-9+.-]*:/i;

  function relink(a) {
    var href = a.getAttribute('href');
    if (href === null || href.charAt(0) === '#' || SCHEME.test(href)) return;
    var lang = a.getAttribute('hreflang');
    if (a.closest('.lang-switch') && Object.prototype.hasOwnProperty.call(SIBLINGS, lang)) {
      a.setAttribute('href', SIBLINGS[lang]);
    } else if (sitePage) {
      a.setAttribute('href', new URL(href, sitePage).href);
    }
  }

  function relinkWithin(node) {
    if (node.nodeType !== 1) return;
    if (node.matches('a[href]')) relink(node);
    Array.prototype.forEach.call(node.querySelectorAll('a[href]'), relink);
  }

  relinkWithin(document.body);
  // Links made later (the FAQ strip's cards) are put right as they arrive;
  // the page's own local links are absolute file: addresses and stay. Only
  // the strip is watched: the form and the tier editor build and redraw
  // their parts all the time and make no relative link.
  new MutationObserver(function (records) {
    records.forEach(function (record) {
      Array.prototype.forEach.call(record.addedNodes, relinkWithin);
    });
  }).observe(document.getElementById('qa-cards') || document.body, { childList: true, subtree: true });

  return {
    voiceDir: new URL('filter-voice/', location.href).href,
    archiveBase: new URL('downloads/', location.href).href,
  };
})();
