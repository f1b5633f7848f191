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
// 4. firstMatch for the ten sample drops of the drop simulation against a
//    250 KB filter whose blocks they pass by until its last part: on a new
//    filter, on new tier rules ahead of the same filter, and on the same
//    text again.
// 5. A 4.8 MB currency overview (under the limit) chosen and read (the
//    file read, checked and summed up as what it would move), then "Use these
//    prices": every tier worked out again and the panel redrawn, with and
//    without the browser's style and layout pass. Two overviews take turns,
//    so that every use moves items: as much as prices move in a day, and
//    with every price far off.
const { openPage, closeBrowser } = require('../tests/support/browser');
const { median } = require('./support/stats');
const { overview } = require('../tests/support/price-files');

const LANG = process.argv[2] || 'en';
const KEYSTROKES = 300;
const REDRAWS = 200;
const PARSES = 25;
const EVALS = 50;
const PRICE_READS = 30;

// The drop simulation's sample drops: the form's own data piece, loaded as
// the page loads it.
function sampleDrops() {
  return require('../pages/common/sim-items.js').SIM_ITEMS.map((drop) => drop.item);
}
const DROPS = sampleDrops();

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
    const unit = window.tierEditor.merged();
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

async function evaluations(page) {
  return page.evaluate(([drops, n]) => {
    // Blocks for other items first, then the merged filter: every drop
    // walks past some 2,500 blocks before its own. `run` makes every block
    // new, as on a filter opened for the first time.
    const classes = ['Rings', 'Amulets', 'Belts', 'Gloves', 'Helmets', 'Body Armours', 'Jewels', 'Charms'];
    const other = (run) => {
      let text = '';
      for (let i = 0; text.length < 240 * 1024; i++) {
        text += `Show\n    Class == "${classes[i % classes.length]}"\n    BaseType == "Base ${run} ${i}" "Other ${i}"\n` +
          `    Rarity Rare\n    ItemLevel >= ${60 + (i % 20)}\n    SetFontSize 40\n    SetTextColor 255 255 255 255\n    PlayEffect Yellow\n\n`;
      }
      return text;
    };
    const tail = window.tierEditor.merged();
    const time = (text) => {
      const t0 = performance.now();
      drops.forEach((d) => window.FilterCore.firstMatch(text, d));
      return performance.now() - t0;
    };
    const fresh = [];
    const shared = [];
    const again = [];
    const base = other('shared');
    for (let i = 0; i < n; i++) {
      fresh.push(time(other(i) + tail));
      // New tier rules ahead of the same opened filter, as after a panel
      // edit: a new text, then the same text once more (the next keystroke
      // in the form, which leaves the merged text as it was).
      const text = `# tiers ${i}\n` + base + tail;
      shared.push(time(text));
      again.push(time(text));
    }
    return { fresh, shared, again, bytes: new TextEncoder().encode(base + tail).length };
  }, [DROPS, EVALS]);
}

// An overview of every item of the snapshot and enough others to come just
// under the price file limit (5 MB), each price scaled by scale(i) (in
// Divine Orbs at 250 E each).
function bigOverview(scale, items) {
  const prices = {};
  items.forEach(([n, e], i) => { prices[n] = [(e || 1) * scale(i) / 250, i % 7 === 0 ? 0.1 : 500]; });
  const make = (filler) => JSON.stringify(overview({ rates: { exalted: 250, chaos: 8 }, prices, filler }));
  let filler = 10000;
  let text = make(filler);
  const target = 4.8 * 1024 * 1024;
  while (text.length < target) {
    filler = Math.ceil(filler * (target / text.length)) + 1;
    text = make(filler);
  }
  return text;
}

