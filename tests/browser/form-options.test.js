'use strict';
// Reading the options form: the record handed to the generator on a fresh
// page and after edits, on the real pages in headless Chromium.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, LANGS } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const FRESH = {
  strictness: 'semi', theme: 'classic', sound: true, volume: 300, beam: true, icon: true,
  midCurrency: true, lowCurrency: true, socketables: true, gems: true, gemLevel: 18,
  waystoneTier: 11, quality: 15, unidTier: 3, gold: 100, weapons: ['Crossbows', 'Bows'],
  custom: [], customVoice: {}, keep: [],
  // Not one of the form's fields: what the header says of the tier rules.
  tiers: { applied: false },
  overrides: [],
};
const VOICE = { en: 'en', zh: 'zh', 'zh-tw': 'tw' };

async function freshOptions(lang) {
  const p = await openPage(lang);
  await act.watchOptions(p.page);
  // A render of the unchanged form, as any event reaching the document causes.
  await p.page.evaluate(() => document.dispatchEvent(new Event('change')));
  return p;
}

describe('a fresh page hands the generator the defaults', () => {
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await freshOptions(lang);
      const o = await act.seenOptions(p.page);
      const { colors, voice, ...rest } = o;
      assert.deepEqual(rest, FRESH);
      assert.equal(voice, VOICE[lang]);
      assert.deepEqual(Object.keys(o), ['strictness', 'theme', 'sound', 'volume', 'voice', 'beam',
        'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems', 'gemLevel', 'waystoneTier',
        'quality', 'unidTier', 'gold', 'weapons', 'custom', 'colors', 'customVoice', 'keep', 'tiers', 'overrides']);
      assert.deepEqual(colors, await p.page.evaluate(() => window.FilterCore.defaultColors('classic')));
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }
});

describe('number fields: fallbacks and no clamping', () => {
  // [field, how it is edited, value the generator receives]
  const CASES = [
    ['gemLevel', '', 18],
    ['gemLevel', '0', 18],
    ['gemLevel', { keys: '-' }, 18],
    ['waystoneTier', '', 11],
    ['waystoneTier', '0', 11],
    ['volume', '', 0],
    ['quality', '0', 0],
    ['quality', '', 0],
    ['unidTier', '2.5', 0],
    ['gemLevel', '18.5', 18],
    ['unidTier', '3', 3],
    ['gold', '-5', -5],
    ['gold', '20000', 20000],
    ['volume', '1e2', 100],
    ['waystoneTier', '-0', 11],
  ];
  let p;
  test('each edit reaches the generator as read', async (t) => {
    p = await freshOptions('en');
    for (const [field, edit, expected] of CASES) {
      await t.test(`${field} ${JSON.stringify(edit)} -> ${expected}`, async () => {
        if (typeof edit === 'string') await act.typeNumber(p.page, field, edit);
        else await act.typeKeys(p.page, field, edit.keys);
        assert.equal((await act.seenOptions(p.page))[field], expected);
      });
    }
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});

describe('watched base types and weapons', () => {
  test('the text area is split, trimmed, emptied lines dropped, duplicates kept', async () => {
    const p = await freshOptions('zh');
    await act.typeBases(p.page, '  Siege Crossbow  \r\n\r\n\tExpert Bombard Crossbow\nSiege Crossbow\n   \n');
    assert.deepEqual((await act.seenOptions(p.page)).custom,
      ['Siege Crossbow', 'Expert Bombard Crossbow', 'Siege Crossbow']);
    await p.close();
  });

  test('weapons come in list order, not click order; none checked gives none', async () => {
    const p = await freshOptions('en');
    await act.setWeapon(p.page, 'Crossbows', false);
    await act.setWeapon(p.page, 'Bows', false);
    assert.deepEqual((await act.seenOptions(p.page)).weapons, []);
    await act.setWeapon(p.page, 'Talismans', true);
    await act.setWeapon(p.page, 'Bows', true);
    assert.deepEqual((await act.seenOptions(p.page)).weapons, ['Bows', 'Talismans']);
    await p.close();
  });

  test('the weapon list shows every class with the page label, unnamed boxes', async () => {
    const rows = {};
    for (const lang of LANGS) {
      const p = await openPage(lang);
      rows[lang] = await p.page.$$eval('#weapons label.opt', (labels) => labels.map((l) => {
        const box = l.querySelector('input[type="checkbox"]');
        return [box.value, l.textContent, box.checked, box.id + box.name, l.firstElementChild === box];
      }));
      const weapons = await p.page.evaluate(() => window.FilterCore.WEAPONS);
      assert.deepEqual(rows[lang].map((r) => r[0]), weapons);
      assert.deepEqual(rows[lang].filter((r) => r[2]).map((r) => r[0]), ['Crossbows', 'Bows']);
      assert.ok(rows[lang].every((r) => r[3] === '' && r[4]), 'no id or name, box first');
      await p.close();
    }
    assert.ok(rows.en.every((r) => r[1] === r[0]), 'English shows class names as they are');
    const label = (lang, cls) => rows[lang].find((r) => r[0] === cls)[1];
    assert.equal(label('zh', 'Crossbows'), '战弩');
    assert.equal(label('zh', 'Talismans'), '魔符');
    assert.equal(label('zh-tw', 'Crossbows'), '十字弓');
    assert.equal(label('zh-tw', 'Flails'), '鏈錘');
  });

  test('the voice menu opens on the page language, in the page order', async () => {
    const ORDER = {
      en: ['', 'en', 'zh', 'tw', 'ja', 'ko', 'festive', 'melody', 'custom'],
      zh: ['', 'zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody', 'custom'],
      'zh-tw': ['', 'zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody', 'custom'],
    };
    for (const lang of LANGS) {
      const p = await openPage(lang);
      const got = await p.page.$eval('#voice', (s) => ({
        order: [...s.options].map((o) => o.value), value: s.value,
      }));
      assert.deepEqual(got, { order: ORDER[lang], value: VOICE[lang] });
      await p.close();
    }
  });
});
