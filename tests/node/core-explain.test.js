'use strict';
// Why an item is shown or hidden: item texts as the game copies them read
// into the evaluator's record, the lines of a deciding block, and the blocks
// a filter can never reach (deadBlocks), down to every generated filter.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { loadCore, defaultOptions } = require('./support/core');
const { loadTier } = require('./support/tier');

const { parseItemText, deadBlocks, blockParts, generate, firstMatch, WEAPONS } = loadCore();
// The snapshot's rows with the names both clients show, as the Chinese
// pages' editors hand them to the item panel (one client each).
const CLIENT_BASES = ['zh', 'zh-tw'].map((l) => require(`../../pages/${l}/client-names.json`).bases);
const ITEMS = loadTier({ lang: 'en' }).ITEMS.map((it) => [it[0], ...CLIENT_BASES.map((b) => b[it[0]] || it[0]), it[3], it[4]]);

const SEP = '--------';
const lines = (...l) => l.join('\n');
const FLAGS = { identified: true, corrupted: false, mirrored: false };
// What an item without explicit mods (normal, currency, gems) shows of them.
const NOMODS = { explicitMods: [], unknownMods: 0 };

test('item texts of the English client become the record the evaluator takes', () => {
  const cases = [
    ['rare bow with quality, requirements, sockets, a mod and Corrupted',
      lines('Item Class: Bows', 'Rarity: Rare', 'Doom Song', 'Recurve Bow', SEP, 'Quality: +12% (augmented)', SEP,
        'Requirements:', 'Level: 33', 'Dex: 57', SEP, 'Sockets: S S', SEP, 'Item Level: 80', SEP,
        '+31% increased Physical Damage', SEP, 'Corrupted'),
      { itemClass: 'Bows', rarity: 'Rare', baseType: 'Recurve Bow', quality: 12, sockets: 2, itemLevel: 80,
        ...FLAGS, corrupted: true },
      [[16, '+31% increased Physical Damage']]],
    ['magic name: the longest known base between the affixes',
      lines('Item Class: Bows', 'Rarity: Magic', 'Swift Runeforged Dualstring Bow of the Fox', SEP, 'Item Level: 70'),
      { itemClass: 'Bows', rarity: 'Magic', baseType: 'Runeforged Dualstring Bow', itemLevel: 70, ...FLAGS,
        explicitMods: ['Swift', 'of the Fox'], unknownMods: 0 }, []],
    ['currency: no rarity in the filter\'s sense, stack size before the slash',
      lines('Item Class: Stackable Currency', 'Rarity: Currency', 'Divine Orb', SEP, 'Stack Size: 3/20', SEP,
        'Randomises the numeric values of the random modifiers on an item'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 3, ...FLAGS, ...NOMODS },
      [[7, 'Randomises the numeric values of the random modifiers on an item']]],
    ['gold: a stack with thousands separators',
      lines('Item Class: Stackable Currency', 'Rarity: Currency', 'Gold', SEP, 'Stack Size: 1,234/5,000'),
      { itemClass: 'Stackable Currency', baseType: 'Gold', stackSize: 1234, ...FLAGS, ...NOMODS }, []],
    ['waystone',
      lines('Item Class: Waystones', 'Rarity: Normal', 'Waystone (Tier 15)', SEP, 'Waystone Tier: 15', SEP, 'Item Level: 79'),
      { itemClass: 'Waystones', rarity: 'Normal', baseType: 'Waystone (Tier 15)', waystoneTier: 15, itemLevel: 79, ...FLAGS,
        ...NOMODS }, []],
    ['gem: the level that is not a requirement',
      lines('Item Class: Uncut Skill Gems', 'Rarity: Currency', 'Uncut Skill Gem', SEP, 'Level: 20', SEP,
        'Requirements:', 'Level: 65'),
      { itemClass: 'Uncut Skill Gems', baseType: 'Uncut Skill Gem', gemLevel: 20, ...FLAGS, ...NOMODS }, []],
    ['unidentified unique: only the base, Unidentified and Mirrored lines',
      lines('Item Class: Amulets', 'Rarity: Unique', 'Crimson Amulet', SEP, 'Item Level: 82', SEP, 'Unidentified', SEP, 'Mirrored'),
      { itemClass: 'Amulets', rarity: 'Unique', baseType: 'Crimson Amulet', itemLevel: 82, ...FLAGS,
        identified: false, mirrored: true }, []],
    ['a base the page does not know is taken as written; CR LF line ends',
      'Item Class: Rings\r\nRarity: Normal\r\nMoonlit Ring\r\n--------\r\nItem Level: 5\r\n',
      { itemClass: 'Rings', rarity: 'Normal', baseType: 'Moonlit Ring', itemLevel: 5, ...FLAGS, ...NOMODS }, []],
    ['nothing pasted: no item', '', {}, []],
  ];
  for (const [name, text, item, unread] of cases) {
    const r = parseItemText(text);
    assert.deepEqual(r.item, item, name);
    assert.deepEqual(r.unread.map((u) => [u.line, u.text]), unread, name);
  }
});

