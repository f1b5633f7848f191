'use strict';
// Price-tier editor within the page: the output once tiers are applied, the
// isolation of panel events, restore, the form's download once tiers are
// applied, hostile stored or restored records, focus and accessibility.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { closeBrowser, LANGS } = require('../support/browser');
const t = require('./tier-actions');
const kept = require('../support/kept');

after(closeBrowser);

const { withPage } = t;

const hasTierHeader = (text) => t.hasTierPart(text);

describe('the output once tiers are applied', () => {
  test('a change and typing in the form alike show the merged text with the form\'s new text', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    await page.check('input[name="strict"][value="strict"]');
    let out = await t.outText(page);
    assert.equal(out, await t.merged(page));
    assert.ok(out.split('\n')[1].startsWith('# Strictness: strict |'), 'the header, first, tells the new choice');
    assert.ok(t.afterTiers(out).includes('Hide\n    Rarity Normal Magic\n'), 'the base after the tier part is the new one');

    await page.click('#gemLevel');
    await page.keyboard.press('End');
    await page.keyboard.type('0');
    out = await t.outText(page);
    assert.equal(out, await t.merged(page));
    assert.ok(out.includes('ItemLevel >= 180') || out.includes('GemLevel >= 180'), 'the typed level is in it');
    // The generated blocks the tier rules take first are noted after the size.
    assert.match(await page.textContent('#status'), new RegExp(`^Syntax OK · ${Buffer.byteLength(out, 'utf8')} bytes( · Note: |$)`));
  }));

  test('before the first apply, form changes leave the form text alone', () => withPage('en', {}, async (page) => {
    const before = await t.outText(page);
    await page.check('input[name="strict"][value="very"]');
    // The output shows the form's new text.
    await page.waitForFunction((old) => document.getElementById('out').textContent !== old, before);
    assert.ok(!hasTierHeader(await t.outText(page)));
    assert.equal(await page.locator('#v2override').isVisible(), false);
  }));

  const OVERRIDE = {
    en: 'Tier rules now decide the look and sound of 88 of the 129 currencies (those in their blocks), over the currency options; voice callouts of the base are kept.',
    zh: '分级规则现在决定 129 种通货中分级区块里这 88 种的外观与音效，并优先于通货选项；基础过滤器的语音提示保留。',
    'zh-tw': '分級規則現在決定 129 種通貨中分級區塊裡這 88 種的外觀與音效，並優先於通貨選項；基礎過濾器的語音提示保留。',
  };
  // The summary of what applying does counts the same items.
  const SUMMARY_HEAD = {
    en: 'Applying the tiers puts 88 of the 129 items in tier blocks; of all 129:',
    zh: '应用分级后，129 种物品中有 88 种进入分级区块；全部 129 种中：',
    'zh-tw': '套用分級後，129 種物品中有 88 種進入分級區塊；全部 129 種中：',
  };
  for (const lang of LANGS) {
    test(`after apply, one line on ${lang} says what the tier rules decide`, () => withPage(lang, {}, async (page) => {
      await t.pressApply(page);
      assert.equal(await page.textContent('#v2override'), OVERRIDE[lang]);
      assert.equal(await page.locator('#v2override').isVisible(), true);
      await page.waitForFunction((head) => (document.querySelector('#v2effect p') || {}).textContent?.startsWith(head), SUMMARY_HEAD[lang]);
    }));
  }
});

describe('isolation of panel events', () => {
  test('panel edits reach no bubbling document listener; capture listeners still see them', () => withPage('en', {}, async (page) => {
    await page.evaluate(() => {
      window.seen = { capture: [], bubble: [] };
      for (const type of ['input', 'change']) {
        document.addEventListener(type, (e) => window.seen.capture.push(type + ':' + (e.target.id || e.target.dataset.th || e.target.dataset.k || e.target.dataset.sel)), true);
        document.addEventListener(type, () => window.seen.bubble.push(type));
      }
    });
    const statusBefore = await page.textContent('#status');
    await t.setThreshold(page, 'B', 40);
    await t.setRate(page, 300);
    await t.chooseTier(page, 'Chaos Orb', 'S');
    await t.editStyle(page, 'S', 'font', 40);
    await page.click('#v2pasteBtn');
    await page.fill('#v2paste', 'Show');
    const seen = await page.evaluate(() => window.seen);
    assert.deepEqual(seen.bubble, []);
    for (const key of ['change:B', 'change:v2rate', 'change:Chaos Orb', 'input:font', 'input:v2paste']) {
      assert.ok(seen.capture.includes(key), key);
    }
    assert.equal(await page.textContent('#status'), statusBefore, 'the form did not re-render');
  }));
});

