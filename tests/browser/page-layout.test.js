'use strict';
// The page as a player first meets it: how far down the option tabs start,
// the skip link that takes the keyboard there, the main landmark, and the
// layout at a desktop, a tablet and a phone width with every tab open. The
// screenshots go to tests/artifacts/ for a person to look at.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, keepScreenshot } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const TABS = ['options', 'colors', 'voice', 'output'];

// [page, viewport, the option tabs start at most this far down the page]
const TAB_START = [
  ['zh', { width: 1280, height: 800 }, 1600],
  ['en', { width: 1280, height: 800 }, 1600],
  ['zh-tw', { width: 1280, height: 800 }, 1600],
  ['zh', { width: 390, height: 844 }, 4500],
  ['en', { width: 390, height: 844 }, 4500],
  ['zh-tw', { width: 390, height: 844 }, 4500],
];

function tabsTop(page) {
  return page.$eval('.option-tabs', (el) => Math.round(el.getBoundingClientRect().top + window.scrollY));
}

describe('where the option tabs start', () => {
  for (const [lang, viewport, most] of TAB_START) {
    test(`${lang} at ${viewport.width}×${viewport.height}: within ${most} px`, async () => {
      const p = await openPage(lang, { viewport });
      const top = await tabsTop(p.page);
      assert.ok(top <= most, `the tabs start at ${top} px`);
      await p.close();
    });
  }
});

const SKIP = { en: 'Skip to the filter options', zh: '跳到过滤器选项', 'zh-tw': '跳到過濾器選項' };

describe('the skip link', () => {
  for (const lang of LANGS) {
    test(`${lang}: the first Tab stop, landing on the open tab at the top of the window`, async () => {
      const p = await openPage(lang, { viewport: { width: 390, height: 844 } });
      await p.page.keyboard.press('Tab');
      const link = await p.page.evaluate(() => [document.activeElement.textContent,
        document.activeElement.getBoundingClientRect().top >= 0]);
      assert.deepEqual(link, [SKIP[lang], true], 'focused and in sight');
      await p.page.keyboard.press('Enter');
      const landed = () => p.page.evaluate(() => [document.activeElement.id,
        Math.round(document.querySelector('.option-tabs').getBoundingClientRect().top) || 0]);
      assert.deepEqual(await landed(), ['tabOptions', 0]);
      // The arrow keys work at once, and the link follows the open tab.
      await p.page.keyboard.press('ArrowRight');
      await p.page.evaluate(() => window.scrollTo(0, 0));
      await p.page.focus('.skip-link');
      await p.page.keyboard.press('Enter');
      assert.deepEqual(await landed(), ['tabColors', 0]);
      await p.close();
    });
  }
});

test('one main landmark holds the tool: heading, option tabs and tier editor', async () => {
  const p = await openPage('en');
  const main = await p.page.$$eval('main, [role="main"]', (ms) => ms.map((m) => [
    !!m.querySelector('#fm > h1'), !!m.querySelector('.option-tabs'), !!m.querySelector('#fmv2'),
    !!m.querySelector('#top-header, #header, #footer'),
  ]));
  assert.deepEqual(main, [[true, true, true, false]]);
  await p.close();
});

// --- layout at three widths, every tab open

