'use strict';
// The item panel: an item pasted from the game or described in the builder,
// answered against the text a download gives; the player's rules ahead of
// everything, in and out of both downloads, kept after a reload and carried
// by the config file; the blocks that never apply as notes.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { openPage, closeBrowser, axeModerate } = require('../support/browser');
const { openTab, outText, downloadFrom } = require('../support/actions');
const { parsePaste, editStyle } = require('./tier-actions');

after(closeBrowser);

const SEP = '--------';
const BOW = ['Item Class: Bows', 'Rarity: Rare', 'Doom Song', 'Recurve Bow', SEP, 'Quality: +12% (augmented)', SEP,
  'Requirements:', 'Level: 33', SEP, 'Sockets: S S', SEP, 'Item Level: 80', SEP, '+31% increased Physical Damage', SEP,
  'Corrupted'].join('\n');
const BOOTS = ['Item Class: Boots', 'Rarity: Normal', 'Cinched Boots', SEP, 'Item Level: 80'].join('\n');

// The answer as the panel shows it, once it shows one for this item text.
async function answerFor(page, text) {
  await openTab(page, 'item');
  await page.fill('#itemText', text);
  return readAnswer(page);
}

function readAnswer(page) {
  return page.evaluate(() => {
    const box = document.getElementById('itemResult');
    return { shown: box.dataset.shown, line: box.dataset.line, text: box.textContent };
  });
}

// Clicks a control of the panel and waits until the answer's line changes.
async function clickAndAnswer(page, selector) {
  const before = (await readAnswer(page)).line;
  await page.click(selector);
  await page.waitForFunction((b) => document.getElementById('itemResult').dataset.line !== b, before);
  return readAnswer(page);
}

// The block whose Show or Hide stands on line n (1-based), as its lines.
function blockAt(text, n) {
  const lines = text.split('\n');
  const out = [lines[n - 1]];
  for (let i = n; i < lines.length && /^\s/.test(lines[i]); i++) out.push(lines[i].trim());
  return out;
}

// The comment the player's rules stand under, on each page in its language.
const RULES_HEADER = /^# quorbel (?:player rules \(item panel\)|我的规则（“为何显示\/隐藏”页签）|我的規則（「為何顯示\/隱藏」頁籤）) \| /;

// The line of the first player rule: right after their comment, which follows the header.
function firstRule(text) {
  return text.split('\n').findIndex((l) => RULES_HEADER.test(l)) + 2;
}

// The text after the header of the player's choices.
function afterHeader(text) {
  return text.slice(text.indexOf('\n\n') + 2);
}

const rulesList = (page) => page.$$eval('#overrides li:not(.none) span', (els) => els.map((e) => e.textContent));

