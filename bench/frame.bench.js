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
// load   navigation start to the end of the load event.
const { openPage, closeBrowser, LANGS } = require('../tests/support/browser');
const { median, quantile } = require('./support/stats');

const STEPS = 300;
const LOADS = 21;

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

(async () => {
  for (const lang of LANGS) {
    const s = await steps(lang);
    const l = await loads(lang);
    console.log(`${lang.padEnd(6)} FAQ step median ${ms(median(s))}, p95 ${ms(quantile(s, 0.95))} (${s.length} steps); ` +
      `page ready median ${ms(median(l.ready))}, load median ${ms(median(l.load))} (${l.ready.length} loads)`);
  }
  await closeBrowser();
})();
