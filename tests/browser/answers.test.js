'use strict';
// Answers next to their question: a number field out of its range says so
// beside itself as the player types, the colors tab confirms in the colors
// tab, a theme change over edited colors can be undone from the bottom bar
// until the next change, and no message widens the page, however long a word
// it holds.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, axeModerate } = require('../support/browser');
const act = require('./form-actions');
const colors = require('./colors-actions');

after(closeBrowser);

// [field, keys typed one by one, the line beside the field afterwards]
const RANGES = {
  en: [
    ['volume', '400', 'volume: a whole number 0–300'],
    ['volume', '300', ''],
    ['gold', '10001', 'gold: a whole number 0–10000'],
    ['gold', '10000', ''],
    ['gemLevel', '0', 'gem level: a whole number 1–21'],
    ['waystoneTier', '17', 'waystone tier: a whole number 1–16'],
    ['quality', '2.5', 'quality: a whole number 0–20'],
    ['unidTier', '-1', 'unidentified tier: a whole number 0–5'],
    ['unidTier', '', ''],
  ],
  zh: [
    ['volume', '400', '音量须为 0–300 的整数'],
    ['gold', '20000', '金币堆须为 0–10000 的整数'],
    ['gemLevel', '22', '宝石等级须为 1–21 的整数'],
    ['waystoneTier', '0', '引路石阶级须为 1–16 的整数'],
    ['quality', '21', '品质须为 0–20 的整数'],
    ['unidTier', '6', '未鉴定阶层须为 0–5 的整数'],
  ],
  'zh-tw': [
    ['volume', '301', '音量須為 0–300 的整數'],
    ['gold', '10001', '金幣堆須為 0–10000 的整數'],
    ['gemLevel', '22', '寶石等級須為 1–21 的整數'],
    ['waystoneTier', '0', '換界石階級須為 1–16 的整數'],
    ['quality', '21', '品質須為 0–20 的整數'],
    ['unidTier', '6', '未鑑定階級須為 0–5 的整數'],
  ],
};

// The line right under the field's row, and what a screen reader hears of it.
function rangeLine(page, id) {
  return page.evaluate((fieldId) => {
    const field = document.getElementById(fieldId);
    const line = field.closest('.opt').nextElementSibling;
    return {
      text: line.textContent,
      describes: (field.getAttribute('aria-describedby') || '').split(' ').includes(line.id),
      invalid: field.getAttribute('aria-invalid') === 'true',
    };
  }, id);
}

describe('a number out of its range says so beside the field', () => {
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await openPage(lang);
      for (const [id, keys, want] of RANGES[lang]) {
        await act.typeKeys(p.page, id, keys);
        assert.deepEqual(await rangeLine(p.page, id), { text: want, describes: true, invalid: want !== '' }, `${id} ${keys}`);
      }
      await p.close();
    });
  }

  test('it answers at the keystroke that leaves the range, and leaves when the field is back', async () => {
    const p = await openPage('en');
    await act.typeKeys(p.page, 'volume', '30');
    assert.equal((await rangeLine(p.page, 'volume')).text, '');
    await p.page.type('#volume', '1');
    assert.equal((await rangeLine(p.page, 'volume')).text, 'volume: a whole number 0–300');
    await p.page.keyboard.press('Backspace');
    assert.equal((await rangeLine(p.page, 'volume')).text, '');
    await p.close();
  });
});

test('the colors tab confirms a save in the colors tab', async () => {
  const p = await openPage('en');
  await colors.pressColorButton(p.page, 'colorSave');
  const where = await p.page.$eval('#colorStatus', (el) => [el.closest('.tabpanel').id, el.textContent]);
  assert.deepEqual(where, ['panelColors', 'Colors saved in this browser']);
  assert.equal(await colors.textOf(p.page, '#cfgStatus'), '');
  await p.close();
});