describe('the answer, in each language', () => {
  const cases = [
    ['en', BOW, 'true', ['Show', 'Class == "Crossbows" "Bows"', 'Rarity Rare'], 'Decided by the block on line'],
    ['zh', ['物品类别: 可堆叠通货', '稀有度: 通货', '神圣石', SEP, '堆叠数量: 2/20'].join('\n'), 'true',
      ['Show', 'BaseType == "Divine Orb"'], '由第'],
    ['zh-tw', ['物品種類：可堆疊通貨', '稀有度：通貨', '神聖石', SEP, '堆疊數量：2/20'].join('\n'), 'true',
      ['Show', 'BaseType == "Divine Orb"'], '由第'],
    ['en', BOOTS, 'false', ['Hide', 'Rarity Normal', 'AreaLevel >= 65'], 'Hidden'],
    // Each Chinese client's own class line, base name and words.
    ['zh', ['物品类别: 未切割的技能宝石', '稀有度: 通货', '未切割的技能宝石（等级 19）', SEP, '堆叠数量: 1/10'].join('\n'), 'true',
      ['Show', 'BaseType "Uncut Skill Gem" "Uncut Spirit Gem" "Uncut Support Gem"', 'GemLevel >= 18'], '由第'],
    ['zh-tw', ['物品種類: 換界石', '稀有度: 中', '換界石（階級 15）', SEP, '物品等級: 79'].join('\n'), 'true',
      ['Show', 'Class == "Waystones"', 'WaystoneTier >= 11'], '由第'],
  ];
  for (const [lang, text, shown, head, says] of cases) {
    test(`${lang}: ${text.split('\n')[2]} is answered by the block that decides it in the output`, async () => {
      const { page, problems, close } = await openPage(lang);
      const a = await answerFor(page, text);
      assert.equal(a.shown, shown);
      assert.deepEqual(blockAt(await outText(page), Number(a.line)).slice(0, head.length), head);
      assert.ok(a.text.includes(says) && a.text.includes(a.line), a.text);
      // The short answer a screen reader is given when it changes.
      assert.ok((await page.textContent('#itemVerdict')).includes(a.line));
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('a paste that is no item, or lacks the class and base, says so in place of the prompt', async () => {
    const { page, problems, close } = await openPage('zh-tw');
    await answerFor(page, ['物品種類: 換界石', '稀有度: 中', '換界石（階級 15）'].join('\n'));
    for (const [text, read, says] of [
      ['Show\n    Class == "Bows"\n', 'none', '這不是從遊戲裡複製的物品'],
      ['x'.repeat(1 << 20), 'none', '這不是從遊戲裡複製的物品'],
      [['稀有度: 稀有', '無名之物'].join('\n'), 'missing', '種類和基礎類型'],
    ]) {
      await page.fill('#itemText', text);
      await page.waitForFunction((r) => document.getElementById('itemResult').dataset.read === r, read);
      const a = await readAnswer(page);
      assert.ok(a.text.includes(says), a.text);
      assert.ok((await page.textContent('#itemVerdict')).includes(says));
      // Not an item: the builder keeps what it held.
      if (read === 'none') assert.equal(await page.inputValue('#itemClass'), 'Waystones');
    }
    assert.deepEqual(problems(), []);
    await close();
  });

  test('a client name of two English bases: the guess and the other name are said while the builder holds it', async () => {
    const { page, problems, close } = await openPage('zh');
    const a = await answerFor(page, ['物品类别: 手套', '稀有度: 普通', '华饰手套'].join('\n'));
    assert.ok(a.text.includes('推测而非从文本读取：基础类型（也可能是 Embellished Gloves）'), a.text);
    await page.fill('#itemBase', 'Embellished Gloves');
    await page.waitForFunction(() => !document.getElementById('itemResult').textContent.includes('推测'));
    assert.deepEqual(problems(), []);
    await close();
  });

  test('a plain rare: the blocks that would take it with certain mods are listed', async () => {
    const { page, problems, close } = await openPage('en');
    await parsePaste(page, 'Show\n    HasExplicitMod "of Grief"\n    SetFontSize 45\nShow\n    Class == "Staves"\n    SetFontSize 30\n');
    await page.click('#v2apply');
    await page.waitForFunction(() => document.getElementById('out').textContent.includes('HasExplicitMod "of Grief"'));
    const staff = (rarity, name) => ['Item Class: Staves', `Rarity: ${rarity}`, ...name].join('\n');
    await answerFor(page, staff('Rare', ['Grief Song', 'Ashen Staff']));
    let a = await readAnswer(page);
    const out = (await outText(page)).split('\n');
    const modLine = out.indexOf('    HasExplicitMod "of Grief"');
    assert.equal(out[Number(a.line)], '    Class == "Staves"');
    assert.equal(await page.$eval('#itemResult', (b) => b.dataset.depends), String(modLine));
    assert.ok(a.text.includes(`line ${modLine}: HasExplicitMod "of Grief"`) && a.text.includes('Ctrl+Alt+C'), a.text);
    // The name of a magic one shows its suffix: the mod block decides.
    await page.fill('#itemText', staff('Magic', ['Ashen Staff of Grief']));
    await page.waitForFunction((n) => document.getElementById('itemResult').dataset.line === String(n), modLine);
    a = await readAnswer(page);
    assert.ok(a.text.includes('Mods read: of Grief'), a.text);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('the builder answers for an item not at hand, and the area level counts', async () => {
    const { page, problems, close } = await openPage('en');
    await openTab(page, 'item');
    assert.equal(await page.inputValue('#itemArea'), '80');
    await page.fill('#itemClass', 'Boots');
    await page.fill('#itemBase', 'Cinched Boots');
    await page.selectOption('#itemRarity', 'Normal');
    await page.waitForFunction(() => document.getElementById('itemResult').dataset.shown === 'false');
    // In the campaign nothing is hidden: the last Show takes it.
    await page.fill('#itemArea', '20');
    await page.waitForFunction(() => document.getElementById('itemResult').dataset.shown === 'true');
    const a = await readAnswer(page);
    assert.deepEqual(blockAt(await outText(page), Number(a.line)), ['Show', 'SetFontSize 32']);
    assert.deepEqual(problems(), []);
    await close();
  });

  // The builder has a number field for each number condition of the core's
  // command table, the unidentified tier the form writes among them: it
  // decides the item through its field, and a pasted unidentified item
  // fills it.
  test('every number condition has a builder field with a label; the unidentified tier is set there', async () => {
    const { page, problems, close } = await openPage('en');
    await openTab(page, 'item');
    const fields = await page.evaluate(() => {
      const language = window.FilterCore.LANGUAGE;
      const numbers = Object.keys(language).filter((c) => language[c].kind === 'condition' && language[c].shape === 'number');
      const shown = [...document.querySelectorAll('.itembuild input[type="number"]')];
      return { numbers: numbers.length, shown: shown.length, unlabelled: shown.filter((i) => !i.labels[0].textContent.trim()).map((i) => i.id) };
    });
    assert.deepEqual(fields, { numbers: fields.numbers, shown: fields.numbers, unlabelled: [] });
    // The conditions the page's filter never tests are folded under one
    // summary, which opens from the keyboard.
    const drop = page.getByLabel('Drop level', { exact: true });
    assert.equal(await drop.isVisible(), false);
    await page.focus('#itemMore > summary');
    await page.keyboard.press('Enter');
    await drop.waitFor();
    const tier = page.getByLabel('Unidentified tier', { exact: true });
    await page.fill('#itemClass', 'Boots');
    await page.fill('#itemBase', 'Cinched Boots');
    await page.selectOption('#itemRarity', 'Rare');
    await page.uncheck('#itemIdentified');
    const decidedBy = async () => {
      const a = await readAnswer(page);
      return blockAt(await outText(page), Number(a.line)).filter((l) => l.startsWith('UnidentifiedItemTier'));
    };
    await tier.fill('4');
    await page.waitForFunction(() => document.getElementById('itemResult').dataset.line !== '');
    assert.deepEqual(await decidedBy(), ['UnidentifiedItemTier >= 3']);
    const before = String((await readAnswer(page)).line);
    await tier.fill('1');
    await page.waitForFunction((line) => document.getElementById('itemResult').dataset.line !== line, before);
    assert.deepEqual(await decidedBy(), []);
    await page.fill('#itemText', ['Item Class: Boots', 'Rarity: Rare', 'Cinched Boots', SEP, 'Item Level: 80', SEP,
      'Unidentified (Tier 5)'].join('\n'));
    assert.equal(await tier.inputValue(), '5');
    assert.deepEqual(problems(), []);
    await close();
  });

  // The answer names the item as the page's client does and says the look in
  // the page's words; the block it quotes keeps the filter's own.
  const WORDS = {
    en: ['Divine Orb', 'light beam red', 'minimap icon large red star',
      'sound: built-in sound 6 at volume 300 + sound file quorbel-divine-en.mp3 at volume 300'],
    zh: ['神圣石 Divine Orb', '光柱 红色', '小地图图标 大号红色星形', '音效：内置音效 6（音量 300） ＋ 音效文件 quorbel-divine-zh.mp3（音量 300）'],
    'zh-tw': ['神聖石 Divine Orb', '光柱 紅色', '小地圖圖示 大型紅色星形', '音效：內建音效 6（音量 300） ＋ 音效檔 quorbel-divine-tw.mp3（音量 300）'],
  };
  for (const [lang, [name, beam, icon, sound]] of Object.entries(WORDS)) {
    test(`${lang}: the answer names the item and its look in the page's words`, async () => {
      const { page, problems, close } = await openPage(lang);
      await openTab(page, 'item');
      await page.fill('#itemClass', 'Stackable Currency');
      await page.fill('#itemBase', 'Divine Orb');
      await page.waitForFunction(() => document.getElementById('itemResult').dataset.shown === 'true');
      const chip = await page.textContent('#itemResult .verdict .drop');
      assert.equal(chip, name);
      const look = await page.$$eval('#itemResult p', (ps) => ps[ps.length - 1].textContent);
      assert.ok(look.includes(beam) && look.includes(icon) && look.includes(sound), look);
      assert.doesNotMatch(look, /AlertSound|"/, look);
      if (lang !== 'en') assert.doesNotMatch(look, /Red|Star|Temp/, look);
      assert.match(await page.textContent('#itemResult pre'), /PlayEffect Red\n.*MinimapIcon 0 Red Star/s);
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('against an opened filter: an item that no block takes says so', async () => {
    const { page, problems, close } = await openPage('en');
    await parsePaste(page, 'Show\n    BaseType == "Divine Orb"\n    SetFontSize 45\n');
    await page.click('#v2apply');
    await page.waitForFunction(() => document.getElementById('out').textContent.includes('BaseType == "Divine Orb"\n    SetFontSize 45'));
    const a = await answerFor(page, BOW);
    assert.equal(a.shown, 'true');
    assert.equal(a.line, '');
    assert.ok(a.text.includes('No block of this filter takes the item'), a.text);
    assert.deepEqual(problems(), []);
    await close();
  });
});

describe('the player\'s rules', () => {
  test('always show, a tier look and removal: in and out of both downloads, the answer following', async () => {
    const { page, problems, close } = await openPage('en');
    assert.equal((await answerFor(page, BOOTS)).shown, 'false');

    let a = await clickAndAnswer(page, '#itemAlwaysShow');
    let file = await downloadFrom(page, '#download');
    assert.equal(firstRule(file.text), 12, 'the rules right after the header');
    assert.deepEqual([a.shown, a.line], ['true', '12']);
    assert.deepEqual(await rulesList(page), ['Always show: Boots · Cinched Boots · Normal']);
    assert.deepEqual(blockAt(file.text, 12).slice(0, 4), ['Show', 'Class == "Boots"', 'BaseType == "Cinched Boots"', 'Rarity Normal']);
    assert.deepEqual(await axeModerate(page), [], 'with an answer and a rule listed');

    // The same item again: the tier look replaces the rule, ahead of the tier part too.
    await page.selectOption('#itemTier', 'A');
    await page.click('#itemTierApply');
    await page.waitForFunction(() => document.querySelector('#overrides li span').textContent.startsWith('Tier A'));
    await page.click('#v2apply');
    file = await downloadFrom(page, '#v2dl');
    const lines = file.text.split('\n');
    const tierAt = lines.findIndex((l) => l.startsWith('# quorbel price tiers'));
    assert.ok(tierAt > firstRule(file.text), 'the player rules come before the tier header');
    const rule = blockAt(file.text, firstRule(file.text));
    assert.deepEqual(rule.slice(0, 4), ['Show', 'Class == "Boots"', 'BaseType == "Cinched Boots"', 'Rarity Normal']);
    assert.deepEqual(rule.slice(4), await page.evaluate(() => window.tierEditor.tierLook('A')), 'the tier\'s look');
    assert.deepEqual((await downloadFrom(page, '#download')).text, file.text, 'the form downloads the same text');
    a = await readAnswer(page);
    assert.equal(a.line, String(firstRule(file.text)));

    await page.click('#overrides button');
    await page.waitForFunction(() => document.getElementById('itemResult').dataset.shown === 'false');
    assert.deepEqual(await rulesList(page), []);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'itemAlwaysShow', 'focus stays in the panel');
    file = await downloadFrom(page, '#download');
    assert.ok(afterHeader(file.text).startsWith('# quorbel price tiers'), file.text.slice(0, 800));
    assert.deepEqual(problems(), []);
    await close();
  });

  for (const applied of [true, false]) {
    test(`a tier rule follows its tier's look edited in the tier editor, with no form change (tiers ${applied ? '' : 'not '}applied)`, async () => {
      const { page, problems, close } = await openPage('en');
      await answerFor(page, BOOTS);
      await page.selectOption('#itemTier', 'B');
      await page.click('#itemTierApply');
      await page.waitForFunction(() => document.querySelector('#overrides li span').textContent.startsWith('Tier B'));
      if (applied) await page.click('#v2apply');
      await editStyle(page, 'B', 'font', 41);
      // The player's rule stands first in the output box, with the tier's look as it is now.
      await page.waitForFunction(() => {
        const lines = document.getElementById('out').textContent.split('\n');
        const rule = [];
        const at = lines.findIndex((l) => l.startsWith('# quorbel player rules (item panel) | ')) + 2;
        for (let i = at; i < lines.length && /^\s/.test(lines[i]); i++) rule.push(lines[i].trim());
        const look = window.tierEditor.tierLook('B');
        return look.includes('SetFontSize 41') && rule.slice(3).join('\n') === look.join('\n');
      });
      if (applied) assert.deepEqual((await downloadFrom(page, '#download')).text, (await downloadFrom(page, '#v2dl')).text);
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('a tier look the game would refuse keeps its rule out of the downloads, with a note, until the look is right again', async () => {
    const { page, problems, close } = await openPage('en');
    await answerFor(page, BOOTS);
    await page.selectOption('#itemTier', 'B');
    await page.click('#itemTierApply');
    await page.waitForFunction(() => document.getElementById('out').textContent.includes('# quorbel player rules'));
    await editStyle(page, 'B', 'font', 12);
    await page.waitForFunction(() => !document.getElementById('out').textContent.includes('# quorbel player rules'));
    assert.match(await page.textContent('#overrides li'), /Left out of your downloads, the game would refuse it: font size must be an integer 18-45/);
    assert.match(await page.textContent('#status'), /^Syntax OK · /);
    assert.doesNotMatch((await downloadFrom(page, '#download')).text, /Cinched Boots/);
    await editStyle(page, 'B', 'font', 40);
    await page.waitForFunction(() => document.getElementById('out').textContent.includes('# quorbel player rules'));
    assert.doesNotMatch(await page.textContent('#overrides li'), /Left out/);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('"Always hide" on a magic maul leaves the rare one shown, unless widened to every rarity; the scope said beside the buttons', async () => {
    const names = { Magic: ['Anvil Maul of the Brute'], Rare: ['Doom Crusher', 'Anvil Maul'], Unique: ['Hoghunt', 'Anvil Maul'] };
    const maul = (rarity) => ['Item Class: Two Hand Maces', `Rarity: ${rarity}`, ...names[rarity], SEP, 'Item Level: 80'].join('\n');
    const { page, problems, close } = await openPage('en');
    await answerFor(page, maul('Magic'));
    const scope = () => page.textContent('#itemRuleScope');
    assert.equal(await scope(), 'A rule made here takes: Two Hand Maces · Anvil Maul · Magic');
    assert.equal((await clickAndAnswer(page, '#itemAlwaysHide')).shown, 'false');
    const at = firstRule(await outText(page));
    assert.deepEqual(blockAt(await outText(page), at),
      ['Hide', 'Class == "Two Hand Maces"', 'BaseType == "Anvil Maul"', 'Rarity Magic', 'SetFontSize 18']);

    await page.fill('#itemText', maul('Rare'));
    await page.waitForFunction(() => document.getElementById('itemResult').dataset.shown === 'true');
    assert.notEqual((await readAnswer(page)).line, String(at), 'the rule is not what shows it');

    await page.check('#itemAnyRarity');
    await page.waitForFunction(() => document.getElementById('itemRuleScope').textContent.endsWith('every rarity'));
    assert.equal((await clickAndAnswer(page, '#itemAlwaysHide')).shown, 'false');
    assert.deepEqual(await rulesList(page), ['Always hide: Two Hand Maces · Anvil Maul · every rarity',
      'Always hide: Two Hand Maces · Anvil Maul · Magic']);
    await page.fill('#itemText', maul('Unique'));
    await page.waitForFunction(() => !document.getElementById('itemAnyRarity').checked);
    assert.equal(await scope(), 'A rule made here takes: Two Hand Maces · Anvil Maul · Unique', 'a new item starts narrow');

    // Where there is nothing to widen, the choice is closed.
    const cases = [
      [['Item Class: Stackable Currency', 'Rarity: Currency', 'Divine Orb'], 'Stackable Currency · Divine Orb · every rarity'],
      [['Item Class: Rings', 'Rarity: Rare', 'Storm Loop', 'Moonlit Band'], 'Rings · every base · Rare'],
    ];
    for (const [lines, what] of cases) {
      await page.fill('#itemText', lines.join('\n'));
      await page.waitForFunction((w) => document.getElementById('itemRuleScope').textContent.endsWith(w), what);
      assert.ok(await page.isDisabled('#itemAnyRarity'), what);
    }
    assert.deepEqual(await axeModerate(page), []);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('gear with an unknown base gets a rule by class and rarity; without a class none is made', async () => {
    const { page, problems, close } = await openPage('zh');
    await answerFor(page, ['Item Class: Rings', 'Rarity: Rare', 'Storm Loop', 'Moonlit Band', SEP, 'Item Level: 80'].join('\n'));
    const a = await clickAndAnswer(page, '#itemAlwaysHide');
    const at = firstRule(await outText(page));
    assert.deepEqual([a.shown, a.line], ['false', String(at)]);
    assert.deepEqual(blockAt(await outText(page), at), ['Hide', 'Class == "Rings"', 'Rarity Rare', 'SetFontSize 18']);
    await page.fill('#itemClass', '');
    await page.click('#itemAlwaysShow');
    await page.waitForFunction(() => document.getElementById('itemRuleMsg').textContent.includes('物品类别'));
    assert.equal((await rulesList(page)).length, 1);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('kept after a reload, exported in the config and checked on import', async () => {
    const { page, problems, close } = await openPage('zh-tw');
    await answerFor(page, BOW);
    await clickAndAnswer(page, '#itemAlwaysHide');
    await page.reload();
    await page.waitForFunction(() => document.querySelectorAll('#overrides li:not(.none)').length === 1);
    assert.deepEqual(await rulesList(page), ['總是隱藏：弓 Bows · 反曲弓 Recurve Bow · 稀有'], 'in the client\'s words beside the file\'s');
    assert.match(afterHeader(await outText(page)), /^# quorbel 我的規則（「為何顯示\/隱藏」頁籤） \| 排在所有規則之前\nHide\n/);

    const [dl] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => document.getElementById('cfgExport').click())]);
    const config = JSON.parse(fs.readFileSync(await dl.path(), 'utf8'));
    assert.deepEqual(config.overrides, [{ act: 'hide', itemClass: 'Bows', baseType: 'Recurve Bow', rarity: 'Rare' }]);

    config.overrides = [
      { act: 'tier', tier: 'S', itemClass: 'Stackable Currency', baseType: 'Chaos Orb' },
      { act: 'show', itemClass: 'Rings', rarity: 'Magic' },
      { act: 'burn', itemClass: 'Rings', rarity: 'Magic' },
      { act: 'tier', tier: 'Z', itemClass: 'Rings', rarity: 'Rare' },
      { act: 'show', itemClass: 'Rings"\nHide', baseType: 'Ruby' },
      { act: 'show', itemClass: 'Rings', rarity: 'Legendary' },
      'show everything',
      { act: 'hide', itemClass: 'Rings', rarity: 'Magic' },
      // A rarity or a base that cannot be read refuses the rule, rather than
      // leave it wider than the file asked.
      { act: 'hide', itemClass: 'Rings', baseType: 'Ruby Ring', rarity: 'Legendary' },
      { act: 'hide', itemClass: 'Rings', baseType: 'Ruby"\nRing', rarity: 'Rare' },
      { act: 'hide', itemClass: 'Rings', baseType: 'Ruby Ring', rarity: 'Rare' },
    ];
    await page.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(config)) });
    await page.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
    assert.deepEqual(await rulesList(page), ['S 級外觀：可堆疊通貨 Stackable Currency · 混沌石 Chaos Orb · 所有稀有度',
      '總是顯示：戒指 Rings · 所有基礎類型 · 魔法', '總是隱藏：戒指 Rings · 紅玉戒指 Ruby Ring · 稀有']);
    const out = await outText(page);
    assert.deepEqual(blockAt(out, firstRule(out)).slice(0, 3), ['Show', 'Class == "Stackable Currency"', 'BaseType == "Chaos Orb"']);
    assert.ok(!out.includes('"Recurve Bow"'), 'the imported file replaced the rules');
    assert.match(await page.textContent('#status'), /^語法驗證通過/);
    assert.deepEqual(problems(), []);
    await close();
  });
});

describe('rules that never apply', () => {
  test('listed as notes with their lines: the Why tab, the status line and the tier editor\'s Paste & parse', async () => {
    const { page, problems, close } = await openPage('en');
    await openTab(page, 'item');
    assert.deepEqual(await page.$$eval('#deadList li', (els) => els.map((e) => e.className)), ['none'],
      'the generated filter has none');
    const filter = 'Show\n    Rarity Rare\n\nShow\n    Rarity Rare\n    ItemLevel >= 80\n\nShow\n    Rarity Rare\n';
    const msg = await parsePaste(page, filter);
    assert.ok(msg.includes('✓ Syntax OK'), msg);
    assert.ok(msg.includes('line 4 never applies: the block on line 1'), msg);
    assert.ok(msg.includes('line 8 is an exact copy of the block on line 1'), msg);
    await page.click('#v2apply');
    await page.waitForFunction(() => document.querySelectorAll('#deadList li[data-line]').length >= 2);
    const notes = await page.$$eval('#deadList li[data-line]', (els) => els.map((e) => [e.dataset.line, e.dataset.by]));
    const out = (await outText(page)).split('\n');
    for (const [line, by] of notes) {
      assert.equal(out[line - 1], 'Show');
      assert.equal(out[by - 1], 'Show');
    }
    const status = await page.textContent('#status');
    assert.match(status, /^Syntax OK · \d+ bytes · Note: Line \d+ never applies/);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('after a plain Apply the status line says nothing of the form\'s own blocks the tier rules restyle; the Why tab lists them', async () => {
    const { page, problems, close } = await openPage('zh');
    await openTab(page, 'item');
    await page.click('#v2apply');
    await page.waitForFunction(() => document.querySelectorAll('#deadList li[data-line]').length > 0);
    assert.match(await page.textContent('#status'), /^语法校验通过 · \d+ 字节$/);
    assert.deepEqual(problems(), []);
    await close();
  });
});
