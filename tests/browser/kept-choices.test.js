'use strict';
// The form's choices, the theme, the colors and the price-tier settings are
// kept in this browser as they change and come back after a reload; a
// storage that refuses, or a record that is not what the page wrote, never
// breaks the page and never loses more than the keeping. Reloads tell the
// browser's own loss of its storage from a fault of the page (support/kept).
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, pageUrl } = require('../support/browser');
const kept = require('../support/kept');
const act = require('./form-actions');
const colors = require('./colors-actions');
const t = require('./tier-actions');

after(closeBrowser);

const KEY = 'quorbel-filter-form';
const TIER_KEY = 'quorbel-filter-v2';
const controls = act.choices;

// The filter without its first line, which holds the time it was made.
async function filterBody(page) {
  return (await act.outText(page)).split('\n').slice(1).join('\n');
}

async function changeEverything(page, voice) {
  await act.pickStrictness(page, 'very');
  for (const id of ['beam', 'gems', 'lowCurrency']) await act.setSwitch(page, id, false);
  await act.typeNumber(page, 'volume', '250');
  await act.typeNumber(page, 'gold', '');
  await act.typeNumber(page, 'quality', '0');
  await act.typeNumber(page, 'waystoneTier', '14');
  await act.setWeapon(page, 'Bows', false);
  await act.setWeapon(page, 'Talismans', true);
  await act.typeBases(page, 'Siege Crossbow\n\n  Expert Bombard Crossbow ');
  await act.pickVoice(page, voice);
}

// Another voice than each page's own default.
const OTHER_VOICE = { en: 'festive', zh: 'ja', 'zh-tw': '' };

// Opens a page, runs the case and closes the page whatever happened.
async function onPage(lang, opts, run) {
  const p = await openPage(lang, opts);
  try {
    await run(p);
  } finally {
    await p.close();
  }
}