test('Chinese item texts: the clients\' currency names in both scripts and numbers; the rest said unread', () => {
  const cases = [
    ['Simplified currency',
      lines('物品类别: 可堆叠通货', '稀有度: 通货', '神圣石', SEP, '堆叠数量: 2/20'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 2, ...FLAGS, ...NOMODS }, []],
    ['Traditional currency, full-width colons',
      lines('物品種類：可堆疊通貨', '稀有度：通貨', '神聖石', SEP, '堆疊數量：7/20'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 7, ...FLAGS, ...NOMODS }, []],
    ['Simplified gear: rarity, numbers and flags read, class and base unread',
      lines('物品类别: 弓', '稀有度: 稀有', '末日之歌', '反曲弓', SEP, '品质: +12%（增强）', SEP, '物品等级: 80', SEP, '已腐化'),
      { rarity: 'Rare', quality: 12, itemLevel: 80, ...FLAGS, corrupted: true },
      [[1, '物品类别: 弓'], [4, '反曲弓']]],
    ['a name the tier data has not confirmed is never taken',
      lines('物品类别: 可堆叠通货', '稀有度: 通货', '待确认'),
      { ...FLAGS, ...NOMODS }, [[1, '物品类别: 可堆叠通货'], [3, '待确认']]],
  ];
  for (const [name, text, item, unread] of cases) {
    const r = parseItemText(text, ITEMS);
    assert.deepEqual(r.item, item, name);
    assert.deepEqual(r.unread.map((u) => [u.line, u.text]), unread, name);
  }
});

// The names tables the two Chinese pages carry.
const CLIENT = Object.fromEntries(['zh', 'zh-tw'].map((lang) => [lang,
  JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'pages', lang, 'client-names.json'), 'utf8'))]));

