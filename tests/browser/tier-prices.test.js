'use strict';
// Price files in the tier editor, as a player uses them: open the day's
// currency overview, read what it would move, use it, keep a hand move,
// reload, go back to the built-in prices; export the page's own price file
// and read it back; a faulty file changes nothing.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { closeBrowser, axeModerate } = require('../support/browser');
const { downloadFrom } = require('../support/actions');
const { overview } = require('../support/price-files');
const t = require('./tier-actions');

after(closeBrowser);

const TALL = { viewport: { width: 1280, height: 2400 } };

// Perfect Flux falls from S to B, Scroll of Wisdom rises from E to A,
// Chaos Orb would fall to E, the Divine sets D:E 300.
const DAY = overview({ rates: { exalted: 300 }, filler: 30, prices: {
  'Divine Orb': [1, 50000], 'Perfect Flux': [0.5, 900], 'Scroll of Wisdom': [1, 700], 'Chaos Orb': [0.001, 4000],
  'Mark of Silas': [1, 0.2],
} });

async function chooseFile(page, selector, name, text) {
  const before = await t.message(page);
  await page.setInputFiles(selector, { name, mimeType: 'application/json', buffer: Buffer.from(text) });
  return t.newMessage(page, before);
}

const openPrices = (page, name, text) => chooseFile(page, '#v2prices', name, text);
const info = (page) => page.textContent('#v2pricesInfo');

async function usePrices(page) {
  const rate = await page.evaluate(() => window.tierEditor.state.rate);
  await page.click('#v2pricesUse');
  await page.waitForSelector('#v2pricesPending', { state: 'hidden' });
  return rate;
}

describe('a currency overview', () => {
  test('opened: what it moves first, then the new tiers; a hand move stays; kept over a reload; back to the built-in prices',
    () => t.withPage('en', TALL, async (page) => {
      await t.chooseTier(page, 'Chaos Orb', 'B');
      const before = await t.state(page);
      assert.match(await openPrices(page, 'currency-overview.json', JSON.stringify(DAY)),
        /^✓ currency-overview\.json: 6 items priced by the file, 123 keep the snapshot price\.$/);
      const sum = await page.textContent('#v2pricesSum');
      assert.match(sum, /^Up \d+ · Down 1\n.*\nUp \(\d+\):\n/);
      assert.match(sum, /\nScroll of Wisdom E → A\n/);
      assert.match(sum, /\nDown \(1\):\nPerfect Flux S → B\n/);
      assert.match(sum, /\n1 item moved by hand stays where you put it\.$/, 'the Chaos Orb; not the page\'s own placing');
      assert.match(sum, /^Up \d+ · Down 1\nThe file changes the D:E rate from 249 to 300: \d+ of these items have no price in the file and move only because of the new rate\.\n/);
      assert.doesNotMatch(sum, /Chaos Orb|Mark of Silas/, 'a hand move and a thin market do not fall');
      assert.deepEqual(await t.state(page), before, 'nothing changes before the prices are used');
      assert.deepEqual(await axeModerate(page, { include: [['#v2pricesBox']] }), []);

      await usePrices(page);
      const rows = await t.tierRows(page);
      assert.ok(rows.B.includes('Perfect Flux') && rows.A.includes('Scroll of Wisdom') && rows.B.includes('Chaos Orb'));
      assert.ok(rows.S.includes('Mark of Silas'));
      assert.equal(await page.inputValue('#v2rate'), '300');
      assert.deepEqual(await axeModerate(page, { include: [['#v2pricesBox']] }), [], 'with the volume limit shown');
      assert.equal(await t.priceOf(page, 'Perfect Flux'), '150.0 E · B');
      assert.equal(await t.priceOf(page, 'Mark of Silas'), '300.0 E · S · thin');
      assert.equal(await t.priceOf(page, 'Regal Orb'), '1.23 E · E · snapshot');
      assert.match(await info(page), /^currency-overview\.json · read \d{4}-\d\d-\d\d · D:E 300 · 6\/129 from the file, 123 "snapshot", 1 "thin"/);

      await page.click('#v2save');
      await page.reload();
      await page.waitForSelector('#v2tiers .chip');
      assert.equal(await t.priceOf(page, 'Perfect Flux'), '150.0 E · B', 'the prices are kept with the tier settings');
      assert.equal((await t.state(page)).manual['Chaos Orb'], 'B');
      assert.match(await info(page), /^currency-overview\.json/);

      const msg = await t.message(page);
      await page.click('#v2pricesReset');
      assert.match(await t.newMessage(page, msg), /^✓ Back to the built-in prices\.\nUp 1 · Down \d+\nUp \(1\):\nPerfect Flux B → S\n/);
      assert.equal(await t.priceOf(page, 'Perfect Flux'), '1,992 E · S');
      assert.equal(await page.inputValue('#v2rate'), '249');
      assert.ok(await page.isHidden('#v2pricesReset'), 'nothing to go back from');
      assert.equal(await info(page), 'built-in snapshot 2026-12-17/18');
    }));

  test('on a fresh page: the new rate said, no hand move claimed; an edit before use works the summary out again',
    () => t.withPage('en', TALL, async (page) => {
      await openPrices(page, 'currency-overview.json', JSON.stringify(DAY));
      const sum = await page.textContent('#v2pricesSum');
      const only = Number(/from 249 to 300: (\d+) of these/.exec(sum)[1]);
      const moved = sum.split('\n').filter((l) => / [SABCDE] → [SABCDE]$/.test(l));
      // The items the file names move by their price; every other one moved, by the rate alone.
      const priced = ['Divine Orb', 'Perfect Flux', 'Scroll of Wisdom', 'Chaos Orb', 'Mark of Silas'];
      assert.equal(only, moved.filter((l) => !priced.some((n) => l.startsWith(n + ' '))).length, sum);
      assert.doesNotMatch(sum, /moved by hand/);

      await t.chooseTier(page, 'Scroll of Wisdom', 'C');
      await page.waitForFunction(() => !document.getElementById('v2pricesSum').textContent.includes('Scroll of Wisdom E → A'));
      assert.match(await page.textContent('#v2pricesSum'), /\n1 item moved by hand stays where you put it\.$/);
      await t.setRate(page, 300);
      await page.waitForFunction(() => !document.getElementById('v2pricesSum').textContent.includes('D:E rate'));
      await usePrices(page);
      assert.equal(await page.inputValue('#v2rate'), '300');
      assert.ok((await t.tierRows(page)).C.includes('Scroll of Wisdom'), 'the hand move stays');
    }));

  test('a faulty file or paste says why in the page\'s language and changes nothing; the paste box reads prices too',
    () => t.withPage('zh-tw', {}, async (page) => {
      const before = await t.state(page);
      assert.equal(await openPrices(page, 'bad.json', '{"core":'), '✗ bad.json：不是價格檔案（不是 JSON 文字），未作任何變更。');
      assert.equal(await openPrices(page, 'none.json', JSON.stringify(overview({ filler: 5 }))),
        '✗ none.json：檔案裡沒有這 129 件物品中的任何一件，未作任何變更。');
      assert.ok(await page.isHidden('#v2pricesPending'));
      assert.deepEqual(await t.state(page), before);
      assert.match(await t.parsePaste(page, JSON.stringify(DAY)), /^✓ 貼上：6 件按檔案定價/);
      assert.ok(await page.isVisible('#v2pricesPending'));
      await page.click('#v2pricesKeep');
      assert.deepEqual(await t.state(page), before, 'kept the current prices');
      assert.match(await t.parsePaste(page, 'Show\n    BaseType == "Chaos Orb"\n'), /^貼上：顯示區塊 1 /, 'a filter is still summed up');
    }));
});

