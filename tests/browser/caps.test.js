'use strict';
// The limits of what a player can paste or open: each input under, at and
// over its limit. Up to the limit the input is read; beyond it it is refused
// with a message that names the limit, and nothing changes. Either way the
// page keeps answering: no task of the page's runs 200 ms or more (a
// long-task observer in the page watches every step).
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openPage, closeBrowser } = require('../support/browser');
const { overview } = require('../support/price-files');

after(closeBrowser);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-caps-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const MB = 1048576;
const LONG_TASK_MS = 200;

// Watches the page's long tasks from now on.
function watchTasks(page) {
  return page.evaluate(() => {
    window.__longest = 0;
    if (window.__tasks) return;
    window.__tasks = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__longest = Math.max(window.__longest, e.duration);
    });
    window.__tasks.observe({ type: 'longtask' });
  });
}

// The longest task since watchTasks, once the browser has delivered the
// entries of the tasks before a frame and a timer turn from now.
function longestTask(page) {
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(() => {
      for (const e of window.__tasks.takeRecords()) window.__longest = Math.max(window.__longest, e.duration);
      resolve(window.__longest);
    }, 0));
  }));
}

// The text of a box put in at once, as a paste lands: one input event.
function pasteInto(page, selector, text) {
  return page.$eval(selector, (box, t) => {
    box.value = t;
    box.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

// Exactly `size` characters (bytes, for a file: `bytes`): `head`, then
// blanks, then `tail`.
function padded(head, size, tail = '', bytes = false) {
  const length = (s) => (bytes ? Buffer.byteLength(s) : s.length);
  return head + ' '.repeat(size - length(head) - length(tail)) + tail;
}

function fileOf(name, text) {
  const file = path.join(scratch, name);
  fs.writeFileSync(file, text);
  return file;
}

const ITEM = 'Item Class: Boots\nRarity: Rare\nDoom Tread\nCinched Boots\n--------\nItem Level: 80\n';
const names = (n, width) => Array.from({ length: n }, (_, i) => `Base ${i} `.padEnd(width, 'x')).join('\n');

// A filter the game takes, `size` characters (or bytes) long: the page's
// own, then comment lines.
async function filterOf(page, size, bytes) {
  const own = await page.textContent('#out');
  const line = '# ' + 'x'.repeat(78) + '\n';
  return padded(own + line.repeat(Math.floor((size - Buffer.byteLength(own)) / line.length)), size, '', bytes);
}

const msgOf = (page) => page.textContent('#fmv2msg');

// The watch list took the names pasted last, or put back the list it held
// before them and said why.
async function watchedTaken(page) {
  const note = await page.$eval('#customCap', (p) => (p.hidden ? '' : p.textContent)).catch(() => '');
  const shown = await page.inputValue('#custom');
  if (!note) return shown.endsWith('x') || shown.endsWith('y');
  assert.equal(note, 'Not taken: the base types to watch are 1000 names and 50000 characters at most. The list stays as it was.');
  assert.ok(shown === 'Siege Crossbow' || shown.endsWith('x') || shown.endsWith('y'), 'the list before the paste');
  return false;
}

// [input, limit, give(page, size) the input of that size, then resolves
// once the page has answered it; read(page) true when it was read, false
// when it was refused with the limit's message]
const INPUTS = [
  ['item text', 20000,
    (page, size) => pasteInto(page, '#itemText', padded(ITEM, size, '\nQuality: +20%')),
    async (page) => {
      const said = await page.textContent('#itemUnread');
      if (said.startsWith('Not read: an item text is 20000 characters at most')) return false;
      assert.equal(await page.inputValue('#itemBase'), 'Cinched Boots');
      return true;
    }],
  ['watched names (count)', 1000,
    (page, n) => pasteInto(page, '#custom', names(n, 10)),
    (page) => watchedTaken(page)],
  ['watched names (length)', 50000,
    (page, size) => pasteInto(page, '#custom', padded(names(400, 100), size, 'y')),
    (page) => watchedTaken(page)],
  ['pasted filter', 2 * MB,
    async (page, size) => {
      const text = await filterOf(page, size);
      await page.evaluate(() => { document.getElementById('v2pasteBox').hidden = false; });
      await page.$eval('#v2paste', (box, t) => { box.value = t; }, text);
      await watchTasks(page);
      await page.evaluate(() => document.getElementById('v2parse').click());
      await page.waitForFunction(() => /^(Paste:|✗ Paste)/.test(document.getElementById('fmv2msg').textContent));
    },
    async (page) => {
      const said = await msgOf(page);
      if (said.startsWith('✗ Paste: a filter is 2 MB at most here')) return false;
      assert.match(said, /^Paste: Show blocks \d+ .*\n✓ Syntax OK/);
      return true;
    }, true],
  ['opened filter', 2 * MB,
    async (page, size) => {
      const file = fileOf(`f${size}.filter`, await filterOf(page, size, true));
      await watchTasks(page);
      await page.setInputFiles('#v2file', file);
      await page.waitForFunction((n) => new RegExp(`^(✗ )?f${n}\\.filter`).test(document.getElementById('fmv2msg').textContent), size);
    },
    async (page) => {
      const said = await msgOf(page);
      if (/^✗ f\d+\.filter: a filter is 2 MB at most here/.test(said)) return false;
      assert.match(said, /^f\d+\.filter: Show blocks \d+ /);
      return true;
    }, true],
  ['config file', 2 * MB,
    async (page, size) => {
      const head = JSON.stringify({ type: 'quorbel-filter-config', strictness: 'very', pad: '' }).slice(0, -2);
      const file = fileOf(`c${size}.json`, padded(head, size, '"}'));
      await watchTasks(page);
      await page.setInputFiles('#cfgImport', file);
      await page.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
    },
    async (page) => {
      const said = await page.textContent('#cfgStatus');
      if (said.startsWith('Not imported: a config file is 2 MB at most')) return false;
      assert.deepEqual([said, await page.$eval('input[name="strict"]:checked', (r) => r.value)], ['Config imported', 'very']);
      return true;
    }, true],
  ['colors file', 2 * MB,
    async (page, size) => {
      const head = JSON.stringify({ type: 'quorbel-filter-colors', colors: { divine: { text: [1, 2, 3] } }, pad: '' }).slice(0, -2);
      const file = fileOf(`k${size}.json`, padded(head, size, '"}'));
      await page.$eval('#colorStatus', (s) => { s.textContent = ''; });
      await watchTasks(page);
      await page.setInputFiles('#colorImport', file);
      await page.waitForFunction(() => document.getElementById('colorStatus').textContent !== '');
    },
    async (page) => {
      const said = await page.textContent('#colorStatus');
      if (said.startsWith('Not imported: a colors file is 2 MB at most')) return false;
      assert.equal(said, 'Colors imported');
      return true;
    }, true],
  ['price file', 5 * MB,
    async (page, size) => {
      const head = JSON.stringify({ ...overview({ prices: { 'Chaos Orb': [0.2, 500] } }), pad: '' }).slice(0, -2);
      const file = fileOf(`p${size}.json`, padded(head, size, '"}'));
      await watchTasks(page);
      await page.setInputFiles('#v2prices', file);
      await page.waitForFunction(() => !document.getElementById('v2pricesPending').hidden
        || /^✗/.test(document.getElementById('fmv2msg').textContent));
    },
    async (page) => {
      if (/^✗ p\d+\.json: the file is over 5 MB/.test(await msgOf(page))) return false;
      return page.$eval('#v2pricesPending', (box) => !box.hidden);
    }, true],
];

describe('inputs at their limits', () => {
  for (const [input, limit, give, read, watches] of INPUTS) {
    test(`${input}: read up to ${limit}, refused beyond it, and the page answers at once`, async () => {
      const { page, problems, close } = await openPage('en');
      await page.fill('#custom', 'Siege Crossbow');
      for (const [size, taken] of [[limit - 1, true], [limit, true], [limit + 1, false]]) {
        if (!watches) await watchTasks(page);
        await give(page, size);
        assert.equal(await read(page), taken, `${size}: ${taken ? 'read' : 'refused'}`);
        const longest = await longestTask(page);
        assert.ok(longest < LONG_TASK_MS, `${size}: a task of ${Math.round(longest)} ms`);
      }
      assert.deepEqual(problems(), []);
      await close();
    });
  }
});
