'use strict';
// The custom colors tab in real Chromium from file://: the warning line, the
// colors file, browser storage, presets, the theme select and live pickers.
const { describe, it, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, axeSerious, axeModerate, LANGS } = require('../support/browser');
const act = require('./colors-actions');

after(closeBrowser);

// The lists the tab shows are the page's core's: its categories (CATS) and
// themes (THEMES), in its order.
const coreLists = (page) => page.evaluate(() => ({
  cats: window.FilterCore.CATS, themes: Object.keys(window.FilterCore.THEMES), parts: window.FilterCore.COLOR_PARTS,
}));

// Per-page texts the player reads; labels by code, for the codes the core
// had when they were written (a code added since must have a label of its
// own, which the text tables' test asks of every page).
const TEXTS = {
  en: {
    soft: '⚠ Color warning: Waystones and Magic text colors are too close — hard to tell apart on the ground, consider changing.',
    softPlusSame: '⚠ Color warning: Divine/Mirror and Rare have identical text colors; Waystones and Magic text colors are too close — hard to tell apart on the ground, consider changing.',
    presetPrefix: 'Preset: ',
    themes: { classic: 'Classic Gold', neon: 'Neon', soft: 'Soft' },
    picker: 'Watched bases: Background color',
    rows: { divine: 'Divine/Mirror', top: 'Top currency', mid: 'Mid currency', low: 'Low currency',
      unique: 'Unique', gem: 'Uncut gems', socket: 'Runes/Socketables', way: 'Waystones', rare: 'Rare',
      magic: 'Magic', weapon: 'Chosen weapons (rare)', custom: 'Watched bases' },
    saved: 'Colors saved in this browser',
    loaded: 'Saved colors loaded',
    imported: 'Colors imported',
    noSaved: 'No saved colors in this browser yet',
    wrong: 'Color JSON format is wrong',
    saveFailed: 'Save failed: ',
  },
  zh: {
    soft: '⚠ 颜色提醒：引路石与魔法文字色太接近，掉落时容易分不清，建议换色。',
    softPlusSame: '⚠ 颜色提醒：神圣/魔镜与稀有文字色完全重复；引路石与魔法文字色太接近，掉落时容易分不清，建议换色。',
    presetPrefix: '预设：',
    themes: { classic: '经典金', neon: '霓虹', soft: '柔和' },
    picker: '关注底材背景颜色',
    rows: { divine: '神圣/魔镜', top: '顶级通货', mid: '中阶通货', low: '低阶通货', unique: '传奇', gem: '未切割宝石',
      socket: '符文/镶嵌物', way: '引路石', rare: '稀有', magic: '魔法', weapon: '所选武器（稀有）', custom: '关注底材' },
    saved: '配色已保存到本浏览器',
    loaded: '已读取保存的配色',
    imported: '配色已导入',
    noSaved: '本浏览器还没有保存过配色',
    wrong: '配色 JSON 格式不对',
    saveFailed: '保存失败：',
  },
  'zh-tw': {
    soft: '⚠ 顏色提醒：換界石與魔法文字色太接近，掉落時容易分不清，建議換色。',
    softPlusSame: '⚠ 顏色提醒：神聖石／魔鏡與稀有文字色完全重複；換界石與魔法文字色太接近，掉落時容易分不清，建議換色。',
    presetPrefix: '預設：',
    themes: { classic: '經典金', neon: '霓虹', soft: '柔和' },
    picker: '關注基底背景顏色',
    rows: { divine: '神聖石／魔鏡', top: '頂級通貨', mid: '中階通貨', low: '低階通貨', unique: '傳奇', gem: '未切割寶石',
      socket: '符文／鑲嵌物', way: '換界石', rare: '稀有', magic: '魔法', weapon: '所選武器（稀有）', custom: '關注基底' },
    saved: '配色已儲存到本瀏覽器',
    loaded: '已讀取儲存的配色',
    imported: '配色已匯入',
    noSaved: '本瀏覽器還沒有儲存過配色',
    wrong: '配色 JSON 格式不對',
    saveFailed: '儲存失敗：',
  },
};

