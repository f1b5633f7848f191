'use strict';
// What one change costs in calls of the rule core, in headless Chromium from
// file://: how many times the page makes the filter (generate), checks a
// text (validate) and decides an item (firstMatch), for a form keystroke and
// for a price-tier edit. Prints, per change, the calls made while the event
// is handled and those of the work it leaves for right after (the tier
// editor's summary of what applying does, worked out only while it is on
// screen: the last rows have it in view), with the median time of the
// handling; asserts nothing.
//
//   PAGES_DIR=<build>/pages node bench/flow.bench.js [lang]
//
// The page scripts call the core through its one object at the moment of the
// call, so counters put in place of its members after the page has loaded
// see every call. Each change is made REPEAT times, alternating between two
// values so that every one is a real change.
const { openPage, closeBrowser } = require('../tests/support/browser');
const { median } = require('./support/stats');

const REPEAT = 20;
const COUNTED = ['generate', 'validate', 'firstMatch'];

async function installCounters(page) {
  await page.evaluate((names) => {
    const core = window.FilterCore;
    window.__calls = {};
    for (const n of names) {
      const real = core[n];
      window.__calls[n] = 0;
      core[n] = function () {
        window.__calls[n]++;
        return real.apply(this, arguments);
      };
    }
  }, COUNTED);
}

// One change made in the page by change(i): the calls while it is handled,
// then those of the work queued behind it (a task queued after the event
// runs after every task the event queued with no delay).
async function measure(page, change) {
  const sync = [];
  const later = [];
  const times = [];
  for (let i = 0; i < REPEAT; i++) {
    const r = await page.evaluate(async ([body, n]) => {
      const calls = window.__calls;
      Object.keys(calls).forEach((k) => { calls[k] = 0; });
      const t0 = performance.now();
      new Function('i', body)(n);
      const ms = performance.now() - t0;
      const now = { ...calls };
      await new Promise((resolve) => setTimeout(resolve, 0));
      const after = {};
      Object.keys(calls).forEach((k) => { after[k] = calls[k] - now[k]; });
      return { now, after, ms };
    }, [change, i]);
    sync.push(r.now);
    later.push(r.after);
    times.push(r.ms);
  }
  const med = (list, k) => median(list.map((c) => c[k]));
  return {
    now: COUNTED.map((k) => med(sync, k)),
    later: COUNTED.map((k) => med(later, k)),
    ms: median(times),
  };
}

// Each change as the body of a function of i, run in the page.
const FORM_KEY = `
  const box = document.getElementById('gold');
  box.value = i % 2 ? '100' : '101';
  box.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));`;
const TIER_BOUND = `
  const box = document.querySelector('#v2ths input[data-th="D"]');
  box.value = String(i % 2 ? 1 : 2);
  box.dispatchEvent(new Event('change', { bubbles: true }));`;
const TIER_STYLE = `
  const box = document.querySelector('#v2tpl input[data-t="A"][data-k="font"]');
  box.value = String(i % 2 ? 40 : 41);
  box.dispatchEvent(new Event('input', { bubbles: true }));`;

function row(name, r) {
  const calls = (c) => COUNTED.map((k, j) => `${c[j]} ${k}`).join(' + ');
  console.log(`${name.padEnd(50)} ${calls(r.now).padEnd(38)} then ${calls(r.later).padEnd(38)} ${r.ms.toFixed(2)} ms`);
}

async function main() {
  const lang = process.argv[2] || 'en';
  const p = await openPage(lang);
  const page = p.page;
  await installCounters(page);
  console.log(`page ${lang}; calls while the change is handled, then right after it; median of ${REPEAT}`);
  row('form keystroke (gold field)', await measure(page, FORM_KEY));
  row('tier bound (not applied)', await measure(page, TIER_BOUND));
  row('tier font size (not applied)', await measure(page, TIER_STYLE));
  await page.evaluate(() => document.getElementById('v2apply').click());
  await page.waitForFunction(() => window.tierEditor.applied === true);
  row('form keystroke, tiers applied', await measure(page, FORM_KEY));
  row('tier bound, tiers applied', await measure(page, TIER_BOUND));
  row('tier font size, tiers applied', await measure(page, TIER_STYLE));
  // A refused download leaves its list of problems open; it follows every
  // edit until the file would be accepted.
  await page.evaluate(() => {
    const box = document.getElementById('volume');
    box.value = '301';
    box.dispatchEvent(new InputEvent('input', { bubbles: true }));
  });
  await page.evaluate(() => document.getElementById('download').click());
  await page.waitForSelector('#outProblems:not([hidden])');
  row('form keystroke, tiers applied, refusal list open', await measure(page, FORM_KEY));
  await page.evaluate(() => document.getElementById('v2effect').scrollIntoView());
  await page.waitForSelector('#v2effect[aria-busy="false"]');
  row('form keystroke, summary in view', await measure(page, FORM_KEY));
  row('tier bound, summary in view', await measure(page, TIER_BOUND));
  await p.close();
  await closeBrowser();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
