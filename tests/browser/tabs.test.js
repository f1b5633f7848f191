'use strict';
// The option tabs: switching shows another panel and changes nothing else;
// the drop simulation moves into the tier editor's slot, or stays put
// when the page has none.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openPage, closeBrowser, pagePath, browser } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const ORDER = ['options', 'colors', 'voice', 'output', 'item'];
const LABELS = {
  en: ['Strictness/Weapons/Currency/Sound', 'Custom colors', 'Voice packs', 'Config & output', 'Why shown/hidden'],
  zh: ['严格/武器/通货/声音', '自定义配色', '语音包', '配置与输出', '为何显示/隐藏'],
  'zh-tw': ['嚴格/武器/通貨/聲音', '自訂配色', '語音包', '設定與輸出', '為何顯示/隱藏'],
};

function tabState(page) {
  return page.evaluate(() => {
    const box = document.querySelector('.option-tabs');
    const tabs = [...box.querySelectorAll('.tabbar > button')];
    const panels = [...box.querySelectorAll(':scope > .tabpanel')];
    return {
      on: tabs.map((t) => t.classList.contains('on')),
      selected: tabs.map((t) => t.getAttribute('aria-selected')),
      shown: panels.map((p) => p.getBoundingClientRect().height > 0),
      panelOn: panels.map((p) => p.classList.contains('on')),
      focused: tabs.indexOf(document.activeElement),
    };
  });
}

function only(i) { return ORDER.map((_, k) => k === i); }

// What a tab switch must leave alone.
function formSnapshot(page) {
  return page.evaluate(() => ({
    values: [...document.querySelectorAll('.option-tabs input, .option-tabs select, .option-tabs textarea')]
      .map((el) => (el.type === 'checkbox' || el.type === 'radio' ? el.checked : el.value)),
    out: document.getElementById('out').textContent,
    status: document.getElementById('status').textContent,
    sim: document.getElementById('sim').outerHTML,
    simParent: document.getElementById('sim').parentElement.id,
  }));
}

// Opens a copy of a built page changed by `edit` (html -> html), from file://.
async function openEdited(lang, edit) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-tabs-'));
  const file = path.join(dir, path.basename(pagePath(lang)));
  fs.writeFileSync(file, edit(fs.readFileSync(pagePath(lang), 'utf8')));
  const context = await (await browser()).newContext();
  await context.route((url) => !url.href.startsWith('file:'), (r) => r.abort());
  const page = await context.newPage();
  await page.goto('file://' + file);
  return {
    page,
    close: async () => { await context.close(); fs.rmSync(dir, { recursive: true, force: true }); },
  };
}

// On phones each tab label wraps between its words only (a slash counts as a
// break between words; a Chinese label's words stand whole), and no label
// runs out of its button or the bar out of the screen.
describe('tab labels on narrow screens', () => {
  for (const lang of Object.keys(LABELS)) {
    test(`${lang}: no word split over two lines, nothing cut off, at 320 to 640 px`, async () => {
      const p = await openPage(lang, { viewport: { width: 640, height: 800 } });
      for (const width of [640, 420, 390, 375, 360, 320]) {
        await p.page.setViewportSize({ width, height: 800 });
        const faults = await p.page.$$eval('.option-tabs .tabbar > button', (buttons) => {
          const out = [];
          for (const b of buttons) {
            const text = b.firstChild;
            if (b.scrollWidth > b.clientWidth) out.push(`${b.textContent}: cut off`);
            for (const m of text.textContent.matchAll(/[^\s/]+/g)) {
              const r = document.createRange();
              r.setStart(text, m.index);
              r.setEnd(text, m.index + m[0].length);
              const lines = new Set([...r.getClientRects()].map((c) => Math.round(c.top)));
              if (lines.size > 1) out.push(`${b.textContent}: "${m[0]}" split`);
            }
          }
          const bar = document.querySelector('.option-tabs .tabbar');
          if (bar.scrollWidth > bar.clientWidth) out.push('the bar runs out of its box');
          return out;
        });
        assert.deepEqual(faults, [], `${width} px`);
      }
      await p.close();
    });
  }
});