describe('a theme change over edited colors', () => {
  const NOTICE = {
    en: ['Colors reset to the Neon theme.', 'Undo', 'Undone.'],
    zh: ['配色已换成「霓虹」主题的默认色。', '撤销', '已撤销。'],
    'zh-tw': ['配色已換成「霓虹」主題的預設色。', '復原', '已復原。'],
  };
  const notice = (page) => page.$$eval('#undoBar > *', (els) => els.map((e) => e.textContent));

  for (const lang of LANGS) {
    test(`${lang}: offers an undo that brings the theme and the edited colors back`, async () => {
      const p = await openPage(lang);
      await colors.setPicker(p.page, 'weapon', 'text', '#123456');
      const edited = await colors.pickerValues(p.page);
      await colors.pickTheme(p.page, 'neon');
      assert.notDeepEqual(await colors.pickerValues(p.page), edited, 'the theme took its own colors');
      assert.deepEqual(await notice(p.page), NOTICE[lang].slice(0, 2));
      await p.page.click('#undoBar button');
      assert.equal(await p.page.inputValue('#theme'), 'classic');
      assert.deepEqual(await colors.pickerValues(p.page), edited);
      assert.ok((await act.simChips(p.page)).some((c) => c.color === 'rgb(18, 52, 86)'), 'the preview shows them');
      assert.deepEqual(await notice(p.page), NOTICE[lang].slice(2));
      assert.equal(await p.page.evaluate(() => document.activeElement.id), 'theme');
      await p.close();
    });
  }

  test('colors as the theme gave them are replaced without a word', async () => {
    const p = await openPage('en');
    await colors.pickTheme(p.page, 'soft');
    assert.deepEqual(await notice(p.page), []);
    await p.close();
  });

  // The offer sits in the bottom bar, in view above its buttons from every
  // tab and at every width; looking elsewhere leaves it, a change closes it.
  for (const viewport of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
    test(`the undo stays in view until the next change (${viewport.width} px)`, async () => {
      const p = await openPage('en', { viewport });
      await colors.setPicker(p.page, 'gem', 'bg', '#010203');
      await colors.pickTheme(p.page, 'neon');
      for (const tab of ['colors', 'voice', 'output', 'options']) {
        await act.openTab(p.page, tab);
        assert.equal((await notice(p.page)).length, 2, tab);
        const box = await p.page.$eval('#undoBar button', (b) => {
          const r = b.getBoundingClientRect();
          const bar = document.getElementById('download').getBoundingClientRect();
          return { inView: r.top >= 0 && r.bottom <= innerHeight, above: r.bottom <= bar.top,
            onTop: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === b };
        });
        assert.deepEqual(box, { inView: true, above: true, onTop: true }, tab);
      }
      await act.pickStrictness(p.page, 'strict');
      // The change is kept (and the offer closed) right after its event.
      await p.page.waitForFunction(() => document.getElementById('undoBar').textContent === '');
      assert.deepEqual(await notice(p.page), []);
      await p.close();
    });
  }

  // A preset sets the theme without a change event; the undo still goes
  // back to the theme the select showed, with the edits made on top of it.
  test('after a preset, the undo returns to the preset\'s theme', async () => {
    const p = await openPage('en');
    await colors.choosePreset(p.page, 'soft');
    await colors.setPicker(p.page, 'way', 'text', '#00ff00');
    const edited = await colors.pickerValues(p.page);
    await colors.openTab(p.page, 'options');
    await p.page.focus('#theme');
    await p.page.keyboard.press('Home');
    assert.equal(await p.page.inputValue('#theme'), 'classic');
    await p.page.click('#undoBar button');
    assert.equal(await p.page.inputValue('#theme'), 'soft');
    assert.deepEqual(await colors.pickerValues(p.page), edited);
    await p.close();
  });
});

test('the answers shown at once are found by axe-core to be in order', async () => {
  const p = await openPage('zh', { reducedMotion: 'reduce' });
  await act.typeNumber(p.page, 'volume', '400');
  await colors.setPicker(p.page, 'rare', 'text', '#123456');
  await colors.pickTheme(p.page, 'neon');
  await p.page.click('#download');
  assert.equal(await p.page.isVisible('#outProblems'), true);
  // The drop chips show the filter's own colours, whatever a theme makes of
  // them; the answers are what this reads.
  assert.deepEqual(await axeModerate(p.page, { include: [['.option-tabs']], exclude: [['#sim']] }), []);
  await p.close();
});

describe('a message with a very long word wraps instead of widening the page', () => {
  const WORD = 'x'.repeat(4000);
  const sideways = (page) => page.evaluate(() => Math.max(document.documentElement.scrollWidth, document.body.scrollWidth) - window.innerWidth);

  test('a refused voice file name', async () => {
    const p = await openPage('en', { viewport: { width: 390, height: 844 } });
    await colors.chooseVoiceFile(p.page, 'divine', WORD + ' .mp3');
    assert.ok((await colors.textOf(p.page, '#voiceWarn')).includes(WORD));
    assert.equal(await sideways(p.page), 0);
    await p.close();
  });

  test('a storage failure', async () => {
    const p = await openPage('en', {
      viewport: { width: 390, height: 844 },
      init: (word) => {
        Storage.prototype.setItem = function () { throw new DOMException(word, 'QuotaExceededError'); };
      },
      initArg: WORD,
    });
    await act.pickStrictness(p.page, 'very');
    // Said once the write, under the record's lock, has been refused.
    await p.page.waitForFunction((w) => document.getElementById('choicesMsg').textContent.endsWith(w), WORD);
    assert.equal(await sideways(p.page), 0);
    await p.close();
  });
});