describe('choices come back after a reload', () => {
  for (const lang of LANGS) {
    test(lang, (tc) => kept.keptCase(tc, () => onPage(lang, {}, async (p) => {
      await kept.plantCanary(p.page);
      const fresh = await controls(p.page);
      await changeEverything(p.page, OTHER_VOICE[lang]);
      const chosen = await controls(p.page);
      const body = await filterBody(p.page);
      assert.notDeepEqual(chosen, fresh);
      await kept.reloadKept(p, [KEY]);
      assert.deepEqual(await controls(p.page), chosen);
      assert.equal(await filterBody(p.page), body, 'the same filter');
      assert.equal(await colors.textOf(p.page, '#choicesMsg'), '');
      assert.deepEqual(p.problems(), []);
    })));
  }

  // A box the browser restored after a reload with millions of characters
  // in it cut the tab off from the storage: it read no record and kept
  // nothing. The boxes for pasted text take no part in that restore.
  for (const box of ['#custom', '#itemText', '#v2paste']) {
    test(`a reload with 6 M characters in ${box} keeps the choices, and the next change is kept`, (tc) => kept.keptCase(tc, () => onPage('en', {}, async (p) => {
      await kept.plantCanary(p.page);
      await act.pickStrictness(p.page, 'very');
      await t.setRate(p.page, 310);
      await p.page.$eval(box, (b) => { b.value = 'x'.repeat(6e6); });
      await kept.reloadKept(p, [KEY, TIER_KEY]);
      assert.equal((await controls(p.page)).strictness, 'very');
      assert.equal(await p.page.inputValue('#v2rate'), '310');
      await act.typeNumber(p.page, 'gold', '321');
      const seen = await kept.fromSecondTab(p, [KEY]);
      assert.equal(JSON.parse(seen[KEY]).gold, '321');
      assert.deepEqual(p.problems(), []);
    })));
  }

  // The theme, edited colors and every tier setting, applied, at both widths.
  const WIDTHS = { en: 1280, zh: 390, 'zh-tw': 1280 };
  for (const lang of LANGS) {
    test(`${lang}: the theme, colors and price tiers too (${WIDTHS[lang]} px)`, (tc) => kept.keptCase(tc, () => onPage(lang, {
      viewport: { width: WIDTHS[lang], height: 900 },
    }, async (p) => {
      const page = p.page;
      await kept.plantCanary(page);
      await page.waitForSelector('#v2tiers .chip');
      await colors.pickTheme(page, 'neon');
      await colors.setPicker(page, 'unique', 'border', '#123456');
      await t.setRate(page, 300);
      await t.setThreshold(page, 'S', 800);
      await t.chooseTier(page, 'Chaos Orb', 'S');
      await t.editStyle(page, 'A', 'font', 40);
      await t.pressApply(page);
      const before = {
        choices: await controls(page), pickers: await colors.pickerValues(page),
        tiers: await t.state(page), rate: await page.inputValue('#v2rate'), applied: true,
        out: await filterBody(page),
      };
      await kept.reloadKept(p, [KEY, TIER_KEY]);
      await page.waitForSelector('#v2tiers .chip');
      assert.deepEqual({
        choices: await controls(page), pickers: await colors.pickerValues(page),
        tiers: await t.state(page), rate: await page.inputValue('#v2rate'),
        applied: await page.evaluate(() => window.tierEditor.applied), out: await filterBody(page),
      }, before);
      assert.equal(before.choices.theme, 'neon');
      assert.equal(before.pickers.unique.border, '#123456');
      assert.ok((await t.tierRows(page)).S.includes('Chaos Orb'));
      assert.deepEqual(p.problems(), []);
    })));
  }

  test('voice files come back by name, to be chosen again for a preview', (tc) => kept.keptCase(tc, () => onPage('en', {}, async (p) => {
    await kept.plantCanary(p.page);
    await colors.chooseVoiceFile(p.page, 'chaos', 'my-chaos.mp3');
    await kept.reloadKept(p, [KEY]);
    assert.equal(await p.page.inputValue('#voice'), 'custom');
    assert.deepEqual((await colors.voiceRows(p.page)).chaos,
      { label: 'Chaos Orb', file: 'my-chaos.mp3 (filename saved; re-select the file to preview)', buttons: ['Clear'] });
    assert.match(await act.outText(p.page), /CustomAlertSoundOptional "my-chaos\.mp3"/);
  })));

  // The import sets the controls without an event; it is kept at once, as
  // another tab sees, without the page going away.
  test('a config import is kept as it happens, the tier settings in it too', (tc) => kept.keptCase(tc, () => onPage('en', {}, async (p) => {
    await kept.plantCanary(p.page);
    const config = { type: 'quorbel-filter-config', strictness: 'loose', gold: 42, weapons: ['Wands'], theme: 'soft',
      v2: { th: { S: 700 }, rate: 310, manual: { 'Regal Orb': 'A' } } };
    await act.openTab(p.page, 'output');
    await colors.chooseJsonFile(p.page, '#cfgImport', JSON.stringify(config), 'config.json');
    const seen = await kept.fromSecondTab(p, [KEY, TIER_KEY]);
    const form = JSON.parse(seen[KEY]);
    assert.deepEqual([form.strictness, form.gold, form.weapons, form.theme], ['loose', '42', ['Wands'], 'soft']);
    const tiers = JSON.parse(seen[TIER_KEY]);
    assert.deepEqual([tiers.th.S, tiers.rate, tiers.manual], [700, 310, { 'Regal Orb': 'A' }]);
    await kept.reloadKept(p, [KEY, TIER_KEY]);
    const c = await controls(p.page);
    assert.deepEqual([c.strictness, c.gold, c.weapons, c.theme], ['loose', '42', ['Wands'], 'soft']);
    assert.equal(await p.page.inputValue('#v2rate'), '310');
  })));
});

// All pages of the set share one origin from file://, and so the record.
test('another language\'s page takes the choices, but keeps its own voice pack unless one was chosen', async () => {
  const p = await openPage('en', { allowFileRequests: true });
  await act.pickStrictness(p.page, 'strict');
  await p.page.goto(pageUrl('zh'));
  const zh = await controls(p.page);
  assert.deepEqual([zh.strictness, zh.voice], ['strict', 'zh']);
  await p.page.goto(pageUrl('en'));
  await act.pickVoice(p.page, 'melody');
  await p.page.goto(pageUrl('zh-tw'));
  assert.equal((await controls(p.page)).voice, 'melody');
  await p.close();
});