describe('the page\'s own price file', () => {
  test('exported, corrected by hand, read back; the config file carries the prices', () => t.withPage('en', {}, async (page) => {
    await openPrices(page, 'day.json', JSON.stringify(DAY));
    await usePrices(page);
    const file = await downloadFrom(page, '#v2pricesExport');
    assert.equal(file.name, 'quorbel-filter-prices.json');
    const own = JSON.parse(file.text);
    assert.equal(own.rate, 300);
    assert.deepEqual(own.prices.find((p) => p.name === 'Perfect Flux'), { name: 'Perfect Flux', exalted: 150, source: 'day.json',
      date: own.date });
    own.prices.find((p) => p.name === 'Perfect Flux').exalted = 2500;

    // The config export sits in a tab of the form.
    const [dl] = await Promise.all([page.waitForEvent('download'),
      page.evaluate(() => document.getElementById('cfgExport').click())]);
    const config = { text: fs.readFileSync(await dl.path(), 'utf8') };
    const v2 = JSON.parse(config.text).v2;
    assert.equal(v2.prices.items['Perfect Flux'][0], 150);

    await page.click('#v2pricesReset');
    await page.waitForFunction(() => !window.tierEditor.state.prices);
    assert.match(await openPrices(page, 'mine.json', JSON.stringify(own)), /^✓ mine\.json: 6 items priced by the file/);
    assert.match(await page.textContent('#v2pricesSum'), /Scroll of Wisdom E → A/);
    await usePrices(page);
    assert.equal(await t.priceOf(page, 'Perfect Flux'), '2,500 E · S');
    assert.equal(await t.priceOf(page, 'Regal Orb'), '1.23 E · E · snapshot');

    // A config with the prices puts them back; checked like every member.
    await t.restore(page, { ...v2, prices: { ...v2.prices, items: { ...v2.prices.items, 'Chaos Orb': [-4, 1] } } });
    assert.equal(await t.priceOf(page, 'Perfect Flux'), '150.0 E · B');
    assert.equal((await t.state(page)).prices.items['Chaos Orb'], undefined);
  }));
});
