'use strict';
// One color-picker input event in headless Chromium: the picker's own render,
// the document listener's render, both with the 55-pair warning line. Prints
// medians per event; it asserts nothing.
//
//   PAGES_DIR=<build>/pages node bench/colors.bench.js
//
// The page's clock is coarse on file:// (about 0.1 ms), so each sample times
// a batch of events and divides. "with layout" also forces the style and
// layout pass the browser would do before painting the new chips.
const { openPage, closeBrowser, LANGS } = require('../tests/support/browser');
const { openTab } = require('../tests/support/actions');
const { median } = require('./support/stats');

const BATCH = 25;
const SAMPLES = 60;

async function measure(page, withLayout) {
  await openTab(page, 'colors');
  return page.evaluate(({ batch, samples, layout }) => {
    const picker = document.querySelector('#colorGrid input[data-cat="rare"][data-part="text"]');
    const sim = document.getElementById('sim');
    const per = [];
    let step = 0;
    // Walk the color like a drag does, crossing the warning threshold.
    const next = () => {
      step = (step + 1) % 200;
      const v = (40 + step).toString(16).padStart(2, '0');
      return `#ff${v}${v}`;
    };
    for (let s = 0; s < samples + 5; s++) {
      const t0 = performance.now();
      for (let i = 0; i < batch; i++) {
        picker.value = next();
        picker.dispatchEvent(new Event('input', { bubbles: true }));
        if (layout) void sim.offsetHeight;
      }
      if (s >= 5) per.push((performance.now() - t0) / batch);
    }
    return per;
  }, { batch: BATCH, samples: SAMPLES, layout: withLayout });
}

async function main() {
  for (const lang of LANGS) {
    const { page, close } = await openPage(lang);
    const script = median(await measure(page, false));
    const layout = median(await measure(page, true));
    console.log(`${lang.padEnd(6)} picker input event: ${(script * 1000).toFixed(0)} µs median (script), ` +
      `${(layout * 1000).toFixed(0)} µs median (with layout)`);
    await close();
  }
  await closeBrowser();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