// The theme's defaults as the page itself shows them after choosing it.
async function themeDefaults(page, theme) {
  await act.pickTheme(page, theme);
  return act.pickerValues(page);
}

async function withPage(lang, fn, opts) {
  const session = await openPage(lang, opts);
  try {
    await fn(session);
    assert.deepEqual(session.problems(), []);
  } finally {
    await session.close();
  }
}

describe('warning line', () => {
  for (const lang of LANGS) {
    it(`${lang}: empty for classic and neon, one too-close pair for soft, pairs joined in order`, () => withPage(lang, async ({ page }) => {
      assert.equal(await act.textOf(page, '#colorWarn'), '');
      await act.pickTheme(page, 'neon');
      assert.equal(await act.textOf(page, '#colorWarn'), '');
      await act.pickTheme(page, 'soft');
      assert.equal(await act.textOf(page, '#colorWarn'), TEXTS[lang].soft);
      // rare takes divine's text color: that pair comes first in category order.
      const divineText = (await act.pickerValues(page)).divine.text;
      await act.setPicker(page, 'rare', 'text', divineText);
      assert.equal(await act.textOf(page, '#colorWarn'), TEXTS[lang].softPlusSame);
    }));
  }

  it('the soft preset warns like the soft theme', () => withPage('en', async ({ page }) => {
    await act.choosePreset(page, 'soft');
    assert.equal(await act.textOf(page, '#colorWarn'), TEXTS.en.soft);
  }));

  // divine is moved to black, far from every classic text color; rare follows.
  const near = '⚠ Color warning: Divine/Mirror and Rare text colors are too close — hard to tell apart on the ground, consider changing.';
  const same = '⚠ Color warning: Divine/Mirror and Rare have identical text colors — hard to tell apart on the ground, consider changing.';
  const cases = [
    ['36 apart in one channel', '#240000', ''],
    ['35 apart in one channel', '#230000', near],
    ['20 apart in each channel (34.64)', '#141414', near],
    ['21 apart in each channel (36.37)', '#151515', ''],
    ['identical', '#000000', same],
  ];
  it('distance threshold of 36 between text colors, borders and backgrounds ignored', () => withPage('en', async ({ page }) => {
    await act.setPicker(page, 'divine', 'text', '#000000');
    await act.setPicker(page, 'rare', 'border', '#000000');
    await act.setPicker(page, 'rare', 'bg', '#000000');
    for (const [what, rare, expected] of cases) {
      await act.setPicker(page, 'rare', 'text', rare);
      assert.equal(await act.textOf(page, '#colorWarn'), expected, what);
    }
  }));
});

