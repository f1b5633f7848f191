'use strict';
// What the Chinese pages' client names cost. Prints medians; asserts nothing.
//
//   PAGES_DIR=<build>/pages node bench/names.bench.js
//
// ready   navigation start to the end of DOMContentLoaded of the Simplified and
//         the Traditional page from file:, as built and beside the same page
//         without its names table (the data block taken out: the tier editor
//         then names its items in English); loads alternate between the two.
// watch   one keystroke in the watch box holding 20 names, from the input
//         event reaching the document to the end of the form's handling (the
//         names written as English, the note, the filter made and checked),
//         with the 20 names typed as the client shows them and as their
//         English names; the difference is what the client names add.
// piece   the watch list's names piece alone in Node: the 20 client names
//         looked up, and the suggestions for a name typed one character
//         short, each time a new one (nothing cached).
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openPage, closeBrowser } = require('../tests/support/browser');
const { piece } = require('../tests/node/support/piece');
const { loadCore } = require('../tests/node/support/core');
const { median } = require('./support/stats');

const LOADS = 41;
const EDITS = 400;
const ROOT = path.resolve(__dirname, '..');
const PAGES_DIR = process.env.PAGES_DIR || path.join(ROOT, 'build', 'pages');
const FILES = { zh: 'filter-zh.html', 'zh-tw': 'filter-zh-tw.html' };

const ms = (v) => `${v.toFixed(3)} ms`;

function bases(lang) {
  return JSON.parse(fs.readFileSync(path.join(ROOT, 'pages', lang, 'client-names.json'), 'utf8')).bases;
}

// 20 bases the game knows and the client names, one name each.
function twenty(lang) {
  const core = loadCore();
  const b = bases(lang);
  const byName = new Map();
  for (const zh of Object.values(b)) byName.set(zh, (byName.get(zh) || 0) + 1);
  return Object.keys(b).filter((en) => core.isKnownBase(en) && byName.get(b[en]) === 1).slice(200, 220)
    .map((en) => [en, b[en]]);
}

async function readyTimes(lang, dir) {
  const { page, close } = await openPage(lang, dir ? { dir } : {});
  const t = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd);
  await close();
  return t;
}

async function ready(lang) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-names-'));
  const html = fs.readFileSync(path.join(PAGES_DIR, FILES[lang]), 'utf8');
  const without = html.replace(/<script type="application\/json" id="clientNames">[\s\S]*?<\/script>/, '');
  if (without === html) throw new Error(`${lang}: no names table in the page`);
  fs.writeFileSync(path.join(dir, FILES[lang]), without);
  const out = { with: [], without: [] };
  for (let i = 0; i < LOADS; i++) {
    out.with.push(await readyTimes(lang));
    out.without.push(await readyTimes(lang, dir));
  }
  fs.rmSync(dir, { recursive: true });
  return out;
}

async function watch(lang, names) {
  const { page, close } = await openPage(lang);
  await page.evaluate(() => {
    window.__w = { input: 0, times: [] };
    document.addEventListener('input', () => { window.__w.input = performance.now(); }, true);
    document.addEventListener('input', () => { window.__w.times.push(performance.now() - window.__w.input); });
  });
  await page.fill('#custom', names.join('\n'));
  await page.focus('#custom');
  await page.keyboard.press('ControlOrMeta+End');
  for (let i = 0; i < EDITS; i++) await page.keyboard.press(i % 2 ? 'Backspace' : 'x');
  const times = await page.evaluate(() => window.__w.times.slice(1));
  await close();
  return times;
}

function pieceTimes(lang, pairs) {
  const table = { client: lang === 'zh' ? 'zhCN' : 'zhTW', bases: bases(lang) };
  const names = piece('form-watch-names.js')({ clientNames: () => table }, loadCore());
  names.englishOf(pairs[0][1]);
  const look = [];
  const near = [];
  for (let i = 0; i < 200; i++) {
    const t0 = process.hrtime.bigint();
    for (const [, zh] of pairs) names.englishOf(zh);
    look.push(Number(process.hrtime.bigint() - t0) / 1e6);
    const miss = pairs[i % pairs.length][1].slice(0, -1) + String.fromCharCode(0x4e00 + i);
    const t1 = process.hrtime.bigint();
    names.nearNames(miss);
    near.push(Number(process.hrtime.bigint() - t1) / 1e6);
  }
  return { look, near };
}

(async () => {
  for (const lang of Object.keys(FILES)) {
    const pairs = twenty(lang);
    const r = await ready(lang);
    console.log(`${lang.padEnd(6)} page ready median ${ms(median(r.with))} with the names table, ` +
      `${ms(median(r.without))} without (difference ${ms(median(r.with) - median(r.without))}; ${LOADS} loads each)`);
    const client = await watch(lang, pairs.map((p) => p[1]));
    const english = await watch(lang, pairs.map((p) => p[0]));
    console.log(`${''.padEnd(6)} watch box keystroke, 20 names: median ${ms(median(client))} typed as the client names them, ` +
      `${ms(median(english))} in English (${client.length} edits each)`);
    const p = pieceTimes(lang, pairs);
    console.log(`${''.padEnd(6)} names piece: 20 client names looked up median ${ms(median(p.look))}; ` +
      `suggestions for a new near miss median ${ms(median(p.near))}`);
  }
  await closeBrowser();
})();
