'use strict';
// Price-tier editor panel: category views, ordering, chips, dropdown and
// drag, template previews and style controls, the threshold guard, layout.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser } = require('../support/browser');
const t = require('./tier-actions');

after(closeBrowser);

const TALL = { viewport: { width: 1280, height: 2400 } };

const { withPage } = t;

describe('price list', () => {
  test('category views filter the list only, sorted by price', () => withPage('en', {}, async (page) => {
    const counts = { all: 129, cur: 38, season: 22, abyss: 10, breach: 22, vaal: 21, alloy: 16 };
    for (const [key, n] of Object.entries(counts)) {
      await t.pickCategory(page, key);
      assert.equal((await t.priceRows(page)).length, n, key);
      assert.equal(await page.locator('#v2cats .on').count(), 1);
      assert.equal(await page.locator('#v2tiers .chip').count(), 129, 'tier rows always hold every item');
    }
    await t.pickCategory(page, 'abyss');
    const rows = await t.priceRows(page);
    assert.deepEqual([rows[0].en, rows[0].right], ['Ancient Jawbone', '879.0 E · A']);
    assert.deepEqual([rows[9].en, rows[9].right], ['Preserved Jawbone', '4.91 E · D']);
    assert.deepEqual(rows.map((r) => r.en), ['Ancient Jawbone', 'Ancient Collarbone', 'Ancient Rib',
      'Preserved Collarbone', 'Preserved Cranium', 'Preserved Rib', 'Gnawed Collarbone', 'Gnawed Rib',
      'Gnawed Jawbone', 'Preserved Jawbone']);
  }));

  test('equal prices keep the snapshot order in the list and in the tier row', () => withPage('en', {}, async (page) => {
    const names = (await t.priceRows(page)).map((r) => r.en);
    assert.ok(names.indexOf("Armourer's Scrap") + 1 === names.indexOf('Carapace Catalyst'));
    const d = (await t.tierRows(page)).D;
    assert.ok(d.indexOf("Armourer's Scrap") + 1 === d.indexOf('Carapace Catalyst'));
    // Row order follows price, not the stored order: Mystic Alloy (7.3) is
    // stored after Gnawed Rib (7.29).
    assert.ok(d.indexOf('Mystic Alloy') < d.indexOf('Gnawed Rib'));
  }));

  test('category labels per page', async () => {
    const labels = {
      en: ['All', 'Currency', 'League currency', 'Abyss', 'Breach catalysts', 'Vaal/Temple', 'Alloys/Runes'],
      zh: ['全部', '通货', '赛季通货', '深渊', '裂隙催化剂', '瓦尔/神庙', '合金/符文'],
      'zh-tw': ['全部', '通貨', '賽季通貨', '深淵', '裂隙催化劑', '瓦爾/神廟', '合金/符文'],
    };
    for (const [lang, want] of Object.entries(labels)) {
      await withPage(lang, {}, async (page) => {
        assert.deepEqual(await page.$$eval('#v2cats button', (b) => b.map((x) => x.textContent)), want);
      });
    }
  });
});