function layout(page) {
  return page.evaluate(() => {
    const doc = document.documentElement;
    const mark = document.querySelector('.top-ver');
    const markShown = mark.getClientRects().length > 0;
    // The beam mark of each tier preview and the letter two before it (past
    // the blank) stand on one line.
    const aloneMarks = [...document.querySelectorAll('#v2tpl .tpl')].filter((tpl) => {
      const node = [...tpl.childNodes].find((n) => n.nodeType === 3 && n.textContent.endsWith('▮'));
      if (!node) return false;
      const range = document.createRange();
      const at = (i) => { range.setStart(node, i); range.setEnd(node, i + 1); return range.getBoundingClientRect().top; };
      const end = node.textContent.length - 1;
      return Math.abs(at(end) - at(end - 2)) > 1;
    }).map((tpl) => tpl.textContent);
    // Each preview stands on one line, as the label does in the game.
    const wrappedPreviews = [...document.querySelectorAll('#v2tpl .tpl')].filter((tpl) => {
      const range = document.createRange();
      range.selectNodeContents(tpl);
      return new Set([...range.getClientRects()].map((r) => Math.round(r.bottom))).size > 1;
    }).map((tpl) => tpl.textContent);
    const bar = document.querySelector('.outbar').getBoundingClientRect();
    const choosers = [...document.querySelectorAll('.option-tabs > .tabpanel.on input[type="file"]')]
      .filter((el) => el.getClientRects().length > 0)
      .map((el) => {
        const b = getComputedStyle(el, '::file-selector-button');
        return [el.id || el.getAttribute('data-voice') || 'row', b.borderTopColor, b.backgroundColor, b.minHeight];
      });
    return {
      sideways: Math.max(doc.scrollWidth, document.body.scrollWidth) - window.innerWidth,
      markCut: markShown && mark.scrollWidth > mark.clientWidth,
      aloneMarks,
      wrappedPreviews,
      barInView: bar.top >= 0 && bar.bottom <= window.innerHeight + 0.5,
      choosers,
    };
  });
}

// The whole page in one window as tall as the page, so that the status bar
// stands where the tabs end rather than stuck half-way down the picture.
async function wholePageShot(page, name) {
  const viewport = page.viewportSize();
  const height = await page.evaluate(() => document.documentElement.scrollHeight);
  await page.setViewportSize({ width: viewport.width, height });
  await keepScreenshot(page, name, { fullPage: false });
  await page.setViewportSize(viewport);
}

const PAGE_BUTTON = ['rgb(58, 67, 88)', 'rgba(0, 0, 0, 0)', '44px'];

describe('layout with every tab open', () => {
  for (const lang of LANGS) {
    for (const width of [1280, 760, 390]) {
      test(`${lang} at ${width} px`, async () => {
        const p = await openPage(lang, { viewport: { width, height: 800 }, reducedMotion: 'reduce' });
        for (const tab of TABS) {
          await act.openTab(p.page, tab);
          await wholePageShot(p.page, `page-${lang}-${width}-${tab}`);
          // Half-way down the open panel, where a player changes things; the
          // pointer out of the way, so nothing shows its hover look.
          await p.page.mouse.move(0, 0);
          await p.page.$eval('.option-tabs > .tabpanel.on', (el) => {
            const r = el.getBoundingClientRect();
            window.scrollTo(0, window.scrollY + r.top + r.height / 2 - window.innerHeight / 2);
          });
          const got = await layout(p.page);
          const where = `${lang} ${width} ${tab}`;
          assert.ok(got.sideways <= 0, `${where}: wider than the screen by ${got.sideways} px`);
          assert.equal(got.markCut, false, `${where}: the site mark is cut short`);
          assert.deepEqual(got.aloneMarks, [], `${where}: a beam mark alone on its line`);
          assert.deepEqual(got.wrappedPreviews, [], `${where}: a tier preview broken over lines`);
          assert.ok(got.barInView, `${where}: status and download out of view`);
          for (const [id, ...look] of got.choosers) assert.deepEqual(look, PAGE_BUTTON, `${where}: chooser ${id}`);
          await p.page.evaluate(() => window.scrollTo(0, 0));
        }
        await p.close();
      });
    }
  }
});

test('a focused control never hides under the status bar', async () => {
  const p = await openPage('en', { viewport: { width: 390, height: 844 } });
  await p.page.focus('#tabOptions');
  const hidden = [];
  for (let i = 0; i < 45; i++) {
    await p.page.keyboard.press('Tab');
    const under = await p.page.evaluate(() => {
      const el = document.activeElement;
      const bar = document.querySelector('.outbar');
      if (bar.contains(el)) return null;
      const r = el.getBoundingClientRect();
      return r.bottom > bar.getBoundingClientRect().top + 0.5 ? el.id || el.value || el.tagName : null;
    });
    if (under) hidden.push(under);
  }
  assert.deepEqual(hidden, []);
  await p.close();
});
