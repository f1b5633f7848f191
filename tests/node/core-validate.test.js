'use strict';
// validate: every rule and message, and safeVoiceName's six tests in order.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { loadCore, ROOT } = require('./support/core');

const { validate, validateLineByLine, safeVoiceName } = loadCore();

const BAD_CHARS = '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）';

const HASH = '引号内不能有 #（# 起注释，会截断此行）';

test('lines of the game language that pass inside a block', () => {
  const lines = [
    // names: exact with ==, parts without; a base type or mod name the game may
    // not know is only a warning (see the tests of warnings)
    'Class == "Body Armours"', 'Class == "Omen" "Incubators" "Skill Gems" "Two Hand Maces"', 'Class "Two Hand Swords"',
    'Class "Currency" "Tablet" "Jewel" "Quarterstaff"', 'Class = "Boots"', 'Class != "Trap"',
    'Class "Bows""Wands" "Amulets"', 'Class Body Armours',
    'BaseType anything at all 1001', 'BaseType Breachstone', 'BaseType = 2 "Thaumaturgic Flux (Level 20)"',
    'BaseType != "Gold"', 'BaseType ! "Gold"', 'Class ! "Bows"',
    'HasExplicitMod "of the Sky"', 'HasExplicitMod >=5 "A" "B"', 'HasExplicitMod ==1 "Hale"', 'HasExplicitMod <3 "A"',
    'HasExplicitMod True "Flaring"',
    // rarities, numbers, flags
    'Rarity <= Rare', 'Rarity != Normal Magic', 'Rarity ! Normal', 'Rarity Normal Magic Rare Unique',
    'ItemLevel ! 5', 'ItemLevel !5', 'AreaLevel != 65',
    'ItemLevel >=12', 'AreaLevel <=69', 'Sockets == 5', 'StackSize >= 5000', 'StackSize < 1000000', 'AreaLevel 0',
    'Quality >= 0000000000000000000000000000000000015', 'UnidentifiedItemTier >= 3', 'GemLevel 20',
    'Width <= 2', 'Height >= 3', 'BaseArmour > 0', 'BaseEvasion 0', 'BaseEnergyShield > 0', 'DropLevel == 65',
    'Corrupted True', 'Mirrored False', 'Identified True', 'TwiceCorrupted True', 'AnyEnchantment False',
    'HasVaalUniqueMod True', 'IsVaalUnique True', 'AlwaysShow True',
    'Corrupted != True', 'Mirrored ! False', 'TwiceCorrupted != False',
    'DisableDropSound', 'DisableDropSound True', 'EnableDropSound False', 'DisableDropSoundIfAlertSound True',
    'EnableDropSoundIfAlertSound True',
    // actions
    'SetTextColor 1 2 3', 'SetBorderColor 0 0 0 255', 'SetFontSize 18',
    'PlayAlertSound 6', 'PlayAlertSound 16 300', 'PlayAlertSound 3 0', 'PlayAlertSoundPositional 2 150',
    'CustomAlertSound "Mirror_01.mp3" 300', 'CustomAlertSound Mirror_01.mp3', 'CustomAlertSound "None"',
    'CustomAlertSoundOptional "quorbel-divine-en.mp3" 300', 'CustomAlertSoundOptional "a.mp3"',
    'CustomAlertSoundOptional None',
    'PlayEffect Red', 'PlayEffect Red Temp', 'PlayEffect None',
    'MinimapIcon 2 Grey UpsideDownHouse', 'MinimapIcon -1', 'MinimapIcon -1 Red Star', 'Continue',
    // white space and comments
    'Hide # a comment', '   \t SetFontSize 20 \t ', '# only a comment', 'SetFontSize 20 # \u00a0 in a comment',
    'SetFontSize 20 # "open # quote', 'SetFontSize 20\r',
  ];
  for (const line of lines) assert.deepEqual(validate(`Show\n${line}\n`), [], JSON.stringify(line));
});

