'use strict';
// Accessibility of the form: axe-core with each tab open on every page, and
// every control reachable and usable from the keyboard alone.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, axeSerious, LANGS } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const TABS = ['options', 'colors', 'voice', 'output'];

describe('axe-core finds nothing serious', () => {
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await openPage(lang);
      for (const tab of TABS) {
        await act.openTab(p.page, tab);
        // The form's own parts; the frame and the tier editor check theirs.
        const found = await axeSerious(p.page, null, {
          include: [['.option-tabs'], ['#sim'], ['#simNote']],
        });
        assert.deepEqual(found, [], `${lang}, tab ${tab}`);
      }
      await p.close();
    });
  }
});

// The controls a person can operate in the open panel, in document order; of
// a radio group only the checked radio is a Tab stop (arrows move within).
function operableIds(page) {
  return page.evaluate(() => {
    const panel = document.querySelector('.option-tabs > .tabpanel.on');
    const els = [...panel.querySelectorAll('input, select, textarea, button, a[href], [tabindex="0"]')]
      .filter((el) => !el.disabled && el.getClientRects().length > 0)
      .filter((el) => el.type !== 'radio' || el.checked);
    els.forEach((el, i) => { if (!el.dataset.kb) el.dataset.kb = String(i); });
    return els.map((el) => el.dataset.kb);
  });
}

async function tabThrough(page, count) {
  const seen = [];
  for (let i = 0; i < count; i++) {
    await page.keyboard.press('Tab');
    seen.push(await page.evaluate(() => document.activeElement.dataset.kb || null));
  }
  return seen;
}

describe('keyboard', () => {
  test('Tab from the open tab visits every control of each panel in order', async () => {
    const p = await openPage('en');
    for (const [i, tab] of TABS.entries()) {
      await act.openTab(p.page, tab);
      const ids = await operableIds(p.page);
      assert.ok(ids.length > 0, tab);
      await p.page.focus(['#tabOptions', '#tabColors', '#tabVoice', '#tabOutput'][i]);
      assert.deepEqual(await tabThrough(p.page, ids.length), ids, tab);
    }
    await p.close();
  });

  test('options, download and copy work from the keyboard alone', async () => {
    const p = await openPage('en');
    await act.watchOptions(p.page);
    const focusPress = async (selector, key) => { await p.page.focus(selector); await p.page.keyboard.press(key); };

    await focusPress('input[name="strict"][value="semi"]', 'ArrowDown');
    assert.equal((await act.seenOptions(p.page)).strictness, 'strict');
    await focusPress('#beam', 'Space');
    assert.equal((await act.seenOptions(p.page)).beam, false);
    await focusPress('#weapons input[value="Talismans"]', 'Space');
    assert.deepEqual((await act.seenOptions(p.page)).weapons, ['Crossbows', 'Bows', 'Talismans']);
    await focusPress('#gemLevel', 'ArrowUp');
    assert.equal((await act.seenOptions(p.page)).gemLevel, 19);
    await focusPress('#theme', 'ArrowDown');
    assert.equal((await act.seenOptions(p.page)).theme, 'neon');
    await p.page.focus('#custom');
    await p.page.keyboard.type('Siege Crossbow');
    assert.deepEqual((await act.seenOptions(p.page)).custom, ['Siege Crossbow']);

    await p.page.focus('#tabOptions');
    await p.page.keyboard.press('End');
    const [dl] = await Promise.all([p.page.waitForEvent('download'), focusPress('#download', 'Enter')]);
    assert.equal(dl.suggestedFilename(), 'quorbel-filter.filter');
    await p.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await focusPress('#copy', 'Space');
    await p.page.waitForFunction(() => document.getElementById('status').textContent === 'Copied to clipboard');
    await p.close();
  });

});
