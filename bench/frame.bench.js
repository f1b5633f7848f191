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
//        the file: address the launcher's copy is opened from, beside
// bare   the same for the same page with its scripts taken out (a plain
//        document of the same markup and styles), loaded in turn with it in
//        one run, and the ratio of the two medians;
// paint  navigation start to the first paint (first-contentful-paint), of
//        the page with its scripts;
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
//
// With --profile, it also prints where the script time up to ready goes:
// the functions of the page by the time spent in them and in what they
// call, sampled by the browser's profiler over PROFILED loads.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openPage, closeBrowser, browser, pagePath, pageUrl, LANGS } = require('../tests/support/browser');
const { median, quantile } = require('./support/stats');

const STEPS = 300;
const LOADS = 21;
const EDITS = 400;
const PROFILED = 6;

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

// The page with every script block taken out (structured data stays: it is
// no script that runs), as a file of the same name in a folder of its own.
function bareCopy(lang) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-bare-'));
  const file = pagePath(lang);
  const html = fs.readFileSync(file, 'utf8').replace(/<script(?![^>]*application\/ld\+json)[^>]*>[\s\S]*?<\/script>/g, '');
  fs.writeFileSync(path.join(dir, path.basename(file)), html);
  return dir;
}

async function timesOf(page) {
  await page.waitForFunction(() => performance.getEntriesByType('paint').some((p) => p.name === 'first-contentful-paint'));
  return page.evaluate(() => {
    const n = performance.getEntriesByType('navigation')[0];
    const paint = performance.getEntriesByType('paint').find((p) => p.name === 'first-contentful-paint');
    return { ready: n.domContentLoadedEventEnd, load: n.loadEventEnd, paint: paint.startTime };
  });
}

async function loads(lang) {
  const out = { ready: [], load: [], paint: [], bare: [] };
  const dir = bareCopy(lang);
  try {
    for (let i = 0; i < LOADS; i++) {
      const full = await openPage(lang, { early: true });
      const t = await timesOf(full.page);
      await full.close();
      const bare = await openPage(lang, { dir, early: true });
      out.bare.push((await timesOf(bare.page)).ready);
      await bare.close();
      out.ready.push(t.ready);
      out.load.push(t.load);
      out.paint.push(t.paint);
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return out;
}

// Runs in the page before its scripts: at the end of DOMContentLoaded (a
// listener of the window, after the document's) a function the profiler
// can tell by its name spins for a few sampling intervals, so that the
// samples after its first one are those of the work after ready (the late
// parts drawn before the first paint, idle time).
function markReady() {
  window.addEventListener('DOMContentLoaded', function readyMark() {
    const t0 = performance.now();
    while (performance.now() - t0 < 1) { /* spin */ }
  });
}

// Milliseconds spent in each function of the page and in what it calls, per
// load, up to ready, over PROFILED loads, each in a fresh context as a
// player's first load; the top `count` of them.
async function profile(lang, count) {
  const spent = new Map();
  for (let i = 0; i < PROFILED; i++) {
    const context = await (await browser()).newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(markReady);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
    await cdp.send('Profiler.start');
    await page.goto(pageUrl(lang), { waitUntil: 'load' });
    const { profile: prof } = await cdp.send('Profiler.stop');
    await context.close();
    const node = new Map(prof.nodes.map((n) => [n.id, n]));
    const parent = new Map();
    prof.nodes.forEach((n) => (n.children || []).forEach((c) => parent.set(c, n.id)));
    const isMark = (id) => {
      for (let x = id; x !== undefined; x = parent.get(x)) if (node.get(x).callFrame.functionName === 'readyMark') return true;
      return false;
    };
    const ready = prof.samples.findIndex(isMark);
    prof.samples.slice(0, ready < 0 ? prof.samples.length : ready).forEach((id, k) => {
      const seen = new Set();
      for (let x = id; x !== undefined; x = parent.get(x)) {
        const f = node.get(x).callFrame;
        if (!f.url) continue;
        const name = `${f.functionName || '(anonymous)'} (line ${f.lineNumber + 1})`;
        if (seen.has(name)) continue;
        seen.add(name);
        spent.set(name, (spent.get(name) || 0) + (prof.timeDeltas[k + 1] || 0) / 1000 / PROFILED);
      }
    });
  }
  return [...spent].sort((a, b) => b[1] - a[1]).slice(0, count);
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
  const profiled = process.argv.includes('--profile');
  for (const lang of LANGS) {
    const s = await steps(lang);
    const l = await loads(lang);
    const k = await keystrokes(lang);
    const ready = median(l.ready);
    const bare = median(l.bare);
    console.log(`${lang.padEnd(6)} FAQ step median ${ms(median(s))}, p95 ${ms(quantile(s, 0.95))} (${s.length} steps)`);
    console.log(`${''.padEnd(6)} page ready median ${ms(ready)}, without its scripts ${ms(bare)}: ${(ready / bare).toFixed(2)}x; ` +
      `first paint median ${ms(median(l.paint))}; load median ${ms(median(l.load))} (${l.ready.length} loads each)`);
    console.log(`${''.padEnd(6)} keystroke to preview with layout median ${ms(median(k.key))}, p95 ${ms(quantile(k.key, 0.95))}; ` +
      `floor (the same texts into a visible box) median ${ms(median(k.floor))}, p95 ${ms(quantile(k.floor, 0.95))} (${k.key.length} edits)`);
    if (profiled) {
      console.log(`${''.padEnd(6)} where the script time up to ready goes (ms per load, with what each calls; ${PROFILED} first loads):`);
      for (const [name, t] of await profile(lang, 25)) console.log(`${''.padEnd(8)}${t.toFixed(2).padStart(7)}  ${name}`);
    }
  }
  await closeBrowser();
})();
