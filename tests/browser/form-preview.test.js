'use strict';
// The live preview: output box, status line and drop simulation, redrawn on
// every edit, in the page's language.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, LANGS } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const OK = {
  en: (n) => `Syntax OK · ${n} bytes`,
  zh: (n) => `语法校验通过 · ${n} 字节`,
  'zh-tw': (n) => `語法驗證通過 · ${n} 位元組`,
};
const FAIL = { en: 'Syntax check failed: ', zh: '语法校验未通过：', 'zh-tw': '語法驗證未通過：' };
const HIDDEN = { en: ' (hidden in endgame)', zh: '（终局隐藏）', 'zh-tw': '（終局隱藏）' };
const NOTE = {
  en: 'Simulation shows an endgame area (level 65+); nothing is hidden during the campaign.',
  zh: '模拟为终局区域（65级+）效果示意；战役期不隐藏装备。',
  'zh-tw': '模擬為終局區域（65級+）效果示意；劇情期不隱藏裝備。',
};
const NAMES = {
  en: ['Divine Orb', 'Exalted Orb', 'Chaos Orb', 'Unique item', 'Rare Crossbow', 'Magic Bow',
    'Normal Boots', 'T15 Waystone', 'T3 Waystone', 'Gold pile x30'],
  zh: ['神圣石 Divine Orb', '崇高石 Exalted Orb', '混沌石 Chaos Orb', '传奇装备 Unique',
    '稀有战弩 Rare Crossbow', '魔法弓 Magic Bow', '普通靴子 Normal Boots', '引路石 T15 Waystone',
    '引路石 T3 Waystone', '金币小堆 Gold x30'],
  'zh-tw': ['神聖石 Divine Orb', '崇高石 Exalted Orb', '混沌石 Chaos Orb', '傳奇裝備 Unique',
    '稀有十字弓 Rare Crossbow', '魔法弓 Magic Bow', '普通靴子 Normal Boots', '換界石 T15 Waystone',
    '換界石 T3 Waystone', '金幣小堆 Gold x30'],
};
// Line-number prefix and the validator texts as each page shows them.
const MSG = {
  en: { line: 'Line ', stack: 'StackSize has an invalid value', volume: 'volume must be an integer 0-300' },
  zh: { line: '第', stack: 'StackSize 数值非法', volume: '音量须 0-300 整数' },
  'zh-tw': { line: '第', stack: 'StackSize 數值無效', volume: '音量須為 0-300 的整數' },
};

function hiddenNames(chips) {
  return chips.filter((c) => c.hidden).map((c) => c.text);
}

describe('a fresh page shows the default filter at once', () => {
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await openPage(lang);
      const out = await act.outText(p.page);
      assert.match(out, /^# quorbel/);
      assert.equal(await act.statusText(p.page), OK[lang](Buffer.byteLength(out, 'utf8')));
      assert.equal(await p.page.getAttribute('#status', 'class'), 'ok');
      const chips = await act.simChips(p.page);
      const expected = NAMES[lang].map((n, i) => (i === 6 || i === 9 ? n + HIDDEN[lang] : n));
      assert.deepEqual(chips.map((c) => c.text), expected);
      assert.deepEqual(hiddenNames(chips), [expected[6], expected[9]]);
      assert.equal(await p.page.textContent('#simNote'), NOTE[lang]);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }
});

