'use strict';
// Reload cases that tell the browser's loss of its storage from a fault of
// the page. Under heavy load Chromium now and then drops the whole
// localStorage of a file: tab (about 1-3 % of reloads on a starved machine,
// never over http): the page's records and a canary key that no page ever
// touches vanish together. A case that meets such a loss runs once more and
// says so; a record that is missing while the canary lives is the page's
// fault and fails at once.
//
//   const kept = require('../support/kept');
//   test('...', (t) => kept.keptCase(t, async () => {
//     const p = await openPage('en');
//     await kept.plantCanary(p.page);
//     ... changes ...
//     await kept.reloadKept(p, ['quorbel-filter-form']);   // checks, then reloads
//     ... assertions ...
//   }));
const assert = require('node:assert/strict');
const { pageWhole } = require('./browser');

const CANARY = 'quorbel-test-canary';

class StorageLost extends Error {}

async function plantCanary(page) {
  await page.evaluate((k) => localStorage.setItem(k, 'alive'), CANARY);
}

function readKeys(page, keys) {
  return page.evaluate((ks) => Object.fromEntries(ks.map((k) => [k, localStorage.getItem(k)])), keys);
}

// What another tab of the same browser sees under these keys: a record only
// the writing tab could see would not survive the tab.
async function fromSecondTab(handle, keys) {
  const second = await handle.context.newPage();
  try {
    await second.goto(handle.page.url(), { waitUntil: 'load' });
    return await readKeys(second, keys);
  } finally {
    await second.close();
  }
}

function lost(where, keys) {
  return new StorageLost(`the browser dropped its storage ${where} (the canary is gone too; records: ${keys.join(', ')})`);
}

// Checks that every record is there as a second tab sees it, then reloads
// the page and checks that the storage survived the reload. Returns what the
// second tab saw.
async function reloadKept(handle, keys) {
  const seen = await fromSecondTab(handle, [...keys, CANARY]);
  if (seen[CANARY] === null) throw lost('before the reload', keys);
  for (const key of keys) assert.notEqual(seen[key], null, `${key} is visible from a second tab`);
  await handle.page.reload({ waitUntil: 'load' });
  await pageWhole(handle.page);
  const after = await readKeys(handle.page, [CANARY]);
  if (after[CANARY] === null) throw lost('at the reload', keys);
  return seen;
}

// Runs a reload case; on a storage loss of the browser, once more, with the
// loss reported in the test's output. A second loss fails the case.
async function keptCase(t, run) {
  try {
    await run();
  } catch (e) {
    if (!(e instanceof StorageLost)) throw e;
    t.diagnostic(`${e.message}; the case runs once more`);
    await run();
  }
}

// Resolves once the writes the page has asked for are in the storage: each
// record is written under its Web Lock, granted in the order asked for.
function writesDone(page, keys = ['quorbel-filter-form', 'quorbel-filter-v2']) {
  return page.evaluate((ks) => Promise.all(ks.map((k) => navigator.locks.request(`quorbel-kept ${k}`, () => {}))), keys);
}

module.exports = { CANARY, StorageLost, plantCanary, reloadKept, keptCase, fromSecondTab, readKeys, writesDone };
