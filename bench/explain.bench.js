'use strict';
// The item panel and the rules that never apply, in headless Chromium from
// file:// (PAGES_DIR, as for the browser tests). Prints medians; asserts
// nothing.
//
//   PAGES_DIR=<build>/pages node bench/explain.bench.js [lang]
//
// 1. deadBlocks in the page on ~250 KB filters: one written the way game-
//    released filters are (bench/support/game-filter.js, every block its own)
//    and tests/fixtures/game-style.filter repeated (every copy after the first
//    a copy of it); on a filter new to it, and on the same filter again with
//    new tier rules ahead (its blocks are read once per text and kept).
// 2. One item answered against such a filter opened as the base of the tier
//    rules: the core's part (firstMatch and the deciding block's lines) for an
//    item that changes each time, on the text seen before and on a text new to
//    the evaluator; and the whole change of a builder field (the form's render
//    with the answer drawn, and its layout).
// 3. Keystroke to preview in the generated filter with an item in the panel:
//    a number field of the form typed into, the answer drawn again each time.
// 4. An item text pasted as the page's client copies it: read, builder filled
//    and answered (the page's first paste reads its client names too).
const fs = require('node:fs');
const path = require('node:path');
const { openPage, closeBrowser } = require('../tests/support/browser');
const { median } = require('./support/stats');
const { gameFilter } = require('./support/game-filter');

const LANG = process.argv[2] || 'en';
const RUNS = 30;
const ANSWERS = 200;
const EDITS = 400;

const ms = (x) => `${x.toFixed(2)} ms`;
const kb = (text) => `${Math.round(Buffer.byteLength(text, 'utf8') / 1024)} KB`;

function repeated(unit, bytes) {
  let text = '';
  while (Buffer.byteLength(text, 'utf8') < bytes) text += `${unit}\n`;
  return text;
}

const FILTERS = [
  ['game-released style, every block its own', gameFilter(250 * 1024)],
  ['the game-style fixture repeated', repeated(fs.readFileSync(path.join(__dirname, '..', 'tests', 'fixtures', 'game-style.filter'), 'utf8'), 250 * 1024)],
];

// Each run on a text whose every block is new to deadBlocks (a mark in each
// Show and Hide line), as on a filter opened for the first time; then the
// same text with new tier rules ahead of it, whose blocks it has read.
async function deadTimes(page, text) {
  return page.evaluate(([t, n]) => {
    const fresh = [];
    const seen = [];
    let found = 0;
    for (let i = 0; i < n; i++) {
      const mark = `# run ${i} ${Math.random()}`;
      const text = t.replace(/^(Show|Hide)/gm, `$1 ${mark}`);
      let t0 = performance.now();
      found = window.FilterCore.deadBlocks(text).length;
      fresh.push(performance.now() - t0);
      t0 = performance.now();
      window.FilterCore.deadBlocks(`# tiers ${i}\n${text}`);
      seen.push(performance.now() - t0);
    }
    return { fresh, seen, found };
  }, [text, RUNS]);
}

// The core's part of one answer, for rares of a changing class and level.
async function answerTimes(page, text) {
  return page.evaluate(([t, n]) => {
    const classes = ['Bows', 'Rings', 'Boots', 'Jewels', 'Wands', 'Body Armours'];
    const item = (i) => ({ itemClass: classes[i % classes.length], baseType: 'Recurve Bow', rarity: 'Rare', itemLevel: 60 + (i % 25),
      areaLevel: 80, quality: i % 20, sockets: i % 3, identified: true, corrupted: false });
    const answer = (text, i) => {
      const t0 = performance.now();
      const m = window.FilterCore.firstMatch(text, item(i));
      if (m) window.FilterCore.blockParts(text, m.line);
      return performance.now() - t0;
    };
    const seen = [];
    const fresh = [];
    for (let i = 0; i < n; i++) seen.push(answer(t, i));
    // Every line new to the evaluator: a comment after each.
    for (let i = 0; i < Math.min(n, 30); i++) fresh.push(answer(t.replace(/\n/g, ` # opened ${i}\n`), i));
    return { seen, fresh };
  }, [text, ANSWERS]);
}

// Field edits timed from the input event to the end of the form's render
// (answer drawn) and to the end of the layout it caused.
async function fieldEdits(page, id, values) {
  return page.evaluate(([fieldId, vals]) => {
    const box = document.getElementById(fieldId);
    const result = document.getElementById('itemResult');
    const script = [];
    const laidOut = [];
    for (const v of vals) {
      box.value = v;
      const t0 = performance.now();
      box.dispatchEvent(new Event('input', { bubbles: true }));
      const t1 = performance.now();
      void result.offsetHeight;
      script.push(t1 - t0);
      laidOut.push(performance.now() - t0);
    }
    return { script, laidOut, line: result.dataset.line };
  }, [id, values]);
}