describe('colors file', () => {
  it('export writes the tagged file; importing it after a theme switch brings every color back and keeps the theme', () => withPage('en', async ({ page }) => {
    await act.pickTheme(page, 'neon');
    await act.setPicker(page, 'divine', 'text', '#123456');
    await act.setPicker(page, 'custom', 'bg', '#0a0b0c');
    const edited = await act.pickerValues(page);
    const file = await act.exportColors(page);
    assert.equal(file.name, 'quorbel-filter-colors.json');
    assert.ok(file.text.startsWith('{\n  "type": "quorbel-filter-colors",\n  "version": 1,\n  "theme": "neon",\n  "colors": {\n    "divine": {\n      "text": [\n        18,\n'), file.text.slice(0, 160));
    const json = JSON.parse(file.text);
    assert.deepEqual(Object.keys(json), ['type', 'version', 'theme', 'colors']);
    assert.deepEqual(Object.keys(json.colors), (await coreLists(page)).cats);
    assert.deepEqual(json.colors.custom.bg, [10, 11, 12]);
    assert.equal(await act.textOf(page, '#colorStatus'), '', 'export shows no message');

    await act.pickTheme(page, 'soft');
    assert.notDeepEqual(await act.pickerValues(page), edited);
    await act.importColors(page, file.text);
    assert.deepEqual(await act.pickerValues(page), edited);
    assert.equal(await page.inputValue('#theme'), 'soft');
    assert.equal(await act.textOf(page, '#colorStatus'), TEXTS.en.imported);
  }));

  it('a bare category map sets what it gives; everything else, earlier edits too, returns to the theme', () => withPage('en', async ({ page }) => {
    const soft = await themeDefaults(page, 'soft');
    await act.setPicker(page, 'mid', 'text', '#010101');
    await act.importColors(page, JSON.stringify({ divine: { text: [1, 2, 3] } }));
    assert.deepEqual(await act.pickerValues(page), { ...soft, divine: { ...soft.divine, text: '#010203' } });
    assert.equal(await act.textOf(page, '#colorStatus'), TEXTS.en.imported);
  }));

  it('colors that are not three integers 0-255 take the default one by one', () => withPage('en', async ({ page }) => {
    const classic = await act.pickerValues(page);
    await act.importColors(page, JSON.stringify({
      colors: { divine: { text: [256, 0, 0], border: [1.5, 2, 3], bg: [1, 2] }, rare: { text: [9, 9, 9], bg: ['1', '2', '3'] } },
    }));
    const now = await act.pickerValues(page);
    assert.deepEqual(now.divine, classic.divine);
    assert.deepEqual(now.rare, { ...classic.rare, text: '#090909' });
    assert.equal(await act.textOf(page, '#colorStatus'), TEXTS.en.imported);
  }));

  it('a config file is accepted and only its colors are taken', () => withPage('en', async ({ page }) => {
    const config = { strictness: 'very', theme: 'neon', voice: 'custom', colors: { divine: { text: [7, 7, 7] } }, type: 'quorbel-filter-config', version: 1 };
    await act.importColors(page, JSON.stringify(config), 'quorbel-filter-config.json');
    assert.equal((await act.pickerValues(page)).divine.text, '#070707');
    assert.equal(await page.inputValue('#theme'), 'classic');
    assert.equal(await page.inputValue('#voice'), 'en');
    assert.equal(await page.$eval('input[name="strict"]:checked', (el) => el.value), 'semi');
  }));

  const values = [
    ['a number', '5', TEXTS.en.wrong, false],
    ['a string', '"red"', TEXTS.en.wrong, false],
    ['null', 'null', TEXTS.en.wrong, false],
    ['not JSON', '{"divine":', 'JSON parse failed: ', false],
    ['a list (accepted as a map with no categories)', '[1,2,3]', null, true],
  ];
  for (const [what, text, alertText, accepted] of values) {
    it(`importing ${what}`, () => withPage('en', async ({ page, dialogs }) => {
      const classic = await act.pickerValues(page);
      await act.setPicker(page, 'top', 'text', '#202020');
      await act.importColors(page, text);
      if (accepted) {
        assert.deepEqual(dialogs(), []);
        assert.deepEqual(await act.pickerValues(page), classic);
        assert.equal(await act.textOf(page, '#colorStatus'), TEXTS.en.imported);
      } else {
        assert.equal(dialogs().length, 1);
        assert.ok(dialogs()[0].message.startsWith(alertText), dialogs()[0].message);
        assert.equal((await act.pickerValues(page)).top.text, '#202020', 'nothing changes');
        assert.equal(await act.textOf(page, '#colorStatus'), '');
      }
    }));
  }
});

function denyColorsRead() {
  const getItem = Storage.prototype.getItem;
  Storage.prototype.getItem = function (key) {
    if (key === 'quorbel-filter-colors') throw new DOMException('denied', 'SecurityError');
    return getItem.call(this, key);
  };
}