test('faulty lines inside a block: messages after the line prefix, in rule order', () => {
  // [line, messages of that line without the "第2行: " prefix]
  const cases = [
    // names
    ['Class == Body Armours', ['未知物品类别 Body', '未知物品类别 Armours']],
    ['Class == "Currency" "Tablet"', ['未知物品类别 Currency', '未知物品类别 Tablet']],
    ['Class == "Bows" "bows"', ['未知物品类别 bows']],
    ['Class "Potion"', ['未知物品类别 Potion']],
    ['Class < "Boots"', ['Class 参数非法 <']],
    ['Class == "Bows" == "Wands"', ['Class 参数非法 ==']],
    ['Class ==', ['Class 缺少值']],
    ['BaseType', ['BaseType 缺少值']],
    ['BaseType == "" "Ruby Ring"', ['BaseType 参数非法 ""']],
    ['BaseType "  "', ['BaseType 参数非法 "  "']],
    ['BaseType >= "Gold"', ['BaseType 参数非法 >=']],
    ['HasExplicitMod >=2', ['HasExplicitMod 缺少值']],
    // quotes, "#" and control characters
    ['BaseType == "A#B"', [HASH]],
    ['Class == "Foo#Bar"', [HASH]],
    ['BaseType == "Ruby Ring', ['引号未闭合']],
    ['BaseType == Ruby" "Ring', ['引号须包住整个值 Ruby"']],
    ['BaseType == "Ruby\tRing"', ['不能含控制字符 U+0009']],
    ['BaseType == "Ruby\u0000Ring"', ['不能含控制字符 U+0000']],
    ['SetFontSize\u001f20', ['不能含控制字符 U+001F']],
    ['SetFontSize 20\u007f', ['不能含控制字符 U+007F']],
    ['SetFontSize 20\u000b', ['不能含控制字符 U+000B']],
    // rarities, numbers, flags
    ['Rarity "Rare" rare', ['未知稀有度 "Rare"', '未知稀有度 rare']],
    ['Rarity Normal <', ['未知稀有度 <']],
    ['Rarity ==', ['Rarity 缺少值']],
    ['ItemLevel', ['ItemLevel 数值非法']],
    ['ItemLevel >= -1', ['ItemLevel 数值非法']],
    ['ItemLevel >= abc', ['ItemLevel 数值非法']],
    ['GemLevel >= 1001', ['GemLevel 数值非法']],
    ['StackSize < 1000001', ['StackSize 数值非法']],
    ['DropLevel >= 99999999999999999999999999999999', ['DropLevel 数值非法']],
    ['WaystoneTier 5 >= x', ['WaystoneTier 参数过多']],
    ['Corrupted', ['Corrupted 缺少值']],
    ['Mirrored Yes', ['Mirrored 参数非法 Yes']],
    ['Identified True False', ['Identified 参数过多']],
    ['DisableDropSound true', ['DisableDropSound 参数非法 true']],
    // colors, font, sounds
    ['SetTextColor 256 0 0 300', ['颜色值须为 0-255 整数 256', '颜色值须为 0-255 整数 300']],
    ['SetTextColor 1 2', ['SetTextColor 需 3-4 个数值']],
    ['SetTextColor 1 2 3 4 5', ['SetTextColor 需 3-4 个数值']],
    ['SetBackgroundColor 1 -2', ['SetBackgroundColor 需 3-4 个数值', '颜色值须为 0-255 整数 -2']],
    ['SetBackgroundColor +1 2 3.0', ['颜色值须为 0-255 整数 +1', '颜色值须为 0-255 整数 3.0']],
    ['SetFontSize 17', ['字号须 18-45 整数']],
    ['SetFontSize 46', ['字号须 18-45 整数']],
    ['SetFontSize 30px', ['字号须 18-45 整数']],
    ['SetFontSize', ['字号须 18-45 整数']],
    ['SetFontSize 45 SetFontSize 18', ['SetFontSize 参数过多']],
    ['PlayAlertSound 0 301 x', ['PlayAlertSound 参数过多', '音效编号须 1-16', '音量须 0-300 整数']],
    ['PlayAlertSound', ['音效编号须 1-16']],
    ['PlayAlertSound 1 -5', ['音量须 0-300 整数']],
    ['PlayAlertSoundPositional 17 300', ['音效编号须 1-16']],
    ['CustomAlertSound "a.b.mp3"', ['CustomAlertSound 文件名只能含一个扩展名点']],
    ['CustomAlertSound "sounds/a.mp3"', ['CustomAlertSound 文件名不能含路径分隔符，请只放文件名本身']],
    ['CustomAlertSound', ['CustomAlertSound 文件名为空']],
    ['CustomAlertSound "my file.mp3" 50', [`CustomAlertSound ${BAD_CHARS}`]],
    ['CustomAlertSound "a.mp3" 400 1', ['CustomAlertSound 参数过多', '音量须 0-300 整数']],
    ['CustomAlertSoundOptional "a.b.mp3" 300', ['CustomAlertSoundOptional 文件名只能含一个扩展名点']],
    ['CustomAlertSoundOptional "a.mp3" 301', ['音量须 0-300 整数']],
    ['CustomAlertSoundOptional', ['CustomAlertSoundOptional 文件名为空']],
    ['CustomAlertSound "none"', [`CustomAlertSound ${BAD_CHARS}`]],
    // beams and icons
    ['PlayEffect red', ['未知光柱颜色 red']],
    ['PlayEffect', ['未知光柱颜色 undefined']],
    ['PlayEffect Red Temp Hide', ['PlayEffect 参数过多']],
    ['PlayEffect Red Blue', ['PlayEffect 参数非法 Blue']],
    ['PlayEffect None Temp', ['PlayEffect 参数过多']],
    ['MinimapIcon 0 Red Star Continue', ['MinimapIcon 参数过多']],
    ['MinimapIcon -1 Red', ['未知图标形状 undefined']],
    ['MinimapIcon -2 Red Star', ['小地图图标尺寸须 0-2']],
    ['MinimapIcon 3 red star', ['小地图图标尺寸须 0-2', '未知图标颜色 red', '未知图标形状 star']],
    ['MinimapIcon', ['小地图图标尺寸须 0-2', '未知图标颜色 undefined', '未知图标形状 undefined']],
    // commands
    ['Continue Show', ['Continue 参数过多']],
    ['show', ['未知指令 show']],
    ['SetFontsize 30', ['未知指令 SetFontsize']],
    ['ItemLvl >= 3', ['未知指令 ItemLvl']],
    ['"Show"', ['未知指令 "Show"']],
    ['Show extra', ['Show/Hide 后不应有参数']],
    // What the game refuses although it reads like the lines above, one row a kind.
    // numbers: ASCII digits only, exactly one, after one of the seven operators
    ['AreaLevel => 70', ['AreaLevel 数值非法']],
    ['AreaLevel < = 75', ['AreaLevel 数值非法']],
    ['AreaLevel >= foo 65', ['AreaLevel 数值非法']],
    ['AreaLevel >= 65 70', ['AreaLevel 参数过多']],
    ['ItemLevel >= 5a', ['ItemLevel 数值非法']],
    ['ItemLevel >= 5.5', ['ItemLevel 数值非法']],
    ['Quality >= 2.5', ['Quality 数值非法']],
    ['StackSize >= 1e3', ['StackSize 数值非法']],
    ['Sockets >= +5', ['Sockets 数值非法']],
    ['GemLevel >= \u0661\u0668', ['GemLevel 数值非法']],
    ['DropLevel == 7=2', ['DropLevel 数值非法']],
    ['PlayAlertSound 1x 300', ['音效编号须 1-16']],
    ['PlayAlertSound 3x 0', ['音效编号须 1-16']],
    ['MinimapIcon 1x Red Star', ['小地图图标尺寸须 0-2']],
    // separators: ASCII space and tab only, also inside names
    ['SetFontSize\u00a040', ['不能含特殊空白或不可见字符 U+00A0']],
    ['Class\u3000"Rings"', ['不能含特殊空白或不可见字符 U+3000']],
    ['\ufeffSetFontSize 20', ['不能含特殊空白或不可见字符 U+FEFF']],
    ['SetFontSize 20\u200b', ['不能含特殊空白或不可见字符 U+200B']],
    ['SetFontSize 20\u0085', ['不能含特殊空白或不可见字符 U+0085']],
    ['BaseType == "Divine\u00a0Orb"', ['不能含特殊空白或不可见字符 U+00A0']],
    ['Class == "Rings\u2028"', ['不能含特殊空白或不可见字符 U+2028']],
    ['HasExplicitMod "Hale\u200d"', ['不能含特殊空白或不可见字符 U+200D']],
    // HasExplicitMod: the count glued to ==, <, <=, > or >=, then names
    ['HasExplicitMod >= 6 "Populated"', ['HasExplicitMod 参数非法 >=']],
    ['HasExplicitMod != 2 "Populated"', ['HasExplicitMod 参数非法 !=']],
    ['HasExplicitMod !=2 "Populated"', ['HasExplicitMod 参数非法 !=2']],
    ['HasExplicitMod == "Hale"', ['HasExplicitMod 参数非法 ==']],
    ['HasExplicitMod >=6', ['HasExplicitMod 缺少值']],
    ['HasExplicitMod True', ['HasExplicitMod 缺少值']],
    ['HasExplicitMod False "Hale"', ['HasExplicitMod 参数非法 False']],
    ['HasExplicitMod ! "Hale"', ['HasExplicitMod 参数非法 !']],
    // "!" and "!=" before True/False on conditions only, and one value after them
    ['Corrupted !=', ['Corrupted 缺少值']],
    ['Corrupted ! Yes', ['Corrupted 参数非法 Yes']],
    ['Corrupted != True False', ['Corrupted 参数过多']],
    ['Corrupted !True', ['Corrupted 参数非法 !True']],
    ['DisableDropSound ! True', ['DisableDropSound 参数过多', 'DisableDropSound 参数非法 !']],
    ['ItemLevel ! ! 5', ['ItemLevel 数值非法']],
    // Import belongs ahead of the blocks
    ['Import "x.filter"', ['Import 须写在所有 Show/Hide 块之前']],
    ['Import "other.filter" Optional', ['Import 须写在所有 Show/Hide 块之前']],
    // classes the game-released filters write only as parts
    ['Class == "Two Hand Swords"', ['未知物品类别 Two Hand Swords']],
    ['Class == "Two Hand Axes"', ['未知物品类别 Two Hand Axes']],
  ];
  for (const [line, messages] of cases) {
    assert.deepEqual(validate(`Show\n${line}\n`), messages.map((m) => `第2行: ${m}`), JSON.stringify(line));
  }
  // Import, ahead of the first block
  const imports = [
    ['Import', ['Import 缺少值']],
    ['Import other.filter', ['Import 参数非法 other.filter']],
    ['Import "a.filter" optional', ['Import 参数非法 optional']],
    ['Import "" Optional x', ['Import 参数过多', 'Import 参数非法 ""']],
  ];
  for (const [line, messages] of imports) {
    assert.deepEqual(validate(`${line}\nShow\n`), messages.map((m) => `第1行: ${m}`), JSON.stringify(line));
  }
});

