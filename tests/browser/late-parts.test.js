'use strict';
// The parts a page makes late (the tabs not open, the tier panel below the
// form with its summary of what applying does) are whole when first seen:
// the same controls, values and texts as on a page that made them all at
// once, after the same changes made before they existed. Files and the
// clipboard are the same before any of them was made and after. And what
// the first screen shows is there at the first paint.
//
// A page that never has an idle moment makes its late parts only when they
// are seen: the cases give the page no idle callback, so that nothing is made
// before they look at it.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { openPage, closeBrowser, LANGS } = require('../support/browser');
const { openTab } = require('../support/actions');
const t = require('./tier-actions');

after(closeBrowser);

function neverIdle() {
  window.requestIdleCallback = () => 0;
}

const openBusy = (lang) => openPage(lang, { early: true, init: neverIdle });

// Changes made before the late parts exist: a theme (the colour grid draws
// its colours), a voice pack, a tier record (chips, bounds, styles and the
// summary), and tier rules applied (the output and the item tab's lists).
async function change(page) {
  await page.selectOption('#theme', 'neon');
  await page.selectOption('#voice', 'melody');
  await t.restore(page, {
    rate: 300, th: { S: 900, A: 150, B: 40, C: 8, D: 1 }, manual: { 'Chaos Orb': 'S' },
    style: { S: { text: '#102030', bg: '#405060', border: '#708090', font: 44, beam: 'Blue', sound: 3, icon: '' } }, applied: true,
  });
}

// Every control of a part (kind, names, state) and its whole text.
function partOf(page, sel) {
  return page.$eval(sel, (root) => ({
    controls: [...root.querySelectorAll('input, select, textarea, button, a, details')].map((c) => [
      c.tagName, c.type || '', c.id, JSON.stringify(c.dataset), c.getAttribute('aria-label'),
      c.type === 'checkbox' || c.type === 'radio' ? c.checked : c.value, c.hidden, c.open, c.getAttribute('href'),
    ]),
    text: root.textContent,
  }));
}

const TABS = [['colors', '#panelColors'], ['voice', '#panelVoice'], ['output', '#panelOutput'], ['item', '#panelItem']];

// The tier panel as a player scrolled to it sees it, summary included.
async function tierPanel(page) {
  await page.locator('#fmv2').scrollIntoViewIfNeeded();
  await page.waitForSelector('#v2tiers .chip');
  await t.seeSummary(page);
  return partOf(page, '#fmv2');
}

describe('parts made late are whole when first seen', () => {
  for (const lang of LANGS) {
    test(`${lang}: every tab and the tier panel as on a page that made them at once`, async () => {
      const whole = await openPage(lang);
      const busy = await openBusy(lang);
      try {
        await change(whole.page);
        await change(busy.page);
        assert.deepEqual(await busy.page.evaluate(() => [
          document.querySelectorAll('#colorGrid input').length, document.querySelectorAll('#voiceRows .vrow').length,
          document.querySelectorAll('#v2tiers .chip').length, document.querySelectorAll('#itemClasses option').length,
        ]), [0, 0, 0, 0], 'nothing made before it is seen');
        for (const [name, sel] of TABS) {
          await openTab(whole.page, name);
          await openTab(busy.page, name);
          assert.deepEqual(await partOf(busy.page, sel), await partOf(whole.page, sel), name);
        }
        await openTab(whole.page, 'options');
        await openTab(busy.page, 'options');
        assert.deepEqual(await tierPanel(busy.page), await tierPanel(whole.page), 'the tier panel');
        for (const sel of ['#out', '#status', '#sim']) {
          assert.equal(await busy.page.textContent(sel), await whole.page.textContent(sel), sel);
        }
        assert.deepEqual([...whole.problems(), ...busy.problems()], []);
      } finally {
        await whole.close();
        await busy.close();
      }
    });
  }
});

// A button pressed where it stands, without scrolling the page to it (a
// scroll would bring the tier panel into reach): the file it gives.
const press = (page, id) => page.evaluate((i) => document.getElementById(i).click(), id);

async function pressedFile(page, id) {
  const [d] = await Promise.all([page.waitForEvent('download'), press(page, id)]);
  return fs.readFileSync(await d.path(), 'utf8');
}

// The four things a player takes away: the form's file, its copy, the
// editor's merged file and the config file.
async function takeAway(page) {
  const form = await pressedFile(page, 'download');
  await press(page, 'copy');
  await page.waitForFunction((text) => navigator.clipboard.readText().then((c) => c === text), form);
  return {
    form,
    copied: await page.evaluate(() => navigator.clipboard.readText()),
    merged: await pressedFile(page, 'v2dl'),
    config: await pressedFile(page, 'cfgExport'),
  };
}

describe('files and copies are the same before and after the late parts are made', () => {
  test('en: with tier rules applied and choices changed', async () => {
    const p = await openBusy('en');
    try {
      await p.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await change(p.page);
      const before = await takeAway(p.page);
      assert.equal(await p.page.locator('#v2tiers .chip').count(), 0, 'taken before the panel was made');
      for (const [name] of TABS) await openTab(p.page, name);
      await openTab(p.page, 'options');
      await tierPanel(p.page);
      const afterwards = await takeAway(p.page);
      assert.ok(t.hasTierPart(before.form), 'tier rules applied');
      assert.deepEqual(afterwards, before);
      assert.deepEqual(p.problems(), []);
    } finally {
      await p.close();
    }
  });
});

// Recorded in the last frame callback before the first paint, after the
// page's own: what the first screen shows.
function atFirstPaint() {
  document.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => {
    window.__firstPaint = {
      chips: document.querySelectorAll('#sim .drop').length,
      weapons: document.querySelectorAll('#weapons input').length,
      status: document.getElementById('status').textContent,
    };
  }));
}

describe('the first screen at the first paint', () => {
  for (const lang of LANGS) {
    test(`${lang}: the simulation, the weapons and the status line are there`, async () => {
      const p = await openPage(lang, { init: atFirstPaint });
      try {
        const first = await p.page.evaluate(() => window.__firstPaint);
        assert.deepEqual(first, { chips: 10, weapons: 17, status: await p.page.textContent('#status') });
      } finally {
        await p.close();
      }
    });
  }
});
