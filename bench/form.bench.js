'use strict';
// Keystroke to preview, and navigation to the first render, in headless
// Chromium from file://. Prints medians (and p95 per keystroke); asserts nothing.
//
//   PAGES_DIR=<build>/pages node bench/form.bench.js
//
// Keystrokes are real key events (typing a digit and erasing it again in the
// gold field, 1,000 edits). Each is timed in the page four ways, ending when
// the document's input listeners are done (the form's render: generate,
// validate, output box, status line, ten chips) and, but for the first, the
// style and layout pass the browser does before painting has been forced:
//   script   from the input event reaching the document to the end of the
//            render, before any layout: the form's script alone;
//   form     the same, and the layout of what it changed;
//   page     from the keydown reaching the page: adds the browser editing the
//            field, including the layout that the previous edit left pending;
//   key      from the key event's own time stamp: adds the browser's input
//            pipeline from the (automated) keyboard to the page.
// The page clock on file:// is coarse (0.1 ms steps), so single events read as
// multiples of 0.1 ms.
const { openPage, closeBrowser, LANGS } = require('../tests/support/browser');
const { median, quantile } = require('./support/stats');

const EDITS = 1000;
const NAVIGATIONS = 15;

const ms = (v) => `${v.toFixed(2)} ms`;

async function keystrokes(page) {
  await page.evaluate(() => {
    window.__kb = { stamp: 0, keydown: 0, input: 0, script: [], form: [], page: [], key: [] };
    const sim = document.getElementById('sim');
    document.addEventListener('keydown', (e) => {
      window.__kb.stamp = e.timeStamp;
      window.__kb.keydown = performance.now();
    }, true);
    document.addEventListener('input', () => { window.__kb.input = performance.now(); }, true);
    // Registered after the form's own listener, so it runs once the render is done.
    document.addEventListener('input', () => {
      const kb = window.__kb;
      kb.script.push(performance.now() - kb.input);
      void sim.offsetHeight;
      const end = performance.now();
      kb.form.push(end - kb.input);
      kb.page.push(end - kb.keydown);
      kb.key.push(end - kb.stamp);
    });
  });
  await page.focus('#gold');
  await page.keyboard.press('End');
  for (let i = 0; i < EDITS; i++) await page.keyboard.press(i % 2 ? 'Backspace' : '7');
  return page.evaluate(() => window.__kb);
}

// Milliseconds from the start of navigation until the form has filled its
// status line (the end of the script that did it), and until the first paint.
async function firstRender(lang) {
  const p = await openPage(lang, {
    init: () => {
      new MutationObserver((_, obs) => {
        const status = document.getElementById('status');
        if (status && status.textContent) {
          window.__rendered = performance.now();
          obs.disconnect();
        }
      }).observe(document, { childList: true, subtree: true, characterData: true });
    },
  });
  const t = await p.page.evaluate(() => new Promise((resolve) => {
    const done = () => {
      const fcp = performance.getEntriesByName('first-contentful-paint')[0];
      if (!fcp) return setTimeout(done, 10);
      resolve({ rendered: window.__rendered, paint: Math.max(fcp.startTime, window.__rendered) });
    };
    done();
  }));
  await p.close();
  return t;
}

async function main() {
  for (const lang of LANGS) {
    const { page, close } = await openPage(lang);
    const kb = await keystrokes(page);
    await close();
    const nav = [];
    for (let i = 0; i < NAVIGATIONS; i++) nav.push(await firstRender(lang));
    const line = (name) => `${name} median ${ms(median(kb[name]))}, p95 ${ms(quantile(kb[name], 0.95))}`;
    console.log(`${lang.padEnd(6)} keystroke to preview (${kb.form.length} edits):\n  ` +
      `${line('script')}; ${line('form')}; ${line('page')}; ${line('key')}`);
    console.log(`${''.padEnd(6)} navigation to first render (${NAVIGATIONS} loads): ` +
      `status filled median ${ms(median(nav.map((n) => n.rendered)))}, ` +
      `on screen median ${ms(median(nav.map((n) => n.paint)))}`);
  }
  await closeBrowser();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