test('tokens: quoted strings keep their quotes and may touch the next token', () => {
  const cases = [
    ['PlayEffect "Red"', ['未知光柱颜色 "Red"']],
    ['PlayEffect "Red and Blue"', ['未知光柱颜色 "Red and Blue"']],
    ['PlayEffect "Red"Blue', ['未知光柱颜色 "Red"', 'PlayEffect 参数非法 Blue']],
    ['MinimapIcon 1 "Red""Star"', ['未知图标颜色 "Red"', '未知图标形状 "Star"']],
    ['Class "One Hand Swords"Potion', ['未知物品类别 Potion']],
  ];
  for (const [line, messages] of cases) {
    assert.deepEqual(validate(`Show\n${line}`), messages.map((m) => `第2行: ${m}`), line);
  }
});

test('whole texts: blocks, line numbers, line ends, comments', () => {
  const cases = [
    ['empty text', '', []],
    ['comments and empty lines only', '# a\n\n   # b\n\t\n', []],
    ['a command before the first Show', 'BaseType == "Divine Orb"\nShow\nBaseType == "Divine Orb"',
      ['第1行: 指令不在 Show/Hide 块内: BaseType']],
    ['Import stands ahead of the blocks', 'Import "a.filter"\n# x\nImport "b.filter" Optional\nShow\n', []],
    ['a byte order mark starts a text', '\ufeffShow\nSetFontSize 20\n', []],
    ['Show with an argument still opens the block', 'Show Now\nSetFontSize 99\n',
      ['第1行: Show/Hide 后不应有参数', '第2行: 字号须 18-45 整数']],
    ['a faulty Show line still opens the block', 'Show "#"\nSetFontSize 20\n', [`第1行: ${HASH}`]],
    ['unknown command outside a block is reported as outside', 'Foo\n', ['第1行: 指令不在 Show/Hide 块内: Foo']],
    ['a block never ends', 'Hide\n\n\n# x\nShow\nShow\nRarity Rare\n\nSetFontSize 1', ['第9行: 字号须 18-45 整数']],
    ['lines in order, several per line', 'Show\nPlayEffect x\nMinimapIcon 9 Red Star\nClass == a b',
      ['第2行: 未知光柱颜色 x', '第3行: 小地图图标尺寸须 0-2', '第4行: 未知物品类别 a', '第4行: 未知物品类别 b']],
    ['CRLF line ends', 'Show\r\nSetFontSize 9\r\nPlayEffect Red\r\nPlayEffect Pink\r\n', ['第2行: 字号须 18-45 整数']],
    ['a lone CR is no line end but a control character', 'Show\nPlayEffect Red\rSetFontSize 9\nSetFontSize 1',
      ['第2行: 不能含控制字符 U+000D', '第3行: 字号须 18-45 整数']],
    ['U+2028 is no line end', 'Show\nPlayEffect Red\u2028SetFontSize 9\nSetFontSize 1',
      ['第2行: 不能含特殊空白或不可见字符 U+2028', '第3行: 字号须 18-45 整数']],
    ['a final line without a line feed counts', 'Show\nSetFontSize 50', ['第2行: 字号须 18-45 整数']],
  ];
  for (const [name, text, messages] of cases) assert.deepEqual(validate(text), messages, name);
  const lf = 'Show\nSetFontSize 9\nPlayEffect x\nClass == "A"\n';
  assert.deepEqual(validate(lf.split('\n').join('\r\n')), validate(lf));
});