describe('a stored record the page did not write', () => {
  const RECORDS = [
    ['not JSON', '{"strictness":'],
    ['a number', '42'],
    ['a list', '["very"]'],
    ['members of the wrong kind', '{"strictness": "nope", "beam": "no", "volume": 5, "weapons": "Bows", ' +
      '"custom": ["a"], "voice": "klingon", "customVoice": {"divine": "bad name.mp3", "chaos": 7, "__proto__": "x.mp3"}}'],
  ];
  for (const [what, stored] of RECORDS) {
    test(`${what}: the page opens as fresh`, async () => {
      const fresh = await openPage('en');
      const want = await controls(fresh.page);
      await fresh.close();
      const p = await openPage('en', { storage: { [KEY]: stored } });
      assert.deepEqual(await controls(p.page), want);
      assert.deepEqual(Object.values(await colors.voiceRows(p.page)).filter((r) => r.buttons.length), []);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('the members that are right are taken, the others left', async () => {
    const p = await openPage('zh-tw', { storage: { [KEY]: JSON.stringify({ strictness: 'strict', gems: 'yes', gold: '250', weapons: ['Claws', 'Nope'] }) } });
    const c = await controls(p.page);
    assert.deepEqual([c.strictness, c.gems, c.gold, c.weapons], ['strict', true, '250', ['Claws']]);
    await p.close();
  });

  // Such a rule would make the game refuse every download.
  test('item rules the item tab would refuse are left out and the record loses them; the rest stays', async () => {
    const good = { act: 'hide', itemClass: 'Bows', rarity: 'Normal' };
    const stored = { strictness: 'very', custom: 'Siege Crossbow', overrides: [
      { act: 'show', itemClass: 'Not A Class', rarity: 'Rare' }, good, { act: 'show', itemClass: '__proto__', rarity: 'Rare' },
    ] };
    const p = await openPage('en', { storage: { [KEY]: JSON.stringify(stored) } });
    assert.match(await act.statusText(p.page), /^Syntax OK · /);
    await p.page.waitForFunction((k) => JSON.parse(localStorage.getItem(k)).overrides.length === 1, KEY);
    assert.deepEqual(JSON.parse(await p.page.evaluate((k) => localStorage.getItem(k), KEY)), { ...stored, overrides: [good] });
    const c = await controls(p.page);
    assert.deepEqual([c.strictness, c.custom], ['very', 'Siege Crossbow']);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});

describe('a storage that throws', () => {
  function refuseWrites() {
    Storage.prototype.setItem = function () { throw new DOMException('quota exceeded', 'QuotaExceededError'); };
  }
  function refuseEverything() {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
  }
  const NOT_KEPT = {
    en: 'Your choices are not kept in this browser. Save failed: ',
    zh: '选项无法保存在本浏览器。保存失败：',
    'zh-tw': '選項無法儲存在本瀏覽器。儲存失敗：',
  };

  for (const lang of LANGS) {
    test(`${lang}: writes refused: says so once above the options, and the form goes on`, async () => {
      const p = await openPage(lang, { init: refuseWrites });
      assert.equal(await colors.textOf(p.page, '#choicesMsg'), '');
      await act.pickStrictness(p.page, 'very');
      await act.typeNumber(p.page, 'gold', '300');
      // Said once the write, under the record's lock, has been refused.
      await p.page.waitForFunction(() => document.getElementById('choicesMsg').textContent !== '');
      assert.equal(await colors.textOf(p.page, '#choicesMsg'), NOT_KEPT[lang] + 'quota exceeded');
      assert.match(await act.outText(p.page), /StackSize < 300/);
      const dl = await act.pressDownload(p.page);
      assert.equal(dl.suggestedFilename(), 'quorbel-filter.filter');
      assert.deepEqual([p.dialogs(), p.problems()], [[], []]);
      await p.close();
    });
  }

  test('no storage at all: the page opens with its defaults and works', async () => {
    const p = await openPage('en', { init: refuseEverything });
    assert.equal(await p.page.$eval('input[name="strict"]:checked', (r) => r.value), 'semi');
    await act.pickStrictness(p.page, 'loose');
    await p.page.waitForFunction(() => document.getElementById('choicesMsg').textContent !== '');
    assert.equal(await colors.textOf(p.page, '#choicesMsg'), NOT_KEPT.en + 'denied');
    assert.match(await act.statusText(p.page), /^Syntax OK/);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});