describe('chips', () => {
  test('a price of 0 shows a dash, a manual entry shows the mark', () => withPage('zh', {}, async (page) => {
    assert.equal(await t.chipText(page, 'Bloodstone of Sevira'), '待确认（无成交价·默认B档可手动改级） — SABCDE ·手动');
    assert.equal(await t.chipText(page, 'Chaos Orb'), '混沌石 12.0 SABCDE');
  }));

  test('the dropdown moves a chip and marks it manual; its clicks stay with it', () => withPage('en', {}, async (page) => {
    await page.evaluate(() => { window.clicks = 0; document.addEventListener('click', () => { window.clicks += 1; }); });
    await page.click('#v2tiers select[data-sel="Chaos Orb"]');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => window.clicks), 0);
    await t.chooseTier(page, 'Chaos Orb', 'S');
    assert.match(await t.chipText(page, 'Chaos Orb'), / ·manual$/);
    assert.equal(await t.priceOf(page, 'Chaos Orb'), '12.0 E · S');
    assert.equal((await t.state(page)).manual['Chaos Orb'], 'S');
  }));

  test('from the keyboard the dropdown keeps focus while its chip moves', () => withPage('en', {}, async (page) => {
    await page.focus('#v2tiers select[data-sel="Chaos Orb"]');
    await page.keyboard.press('ArrowUp');
    await page.waitForSelector('#v2tiers .trow[data-tier="B"] .chip[data-item="Chaos Orb"]');
    await page.keyboard.press('ArrowUp');
    await page.waitForSelector('#v2tiers .trow[data-tier="A"] .chip[data-item="Chaos Orb"]');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.sel), 'Chaos Orb');
  }));

  test('dragging a chip onto a row moves it there as manual', () => withPage('en', TALL, async (page) => {
    await t.dragChip(page, 'Exalted Orb', 'B');
    const rows = await t.tierRows(page);
    assert.ok(rows.B.includes('Exalted Orb'));
    assert.ok(!rows.E.includes('Exalted Orb'));
    assert.match(await t.chipText(page, 'Exalted Orb'), / ·manual$/);
    assert.equal(await page.locator('#v2tiers .trow.over').count(), 0);
  }));

  test('dropping a chip on its own row only makes it manual', () => withPage('en', TALL, async (page) => {
    const before = await t.tierRows(page);
    await t.dragChip(page, 'Divine Orb', 'A');
    assert.deepEqual(await t.tierRows(page), before);
    assert.match(await t.chipText(page, 'Divine Orb'), / ·manual$/);
  }));

  test('a row accepts a drag over it and marks it until the drag leaves', () => withPage('en', {}, async (page) => {
    const seen = await page.evaluate(() => {
      const row = document.querySelector('#v2tiers .trow[data-tier="C"]');
      const over = new DragEvent('dragover', { dataTransfer: new DataTransfer(), bubbles: true, cancelable: true });
      row.dispatchEvent(over);
      const during = row.classList.contains('over');
      row.dispatchEvent(new DragEvent('dragleave', { bubbles: true, relatedTarget: document.body }));
      return { accepted: over.defaultPrevented, during, after: row.classList.contains('over') };
    });
    assert.deepEqual(seen, { accepted: true, during: true, after: false });
  }));

  test('dropping foreign text changes no tier', () => withPage('en', {}, async (page) => {
    const before = await t.tierRows(page);
    await t.afterRender(page, () => t.dropText(page, 'some selected page text', 'S'));
    assert.deepEqual(await t.tierRows(page), before);
    assert.equal(await page.locator('#v2tiers .trow.over').count(), 0);
  }));
});

describe('template previews and style controls', () => {
  const previews = (page) => page.$$eval('#v2tpl .tpl', (ps) => ps.map((p) => [p.textContent, p.style.fontSize]));

  test('default previews: font capped at 22 px, beam mark only with a beam', async () => {
    const texts = {
      en: (x) => `★ ${x}-tier item`,
      zh: (x) => `★ ${x}级物品`,
      'zh-tw': (x) => `★ ${x}級物品`,
    };
    for (const [lang, text] of Object.entries(texts)) {
      await withPage(lang, {}, async (page) => {
        assert.deepEqual(await previews(page), [
          [text('S') + ' ▮', '22px'], [text('A') + ' ▮', '22px'], [text('B') + ' ▮', '21px'],
          [text('C') + ' ▮', '20px'], [text('D'), '19px'], [text('E'), '17px'],
        ]);
      });
    }
  });

  test('style edits are stored unclamped and drawn at once', () => withPage('en', {}, async (page) => {
    await t.editStyle(page, 'S', 'font', 50);
    assert.equal((await previews(page))[0][1], '22px');
    await t.editStyle(page, 'B', 'font', 10);
    assert.equal((await previews(page))[2][1], '5px');
    await t.editStyle(page, 'C', 'sound', 17);
    await t.editStyle(page, 'D', 'sound', '');
    await t.editStyle(page, 'A', 'beam', '');
    assert.equal((await previews(page))[1][0], '★ A-tier item');
    await t.editStyle(page, 'E', 'beam', 'Grey');
    assert.equal((await previews(page))[5][0], '★ E-tier item ▮');
    await t.editStyle(page, 'S', 'bg', '#123456');
    const s = await t.state(page);
    assert.deepEqual([s.style.S.font, s.style.B.font, s.style.C.sound, s.style.D.sound, s.style.A.beam, s.style.E.beam, s.style.S.bg],
      [50, 10, 17, 0, '', 'Grey', '#123456']);
    assert.equal(await page.$eval('#v2tpl .tpl', (p) => p.style.backgroundColor), 'rgb(18, 52, 86)');
  }));

  test('typing into a font box keeps focus and the typed text across redraws', () => withPage('en', {}, async (page) => {
    await page.click(t.styleSel('C', 'font'));
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    assert.equal((await t.state(page)).style.C.font, 0);
    await page.keyboard.type('33');
    assert.equal((await t.state(page)).style.C.font, 33);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.k, document.activeElement.value]), ['font', '33']);
    assert.equal((await previews(page))[3][1], '16.5px');
  }));
});