describe('browser storage', () => {
  for (const lang of LANGS) {
    it(`${lang}: save, switch theme, load brings the saved colors back and keeps the new theme`, () => withPage(lang, async ({ page }) => {
      await act.setPicker(page, 'gem', 'border', '#abcdef');
      const saved = await act.pickerValues(page);
      await act.pressColorButton(page, 'colorSave');
      assert.equal(await act.textOf(page, '#colorStatus'), TEXTS[lang].saved);
      const stored = await page.evaluate(() => localStorage.getItem('quorbel-filter-colors'));
      const parsed = JSON.parse(stored);
      assert.equal(stored, JSON.stringify(parsed), 'compact JSON');
      assert.deepEqual(Object.keys(parsed), ['theme', 'colors']);
      assert.equal(parsed.theme, 'classic');
      assert.deepEqual(parsed.colors.gem.border, [171, 205, 239]);

      await act.pickTheme(page, 'neon');
      await act.pressColorButton(page, 'colorLoad');
      assert.deepEqual(await act.pickerValues(page), saved);
      assert.equal(await page.inputValue('#theme'), 'neon');
      assert.equal(await act.textOf(page, '#colorStatus'), TEXTS[lang].loaded);
    }));
  }

  const loads = [
    ['nothing saved', {}, TEXTS['zh-tw'].noSaved],
    ['storage that cannot be read', { init: denyColorsRead }, TEXTS['zh-tw'].noSaved],
    ['an entry that is not JSON', { storage: { 'quorbel-filter-colors': '{"theme":' } }, null],
    ['an entry that is not an object', { storage: { 'quorbel-filter-colors': '42' } }, TEXTS['zh-tw'].wrong],
  ];
  for (const [what, opts, alertText] of loads) {
    it(`zh-tw: load with ${what} changes nothing`, () => withPage('zh-tw', async ({ page, dialogs }) => {
      await act.setPicker(page, 'low', 'text', '#303030');
      const before = await act.pickerValues(page);
      await act.pressColorButton(page, 'colorLoad');
      assert.deepEqual(dialogs().map((d) => d.message), alertText ? [alertText] : []);
      assert.deepEqual(await act.pickerValues(page), before);
      assert.equal(await act.textOf(page, '#colorStatus'), '');
    }, opts));
  }

  it('zh: storage refusing the write alerts with its message', () => withPage('zh', async ({ page, dialogs }) => {
    await act.pressColorButton(page, 'colorSave');
    assert.deepEqual(dialogs().map((d) => d.message), [TEXTS.zh.saveFailed + 'quota exceeded']);
    assert.equal(await act.textOf(page, '#colorStatus'), '');
  }, {
    init: () => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === 'quorbel-filter-colors') throw new DOMException('quota exceeded', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    },
  }));

  it('the page never loads saved colors by itself', () => withPage('en', async ({ page }) => {
    assert.equal((await act.pickerValues(page)).divine.text, '#ff2d2d');
  }, { storage: { 'quorbel-filter-colors': JSON.stringify({ theme: 'soft', colors: { divine: { text: [1, 1, 1] } } }) } }));
});

// What is wrong with a list as shown ([{ code, text }]): codes other than
// the core's, in another order, a code shown without a label (as itself),
// or a label other than the one this file knows for it.
function labeled(shown, codes, known) {
  const out = [];
  if (shown.map((s) => s.code).join() !== codes.join()) out.push(`codes ${shown.map((s) => s.code).join()} for ${codes.join()}`);
  for (const { code, text } of shown) {
    if (!text || text === code) out.push(`${code}: no label`);
    else if (Object.prototype.hasOwnProperty.call(known, code) && text !== known[code]) out.push(`${code}: ${text} for ${known[code]}`);
  }
  return out;
}

async function themeMenu(page) {
  return page.$$eval('#theme option', (os) => os.map((o) => ({ code: o.value, text: o.textContent, chosen: o.defaultSelected })));
}

async function presetButtons(page, prefix) {
  return page.$$eval('#palettes button', (bs, at) => bs.map((b) => ({
    code: b.dataset.theme, text: b.textContent.startsWith(at) ? b.textContent.slice(at.length) : '',
  })), prefix);
}

