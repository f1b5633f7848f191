'use strict';
// User actions and readings on the price-tier editor panel, one helper per
// action, shared by the tier suites. Every helper waits for a condition in
// the page, never for a fixed time.
const assert = require('node:assert/strict');
const { openPage } = require('../support/browser');
const { openTab, outText } = require('../support/actions');

const TIERS = ['S', 'A', 'B', 'C', 'D', 'E'];
const HEADER_START = '# quorbel price tiers S/A/B/C/D/E';
// The tier part's first line on any page: each says it in its own language.
const TIER_HEAD_RE = /(?:^|\n)(# quorbel [^\n|]* S\/A\/B\/C\/D\/E \|)/;

// Runs before the page's scripts: sets (or removes, for null) the root
// element's lang as soon as the parser has created it.
function setRootLang(code) {
  new MutationObserver((_, obs) => {
    const root = document.documentElement;
    if (!root) return;
    if (code === null) root.removeAttribute('lang');
    else root.setAttribute('lang', code);
    obs.disconnect();
  }).observe(document, { childList: true });
}

// Opens a page with an optional stored tier record (text, or an object that
// is stored as its JSON) and an optional root lang override.
async function openTier(lang, opts = {}) {
  const o = { ...opts };
  if (opts.stored !== undefined) {
    const text = typeof opts.stored === 'string' ? opts.stored : JSON.stringify(opts.stored);
    o.storage = { ...(opts.storage || {}), 'quorbel-filter-v2': text };
  }
  if (opts.rootLang !== undefined) {
    o.init = setRootLang;
    o.initArg = opts.rootLang;
  }
  const handle = await openPage(lang, o);
  await handle.page.waitForSelector('#v2tiers .chip');
  return handle;
}

const state = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.tierEditor.state)));
const merged = (page) => page.evaluate(() => window.tierEditor.merged());
const message = (page) => page.textContent('#fmv2msg');

// Resolves once the message line holds a text other than `before`.
async function newMessage(page, before) {
  await page.waitForFunction((b) => document.getElementById('fmv2msg').textContent !== b, before);
  return message(page);
}

// Tier letter -> English names of its chips, in the order shown.
function tierRows(page) {
  return page.evaluate(() => {
    const rows = {};
    document.querySelectorAll('#v2tiers .trow').forEach((row) => {
      rows[row.dataset.tier] = [...row.querySelectorAll('.chip')].map((c) => c.dataset.item);
    });
    return rows;
  });
}

// The price list as shown: English name (tooltip), display name, right part.
function priceRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#v2plist .prow')].map((r) => ({
    en: r.children[0].title, shown: r.children[0].textContent, right: r.children[1].textContent,
  })));
}

async function priceOf(page, en) {
  const row = (await priceRows(page)).find((r) => r.en === en);
  return row && row.right;
}

const chipText = (page, en) => page.locator(`#v2tiers .chip[data-item="${en}"]`).evaluate((c) => c.textContent);

async function pickCategory(page, key) {
  await page.click(`#v2cats [data-cat="${key}"]`);
  await page.waitForSelector(`#v2cats [data-cat="${key}"].on`);
}

// Types into a box and commits it with Enter, as a user does; resolves once
// the page has handled the commit: the box's change event has been through
// every listener (an event whose dispatch is over is in no phase).
async function commitBox(page, box, value) {
  await page.fill(box, String(value));
  await page.$eval(box, (b) => {
    window.__commit = null;
    b.addEventListener('change', (e) => { window.__commit = e; }, { capture: true, once: true });
  });
  await page.press(box, 'Enter');
  await page.waitForFunction(() => window.__commit !== null && window.__commit.eventPhase === Event.NONE);
}

const setRate = (page, value) => commitBox(page, '#v2rate', value);
const setThreshold = (page, tier, value) => commitBox(page, `#v2ths input[data-th="${tier}"]`, value);

const thresholdBoxes = (page) => page.$$eval('#v2ths input.th', (boxes) => boxes.map((b) => b.value));

async function chooseTier(page, en, tier) {
  await page.selectOption(`#v2tiers select[data-sel="${en}"]`, tier);
  await page.waitForSelector(`#v2tiers .trow[data-tier="${tier}"] .chip[data-item="${en}"]`);
}