describe('tabs switch panels and nothing else', () => {
  for (const lang of Object.keys(LABELS)) {
    test(`${lang}: labels, one panel at a time, form untouched`, async () => {
      const p = await openPage(lang);
      assert.deepEqual(await p.page.$$eval('.option-tabs .tabbar > button', (b) => b.map((x) => x.textContent)), LABELS[lang]);
      let s = await tabState(p.page);
      assert.deepEqual([s.on, s.panelOn, s.shown], [only(0), only(0), only(0)]);
      await act.typeNumber(p.page, 'gold', '42');
      await act.typeBases(p.page, 'Siege Crossbow');
      const before = await formSnapshot(p.page);
      for (const i of [3, 4, 1, 2, 0, 3]) {
        await act.openTab(p.page, ORDER[i]);
        s = await tabState(p.page);
        assert.deepEqual([s.on, s.panelOn, s.shown], [only(i), only(i), only(i)]);
        assert.deepEqual(s.selected, only(i).map(String));
        assert.deepEqual(await formSnapshot(p.page), before);
      }
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('arrow keys, Home and End move between tabs and open them', async () => {
    const p = await openPage('en');
    await p.page.focus('#tabOptions');
    // [key, tab that is then open and focused]
    const STEPS = [['ArrowRight', 1], ['ArrowRight', 2], ['End', 4], ['ArrowRight', 0],
      ['ArrowLeft', 4], ['Home', 0], ['ArrowLeft', 4]];
    for (const [key, i] of STEPS) {
      await p.page.keyboard.press(key);
      const s = await tabState(p.page);
      assert.deepEqual([key, s.focused, s.shown], [key, i, only(i)]);
    }
    const tabIndexes = await p.page.$$eval('.option-tabs .tabbar > button', (b) => b.map((x) => x.tabIndex));
    assert.deepEqual(tabIndexes, [-1, -1, -1, -1, 0], 'Tab enters the tab list at the open tab only');
    await p.close();
  });

  // A browser that knows no @scope drops those blocks of the body's sheets whole.
  test('without @scope support one panel still shows at a time', async () => {
    const e = await openEdited('en', (html) => html.replaceAll('@scope {', '@media not all {'));
    for (const i of [0, 4, 1]) {
      if (i) await act.openTab(e.page, ORDER[i]);
      assert.deepEqual((await tabState(e.page)).shown, only(i));
    }
    await e.close();
  });
});

describe('on a phone', () => {
  // What sticks out sideways of its card (or of the tab box outside cards).
  function outsiders(page) {
    return page.evaluate(() => [...document.querySelectorAll('.option-tabs > .tabpanel.on *')]
      .filter((el) => el.getClientRects().length > 0)
      .map((el) => {
        const box = (el.parentElement.closest('.card') || el.closest('.option-tabs')).getBoundingClientRect();
        const r = el.getBoundingClientRect();
        return [el.id || el.tagName, Math.round(Math.max(r.right - box.right, box.left - r.left))];
      })
      .filter(([, by]) => by > 0));
  }

  for (const lang of Object.keys(LABELS)) {
    test(`${lang}: every panel fits a 360 px screen`, async () => {
      const p = await openPage(lang, { viewport: { width: 360, height: 800 } });
      for (const tab of ORDER) {
        await act.openTab(p.page, tab);
        assert.deepEqual(await outsiders(p.page), [], `tab ${tab}`);
      }
      await p.close();
    });
  }
});

describe('where the drop simulation stands', () => {
  test('in the first tab beside the options, followed by its note; the tabs never move it', async () => {
    const p = await openPage('en');
    const where = () => p.page.evaluate(() => {
      const sim = document.getElementById('sim');
      return [sim.closest('.tabpanel').id, sim.nextElementSibling && sim.nextElementSibling.id];
    });
    assert.deepEqual(await where(), ['panelOptions', 'simNote']);
    for (const tab of ORDER) {
      await act.openTab(p.page, tab);
      assert.deepEqual(await where(), ['panelOptions', 'simNote']);
    }
    await act.openTab(p.page, 'options');
    await act.pickStrictness(p.page, 'loose');
    assert.deepEqual((await act.simChips(p.page)).filter((c) => c.hidden).length, 1, 'filled in where it stands');
    assert.ok(await p.page.isVisible('#sim'));
    await p.close();
  });

  // The same page with the tier editor never started: the simulation is the form's alone.
  test('without the tier editor it stands and works the same', async () => {
    const START = 'const editor = startTierEditor(PageKit, core, texts.tier);';
    const e = await openEdited('en', (html) => {
      assert.equal(html.split(START).length, 2, 'found where the page starts the editor');
      return html.replace(START, 'const editor = null;');
    });
    const got = await e.page.evaluate(() => {
      const sim = document.getElementById('sim');
      return [sim.closest('.tabpanel').id, sim.nextElementSibling.id, sim.querySelectorAll('.drop').length];
    });
    assert.deepEqual(got, ['panelOptions', 'simNote', 10]);
    await e.close();
  });
});