describe('restore', () => {
  test('replaces members in place, redraws, and touches nothing else', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    const out = await t.outText(page);
    await page.evaluate(() => { window.keptState = window.tierEditor.state; });
    await t.restore(page, {
      th: { S: 500 },
      rate: 300,
      style: { S: { text: '#000000', bg: '#ffffff', border: '#000000', font: 30, beam: '', sound: 0, icon: '' } },
    });
    const s = await t.state(page);
    assert.deepEqual(s.th, { S: 500 }, 'missing bounds are not filled in');
    assert.equal(s.rate, 300);
    assert.deepEqual(s.manual, { 'Bloodstone of Sevira': 'B' }, 'a record without manual leaves it');
    assert.equal(s.style.S.font, 30);
    assert.equal(await page.inputValue('#v2rate'), '300');
    assert.deepEqual(await t.thresholdBoxes(page), ['500', '', '', '', '']);
    assert.equal(await t.priceOf(page, 'Bloodstone of Sevira'), '0.00 E · B');
    assert.equal(await page.evaluate(() => window.keptState === window.tierEditor.state), true);
    assert.notEqual(await t.outText(page), out);
    assert.equal(await t.outText(page), await t.merged(page), 'the output box follows the restored state');
    assert.equal(await page.evaluate(() => window.tierEditor.applied), true);
    // Kept as it happens, as a config import is (once the record's lock is had).
    await page.waitForFunction(() => localStorage.getItem('quorbel-filter-v2') === JSON.stringify(window.tierEditor.record()));
  }));

  test('rate 0, null, empty or not a number keeps the rate; a missing or empty record changes nothing', () => withPage('en', {}, async (page) => {
    await t.setRate(page, 300);
    for (const rate of [0, null, '', 'abc', {}]) {
      await t.restore(page, { rate, manual: { 'Chaos Orb': 'A' } });
      assert.equal((await t.state(page)).rate, 300, `rate ${rate}`);
    }
    const before = await t.state(page);
    for (const v of [null, undefined, {}]) {
      await t.restore(page, v);
      assert.deepEqual(await t.state(page), before);
    }
  }));

  test('after a restore without manual, the next load still has Bloodstone in B', (tc) => kept.keptCase(tc, () => withPage('en', {}, async (page, h) => {
    await kept.plantCanary(page);
    await t.restore(page, { rate: 300 });
    await kept.reloadKept(h, ['quorbel-filter-v2']);
    await page.waitForSelector('#v2tiers .chip');
    assert.equal(await t.priceOf(page, 'Bloodstone of Sevira'), '0.00 E · B');
  })));
});

describe('the form download with tiers applied', () => {
  test('the file is the tier rules ahead of the freshly generated form text', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    await page.click('#gemLevel');
    await page.keyboard.press('End');
    await page.keyboard.type('0');
    await t.openTab(page, 'output');
    const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
    assert.equal(dl.suggestedFilename(), 'quorbel-filter.filter');
    const text = fs.readFileSync(await dl.path(), 'utf8');
    assert.equal(text, await t.merged(page));
    assert.ok(hasTierHeader(text));
    assert.equal(await t.outText(page), text);
  }));
});

