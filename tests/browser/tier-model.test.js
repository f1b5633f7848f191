'use strict';
// Price-tier editor: the snapshot's default tiers, the rate, price display,
// the language pick and how the stored tier record is loaded.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser, LANGS } = require('../support/browser');
const t = require('./tier-actions');

after(closeBrowser);

const EN_US = { contextOptions: { locale: 'en-US' } };

const { withPage } = t;

describe('defaults', () => {
  for (const lang of LANGS) {
    test(`tier counts on ${lang}`, () => withPage(lang, {}, async (page) => {
      const rows = await t.tierRows(page);
      const counts = Object.fromEntries(t.TIERS.map((x) => [x, rows[x].length]));
      assert.deepEqual(counts, { S: 4, A: 21, B: 16, C: 37, D: 29, E: 22 });
    }));
  }

  test('named items sit in their tiers, a price on a bound belongs to that bound', () => withPage('en', EN_US, async (page) => {
    const cases = [
      ['Divine Orb', '249.0 E · A'],
      ["Perfect Jeweller's Orb", '198.0 E · B'],
      ['Gnawed Collarbone', '10.1 E · C'],
      ["Chayula's Catalyst", '9.62 E · D'],
      ["Blacksmith's Whetstone", '2.07 E · D'],
      ['Sanguar Thread', '1.70 E · E'],
      ['Mirror of Kalandra', '268,920 E · S'],
      ['Undying Hide', '973.6 E · A'],
      ['Verisium', '0.03 E · E'],
      ['Scroll of Wisdom', '0.01 E · E'],
    ];
    for (const [name, shown] of cases) assert.equal(await t.priceOf(page, name), shown, name);

    await t.setThreshold(page, 'A', 249);
    assert.match(await t.priceOf(page, 'Divine Orb'), / · A$/);
    await t.setThreshold(page, 'A', 249.5);
    assert.match(await t.priceOf(page, 'Divine Orb'), / · B$/);
  }));

  test('Bloodstone of Sevira is tier B through its manual entry alone', () => withPage('en', {}, async (page) => {
    assert.equal(await t.priceOf(page, 'Bloodstone of Sevira'), '0.00 E · B');
    assert.deepEqual((await t.state(page)).manual, { 'Bloodstone of Sevira': 'B' });
    await t.restore(page, { manual: {} });
    assert.equal(await t.priceOf(page, 'Bloodstone of Sevira'), '0.00 E · E');
    await t.setRate(page, 498);
    assert.equal(await t.priceOf(page, 'Bloodstone of Sevira'), '0.00 E · E');
  }));
});

describe('rate box', () => {
  // typed text -> the rate it gives, and what a few rows show at that rate
  const cases = [
    { typed: '498', rate: 498, rows: { 'Mirror of Kalandra': '537,840 E · S', 'Exalted Orb': '2.00 E · D' } },
    { typed: '1', rate: 1, rows: { 'Mirror of Kalandra': '1,080 E · S', 'Divine Orb': '1.00 E · E' } },
    { typed: '249.5', rate: 249.5, rows: { 'Divine Orb': '249.5 E · A', 'Exalted Orb': '1.00 E · E' } },
    { typed: '0', rate: 249, rows: { 'Divine Orb': '249.0 E · A' } },
    { typed: '-3', rate: 1, rows: { 'Divine Orb': '1.00 E · E' } },
    { typed: '0.5', rate: 1, rows: { 'Mirror of Kalandra': '1,080 E · S' } },
    { typed: '', rate: 249, rows: { 'Divine Orb': '249.0 E · A' } },
  ];
  test('typed rates scale every price and keep the typed text', () => withPage('en', EN_US, async (page) => {
    for (const c of cases) {
      await t.setRate(page, 300); // a different rate first, so every case redraws
      await t.setRate(page, c.typed);
      assert.equal((await t.state(page)).rate, c.rate, `typed ${c.typed}`);
      assert.equal(await page.inputValue('#v2rate'), c.typed, 'the box keeps what was typed');
      for (const [name, shown] of Object.entries(c.rows)) {
        assert.equal(await t.priceOf(page, name), shown, `${name} at typed ${c.typed}`);
      }
    }
  }));
});

