// FAQ strip: six of the forty beginner questions at a time, starting at a
// random one and moving on by six every few seconds. The fade itself is the
// style sheet's opacity transition; this script only drops the opacity, waits
// for the fade to end and puts the next six cards in.
(function () {
  'use strict';
//@include {lang}/faq-entries.js
  var PER_VIEW = 6;
  var EVERY_MS = 5000;
  var FADE_MS = 350;
  var box = document.getElementById('qa-cards');
  var strip = box.closest('.qa-strip') || box;
  var start = Math.floor(Math.random() * FAQ_ENTRIES.length);
  // A card being read under the pointer stays, like one with the focus.
  var pointerOver = false;
  strip.addEventListener('pointerenter', function () { pointerOver = true; });
  strip.addEventListener('pointerleave', function () { pointerOver = false; });

  function held() { return pointerOver || box.contains(document.activeElement); }

  function card(n) {
    var a = document.createElement('a');
    var q = document.createElement('b');
    var teaser = document.createElement('span');
    a.className = 'qa-card';
    a.href = 'poe2-faq.html#q' + (n + 1);
    q.textContent = FAQ_ENTRIES[n][0];
    teaser.textContent = FAQ_ENTRIES[n][1];
    a.appendChild(q);
    a.appendChild(teaser);
    return a;
  }

  function render() {
    var cards = document.createDocumentFragment();
    for (var k = 0; k < PER_VIEW; k++) cards.appendChild(card((start + k) % FAQ_ENTRIES.length));
    box.textContent = '';
    box.appendChild(cards);
    box.style.opacity = '1';
  }

  function next() {
    // Focus or the pointer may have come in during the fade: bring the same
    // cards back.
    if (held()) {
      box.style.opacity = '1';
      return;
    }
    start = (start + PER_VIEW) % FAQ_ENTRIES.length;
    render();
  }

  render();
  setInterval(function () {
    // Swapping the cards under a keyboard user's focus would drop the focus
    // to the page start; the strip waits until focus and pointer have left it.
    if (held()) return;
    box.style.opacity = '0';
    setTimeout(next, FADE_MS);
  }, EVERY_MS);
})();