describe('hostile records', () => {
  const markup = '"><img src=x onerror="window.pwned=1"><script>window.pwned=2</script>';
  const hostile = {
    th: { S: markup, A: 200, B: 50, C: 10, D: 2 },
    rate: 249,
    manual: { [markup]: 'S', 'Chaos Orb': markup, '<b onclick=alert(1)>x</b>': 'A' },
    style: {
      S: { text: markup, bg: 'url(https://evil.example/x.png)', border: markup, font: markup, beam: markup, sound: markup, icon: markup },
      A: { text: '#ff2d2d', bg: '#ffffff' },
    },
  };

  // Tag names and attribute names of every element in the page but the list
  // of rules that never apply, which follows the merged text the tiers give,
  // with the summary of what applying does in view (it is made there).
  const shape = async (page) => {
    await t.seeSummary(page);
    return page.evaluate(() => {
      const tags = {};
      const attrs = new Set();
      document.querySelectorAll('*').forEach((e) => {
        if (e.closest('#deadList')) return;
        tags[e.tagName] = (tags[e.tagName] || 0) + 1;
        for (const a of e.attributes) attrs.add(a.name);
      });
      return { tags, attrs: [...attrs].sort(), pwned: window.pwned || 0 };
    });
  };

  for (const lang of LANGS) {
    test(`stored and restored markup adds no element or attribute on ${lang}`, async () => {
      let plain;
      await withPage(lang, {}, async (page) => { plain = await shape(page); });
      await withPage(lang, { stored: hostile }, async (page, h) => {
        assert.deepEqual(await shape(page), plain);
        assert.equal(await page.locator('#v2tiers .chip').count(), 129);
        assert.deepEqual(h.dialogs(), []);
        await t.pressApply(page);
        assert.deepEqual(await shape(page), plain);
      });
      await withPage(lang, {}, async (page, h) => {
        await t.restore(page, hostile);
        assert.deepEqual(await shape(page), plain);
        assert.deepEqual(h.dialogs(), []);
        // The page stays usable: the hostile style can be edited away.
        await t.editStyle(page, 'S', 'font', 44);
        assert.equal((await t.state(page)).style.S.font, 44);
      });
    });
  }
});

// axe on the panel alone. The drop simulation is the form's, only lodged in
// the panel's slot, so it is left to the form's own checks.
async function panelAxe(page) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => globalThis.axe.run({ include: [['#fmv2']], exclude: [['#sim'], ['#simNote']] }));
  return result.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Accessible names of the style controls, in the page's language.
const CONTROL_NAMES = {
  en: ['text colour', 'background colour', 'border colour', 'font', 'beam', 'sound 0-16'],
  zh: ['文字颜色', '背景颜色', '边框颜色', '字号', '光柱', '音效 0-16'],
  'zh-tw': ['文字顏色', '背景顏色', '邊框顏色', '字級', '光柱', '音效 0-16'],
};

// Each chip's dropdown is named after its item, in the page's language.
const CHIP_NAME = {
  en: { all: /^Tier of /, chaos: 'Tier of Chaos Orb' },
  zh: { all: / 的分级$/, chaos: '混沌石 的分级' },
  'zh-tw': { all: / 的分級$/, chaos: '混沌石 的分級' },
};

describe('focus', () => {
  test('Tab out of an edited threshold goes on to the next control', () => withPage('en', {}, async (page) => {
    for (const [tier, next] of [['S', 'A'], ['D', null]]) {
      await page.fill(`#v2ths input[data-th="${tier}"]`, '5');
      await page.keyboard.press('Tab');
      const at = await page.evaluate(() => {
        const a = document.activeElement;
        return { th: a.dataset.th || null, inPanel: document.getElementById('fmv2').contains(a), body: a === document.body };
      });
      assert.equal(at.body, false, `after ${tier}`);
      if (next) assert.equal(at.th, next);
      else assert.ok(at.inPanel, 'after D: the first chip\'s dropdown');
    }
  }));
});

describe('accessibility', () => {
  for (const lang of LANGS) {
    test(`axe finds nothing serious in the panel on ${lang}; every control is named`, () => withPage(lang, {}, async (page) => {
      await page.click('#v2pasteBtn');
      assert.deepEqual(await panelAxe(page), []);
      assert.equal(await page.getByRole('combobox', { name: CHIP_NAME[lang].all }).count(), 129);
      assert.equal(await page.getByRole('combobox', { name: CHIP_NAME[lang].chaos, exact: true }).count(), 1);
      for (const tier of t.TIERS) {
        for (const name of CONTROL_NAMES[lang]) {
          assert.equal(await page.getByLabel(`${tier} ${name}`, { exact: true }).count(), 1, `${tier} ${name}`);
        }
      }
      for (const tier of ['S', 'A', 'B', 'C', 'D']) {
        assert.equal(await page.getByRole('spinbutton', { name: `${tier} ≥`, exact: true }).count(), 1);
      }
    }));
  }
});