describe('presets, reset and the theme select', () => {
  for (const lang of LANGS) {
    it(`${lang}: the theme menu and the presets are the core's themes with their labels, the grid rows its categories, picker names`, () => withPage(lang, async ({ page }) => {
      const lists = await coreLists(page);
      const menu = await themeMenu(page);
      assert.deepEqual(labeled(menu, lists.themes, TEXTS[lang].themes), []);
      assert.deepEqual(menu.map((o) => o.chosen), lists.themes.map((code, i) => i === 0), 'a fresh page starts on the first theme');
      assert.deepEqual(await presetButtons(page, TEXTS[lang].presetPrefix), menu.map(({ code, text }) => ({ code, text })));
      const rows = await page.$$eval('#colorGrid .crow .cname', (els) => els.map((e) => ({ code: e.firstChild.dataset.cat, text: e.textContent })));
      assert.deepEqual(labeled(rows, lists.cats, TEXTS[lang].rows), []);
      assert.equal(await page.locator('#colorGrid input[type="color"]').count(), lists.cats.length * lists.parts.length);
      await act.openTab(page, 'colors');
      assert.equal(await page.getByLabel(TEXTS[lang].picker, { exact: true }).getAttribute('data-cat'), 'custom');
    }));
  }

  // A fourth theme put into the core as the page starts (the classic colours
  // with a brighter divine text), with no label on any page: the menu and the
  // presets offer it, choosing it makes its filter, and the list check names
  // it as unlabelled (the text tables' test names the pages that lack it).
  it('a theme added to the core is in the menu and the presets, and its filter is made', () => withPage('en', async ({ page }) => {
    const menu = await themeMenu(page);
    assert.deepEqual(menu.map((o) => o.code), ['classic', 'neon', 'soft', 'ember']);
    assert.deepEqual(labeled(menu, ['classic', 'neon', 'soft', 'ember'], TEXTS.en.themes), ['ember: no label']);
    assert.deepEqual((await presetButtons(page, TEXTS.en.presetPrefix)).map((b) => b.code), menu.map((o) => o.code));
    await act.pickTheme(page, 'ember');
    assert.equal((await act.pickerValues(page)).divine.text, '#fffa00');
    assert.ok((await act.outText(page)).includes('SetTextColor 255 250 0 255'));
    assert.match(await act.textOf(page, '#status'), /^Syntax OK/);
  }, { init: () => {
    // The core is given to the page's scripts as window.FilterCore: the
    // theme goes in as it is given.
    let core;
    Object.defineProperty(window, 'FilterCore', {
      configurable: true,
      get: () => core,
      set: (value) => {
        core = value;
        value.THEMES.ember = { ...value.THEMES.classic, divine: [255, 250, 0] };
      },
    });
  } }));

  it('a preset sets the theme and its colors; the preset of the current theme discards edits', () => withPage('en', async ({ page }) => {
    const classic = await act.pickerValues(page);
    const neon = await themeDefaults(page, 'neon');
    await act.pickTheme(page, 'classic');
    await act.setPicker(page, 'unique', 'bg', '#010101');
    await act.choosePreset(page, 'classic');
    assert.deepEqual(await act.pickerValues(page), classic);
    await act.choosePreset(page, 'neon');
    assert.equal(await page.inputValue('#theme'), 'neon');
    assert.deepEqual(await act.pickerValues(page), neon);
    assert.ok((await act.outText(page)).includes('SetTextColor 255 30 90 255'), 'the filter takes the neon divine color');
  }));

  it('choosing a theme or pressing reset discards edits', () => withPage('en', async ({ page }) => {
    const classic = await act.pickerValues(page);
    const soft = await themeDefaults(page, 'soft');
    await act.setPicker(page, 'divine', 'text', '#010101');
    await act.pressColorButton(page, 'colorReset');
    assert.deepEqual(await act.pickerValues(page), soft);
    await act.setPicker(page, 'divine', 'text', '#010101');
    await act.pickTheme(page, 'classic');
    assert.deepEqual(await act.pickerValues(page), classic);
    assert.equal((await act.chips(page))[0].color, 'rgb(255, 45, 45)');
  }));
});