test('a filter in the style of game-released ones passes, with LF or CRLF line ends', () => {
  const text = fs.readFileSync(path.join(ROOT, 'tests', 'fixtures', 'game-style.filter'), 'utf8');
  assert.deepEqual(validate(text), []);
  assert.deepEqual(validate(text.split('\n').join('\r\n')), []);
});

test('base type names: known ones pass, renamed or removed ones are errors, unknown ones warnings', () => {
  const retired = (name, now) => `游戏已改名或移除此物品，会拒绝整个过滤器 ${name}${now ? `（现名 ${now}）` : ''}`;
  const unknown = (name) => `游戏不认识此物品名，会拒绝整个过滤器（名单可能落后于游戏） ${name}`;
  const noPart = (name) => `没有游戏认识的物品名含有此值，游戏会拒绝整个过滤器（名单可能落后于游戏） ${name}`;
  // [line, errors, warnings], each without the line prefix
  const cases = [
    ['BaseType == "Divine Orb" "Zealot Bow" "Uncut Skill Gem"', [], []],
    ['BaseType == "Expert Zealot Bow"', [retired('Expert Zealot Bow', 'Zealot Bow')], []],
    ['BaseType == "Divine Orb" "Advanced Dualstring Bow" "Distilled Ire"',
      [retired('Advanced Dualstring Bow', 'Dualstring Bow'), retired('Distilled Ire')], []],
    ['BaseType == "Orb of Nonsense" "divine orb"', [], [unknown('Orb of Nonsense'), unknown('divine orb')]],
    // a part of a name is no exact name
    ['BaseType == "Divine"', [], [unknown('Divine')]],
    ['BaseType "Divine" Breachstone "Skill Gem" 2', [], []],
    ['\tBaseType = "Zealot Bow" # note', [], []],
    // a part only names the game no longer has hold, though earlier filters wrote it
    ['BaseType "Expert " "Precursor Tablet"', [retired('Expert '), retired('Precursor Tablet')], []],
    ['BaseType != "Distilled Ire"', [retired('Distilled Ire')], []],
    // a part released filters write that stands in no current name stays accepted
    ['BaseType "Heavy belt"', [], []],
    ['BaseType "Nonsense" Nonsense2', [], [noPart('Nonsense'), noPart('Nonsense2')]],
    ['BaseType ! "Nonsense"', [], [noPart('Nonsense')]],
  ];
  for (const check of [validate, validateLineByLine]) {
    for (const [line, messages, warnings] of cases) {
      const r = check(`Show\n${line}`);
      assert.deepEqual([[...r], r.warnings], [messages.map((m) => `第2行: ${m}`), warnings.map((m) => `第2行: ${m}`)], line);
    }
  }
});

