'use strict';
// Why an item is shown or hidden: item texts as the game copies them read
// into the evaluator's record, the lines of a deciding block, and the blocks
// a filter can never reach (deadBlocks), down to every generated filter.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore, defaultOptions } = require('./support/core');
const { loadTier } = require('./support/tier');

const { parseItemText, deadBlocks, blockParts, generate, firstMatch, WEAPONS } = loadCore();
const { ITEMS } = loadTier({ lang: 'en' });

const SEP = '--------';
const lines = (...l) => l.join('\n');
const FLAGS = { identified: true, corrupted: false, mirrored: false };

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
      { itemClass: 'Bows', rarity: 'Magic', baseType: 'Runeforged Dualstring Bow', itemLevel: 70, ...FLAGS }, []],
    ['currency: no rarity in the filter\'s sense, stack size before the slash',
      lines('Item Class: Stackable Currency', 'Rarity: Currency', 'Divine Orb', SEP, 'Stack Size: 3/20', SEP,
        'Randomises the numeric values of the random modifiers on an item'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 3, ...FLAGS },
      [[7, 'Randomises the numeric values of the random modifiers on an item']]],
    ['gold: a stack with thousands separators',
      lines('Item Class: Stackable Currency', 'Rarity: Currency', 'Gold', SEP, 'Stack Size: 1,234/5,000'),
      { itemClass: 'Stackable Currency', baseType: 'Gold', stackSize: 1234, ...FLAGS }, []],
    ['waystone',
      lines('Item Class: Waystones', 'Rarity: Normal', 'Waystone (Tier 15)', SEP, 'Waystone Tier: 15', SEP, 'Item Level: 79'),
      { itemClass: 'Waystones', rarity: 'Normal', baseType: 'Waystone (Tier 15)', waystoneTier: 15, itemLevel: 79, ...FLAGS }, []],
    ['gem: the level that is not a requirement',
      lines('Item Class: Uncut Skill Gems', 'Rarity: Currency', 'Uncut Skill Gem', SEP, 'Level: 20', SEP,
        'Requirements:', 'Level: 65'),
      { itemClass: 'Uncut Skill Gems', baseType: 'Uncut Skill Gem', gemLevel: 20, ...FLAGS }, []],
    ['unidentified unique: only the base, Unidentified and Mirrored lines',
      lines('Item Class: Amulets', 'Rarity: Unique', 'Crimson Amulet', SEP, 'Item Level: 82', SEP, 'Unidentified', SEP, 'Mirrored'),
      { itemClass: 'Amulets', rarity: 'Unique', baseType: 'Crimson Amulet', itemLevel: 82, ...FLAGS,
        identified: false, mirrored: true }, []],
    ['a base the page does not know is taken as written; CR LF line ends',
      'Item Class: Rings\r\nRarity: Normal\r\nMoonlit Ring\r\n--------\r\nItem Level: 5\r\n',
      { itemClass: 'Rings', rarity: 'Normal', baseType: 'Moonlit Ring', itemLevel: 5, ...FLAGS }, []],
    ['nothing pasted', '', { ...FLAGS }, []],
  ];
  for (const [name, text, item, unread] of cases) {
    const r = parseItemText(text);
    assert.deepEqual(r.item, item, name);
    assert.deepEqual(r.unread.map((u) => [u.line, u.text]), unread, name);
  }
});

test('Chinese item texts: the tier data\'s currency names in both scripts and numbers; the rest said unread', () => {
  const cases = [
    ['Simplified currency',
      lines('物品类别: 可堆叠通货', '稀有度: 通货', '神圣石', SEP, '堆叠数量: 2/20'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 2, ...FLAGS }, []],
    ['Traditional currency, full-width colons',
      lines('物品種類：可堆疊通貨', '稀有度：通貨', '神聖石', SEP, '堆疊數量：7/20'),
      { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 7, ...FLAGS }, []],
    ['Simplified gear: rarity, numbers and flags read, class and base unread',
      lines('物品类别: 弓', '稀有度: 稀有', '末日之歌', '反曲弓', SEP, '品质: +12%（增强）', SEP, '物品等级: 80', SEP, '已腐化'),
      { rarity: 'Rare', quality: 12, itemLevel: 80, ...FLAGS, corrupted: true },
      [[1, '物品类别: 弓'], [4, '反曲弓']]],
    ['a name the tier data has not confirmed is never taken',
      lines('物品类别: 可堆叠通货', '稀有度: 通货', '待确认'),
      { ...FLAGS }, [[1, '物品类别: 可堆叠通货'], [3, '待确认']]],
  ];
  for (const [name, text, item, unread] of cases) {
    const r = parseItemText(text, ITEMS);
    assert.deepEqual(r.item, item, name);
    assert.deepEqual(r.unread.map((u) => [u.line, u.text]), unread, name);
  }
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
  for (const strictness of ['loose', 'semi', 'strict', 'very', 'other']) {
    for (const on of [true, false]) {
      for (const weapons of [[], ['Bows'], WEAPONS]) {
        for (const numbers of [{}, { quality: 1, unidTier: 5, gold: 1, waystoneTier: 1, gemLevel: 1 },
          { quality: 0, unidTier: 0, gold: 0, waystoneTier: 16, gemLevel: 21 }]) {
          const o = { ...defaultOptions(), strictness, weapons, ...numbers, custom: on ? ['Gold Ring', 'Siege Crossbow'] : [] };
          for (const s of switches) o[s] = on;
          assert.deepEqual(deadBlocks(generate(o)), [], JSON.stringify(o));
          seen++;
        }
      }
    }
  }
  assert.equal(seen, 90);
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