describe('threshold guard', () => {
  const cases = [
    ['S', '100', ['100', '99', '50', '10', '2']],
    ['A', '1500', ['1000', '999', '50', '10', '2']],
    ['A', '1000', ['1000', '999', '50', '10', '2']],
    ['S', '0', ['0', '0', '0', '0', '0']],
    ['D', '20', ['1000', '200', '50', '10', '9']],
    ['D', '-5', ['1000', '200', '50', '10', '0']],
    ['D', '', ['1000', '200', '50', '10', '0']],
  ];
  for (const [tier, typed, want] of cases) {
    test(`${tier} set to ${typed === '' ? 'empty' : typed}`, () => withPage('en', {}, async (page) => {
      await t.setThreshold(page, tier, typed);
      assert.deepEqual(await t.thresholdBoxes(page), want);
      const th = (await t.state(page)).th;
      assert.deepEqual(['S', 'A', 'B', 'C', 'D'].map((x) => String(th[x])), want);
    }));
  }

  test('an empty box takes part in no comparison', () => withPage('en', {}, async (page) => {
    // B emptied: C is not compared with it, D is compared with C.
    await page.$eval('#v2ths input[data-th="B"]', (b) => { b.value = ''; });
    await t.setThreshold(page, 'D', 60);
    assert.deepEqual(await t.thresholdBoxes(page), ['1000', '200', '50', '10', '9']);
  }));

  test('an empty tier keeps its row, preview and controls', () => withPage('en', {}, async (page) => {
    await t.setThreshold(page, 'S', 300000);
    assert.deepEqual((await t.tierRows(page)).S, []);
    assert.equal(await page.locator('#v2tiers .trow[data-tier="S"]').count(), 1);
    assert.equal(await page.locator('#v2tpl [data-t="S"]').count(), 6);
    assert.equal(await page.locator('#v2tpl .tpl').count(), 6);
  }));
});

describe('layout', () => {
  test('500 px: the boxes stack in one column, the price list is at most 260 px high', () => withPage('en', {
    viewport: { width: 500, height: 900 },
  }, async (page, h) => {
    const r = await page.evaluate(() => {
      const boxes = [...document.querySelectorAll('#fmv2 .grid > .box')].map((b) => b.getBoundingClientRect());
      const panel = document.getElementById('fmv2').getBoundingClientRect();
      return {
        lefts: boxes.map((b) => Math.round(b.left)),
        stacked: boxes.every((b, i) => i === 0 || b.top >= boxes[i - 1].bottom),
        plist: document.getElementById('v2plist').getBoundingClientRect().height,
        fits: panel.right <= document.documentElement.clientWidth,
      };
    });
    assert.equal(new Set(r.lefts).size, 1);
    assert.ok(r.stacked);
    assert.ok(r.plist <= 260, `price list ${r.plist} px`);
    assert.ok(r.fits, 'the panel fits the viewport');
    await require('../support/browser').keepScreenshot(h.page, 'tier-panel-500px');
  }));

  test('wide viewport: three columns, the price list up to 420 px, colour boxes big enough to hit', () => withPage('en', {}, async (page) => {
    const r = await page.evaluate(() => ({
      lefts: [...document.querySelectorAll('#fmv2 .grid > .box')].map((b) => Math.round(b.getBoundingClientRect().left)),
      plist: document.getElementById('v2plist').getBoundingClientRect().height,
      colours: Math.min(...[...document.querySelectorAll('#v2tpl input[type=color]')].map((c) => c.getBoundingClientRect().width)),
    }));
    assert.equal(new Set(r.lefts).size, 3);
    assert.ok(r.plist > 260 && r.plist <= 420, `price list ${r.plist} px`);
    assert.ok(r.colours >= 24, `narrowest colour box ${r.colours} px`);
  }));
});