test('warnings: mod names no game-released filter uses, beside the messages', () => {
  const cases = [
    ['HasExplicitMod >=1 "Flaring" "of Nowhere"', [], ['第2行: 词缀名未见于游戏发布的过滤器 of Nowhere']],
    ['HasExplicitMod "Hale"', [], ['第2行: 词缀名未见于游戏发布的过滤器 Hale']],
    ["HasExplicitMod >=2 \"Amazon's\" \"Empowering\"", [], []],
    ['HasExplicitMod >= 6 "Flaring"', ['第2行: HasExplicitMod 参数非法 >='], []],
  ];
  for (const [line, messages, warnings] of cases) {
    const r = validate(`Show\n${line}`);
    assert.deepEqual([[...r], r.warnings], [messages, warnings], line);
  }
  // The warnings are not members of the list: nothing that reads the list sees them.
  assert.deepEqual(Object.keys(validate('Show\nHasExplicitMod "x"')), []);
});

test('validate takes anything and never throws', () => {
  for (const v of [undefined, null, 42, {}, ['Show'], true]) assert.ok(Array.isArray(validate(v)), String(v));
  assert.deepEqual(validate(undefined), []);
});

test('safeVoiceName: the first failing test gives the message', () => {
  const name80 = `${'a'.repeat(76)}.mp3`;
  const cases = [
    ['Mirror_01.mp3', null],
    ['a.mp3', null],
    ['0-x_y.mp3', null],
    [name80, null],
    [`a${name80}`, '文件名过长（须≤80字符）'],
    ['', '文件名为空'],
    [undefined, '文件名为空'],
    [null, '文件名为空'],
    [42, '文件名为空'],
    [['a.mp3'], '文件名为空'],
    [{ name: 'a.mp3' }, '文件名为空'],
    [`${'/'.repeat(81)}`, '文件名过长（须≤80字符）'],
    ['../a.mp3', '文件名不能含路径分隔符，请只放文件名本身'],
    ['dir\\a.mp3', '文件名不能含路径分隔符，请只放文件名本身'],
    ['a..mp3', '文件名不能含 ..'],
    ['-a.mp3', BAD_CHARS],
    ['.a.mp3', BAD_CHARS],
    ['_a.mp3', BAD_CHARS],
    ['a.MP3', BAD_CHARS],
    ['a.mp3.txt', BAD_CHARS],
    ['.mp3', BAD_CHARS],
    ['my voice.mp3', BAD_CHARS],
    ['语音.mp3', BAD_CHARS],
    ['a.mp3\n', BAD_CHARS],
    ['a.b.mp3', '文件名只能含一个扩展名点'],
    ['a.b-c.mp3', '文件名只能含一个扩展名点'],
  ];
  for (const [fn, message] of cases) assert.equal(safeVoiceName(fn), message, JSON.stringify(fn));
  // Length is counted in UTF-16 code units, before the character test.
  assert.equal(safeVoiceName(`${'😀'.repeat(39)}a.mp3`), '文件名过长（须≤80字符）');
});
