// Option tabs: switching panels from the mouse and the keyboard. The drop
// simulation is the form's, in its first tab, and stays where it is.
// startTabs(kit): takes the page kit's showing(), for the parts made late.
export function startTabs(kit) {

  function wireTabs(box) {
    var tabs = Array.prototype.slice.call(box.querySelectorAll(':scope > .tabbar > button'));
    var panels = Array.prototype.slice.call(box.querySelectorAll(':scope > .tabpanel'));

    // Only which panel shows changes; the form's values are never touched.
    // What the panel holds that is made late is made before it shows.
    function select(i) {
      kit.showing(panels[i]);
      tabs.forEach(function (tab, k) {
        tab.classList.toggle('on', k === i);
        tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
        tab.tabIndex = k === i ? 0 : -1;
      });
      panels.forEach(function (panel, k) { panel.classList.toggle('on', k === i); });
    }

    // Arrow keys move between tabs and open the one reached, as screen
    // reader users expect of a tab list; Tab then goes into the open panel.
    var KEYS = {
      ArrowRight: function (i) { return (i + 1) % tabs.length; },
      ArrowLeft: function (i) { return (i + tabs.length - 1) % tabs.length; },
      Home: function () { return 0; },
      End: function () { return tabs.length - 1; }
    };

    tabs.forEach(function (tab, i) {
      tab.addEventListener('click', function () { select(i); });
      tab.addEventListener('keydown', function (e) {
        var to = KEYS[e.key];
        if (!to) return;
        e.preventDefault();
        var j = to(i);
        select(j);
        tabs[j].focus();
      });
    });
  }

  // The skip link lands on the open tab itself, so that the arrow keys work
  // at once, with the tabs at the top of the window.
  function wireSkipLink(box) {
    var link = box.id && document.querySelector('a.skip-link[href="#' + box.id + '"]');
    if (!link) return;
    link.addEventListener('click', function (e) {
      var tab = box.querySelector(':scope > .tabbar > button.on');
      if (!tab) return;
      e.preventDefault();
      box.scrollIntoView({ block: 'start' });
      tab.focus({ preventScroll: true });
    });
  }

  // The status bar sticks to the bottom of the window; the page keeps that
  // much room below a control that takes the focus, so the control never
  // scrolls in under the bar, however tall a list of problems makes it.
  function keepRoomForBar(box) {
    var bar = box.querySelector(':scope > .outbar');
    if (!bar || typeof ResizeObserver !== 'function') return;
    new ResizeObserver(function () {
      document.documentElement.style.scrollPaddingBottom = (bar.offsetHeight + 16) + 'px';
    }).observe(bar);
  }

  var box = document.querySelector('.option-tabs');
  if (box) {
    wireTabs(box);
    wireSkipLink(box);
    keepRoomForBar(box);
  }
}