const BOW = 'Item Class: Bows\nRarity: Rare\nDoom Song\nRecurve Bow\n--------\nItem Level: 80';
// A plain rare as each page's client copies it (its mods unknown), the item
// level changed on every paste.
const PASTE = {
  en: (n) => `Item Class: Bows\nRarity: Rare\nDoom Song\nRecurve Bow\n--------\nQuality: +12% (augmented)\n--------\nItem Level: ${n}`,
  zh: (n) => `物品类别: 弓类\n稀有度: 稀有\n末日之歌\n反曲弓\n--------\n品质: +12% (augmented)\n--------\n物品等级: ${n}`,
  'zh-tw': (n) => `物品種類: 弓\n稀有度: 稀有\n末日之歌\n反曲弓\n--------\n品質: +12% (augmented)\n--------\n物品等級: ${n}`,
};

(async () => {
  const { page, problems, close } = await openPage(LANG);
  await page.waitForSelector('#v2tiers .chip');
  console.log(`explain benchmark, ${LANG} page`);

  for (const [name, text] of FILTERS) {
    await deadTimes(page, text);
    const d = await deadTimes(page, text);
    console.log(`deadBlocks, ${name} (${kb(text)}): median ${ms(median(d.fresh))} on a new filter, ` +
      `${ms(median(d.seen))} with new rules ahead of it; ${d.found} found`);
  }

  const opened = FILTERS[0][1];
  await answerTimes(page, opened);
  const a = await answerTimes(page, opened);
  console.log(`one item answered (firstMatch + the block's lines), ${kb(opened)} filter seen before: median ${ms(median(a.seen))}`);
  console.log(`one item answered, the first on a ${kb(opened)} filter every line of which is new to the evaluator: median ${ms(median(a.fresh))}`);

  // Keystrokes in the generated filter, an item in the panel.
  await page.click('#tabItem');
  await page.fill('#itemText', BOW);
  const values = Array.from({ length: EDITS }, (_, i) => String(100 + (i % 50)));
  await fieldEdits(page, 'gold', values);
  const k = await fieldEdits(page, 'gold', values);
  console.log(`keystroke to preview (gold field, generated filter, item answered): median ${ms(median(k.script))}, ` +
    `with layout ${ms(median(k.laidOut))}`);

  // The same filter opened as the base of the tier rules: a builder field
  // changes the item, the download text stays.
  await page.click('#v2pasteBtn');
  await page.evaluate((t) => { document.getElementById('v2paste').value = t; }, opened);
  await page.click('#v2parse');
  await page.click('#v2apply');
  await page.waitForFunction((n) => document.getElementById('out').textContent.length > n, opened.length);
  const levels = Array.from({ length: ANSWERS }, (_, i) => String(60 + (i % 25)));
  await fieldEdits(page, 'itemLevel', levels);
  const f = await fieldEdits(page, 'itemLevel', levels);
  console.log(`item level edited, ${kb(opened)} opened filter with tier rules: median ${ms(median(f.script))}, ` +
    `with layout ${ms(median(f.laidOut))} (answer on line ${f.line})`);

  // Item texts pasted: read (with the page's client names), the builder
  // filled, the form rendered and the answer drawn.
  const pastes = Array.from({ length: ANSWERS }, (_, i) => PASTE[LANG](60 + (i % 25)));
  await fieldEdits(page, 'itemText', pastes);
  const t = await fieldEdits(page, 'itemText', pastes);
  console.log(`item text pasted, ${kb(opened)} opened filter with tier rules: median ${ms(median(t.script))}, ` +
    `with layout ${ms(median(t.laidOut))} (answer on line ${t.line})`);
  // The first paste of a page, on fresh pages: the box focused first (as a
  // paste needs), where the names it is read with are set up, and without.
  const firsts = { focused: [], cold: [] };
  for (let i = 0; i < 20; i++) {
    const fresh = await openPage(LANG);
    await fresh.page.click('#tabItem');
    if (i % 2 === 0) await fresh.page.focus('#itemText');
    firsts[i % 2 === 0 ? 'focused' : 'cold'].push((await fieldEdits(fresh.page, 'itemText', pastes.slice(0, 1))).script[0]);
    await fresh.close();
  }
  console.log(`the first item text pasted on a page (generated filter): median ${ms(median(firsts.focused))} after the box ` +
    `took the focus, ${ms(median(firsts.cold))} without`);

  const p = problems();
  if (p.length) console.log('page problems:', p);
  await close();
  await closeBrowser();
})();