// `far`: the second overview prices everything at 0.4 of the first, so
// that every use moves nearly every chip; otherwise prices move as on a
// day of a league, by up to a tenth either way.
async function priceReads(page, far) {
  const items = await page.evaluate(() => [...document.querySelectorAll('#v2plist .prow')]
    .map((r) => [r.children[0].title, parseFloat(r.children[1].textContent.replace(/,/g, ''))]));
  const files = [bigOverview(() => 1, items), bigOverview(far ? () => 0.4 : (i) => 1 + Math.sin(i * 1.7) / 10, items)];
  return page.evaluate(async ([texts, n]) => {
    const input = document.getElementById('v2prices');
    const msg = document.getElementById('fmv2msg');
    const reads = [];
    const bare = [];
    const laidOut = [];
    const moved = [];
    for (let i = 0; i < n; i++) {
      // Chosen in the file input as a player does; timed from the choice to
      // the message that tells what the file holds, the file read included.
      const dt = new DataTransfer();
      dt.items.add(new File([texts[i % 2]], `overview-${i}.json`, { type: 'application/json' }));
      input.files = dt.files;
      const told = new Promise((resolve) => {
        const obs = new MutationObserver(() => { obs.disconnect(); resolve(performance.now()); });
        obs.observe(msg, { childList: true, characterData: true, subtree: true });
      });
      const t0 = performance.now();
      input.dispatchEvent(new Event('change', { bubbles: true }));
      reads.push((await told) - t0);
      void document.body.offsetHeight;
      const before = [...document.querySelectorAll('#v2tiers .chip')].map((c) => c.closest('.trow').dataset.tier).join();
      const t1 = performance.now();
      document.getElementById('v2pricesUse').click();
      const t2 = performance.now();
      void document.body.offsetHeight;
      bare.push(t2 - t1);
      laidOut.push(performance.now() - t1);
      const after = [...document.querySelectorAll('#v2tiers .chip')].map((c) => c.closest('.trow').dataset.tier).join();
      moved.push(before.split(',').filter((tier, k) => tier !== after.split(',')[k]).length);
    }
    return { reads, bare, laidOut, moved, bytes: new TextEncoder().encode(texts[0]).length, msg: msg.textContent };
  }, [files, PRICE_READS]);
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
  const e = await evaluations(page);
  // Price files in a page of their own, not in one that holds the large
  // filters of the runs above.
  const fresh = await openPage(LANG);
  await fresh.page.waitForSelector('#v2tiers .chip');
  const pr = await priceReads(fresh.page, false);
  const pf = await priceReads(fresh.page, true);
  await fresh.close();
  console.log(`tier editor benchmarks, page ${LANG}, headless Chromium`);
  console.log(`style keystroke -> template area, ${KEYSTROKES} runs: median ${ms(median(k.bare))}` +
    `, with style and layout ${ms(median(k.laidOut))}`);
  console.log(`dropdown change -> render(), ${r.chips} chips, ${REDRAWS} runs: median ${ms(median(r.bare))}` +
    `, with style and layout ${ms(median(r.laidOut))}`);
  console.log(`parseFilter with validation, ${(p.bytes / 1024).toFixed(0)} KB, ${PARSES} runs: median ${ms(median(p.times))}`);
  console.log(`  (${p.msg.split('\n')[0]})`);
  console.log(`firstMatch, ${DROPS.length} sample drops, ${(e.bytes / 1024).toFixed(0)} KB filter, ${EVALS} runs: ` +
    `median ${ms(median(e.fresh))} on a filter never seen before, ${ms(median(e.shared))} with new tier rules ` +
    `ahead of the same filter, ${ms(median(e.again))} on the same text again`);
  console.log(`price file chosen -> read and summed up, ${(pr.bytes / 1024 / 1024).toFixed(1)} MB overview, ${PRICE_READS} runs: ` +
    `median ${ms(median(pr.reads))}`);
  console.log(`  (${pr.msg.split('\n')[0]})`);
  for (const [what, r] of [['a day\'s prices', pr], ['every price far off', pf]]) {
    console.log(`"Use these prices" -> re-tier and render(), ${what} (median ${median(r.moved)} chips to another tier), ` +
      `${PRICE_READS} runs: median ${ms(median(r.bare))}, with style and layout ${ms(median(r.laidOut))}`);
  }
  const issues = problems();
  if (issues.length) console.log('page problems:', issues);
  await close();
  await closeBrowser();
})();