test('copies of both Chinese clients: English class and base, labels, tier and level in the name, flags', () => {
  // [name, page, text, fields the record must hold, guessed]
  const cases = [
    ['zh-CN currency with a stack: base from the client names, no tier data', 'zh',
      lines('物品类别: 可堆叠通货', '稀有度: 通货', '崇高石', SEP, '堆叠数量: 7/20'),
      { itemClass: 'Stackable Currency', baseType: 'Exalted Orb', stackSize: 7, ...NOMODS }, []],
    ['zh-CN rare armour: quality, full-width requirement line, sockets; mods unknown', 'zh',
      lines('物品类别: 护甲', '稀有度: 稀有', '末日 外衣', '皮革背心', SEP, '品质: +12% (augmented)', SEP,
        '需求： 等级 33, 45 力量', SEP, '插槽: S S', SEP, '物品等级: 80'),
      { itemClass: 'Body Armours', rarity: 'Rare', baseType: 'Leather Vest', quality: 12, sockets: 2, itemLevel: 80,
        explicitMods: undefined }, []],
    ['zh-TW rare armour: its own class word, requirements as a header', 'zh-tw',
      lines('物品種類: 胸甲', '稀有度: 稀有', '末日 外衣', '皮革背心', SEP, '品質: +20% (augmented)', SEP,
        '需求:', '等級: 33', '力量: 45', SEP, '插槽: S S S', SEP, '物品等級: 81'),
      { itemClass: 'Body Armours', rarity: 'Rare', baseType: 'Leather Vest', quality: 20, sockets: 3, itemLevel: 81 }, []],
    ['zh-TW normal item: 中 for Normal', 'zh-tw', lines('物品種類: 項鍊', '稀有度: 中', '赤紅項鍊', SEP, '物品等級: 12'),
      { itemClass: 'Amulets', rarity: 'Normal', baseType: 'Crimson Amulet', itemLevel: 12, ...NOMODS }, []],
    ['zh-TW normal item: 普通 read as well', 'zh-tw', lines('物品種類: 項鍊', '稀有度: 普通', '赤紅項鍊'),
      { rarity: 'Normal', baseType: 'Crimson Amulet' }, []],
    ['zh-CN corrupted', 'zh', lines('物品类别: 项链', '稀有度: 传奇', '赤红项链', SEP, '被腐化'),
      { itemClass: 'Amulets', rarity: 'Unique', corrupted: true, twiceCorrupted: undefined }, []],
    ['zh-TW corrupted', 'zh-tw', lines('物品種類: 項鍊', '稀有度: 傳奇', '赤紅項鍊', SEP, '已汙染'), { corrupted: true }, []],
    ['zh-CN twice corrupted', 'zh', lines('物品类别: 项链', '稀有度: 稀有', '赤红项链', SEP, '双重腐化'),
      { corrupted: true, twiceCorrupted: true }, []],
    ['zh-TW unidentified magic: only the base, mods unknown', 'zh-tw',
      lines('物品種類: 項鍊', '稀有度: 魔法', '赤紅項鍊', SEP, '未鑑定'),
      { rarity: 'Magic', baseType: 'Crimson Amulet', identified: false, explicitMods: undefined }, []],
    ['zh-CN waystone: tier in the base name', 'zh', lines('物品类别: 引路石', '稀有度: 普通', '引路石（ 15 阶）', SEP, '物品等级: 79'),
      { itemClass: 'Waystones', baseType: 'Waystone (Tier 15)', waystoneTier: 15 }, []],
    ['zh-TW waystone: tier in the base name', 'zh-tw', lines('物品種類: 換界石', '稀有度: 中', '換界石（階級 2）'),
      { itemClass: 'Waystones', rarity: 'Normal', baseType: 'Waystone (Tier 2)', waystoneTier: 2 }, []],
    ['an English copy on a Chinese page; the tier from the name', 'zh-tw',
      lines('Item Class: Waystones', 'Rarity: Normal', 'Waystone (Tier 14)'),
      { itemClass: 'Waystones', baseType: 'Waystone (Tier 14)', waystoneTier: 14 }, []],
    ['zh-CN uncut gem: the level in the name', 'zh',
      lines('物品类别: 未切割的技能宝石', '稀有度: 通货', '未切割的技能宝石（等级 19）', SEP, '堆叠数量: 1/10'),
      { itemClass: 'Uncut Skill Gems', baseType: 'Uncut Skill Gem (Level 19)', gemLevel: 19, stackSize: 1 }, []],
    ['zh-CN superior normal item with quality', 'zh', lines('物品类别: 护甲', '稀有度: 普通', '精良的 皮革背心', SEP, '品质: +10% (augmented)'),
      { baseType: 'Leather Vest', quality: 10 }, []],
    ['zh-TW advanced copy: mod headers and their lines read, the affixes left Chinese', 'zh-tw',
      lines('物品種類: 胸甲', '稀有度: 稀有', '末日 外衣', '皮革背心', SEP, '物品等級: 80', SEP,
        '{ 前綴 "健壯的"(階層：2) — 生命 }', '+60(50-69) 最大生命', '{ 後綴 "狐之"(階層：1) — 速度 }', '+12% 移動速度'),
      { baseType: 'Leather Vest', explicitMods: [], unknownMods: 2 }, []],
    ['zh-TW with CR LF line ends', 'zh-tw', '物品種類: 項鍊\r\n稀有度: 中\r\n赤紅項鍊\r\n--------\r\n物品等級: 5\r\n',
      { itemClass: 'Amulets', rarity: 'Normal', baseType: 'Crimson Amulet', itemLevel: 5 }, []],
    ['zh-CN name of two English bases: the one taken is said to be guessed', 'zh', lines('物品类别: 手套', '稀有度: 普通', '华饰手套'),
      { itemClass: 'Gloves', baseType: 'Adorned Gloves' }, ['baseType']],
    ['English: Superior, Unidentified (Tier 4), Twice Corrupted', 'en',
      lines('Item Class: Body Armours', 'Rarity: Normal', 'Superior Leather Vest', SEP, 'Quality: +8% (augmented)', SEP,
        'Unidentified (Tier 4)', SEP, 'Twice Corrupted'),
      { baseType: 'Leather Vest', quality: 8, identified: false, unidTier: 4, corrupted: true, twiceCorrupted: true }, []],
    ['English base not known: taken as written, said to be guessed', 'en', lines('Item Class: Rings', 'Rarity: Normal', 'Moonlit Ring'),
      { baseType: 'Moonlit Ring' }, ['baseType']],
  ];
  for (const [name, lang, text, fields, guessed] of cases) {
    const r = parseItemText(text, null, CLIENT[lang] || null);
    assert.equal(r.notItem, false, name);
    for (const [k, v] of Object.entries(fields)) assert.deepEqual(r.item[k], v, `${name}: ${k}`);
    assert.deepEqual(r.unread, [], name);
    assert.deepEqual(r.guessed, guessed, name);
  }
  assert.deepEqual(parseItemText(lines('物品类别: 手套', '稀有度: 普通', '华饰手套'), null, CLIENT.zh).others,
    { baseType: ['Embellished Gloves'] }, 'the other English base the client\'s name stands for');
  // The other client's words are not this page's: a Simplified class line on the Traditional page.
  const other = parseItemText(lines('物品类别: 护甲', '稀有度: 稀有', '末日 外衣', '皮革背心'), null, CLIENT['zh-tw']);
  assert.deepEqual(other.unread.map((u) => u.line), [1]);
});

