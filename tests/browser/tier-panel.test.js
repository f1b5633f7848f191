'use strict';
// Price-tier editor panel: category views, ordering, chips, dropdown and
// drag, template previews and style controls, the threshold guard, layout.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const ROOT = path.resolve(__dirname, '..', '..');
const { closeBrowser } = require('../support/browser');
const t = require('./tier-actions');

after(closeBrowser);

const TALL = { viewport: { width: 1280, height: 2400 } };

const { withPage } = t;

describe('price list', () => {
  test('category views filter the list and the tier rows alike, sorted by price', () => withPage('en', {}, async (page) => {
    const counts = { all: 129, cur: 38, season: 22, abyss: 10, breach: 22, vaal: 21, alloy: 16 };
    for (const [key, n] of Object.entries(counts)) {
      await t.pickCategory(page, key);
      assert.equal((await t.priceRows(page)).length, n, key);
      assert.equal(await page.locator('#v2cats .on').count(), 1);
      assert.equal(await page.locator('#v2tiers .chip').count(), n, 'the tier rows show the same items');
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
    assert.equal(await t.chipText(page, 'Bloodstone of Sevira'), 'Bloodstone of Sevira — ·手动 SABCDE');
    assert.equal(await t.chipText(page, 'Chaos Orb'), '混沌石 12.0 SABCDE');
  }));

  test('the dropdown moves a chip and marks it manual; its clicks stay with it', () => withPage('en', {}, async (page) => {
    await page.evaluate(() => { window.clicks = 0; document.addEventListener('click', () => { window.clicks += 1; }); });
    await page.click('#v2tiers select[data-sel="Chaos Orb"]');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => window.clicks), 0);
    await t.chooseTier(page, 'Chaos Orb', 'S');
    assert.match(await t.chipText(page, 'Chaos Orb'), / · by hand SABCDE$/);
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
    await t.dragChip(page, 'Sanguar Thread', 'D');
    const rows = await t.tierRows(page);
    assert.ok(rows.D.includes('Sanguar Thread'));
    assert.ok(!rows.E.includes('Sanguar Thread'));
    assert.match(await t.chipText(page, 'Sanguar Thread'), / · by hand SABCDE$/);
    assert.equal(await page.locator('#v2tiers .trow.over').count(), 0);
  }));

  test('dropping a chip on its own row only makes it manual', () => withPage('en', TALL, async (page) => {
    const before = await t.tierRows(page);
    await t.dragChip(page, 'Undying Hide', 'A');
    assert.deepEqual(await t.tierRows(page), before);
    assert.match(await t.chipText(page, 'Undying Hide'), / · by hand SABCDE$/);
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
    assert.equal(await t.dropText(page, 'some selected page text', 'S'), true, 'the row takes the drop');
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
  const { LANGS: PAGES, keepScreenshot } = require('../support/browser');
  // width -> the bounds of the price list and the tier rows, and the most
  // the whole panel may take
  const WIDTHS = ['1280', '760', '390'];
  const VISIBLE = {
    en: { font: 'font', sound: 'sound 0-16' }, zh: { font: '字号', sound: '音效 0-16' }, 'zh-tw': { font: '字級', sound: '音效 0-16' },
  };
  for (const lang of PAGES) {
    for (const width of WIDTHS) {
      test(`${lang} at ${width} px: compact, nothing sticks out, no box scrolls inside`, () => withPage(lang, {
        viewport: { width: Number(width), height: 800 },
      }, async (page, h) => {
        const r = await page.evaluate(() => {
          const rect = (e) => e.getBoundingClientRect();
          const over = (e) => e.scrollWidth > e.clientWidth + 1;
          const q = (sel) => [...document.querySelectorAll(sel)];
          const cats = q('#v2cats .cat').map(rect);
          const previews = q('#v2tpl .tpl').map(rect);
          const scrolls = (id) => {
            const e = document.getElementById(id);
            return { height: e.clientHeight, inside: e.scrollHeight > e.clientHeight };
          };
          return {
            page: document.documentElement.scrollWidth - document.documentElement.clientWidth,
            panel: rect(document.getElementById('fmv2')).height,
            overflowing: q('#v2cats .cat, #fmv2 h3, #fmv2 .box').filter(over).map((e) => e.textContent.slice(0, 30)),
            catsInRow: cats[1].top === cats[0].top,
            previewsInRow: previews[1].top === previews[0].top,
            plist: scrolls('v2plist'),
            tiers: scrolls('v2tiers'),
            labels: ['font', 'sound'].map((k) => {
              const box = document.querySelector(`#v2tpl [data-t="S"][data-k="${k}"]`);
              const label = box.closest('label');
              return label && label.offsetWidth > 0 ? label.textContent.trim() : null;
            }),
          };
        });
        assert.equal(r.page, 0, 'the page does not scroll sideways');
        assert.deepEqual(r.overflowing, []);
        assert.ok(r.catsInRow, 'the category buttons stand in a row');
        // Except on an English phone page: there the wider preview text
        // takes a row of its own, so that it stays on one line.
        assert.equal(r.previewsInRow, !(lang === 'en' && width === '390'), 'the previews stand in a grid');
        // The page scrolls, never a box inside the panel.
        assert.ok(!r.plist.inside, `price list ${JSON.stringify(r.plist)}`);
        assert.ok(!r.tiers.inside, `tier rows ${JSON.stringify(r.tiers)}`);
        assert.deepEqual(r.labels, [VISIBLE[lang].font, VISIBLE[lang].sound]);
        if (lang === 'en') await keepScreenshot(h.page, `tier-panel-${width}px`);
      }));
    }
  }

  test('colour boxes are big enough to hit', () => withPage('en', {}, async (page) => {
    const narrowest = await page.evaluate(() => Math.min(...[...document.querySelectorAll('#v2tpl input[type=color]')]
      .map((c) => c.getBoundingClientRect().width)));
    assert.ok(narrowest >= 24, `narrowest colour box ${narrowest} px`);
  }));

  for (const width of [1280, 390]) {
    test(`${width} px: the message line sits under the buttons and wraps a 4,000-character word`, () => withPage('en', {
      viewport: { width, height: 800 },
    }, async (page) => {
      await t.parsePaste(page, 'Show\n' + 'x'.repeat(4000) + '\n');
      const r = await page.evaluate(() => {
        const bar = document.querySelector('#fmv2 .bar').getBoundingClientRect();
        const line = document.getElementById('fmv2msg').getBoundingClientRect();
        return { gap: line.top - bar.bottom, width: document.documentElement.scrollWidth, view: document.documentElement.clientWidth };
      });
      assert.ok(r.gap >= 0 && r.gap <= 12, `${r.gap} px below the buttons`);
      assert.equal(r.width, r.view);
    }));
  }
});

describe('the tier items are named by the page\'s client', () => {
  for (const lang of ['zh', 'zh-tw', 'en']) {
    test(`${lang}: price list and chips show the client's name, or the English one alone where it has none`, () => withPage(lang, {}, async (page) => {
      const bases = lang === 'en' ? {} : JSON.parse(fs.readFileSync(path.join(ROOT, 'pages', lang, 'client-names.json'), 'utf8')).bases;
      const seen = await page.evaluate(() => ({
        rows: [...document.querySelectorAll('#v2plist .prow > span:first-child')].map((s) => [s.textContent, s.title]),
        chips: [...document.querySelectorAll('#v2tiers .chip')].map((c) => [c.firstChild.textContent.split(' ')[0],
          c.dataset.item, c.querySelector('select').getAttribute('aria-label'), c.title]),
      }));
      assert.equal(seen.rows.length, 129);
      assert.equal(seen.chips.length, 129);
      let english = 0;
      for (const [text, en] of seen.rows) {
        assert.equal(text, bases[en] || en);
        if (!bases[en]) english++;
      }
      assert.equal(english, lang === 'en' ? 129 : 22, 'the newest season\'s items are in no client data yet');
      for (const [text, en, named, tip] of seen.chips) {
        assert.ok((bases[en] || en).startsWith(text), text);
        assert.ok(named.includes(bases[en] || en), named);
        assert.equal(tip, en);
      }
      assert.doesNotMatch(JSON.stringify(seen), /待|确认|確認/);
    }));
  }
});
