'use strict';
// Benchmarks of the price-tier editor in headless Chromium, on the built
// pages (PAGES_DIR, as for the browser tests). Prints medians; asserts
// nothing.
//
//   PAGES_DIR=<build>/pages node bench/tier.bench.js [lang]
//
// 1. One style keystroke: the input event of a font box, which stores the
//    value and redraws the template area, with and without the browser's
//    style and layout pass that follows.
// 2. One whole redraw, render() with all 129 chips: a chip's dropdown
//    moving its item between two tiers, with and without that pass.
// 3. parseFilter with validation of a pasted 250 KB filter (the Parse button).
const { openPage, closeBrowser } = require('../tests/support/browser');

const LANG = process.argv[2] || 'en';
const KEYSTROKES = 300;
const REDRAWS = 200;
const PARSES = 25;

function median(xs) {
  const s = xs.slice().sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

const ms = (x) => `${x.toFixed(2)} ms`;

// Times n events on one control: `kind` 'style' types font sizes into the S
// font box, 'tier' moves "Chaos Orb" between tiers C and S with its dropdown.
async function edits(page, kind, n) {
  return page.evaluate(([k, count]) => {
    const box = k === 'style' ? document.querySelector('#v2tpl [data-t="S"][data-k="font"]')
      : document.querySelector('#v2tiers select[data-sel="Chaos Orb"]');
    const bare = [];
    const laidOut = [];
    for (let i = 0; i < count; i++) {
      box.value = k === 'style' ? String(30 + (i % 10)) : i % 2 ? 'C' : 'S';
      const t0 = performance.now();
      box.dispatchEvent(new Event(k === 'style' ? 'input' : 'change', { bubbles: true }));
      const t1 = performance.now();
      void document.body.offsetHeight;
      const t2 = performance.now();
      bare.push(t1 - t0);
      laidOut.push(t2 - t0);
    }
    return { bare, laidOut, chips: document.querySelectorAll('#v2tiers .chip').length };
  }, [kind, n]);
}

async function parses(page) {
  return page.evaluate((n) => {
    // A real generated filter, tier rules ahead of the form's text, repeated
    // up to 250 KB.
    const unit = window.__fmv2.merged();
    let text = '';
    while (new TextEncoder().encode(text).length < 250 * 1024) text += unit;
    document.getElementById('v2pasteBtn').click();
    document.getElementById('v2paste').value = text;
    const parse = document.getElementById('v2parse');
    const times = [];
    for (let i = 0; i < n; i++) {
      const t0 = performance.now();
      parse.click();
      times.push(performance.now() - t0);
    }
    return { times, bytes: new TextEncoder().encode(text).length, msg: document.getElementById('fmv2msg').textContent };
  }, PARSES);
}

(async () => {
  const { page, problems, close } = await openPage(LANG);
  await page.waitForSelector('#v2tiers .chip');
  // Warm-up, so that the first compiled runs do not count.
  await edits(page, 'style', KEYSTROKES);
  const k = await edits(page, 'style', KEYSTROKES);
  await edits(page, 'tier', REDRAWS);
  const r = await edits(page, 'tier', REDRAWS);
  const p = await parses(page);
  console.log(`tier editor benchmarks, page ${LANG}, headless Chromium`);
  console.log(`style keystroke -> template area, ${KEYSTROKES} runs: median ${ms(median(k.bare))}` +
    `, with style and layout ${ms(median(k.laidOut))}`);
  console.log(`dropdown change -> render(), ${r.chips} chips, ${REDRAWS} runs: median ${ms(median(r.bare))}` +
    `, with style and layout ${ms(median(r.laidOut))}`);
  console.log(`parseFilter with validation, ${(p.bytes / 1024).toFixed(0)} KB, ${PARSES} runs: median ${ms(median(p.times))}`);
  console.log(`  (${p.msg.split('\n')[0]})`);
  const issues = problems();
  if (issues.length) console.log('page problems:', issues);
  await close();
  await closeBrowser();
})();