test('a text that is no item copy is said to be none, at once, and read no further', () => {
  const noise = 'x'.repeat(1 << 20);
  for (const [name, text] of [
    ['a filter', 'Show\n    Class == "Bows"\n    Rarity Rare\n    SetFontSize 40\n'],
    ['a chat line', '@Exile: wtb Divine Orb: 3 for 1'],
    ['1 MB of noise', noise],
    ['1 MB that starts like an item', `Item Class: Bows\nRarity: Rare\n${noise}`],
  ]) {
    const r = parseItemText(text, null, CLIENT.zh);
    assert.deepEqual([r.notItem, r.item, r.unread], [true, {}, []], name);
  }
});

test('the mods an item text shows: a magic name\'s affixes, every header of an advanced copy, none of a plain rare', () => {
  const cases = [
    ['magic: prefix and suffix around the base', null,
      lines('Item Class: Two Hand Maces', 'Rarity: Magic', 'Reliable Expert Forge Maul of Nourishment', SEP, 'Item Level: 70'),
      { read: ['Reliable', 'of Nourishment'], english: ['Reliable', 'of Nourishment'], unmapped: [] }],
    ['magic: a suffix only', null, lines('Item Class: Staves', 'Rarity: Magic', 'Ashen Staff of Grief'),
      { read: ['of Grief'], english: ['of Grief'], unmapped: [] }],
    ['English advanced copy: explicit headers only, a unique mod without a name', null,
      lines('Item Class: Bows', 'Rarity: Rare', 'Doom Song', 'Recurve Bow', SEP, '{ Implicit Modifier — Attack }',
        '+10% to Critical Hit Chance (implicit)', SEP, '{ Prefix Modifier "Tyrannical" (Tier: 1) — Damage, Physical, Attack }',
        '+160(155-169)% increased Physical Damage', '{ Suffix Modifier "of the Sharpshooter" (Tier: 2) — Attack, Critical }',
        '+30(25-34)% increased Critical Damage Bonus', '{ Unique Modifier — Life }', '+40 to maximum Life'),
      { read: ['Tyrannical', 'of the Sharpshooter', null], english: ['Tyrannical', 'of the Sharpshooter'], unmapped: [null] }],
    ['zh-CN advanced copy', 'zh',
      lines('物品类别: 弓类', '稀有度: 稀有', '末日之歌', '反曲弓', SEP, '{ 前缀属性 "暴君的" (等阶：1) — 伤害, 物理, 攻击 }',
        '+160(155-169)% 物理伤害提高', '{ 后缀属性 "神射手之" (等阶：2) — 攻击 }', '+30(25-34)% 暴击伤害加成'),
      { read: ['暴君的', '神射手之'], english: [], unmapped: ['暴君的', '神射手之'] }],
    ['zh-TW magic: the base found inside the name, the affixes left Chinese', 'zh-tw',
      lines('物品種類: 弓', '稀有度: 魔法', '迅捷的反曲弓之狐'),
      { read: ['迅捷的', '之狐'], english: [], unmapped: ['迅捷的', '之狐'] }],
    ['plain copy of a rare: mods not shown', null, lines('Item Class: Bows', 'Rarity: Rare', 'Doom Song', 'Recurve Bow', SEP,
      '+160% increased Physical Damage'), null],
    ['normal item: none', null, lines('Item Class: Bows', 'Rarity: Normal', 'Recurve Bow'), { read: [], english: [], unmapped: [] }],
  ];
  for (const [name, lang, text, mods] of cases) {
    const r = parseItemText(text, null, CLIENT[lang] || null);
    assert.deepEqual(r.mods, mods, name);
    assert.deepEqual(r.item.explicitMods, mods ? mods.english : undefined, name);
    assert.equal(r.item.unknownMods, mods ? mods.unmapped.length : undefined, name);
  }
});

