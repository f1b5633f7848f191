'use strict';
// The form's choices are kept in this browser and come back after a reload;
// a storage that refuses, or a record that is not what the page wrote, never
// breaks the page and never loses more than the keeping.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, pageUrl } = require('../support/browser');
const act = require('./form-actions');
const colors = require('./colors-actions');

after(closeBrowser);

const KEY = 'quorbel-filter-form';

// Every control whose state is a choice of the first tab, as the player sees it.
function controls(page) {
  return page.evaluate(() => {
    const c = { strictness: document.querySelector('input[name="strict"]:checked').value };
    for (const id of ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems']) {
      c[id] = document.getElementById(id).checked;
    }
    for (const id of ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold', 'custom', 'voice']) {
      c[id] = document.getElementById(id).value;
    }
    c.weapons = [...document.querySelectorAll('#weapons input:checked')].map((b) => b.value);
    return c;
  });
}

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

describe('choices come back after a reload', () => {
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await openPage(lang);
      const fresh = await controls(p.page);
      await changeEverything(p.page, OTHER_VOICE[lang]);
      const chosen = await controls(p.page);
      const body = await filterBody(p.page);
      assert.notDeepEqual(chosen, fresh);
      await p.page.reload();
      assert.deepEqual(await controls(p.page), chosen);
      assert.equal(await filterBody(p.page), body, 'the same filter');
      assert.equal(await colors.textOf(p.page, '#choicesMsg'), '');
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('voice files come back by name, to be chosen again for a preview; a config import is kept too', async () => {
    const p = await openPage('en');
    await colors.chooseVoiceFile(p.page, 'chaos', 'my-chaos.mp3');
    await p.page.reload();
    assert.equal(await p.page.inputValue('#voice'), 'custom');
    assert.deepEqual((await colors.voiceRows(p.page)).chaos,
      { label: 'Chaos Orb', file: 'my-chaos.mp3 (filename saved; re-select the file to preview)', buttons: ['Clear'] });
    assert.match(await act.outText(p.page), /CustomAlertSoundOptional "my-chaos\.mp3"/);

    // The import sets the controls without an event; leaving the page keeps them.
    const config = { type: 'quorbel-filter-config', strictness: 'loose', gold: 42, weapons: ['Wands'] };
    await act.openTab(p.page, 'output');
    await colors.chooseJsonFile(p.page, '#cfgImport', JSON.stringify(config), 'config.json');
    await p.page.reload();
    const c = await controls(p.page);
    assert.deepEqual([c.strictness, c.gold, c.weapons], ['loose', '42', ['Wands']]);
    await p.close();
  });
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
    assert.equal(await colors.textOf(p.page, '#choicesMsg'), NOT_KEPT.en + 'denied');
    assert.match(await act.statusText(p.page), /^Syntax OK/);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});