// Drags with the mouse: grabs the chip by its name and lets go over the
// tier's target in the bar that stays in view above the rows.
async function dragChip(page, en, tier) {
  await page.dragAndDrop(`#v2tiers .chip[data-item="${en}"]`, `#v2tiers .tgt[data-tier="${tier}"]`,
    { sourcePosition: { x: 6, y: 6 } });
  await page.waitForFunction(([n, t]) => window.tierEditor.state.manual[n] === t, [en, tier]);
}

// Drops plain text from outside the panel (say, selected page text) on a row.
// Resolves to whether the page took the drop (the dispatch, and with it the
// page's handling, is over when this returns).
function dropText(page, text, tier) {
  return page.evaluate(([tx, t]) => {
    const row = document.querySelector(`#v2tiers .trow[data-tier="${t}"]`);
    const dt = new DataTransfer();
    dt.setData('text/plain', tx);
    row.dispatchEvent(new DragEvent('dragover', { dataTransfer: dt, bubbles: true, cancelable: true }));
    return !row.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, [text, tier]);
}

const styleSel = (tier, key) => `#v2tpl [data-t="${tier}"][data-k="${key}"]`;

// Sets one style control the way its kind is used: a colour pick, a beam
// pick, or the whole text of a number box typed in.
async function editStyle(page, tier, key, value) {
  const sel = styleSel(tier, key);
  if (key === 'beam') await page.selectOption(sel, String(value));
  else await page.fill(sel, String(value));
  await page.waitForFunction(([t, k, v]) => String(window.tierEditor.state.style[t][k]) === v,
    [tier, key, key === 'font' || key === 'sound' ? String(value === '' ? 0 : Number(value)) : String(value)]);
}

// Brings the summary of what applying does into view (it is worked out only
// there) and resolves once it has been worked out for the text now merged:
// it says so by no longer being busy.
async function seeSummary(page) {
  await page.locator('#v2effect').scrollIntoViewIfNeeded();
  await page.waitForSelector('#v2effect[aria-busy="false"] [data-k]');
}

async function pressApply(page) {
  const before = await message(page);
  await page.click('#v2apply');
  return newMessage(page, before);
}

async function parsePaste(page, text) {
  if (await page.locator('#v2pasteBox').isHidden()) await page.click('#v2pasteBtn');
  await page.fill('#v2paste', text);
  await page.evaluate(() => { document.getElementById('fmv2msg').textContent = ''; });
  await page.click('#v2parse');
  return newMessage(page, '');
}

async function restore(page, record) {
  await page.evaluate((r) => window.tierEditor.restore(r), record);
}

// The block of one tier in a tier rule text, as its lines (null if absent).
function blockOf(text, name) {
  const tiers = text.split('\n\n');
  const b = tiers.find((blk) => blk.startsWith('Show\n') && blk.split('\n')[1].includes(`"${name}"`));
  return b ? b.split('\n') : null;
}

// Only the tier rule part of a merged text: its header and the tier blocks.
function tierPart(text) {
  const m = TIER_HEAD_RE.exec(text);
  const from = m ? m.index + m[0].length - m[1].length : 0;
  const at = text.indexOf('\n\n#', from + 1);
  return at < 0 ? text.slice(from) : text.slice(from, at + 1);
}

// What follows the tier part: one empty line, then the base's blocks.
function afterTiers(text) {
  const part = tierPart(text);
  return text.slice(text.indexOf(part) + part.length);
}

// Whether a text holds the tier rules: first, or after the header of the
// player's choices (and the player's rules) that leads a generated base.
function hasTierPart(text) {
  return TIER_HEAD_RE.test(text);
}

// Runs fn(page, handle) on a fresh tier page, then requires a clean console
// and no stray request, and closes the page whatever happened.
async function withPage(lang, opts, fn) {
  const h = await openTier(lang, opts);
  try {
    await fn(h.page, h);
    assert.deepEqual(h.problems(), []);
  } finally {
    await h.close();
  }
}

module.exports = {
  TIERS, HEADER_START, openTier, withPage, state, merged, openTab, outText, message, newMessage, tierRows, priceRows,
  priceOf, chipText, pickCategory, setRate, setThreshold, thresholdBoxes, chooseTier, dragChip,
  dropText, styleSel, editStyle, seeSummary, pressApply, parsePaste, restore, blockOf, tierPart, afterTiers, hasTierPart,
};