test('a pasted magic staff of Grief is decided by the filter\'s mod block, a plain rare lists it as depending on mods', () => {
  const filter = lines(
    'Show', '    Class == "Staves"', '    HasExplicitMod "of Grief"', '    SetFontSize 45', //    1
    'Show', '    Class == "Staves"', '    Rarity Magic Rare', '    SetFontSize 30'); //          5
  const answer = (text) => {
    const depends = [];
    const m = firstMatch(filter, parseItemText(text).item, depends);
    return [m && m.line, depends];
  };
  assert.deepEqual(answer(lines('Item Class: Staves', 'Rarity: Magic', 'Ashen Staff of Grief')), [1, []]);
  assert.deepEqual(answer(lines('Item Class: Staves', 'Rarity: Magic', 'Ashen Staff of the Fox')), [5, []]);
  assert.deepEqual(answer(lines('Item Class: Staves', 'Rarity: Rare', 'Grief Song', 'Ashen Staff')), [5, [1]]);
});

test('blockParts: the deciding block\'s lines, each with its kind, without the comments after it', () => {
  const text = lines('# head', 'Show # top', '    BaseType == "Divine Orb"', '    # a note', '    SetFontSize 45',
    '    Continue', '', '# next part', 'Hide', '    Rarity Normal');
  assert.deepEqual(blockParts(text, 2).map((p) => [p.line, p.kind]),
    [[2, 'head'], [3, 'condition'], [4, 'other'], [5, 'action'], [6, 'continue']]);
  assert.deepEqual(blockParts(text, 9).map((p) => p.text), ['Hide', '    Rarity Normal']);
  assert.deepEqual(blockParts(text, 1), [], 'no block starts on a comment');
});

// Each case: blocks as condition lists (a string starting with "!" is an
// action line), and the { line, by } pairs deadBlocks must find. Blocks are
// written one line for Show/Hide and one per condition, so line numbers follow.
function filterOf(blocks) {
  return blocks.map(([head, ...rest]) => [head, ...rest.map((l) => `    ${l.replace(/^!/, '')}`)].join('\n')).join('\n') + '\n';
}
function dead(blocks) {
  return deadBlocks(filterOf(blocks)).map((d) => (d.duplicate ? [d.line, d.by, 'copy'] : [d.line, d.by]));
}

