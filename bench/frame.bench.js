'use strict';
// The page frame in headless Chromium from file://: the FAQ strip's card step
// and the whole page's load. Prints medians (and p95 of the step); asserts nothing.
//
//   PAGES_DIR=<build>/pages node bench/frame.bench.js
//
// step   one FAQ step as the page runs it: the 350 ms timer's callback that
//        puts the next six cards in, plus the layout it leaves (forced right
//        after). The strip's own timers are sped up (5000 ms to 10 ms, 350 ms
//        to 0 ms) so that a few hundred steps run in seconds; the code that
//        runs is the page's own.
// ready  navigation start to the end of DOMContentLoaded: the page parsed and
//        every script of it run (frame, core, form, tier editor, tabs), from
//        the file: address the launcher's copy is opened from;
// load   navigation start to the end of the load event;
// key    one keystroke in the gold field, from the input event reaching the
//        document to the end of the layout it leaves (the form's render of the
//        filter text, its check, the status line, the drop chips; forced
//        right after), against
// floor  the same texts written into a visible box of the tool and laid
//        out, nothing else: the least a keystroke that shows its text costs.
// Keystrokes alternate between typing a digit and erasing it (EDITS), as the
// form benchmark types them; the floor alternates between the two texts
// they give.
const { openPage, closeBrowser, LANGS } = require('../tests/support/browser');
const { median, quantile } = require('./support/stats');

const STEPS = 300;
const LOADS = 21;
const EDITS = 400;

const ms = (v) => `${v.toFixed(3)} ms`;

// Runs in the page before its scripts.
function timeFaqSteps() {
  const now = performance.now.bind(performance);
  const realTimeout = window.setTimeout;
  const realInterval = window.setInterval;
  window.__steps = [];
  window.setInterval = (fn, delay, ...args) => realInterval(fn, delay === 5000 ? 10 : delay, ...args);
  window.setTimeout = (fn, delay, ...args) => {
    if (delay !== 350) return realTimeout(fn, delay, ...args);
    return realTimeout(() => {
      const t0 = now();
      fn();
      void document.getElementById('qa-cards').offsetHeight;
      window.__steps.push(now() - t0);
    }, 0);
  };
}

async function steps(lang) {
  const { page, close } = await openPage(lang, { init: timeFaqSteps });
  await page.waitForFunction((n) => window.__steps.length >= n, STEPS, { timeout: 60000 });
  const s = await page.evaluate(() => window.__steps);
  await close();
  return s;
}

async function loads(lang) {
  const out = { ready: [], load: [] };
  for (let i = 0; i < LOADS; i++) {
    const { page, close } = await openPage(lang);
    const nav = await page.evaluate(() => {
      const n = performance.getEntriesByType('navigation')[0];
      return { ready: n.domContentLoadedEventEnd, load: n.loadEventEnd };
    });
    out.ready.push(nav.ready);
    out.load.push(nav.load);
    await close();
  }
  return out;
}

async function keystrokes(lang) {
  const { page, close } = await openPage(lang);
  await page.evaluate(() => {
    window.__key = { input: 0, times: [], texts: new Set() };
    document.addEventListener('input', () => { window.__key.input = performance.now(); }, true);
    // After the form's own listener: its render is done.
    document.addEventListener('input', () => {
      void document.body.offsetHeight;
      window.__key.times.push(performance.now() - window.__key.input);
      window.__key.texts.add(document.getElementById('out').textContent);
    });
  });
  await page.focus('#gold');
  await page.keyboard.press('End');
  for (let i = 0; i < EDITS; i++) await page.keyboard.press(i % 2 ? 'Backspace' : '7');
  const key = await page.evaluate(() => window.__key.times);
  const floor = await page.evaluate((n) => {
    const texts = [...window.__key.texts];
    const box = document.createElement('pre');
    box.style.cssText = 'white-space:pre-wrap;margin:0';
    document.getElementById('fm').prepend(box);
    void document.body.offsetHeight;
    const times = [];
    for (let i = 0; i < n; i++) {
      const t0 = performance.now();
      box.textContent = texts[i % texts.length];
      void document.body.offsetHeight;
      times.push(performance.now() - t0);
    }
    box.remove();
    return times;
  }, EDITS);
  await close();
  return { key, floor };
}

(async () => {
  for (const lang of LANGS) {
    const s = await steps(lang);
    const l = await loads(lang);
    const k = await keystrokes(lang);
    console.log(`${lang.padEnd(6)} FAQ step median ${ms(median(s))}, p95 ${ms(quantile(s, 0.95))} (${s.length} steps); ` +
      `page ready median ${ms(median(l.ready))}, load median ${ms(median(l.load))} (${l.ready.length} loads)`);
    console.log(`${''.padEnd(6)} keystroke to preview with layout median ${ms(median(k.key))}, p95 ${ms(quantile(k.key, 0.95))}; ` +
      `floor (the same texts into a visible box) median ${ms(median(k.floor))}, p95 ${ms(quantile(k.floor, 0.95))} (${k.key.length} edits)`);
  }
  await closeBrowser();
})();
