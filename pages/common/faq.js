// FAQ strip: six of the forty beginner questions at a time, starting at a
// random one and moving on by six every few seconds, until the reader pauses
// it with the strip's own button. The fade itself is the style sheet's
// opacity transition; this script only dims the cards, waits for the fade to
// end and puts the next six in. The cards are dimmed, never faded out: at
// the lowest opacity their text still reads at 4.5:1 on its background.
// startFaqStrip(entries): entries are the page's questions, each
// { question, teaser }; entry n opens poe2-faq.html#q<n+1>.
export function startFaqStrip(entries) {
  var PER_VIEW = 6;
  var EVERY_MS = 5000;
  var FADE_MS = 350;
  var DIMMED = '0.8';
  var box = document.getElementById('qa-cards');
  var strip = box.closest('.qa-strip') || box;
  var start = Math.floor(Math.random() * entries.length);
  // A card being read under the pointer stays, like one with the focus, and
  // all stay while the pause button is pressed.
  var pointerOver = false;
  var paused = false;
  var pause = strip.querySelector('.qa-pause');
  strip.addEventListener('pointerenter', function () { pointerOver = true; });
  strip.addEventListener('pointerleave', function () { pointerOver = false; });
  if (pause) {
    pause.addEventListener('click', function () {
      paused = !paused;
      pause.setAttribute('aria-pressed', String(paused));
    });
  }

  function held() { return paused || pointerOver || box.contains(document.activeElement); }

  function card(n) {
    var a = document.createElement('a');
    var q = document.createElement('b');
    var teaser = document.createElement('span');
    a.className = 'qa-card';
    a.href = 'poe2-faq.html#q' + (n + 1);
    q.textContent = entries[n].question;
    teaser.textContent = entries[n].teaser;
    a.appendChild(q);
    a.appendChild(teaser);
    return a;
  }

  function render() {
    var cards = document.createDocumentFragment();
    for (var k = 0; k < PER_VIEW; k++) cards.appendChild(card((start + k) % entries.length));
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
    start = (start + PER_VIEW) % entries.length;
    render();
  }

  render();
  setInterval(function () {
    // Swapping the cards under a keyboard user's focus would drop the focus
    // to the page start; the strip waits until focus and pointer have left it.
    if (held()) return;
    box.style.opacity = DIMMED;
    setTimeout(next, FADE_MS);
  }, EVERY_MS);
}