describe('the drop simulation follows the options', () => {
  const N = NAMES.en;
  // [strictness, waystone tier, gold, names of the chips shown struck through]
  const CASES = [
    ['semi', '11', '30', [N[6]]],
    ['semi', '11', '31', [N[6], N[9]]],
    ['semi', '11', '0', [N[6]]],
    ['very', '3', '0', [N[5], N[6]]],
    ['very', '4', '0', [N[5], N[6], N[8]]],
    // The strict endgame hides every waystone below the minimum tier: T15 too.
    ['strict', '16', '1', [N[5], N[6], N[7], N[8]]],
    ['semi', '16', '0', [N[6]]],
    ['loose', '16', '30', []],
    ['loose', '16', '100', [N[9]]],
  ];
  test('chips struck through per case', async (t) => {
    const p = await openPage('en');
    for (const [strict, tier, gold, struck] of CASES) {
      await t.test(`${strict}, waystone tier ${tier}, gold ${gold}`, async () => {
        await act.pickStrictness(p.page, strict);
        await act.typeNumber(p.page, 'waystoneTier', tier);
        await act.typeNumber(p.page, 'gold', gold);
        const chips = await act.simChips(p.page);
        assert.equal(chips.length, 10, 'rebuilt from nothing, never added to');
        assert.deepEqual(hiddenNames(chips), struck.map((n) => n + HIDDEN.en));
      });
    }
    await p.close();
  });

  test('chips take the colors of the block that decides them', async () => {
    const p = await openPage('en');
    const classic = await p.page.evaluate(() => window.FilterCore.defaultColors('classic'));
    const css = (c) => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;
    let chips = await act.simChips(p.page);
    assert.deepEqual(chips[0], { text: N[0], hidden: false, border: css(classic.divine.border),
      color: css(classic.divine.text), background: css(classic.divine.bg) });
    assert.equal(chips[1].background, css(classic.mid.bg));
    assert.equal(chips[6].border, 'rgb(136, 136, 136)', 'a hiding block paints nothing');
    // Without their own blocks, Exalted and Chaos Orbs fall to the currency
    // catch-all, which paints them in the mid-tier colors as well.
    await act.setSwitch(p.page, 'midCurrency', false);
    chips = await act.simChips(p.page);
    for (const chip of [chips[1], chips[2]]) {
      assert.deepEqual([chip.border, chip.color, chip.background], [css(classic.mid.border), css(classic.mid.text), css(classic.mid.bg)]);
    }
    assert.equal(chips[0].border, css(classic.divine.border), 'other chips keep their category');
    await act.pickTheme(p.page, 'neon');
    const neon = await p.page.evaluate(() => window.FilterCore.defaultColors('neon'));
    chips = await act.simChips(p.page);
    assert.deepEqual([chips[0].border, chips[0].color], [css(neon.divine.border), css(neon.divine.text)],
      'painted from the live colors');
    await p.close();
  });
});

describe('a filter the validator refuses', () => {
  for (const lang of LANGS) {
    test(`${lang}: the status line names the first problem; editing goes on`, async () => {
      const p = await openPage(lang);
      const m = MSG[lang];
      const lineOf = (out, no) => out.split('\n')[no - 1];
      const firstError = async () => {
        const status = await act.statusText(p.page);
        assert.ok(status.startsWith(FAIL[lang]), status);
        assert.equal(await p.page.getAttribute('#status', 'class'), 'err');
        const err = status.slice(FAIL[lang].length);
        const no = Number(err.slice(m.line.length).match(/^\d+/)[0]);
        return { err, line: lineOf(await act.outText(p.page), no) };
      };

      await act.typeNumber(p.page, 'gold', '2000000');
      let e = await firstError();
      assert.match(e.err, new RegExp(`^${m.line}\\d+(行)?: ${m.stack}$`));
      assert.match(e.line, /StackSize < 2000000/, 'the number names the line concerned');

      await act.typeNumber(p.page, 'gold', '100');
      await act.typeNumber(p.page, 'volume', '301');
      e = await firstError();
      assert.ok(e.err.endsWith(m.volume), e.err);
      assert.match(e.line, /301/);

      await act.setSwitch(p.page, 'sound', false);
      const out = await act.outText(p.page);
      assert.equal(await act.statusText(p.page), OK[lang](Buffer.byteLength(out, 'utf8')));
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('any text in the watched bases is shown as text and keeps the page working', async () => {
    const p = await openPage('en');
    const hostile = '<img src=x onerror=window.__hit=1>\n<b onclick="window.__hit=2">Bad</b>\n# comment\n\\\u0000\u202e';
    await act.typeBases(p.page, hostile);
    assert.ok((await p.page.textContent('#customWarn')).includes('“<b onclick="window.__hit=2">Bad</b>”'),
      'the names left out are text');
    // Kept anyway, a name reaches the filter as it is typed.
    await p.page.locator('#customWarn li').first().getByRole('button').last().click();
    await p.page.waitForFunction(() => document.getElementById('out').textContent.includes('<img'));
    const out = await act.outText(p.page);
    assert.ok(out.includes('"<img src=x onerror=window.__hit=1>"'), 'markup stays text');
    assert.equal(await p.page.$$eval('#out *, #sim img, #customWarn img, #customWarn b', (els) => els.length), 0);
    assert.equal(await p.page.evaluate(() => window.__hit), undefined);
    assert.ok((await act.statusText(p.page)).length > 0);
    await act.typeBases(p.page, 'Siege Crossbow');
    assert.ok((await act.outText(p.page)).includes('"Siege Crossbow"'));
    assert.deepEqual(p.dialogs(), []);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});