describe('each page shows its own texts, whatever its root lang says', () => {
  const cases = [
    // page, lang attribute (null: none), heading, display name of Divine Orb:
    // the texts are the page's own tables, the names its own client table
    // (none on the English page).
    ['zh', 'en-GB', '物价分级编辑器', '神圣石'],
    ['en', 'zh-tw', 'Price-Tier Editor', 'Divine Orb'],
    ['en', 'zh', 'Price-Tier Editor', 'Divine Orb'],
    ['en', null, 'Price-Tier Editor', 'Divine Orb'],
    ['zh', 'zh-TW', '物价分级编辑器', '神圣石'],
    ['zh-tw', null, '物價分級編輯器', '神聖石'],
  ];
  for (const [lang, code, heading, divine] of cases) {
    test(`${code === null ? 'no attribute' : code} on the ${lang} page`, () => withPage(lang, { rootLang: code }, async (page) => {
      assert.equal(await page.textContent('#fmv2 h2'), heading);
      const row = (await t.priceRows(page)).find((r) => r.en === 'Divine Orb');
      assert.equal(row.shown, divine);
    }));
  }
});

describe('loading the stored record', () => {
  const record = {
    th: { S: 5000, A: 100, B: 20, C: 5, D: 1 },
    rate: 300,
    manual: { 'Chaos Orb': 'S' },
    style: { S: { text: '#010203', bg: '#040506', border: '#070809', font: 30, beam: 'Blue', sound: 3, icon: 'Blue Star' } },
  };

  test('a stored record replaces the defaults and gets the default manual entry back', () => withPage('en', { stored: record }, async (page) => {
    const s = await t.state(page);
    assert.deepEqual(s.th, record.th);
    assert.equal(s.rate, 300);
    assert.deepEqual(s.manual, { 'Chaos Orb': 'S', 'Bloodstone of Sevira': 'B' });
    assert.equal(s.style.S.font, 30);
    assert.equal(await page.inputValue('#v2rate'), '300');
    assert.deepEqual(await t.thresholdBoxes(page), ['5000', '100', '20', '5', '1']);
    assert.ok((await t.tierRows(page)).S.includes('Chaos Orb'));
  }));

  test('an empty th takes all five default bounds', () => withPage('en', { stored: { ...record, th: {} } }, async (page) => {
    const s = await t.state(page);
    assert.deepEqual(s.th, { S: 1000, A: 200, B: 50, C: 10, D: 2 });
    assert.equal(s.rate, 300);
  }));

  test('a record whose Bloodstone entry is empty gets it back', () => withPage('en', {
    stored: { ...record, manual: { 'Bloodstone of Sevira': '' } },
  }, async (page) => {
    assert.deepEqual((await t.state(page)).manual, { 'Bloodstone of Sevira': 'B' });
  }));

  const fallbacks = [
    ['text that is not JSON', { stored: '{"th":' }],
    ['a record without th', { stored: { rate: 300 } }],
    ['a record whose th is 0', { stored: { th: 0, rate: 300 } }],
    ['storage that throws', {
      init: () => { Storage.prototype.getItem = () => { throw new Error('denied'); }; },
    }],
  ];
  for (const [what, opts] of fallbacks) {
    test(`${what}: the defaults stand, silently`, () => withPage('en', opts, async (page, h) => {
      const s = await t.state(page);
      assert.equal(s.rate, 249);
      assert.deepEqual(s.th, { S: 1000, A: 200, B: 50, C: 10, D: 2 });
      assert.deepEqual(s.manual, { 'Bloodstone of Sevira': 'B' });
      assert.deepEqual(h.dialogs(), []);
      assert.equal(await t.message(page), '');
    }));
  }
});