test('deadBlocks: contained ranges and sets, exact against part names, Continue, undecided blocks, copies', () => {
  const cases = [
    ['a number range inside an earlier one',
      [['Show', 'ItemLevel >= 70'], ['Show', 'ItemLevel >= 75', 'Class == "Bows"']], [[3, 1]]],
    ['a wider range is not inside', [['Show', 'ItemLevel >= 75'], ['Show', 'ItemLevel >= 70']], []],
    ['several values and both sides', [['Hide', 'AreaLevel > 64', 'AreaLevel <= 80'], ['Show', 'AreaLevel 65 70 80']], [[4, 1]]],
    ['"!=" on numbers', [['Show', 'Sockets != 0'], ['Show', 'Sockets >= 1']], [[3, 1]]],
    ['a test the later block leaves open: the item may lack the number',
      [['Show', 'Quality >= 0'], ['Show', 'Class == "Bows"']], []],
    ['rarity sets and comparisons', [['Show', 'Rarity <= Rare'], ['Show', 'Rarity Normal Magic']], [[3, 1]]],
    ['rarity not inside', [['Show', 'Rarity Rare'], ['Show', 'Rarity >= Rare']], []],
    ['True/False', [['Hide', 'Corrupted True'], ['Show', 'Corrupted True', 'Rarity Unique'], ['Show', 'Corrupted False']],
      [[3, 1]]],
    ['exact names inside an exact list',
      [['Show', 'BaseType == "Divine Orb" "Mirror of Kalandra"'], ['Show', 'BaseType == "Divine Orb"']], [[3, 1]]],
    ['exact names inside a part', [['Show', 'BaseType "Orb"'], ['Show', 'BaseType == "Divine Orb" "Chaos Orb"']], [[3, 1]]],
    ['a part inside a shorter part', [['Show', 'Class "Hand"'], ['Show', 'Class "One Hand Maces" "Two Hand Maces"']], [[3, 1]]],
    ['names compare case-sensitively', [['Show', 'Class "Bow"'], ['Show', 'Class "Crossbows"']], []],
    ['a part is never inside an exact list (it matches names the list lacks)',
      [['Show', 'BaseType == "Divine Orb"'], ['Show', 'BaseType "Divine Orb"']], []],
    ['one name outside the earlier list', [['Show', 'BaseType == "Divine Orb"'], ['Show', 'BaseType == "Divine Orb" "Chaos Orb"']], []],
    ['an exact list cut by a part of the same block',
      [['Show', 'Class == "Bows" "Wands"', 'Class "Bow"'], ['Show', 'Class == "Bows"']], [[4, 1]]],
    ['a Continue block takes nothing', [['Show', 'Rarity Rare', '!Continue'], ['Show', 'Rarity Rare', 'ItemLevel 80']], []],
    ['a Continue block is dead like any other', [['Show', 'Rarity Rare'], ['Show', 'Rarity Rare', '!SetFontSize 40', '!Continue']],
      [[3, 1]]],
    ['the first block that takes it is named', [['Show', 'ItemLevel >= 1'], ['Show', 'ItemLevel >= 2'], ['Show', 'ItemLevel 9']],
      [[3, 1], [5, 1]]],
    // Mods, base defences and AlwaysShow are set aside on the later block only.
    ['mods, base defences and AlwaysShow on the later block: it is dead all the same',
      [['Show', 'Class == "Rings"'],
        ['Show', 'Class == "Rings"', 'HasExplicitMod >=1 "of Haast"'],
        ['Show', 'Class == "Rings"', 'BaseArmour > 0'],
        ['Show', 'AlwaysShow True', 'Class == "Rings"'],
        ['Show', 'Class == "Rings"', 'HasExplicitMod True "of Haast"', 'BaseEvasion > 0', 'Rarity Rare']],
      [[3, 1], [6, 1], [9, 1], [12, 1]]],
    ['a block with them takes nothing: what follows may be reached',
      [['Show', 'Class == "Rings"', 'HasExplicitMod >=1 "of Haast"'], ['Show', 'Class == "Rings"'],
        ['Show', 'BaseEnergyShield > 0', 'Class == "Boots"'], ['Show', 'Class == "Boots"', 'Rarity Rare'],
        ['Show', 'AlwaysShow True'], ['Show', 'Rarity Rare']],
      []],
    ['the same line on both blocks: the earlier still takes nothing',
      [['Show', 'Class == "Rings"', 'HasExplicitMod "Hale"'], ['Show', 'Class == "Rings"', 'HasExplicitMod "Hale"', 'Rarity Rare']],
      []],
    ['an unknown keyword leaves a block undecided', [['Show', 'Class == "Rings"'], ['Show', 'Class == "Rings"', 'Frobnicate 3']], []],
    ['an undecided block takes nothing', [['Show', 'Class == "Rings"', 'Frobnicate 3'], ['Show', 'Class == "Rings"', 'Rarity Rare']], []],
    ['"!=" and "!" on names leave it undecided',
      [['Show', 'Class != "Bows"'], ['Show', 'Class != "Bows"', 'Rarity Rare'], ['Show', 'Class ! "Bows"'], ['Show', 'Class ! "Bows"', 'Rarity Rare']],
      []],
    ['"!" and "!=" on True/False and rarity',
      [['Hide', 'Corrupted False'], ['Show', 'Corrupted ! True', 'Rarity Rare'], ['Show', 'Corrupted != False'],
        ['Show', 'Corrupted True', 'Rarity Unique'], ['Show', 'Rarity >= Magic'], ['Show', 'Rarity ! Normal', 'Mirrored != True']],
      [[3, 1], [8, 6], [13, 11]]],
    ['a block no item can pass is not said to be taken', [['Show', 'Rarity Rare'], ['Show', 'Rarity Rare', 'ItemLevel < 0']], []],
    ['an empty block takes every item', [['Show'], ['Hide', 'Rarity Normal']], [[2, 1]]],
    ['an exact copy, undecided or behind a Continue as well',
      [['Show', 'HasExplicitMod >=1 "of Haast"', '!SetFontSize 40'], ['Show', 'HasExplicitMod >=1 "of Haast"', '!SetFontSize 40'],
        ['Show', 'Rarity Magic', '!Continue'], ['Show', 'Rarity Magic', '!Continue']],
      [[4, 1, 'copy'], [10, 7, 'copy']]],
    ['a copy whose first copy catches it is named as a copy', [['Hide', 'Rarity Normal'], ['Hide', 'Rarity Normal']], [[3, 1, 'copy']]],
    ['same conditions, other looks: taken, not a copy', [['Show', 'Rarity Unique', '!SetFontSize 45'], ['Show', 'Rarity Unique', '!SetFontSize 30']],
      [[4, 1]]],
  ];
  for (const [name, blocks, want] of cases) assert.deepEqual(dead(blocks), want, name);
  // The game's own forms: tabs, comments, glued operators, lines before any block.
  const written = 'Import "x.filter" Optional\nShow # all rares\n\tRarity Rare # note\n\tSetFontSize 40\n\n' +
    'Show\n\tRarity == Rare\n\tItemLevel >=80\n';
  assert.deepEqual(deadBlocks(written), [{ line: 6, by: 2, duplicate: false }]);
  assert.deepEqual(deadBlocks(''), []);
  assert.deepEqual(deadBlocks(undefined), []);
});