describe('live pickers', () => {
  it('the simulation, the filter text and the warning follow a drag step by step', () => withPage('en', async ({ page }) => {
    await act.openTab(page, 'colors');
    // The chosen weapons' chip (Rare Crossbow) is the fifth; its text color
    // walks toward divine's red.
    const steps = [
      ['#ff5050', 'rgb(255, 80, 80)', 'SetTextColor 255 80 80 255', ''],
      ['#ff3c3c', 'rgb(255, 60, 60)', 'SetTextColor 255 60 60 255', 'too close'],
      ['#ff2d2d', 'rgb(255, 45, 45)', null, 'identical'],
    ];
    for (const [hex, rgb, line, warning] of steps) {
      await act.dragPickerTo(page, 'weapon', 'text', hex);
      assert.equal((await act.chips(page))[4].color, rgb, hex);
      if (line) assert.ok((await act.outText(page)).includes(line), hex);
      assert.ok((await act.textOf(page, '#colorWarn')).includes(warning), hex);
    }
    await act.dragPickerTo(page, 'weapon', 'bg', '#0a141e');
    assert.equal((await act.chips(page))[4].background, 'rgb(10, 20, 30)');
    assert.ok((await act.outText(page)).includes('SetBackgroundColor 10 20 30 255'));
    assert.equal(await page.locator('#colorGrid input[type="color"]').count(), 36, 'the grid is not rebuilt');
  }));
});

describe('the preview in the tab', () => {
  const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
  // Every label as the pickers say it should look.
  async function expected(page) {
    const values = await act.pickerValues(page);
    return (await coreLists(page)).cats.map((cat) => ({ cat, text: rgb(values[cat].text), border: rgb(values[cat].border), bg: rgb(values[cat].bg) }));
  }
  const drawn = async (page) => (await act.previewLabels(page)).map(({ cat, text, border, bg }) => ({ cat, text, border, bg }));

  for (const [lang, width] of [['en', 1280], ['zh-tw', 390]]) {
    it(`${lang} at ${width} px: each row's name is drawn as its label, following a drag, a preset and an import`, () => withPage(lang, async ({ page }) => {
      await act.openTab(page, 'colors');
      const labels = await act.previewLabels(page);
      assert.deepEqual(labeled(labels.map((l) => ({ code: l.cat, text: l.name })), (await coreLists(page)).cats, TEXTS[lang].rows), []);
      assert.ok(labels.every((l) => l.shows), 'every label takes room while the tab is open');
      assert.deepEqual(await drawn(page), await expected(page));
      // With the theme's colors; the player's own may be as faint as they like.
      assert.deepEqual(await axeModerate(page), []);

      await act.dragPickerTo(page, 'rare', 'text', '#12ab34');
      await act.dragPickerTo(page, 'rare', 'bg', '#203040');
      const rare = (await drawn(page)).find((label) => label.cat === 'rare');
      assert.deepEqual([rare.text, rare.bg], ['rgb(18, 171, 52)', 'rgb(32, 48, 64)']);
      assert.deepEqual(await drawn(page), await expected(page), 'only the edited label changed');

      await act.choosePreset(page, 'neon');
      assert.deepEqual(await drawn(page), await expected(page));
      await act.importColors(page, JSON.stringify({ divine: { border: [1, 2, 3] } }));
      assert.equal((await drawn(page))[0].border, 'rgb(1, 2, 3)');
    }, { viewport: { width, height: 844 } }));
  }
});

describe('accessibility', () => {
  for (const lang of LANGS) {
    it(`${lang}: no serious or critical axe finding with the colors tab open`, () => withPage(lang, async ({ page }) => {
      await act.openTab(page, 'colors');
      assert.deepEqual(await axeSerious(page, null, '#panelColors'), []);
    }));
  }
});