// Every strictness, switches all on and all off, weapons none, some and all,
// watched bases and every number at a bound: the generated filter never
// carries a block that cannot apply.
test('no generated filter has a block that never applies', () => {
  const switches = ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems'];
  let seen = 0;
  const texts = new Set();
  for (const strictness of ['loose', 'semi', 'strict', 'very', 'other']) {
    for (const on of [true, false]) {
      for (const weapons of [[], ['Bows'], WEAPONS]) {
        for (const numbers of [{}, { quality: 1, unidTier: 5, gold: 1, waystoneTier: 1, gemLevel: 1 },
          { quality: 0, unidTier: 0, gold: 0, waystoneTier: 16, gemLevel: 21 }]) {
          const o = { ...defaultOptions(), strictness, weapons, ...numbers, custom: on ? ['Gold Ring', 'Siege Crossbow'] : [] };
          for (const s of switches) o[s] = on;
          const text = generate(o);
          assert.deepEqual(deadBlocks(text), [], JSON.stringify(o));
          texts.add(text);
          seen++;
        }
      }
    }
  }
  // Every case reached the generator: each gave a filter of its own.
  assert.ok(seen > 0);
  assert.equal(texts.size, seen);
});

test('very strict hides the endgame rares no block above takes; chosen weapons and the campaign keep theirs', () => {
  const text = generate({ ...defaultOptions(), strictness: 'very', weapons: ['Bows'] });
  const rare = (itemClass, areaLevel) => ({ itemClass, baseType: 'Crude Bow', rarity: 'Rare', itemLevel: 80, areaLevel,
    quality: 0, sockets: 0, identified: true, corrupted: false });
  assert.equal(firstMatch(text, rare('Crossbows', 80)).show, false, 'an endgame rare of a class not chosen');
  assert.equal(firstMatch(text, rare('Bows', 80)).show, true, 'a rare of a chosen weapon class');
  const campaign = firstMatch(text, rare('Crossbows', 30));
  assert.equal(campaign.show, true);
  assert.equal(campaign.style.font, 38, 'the campaign rare keeps the rare look');
});
