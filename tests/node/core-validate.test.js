'use strict';
// validate: every rule and message, and safeVoiceName's six tests in order.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadCore } = require('./support/core');

const { validate, safeVoiceName } = loadCore();

const BAD_CHARS = '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）';

test('one line inside a block: messages after the line prefix, in rule order', () => {
  // [line, messages of that line without the "第2行: " prefix]
  const cases = [
    ['Class == "Body Armours"', []],
    ['Class == Body Armours', ['未知物品类别 Body', '未知物品类别 Armours']],
    ['Class = "Boots"', ['未知物品类别 =']],
    ['Class == "Foo#Bar"', ['未知物品类别 Foo']],
    ['Class "Bows""Wands" "Amulets"', []],
    ['Class == "Bows" "bows"', ['未知物品类别 bows']],
    ['BaseType == "A#B"', []],
    ['BaseType anything at all 1001', []],
    ['Rarity <= Rare', []],
    ['Rarity Normal Magic Rare Unique < > = == >=', []],
    ['Rarity "Rare" rare', ['未知稀有度 "Rare"', '未知稀有度 rare']],
    ['ItemLevel >= 12abc', []],
    ['Sockets >= +5', []],
    ['ItemLevel', ['ItemLevel 数值非法']],
    ['ItemLevel >= -1', ['ItemLevel 数值非法']],
    ['ItemLevel >= abc', ['ItemLevel 数值非法']],
    ['StackSize < 1001', ['StackSize 数值非法']],
    ['StackSize < 1000', []],
    ['AreaLevel 0', []],
    ['Quality >= 0000000000000000000000000000000000015', []],
    ['DropLevel >= 99999999999999999999999999999999', ['DropLevel 数值非法']],
    ['WaystoneTier 5 >= x', ['WaystoneTier 数值非法']],
    ['UnidentifiedItemTier >= 3', []],
    ['Corrupted True', []],
    ['AnyEnchantment', []],
    ['SetTextColor 1 2 3', []],
    ['SetBorderColor 0 0 0 255', []],
    ['SetTextColor 256 0 0 300', ['颜色值须为 0-255 整数 256', '颜色值须为 0-255 整数 300']],
    ['SetTextColor 1 2', ['SetTextColor 需 3-4 个数值']],
    ['SetTextColor 1 2 3 4 5', ['SetTextColor 需 3-4 个数值']],
    ['SetBackgroundColor 1 -2', ['SetBackgroundColor 需 3-4 个数值', '颜色值须为 0-255 整数 -2']],
    ['SetBackgroundColor +1 2 3.0', ['颜色值须为 0-255 整数 +1', '颜色值须为 0-255 整数 3.0']],
    ['SetFontSize 18', []],
    ['SetFontSize 45 extra', []],
    ['SetFontSize 17', ['字号须 18-45 整数']],
    ['SetFontSize 46', ['字号须 18-45 整数']],
    ['SetFontSize 30px', ['字号须 18-45 整数']],
    ['SetFontSize', ['字号须 18-45 整数']],
    ['PlayAlertSound 6', []],
    ['PlayAlertSound 16 300', []],
    ['PlayAlertSound 3x 0', []],
    ['PlayAlertSound 0 301 x', ['PlayAlertSound 参数过多', '音效编号须 1-16', '音量须 0-300 整数']],
    ['PlayAlertSound', ['音效编号须 1-16']],
    ['PlayAlertSound 1 -5', ['音量须 0-300 整数']],
    ['CustomAlertSound "Mirror_01.mp3" 300', []],
    ['CustomAlertSound Mirror_01.mp3', []],
    ['CustomAlertSound "a.b.mp3"', ['CustomAlertSound 文件名只能含一个扩展名点']],
    ['CustomAlertSound "sounds/a.mp3"', ['CustomAlertSound 文件名不能含路径分隔符，请只放文件名本身']],
    ['CustomAlertSound', ['CustomAlertSound 文件名为空']],
    ['CustomAlertSound "my file.mp3" 50', [`CustomAlertSound ${BAD_CHARS}`]],
    ['CustomAlertSound "a.mp3" 400 1', ['CustomAlertSound 参数过多', '音量须 0-300 整数']],
    ['PlayEffect Red', []],
    ['PlayEffect red', ['未知光柱颜色 red']],
    ['PlayEffect', ['未知光柱颜色 undefined']],
    ['MinimapIcon 2 Grey UpsideDownHouse', []],
    ['MinimapIcon 0 Red Star extra', []],
    ['MinimapIcon 3 red star', ['小地图图标尺寸须 0-2', '未知图标颜色 red', '未知图标形状 star']],
    ['MinimapIcon', ['小地图图标尺寸须 0-2', '未知图标颜色 undefined', '未知图标形状 undefined']],
    ['DisableDropSound', []],
    ['Continue', []],
    ['show', ['未知指令 show']],
    ['SetFontsize 30', ['未知指令 SetFontsize']],
    ['"Show"', ['未知指令 "Show"']],
    ['Show extra', ['Show/Hide 后不应有参数']],
    ['Hide # a comment', []],
    ['   \t SetFontSize 20 \u3000 ', []],
    ['\ufeffSetFontSize 20', []],
    ['# only a comment', []],
  ];
  for (const [line, messages] of cases) {
    assert.deepEqual(validate(`Show\n${line}\n`), messages.map((m) => `第2行: ${m}`), line);
  }
});

test('tokens: quoted strings keep their quotes and may touch the next token', () => {
  const cases = [
    ['PlayEffect "Red"', ['未知光柱颜色 "Red"']],
    ['PlayEffect "Red and Blue"', ['未知光柱颜色 "Red and Blue"']],
    ['PlayEffect "Red"Blue', ['未知光柱颜色 "Red"']],
    ['PlayEffect "Red', ['未知光柱颜色 "Red']],
    ['PlayEffect Re"d Blue"', ['未知光柱颜色 Re"d']],
    ['MinimapIcon 1 "Red""Star"', ['未知图标颜色 "Red"', '未知图标形状 "Star"']],
    ['Class "One Hand Swords"x', ['未知物品类别 x']],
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
    ['Show with an argument still opens the block', 'Show Now\nSetFontSize 99\n',
      ['第1行: Show/Hide 后不应有参数', '第2行: 字号须 18-45 整数']],
    ['unknown command outside a block is reported as outside', 'Foo\n', ['第1行: 指令不在 Show/Hide 块内: Foo']],
    ['a block never ends', 'Hide\n\n\n# x\nShow\nShow\nRarity Rare\n\nSetFontSize 1', ['第9行: 字号须 18-45 整数']],
    ['lines in order, several per line', 'Show\nPlayEffect x\nMinimapIcon 9 Red Star\nClass a b',
      ['第2行: 未知光柱颜色 x', '第3行: 小地图图标尺寸须 0-2', '第4行: 未知物品类别 a', '第4行: 未知物品类别 b']],
    ['CRLF line ends', 'Show\r\nSetFontSize 9\r\nPlayEffect Red\r\nPlayEffect Pink\r\n', ['第2行: 字号须 18-45 整数']],
    ['a lone CR is no line break', 'Show\nPlayEffect Red\rSetFontSize 9\nSetFontSize 1', ['第3行: 字号须 18-45 整数']],
    ['a final line without a line feed counts', 'Show\nSetFontSize 50', ['第2行: 字号须 18-45 整数']],
  ];
  for (const [name, text, messages] of cases) assert.deepEqual(validate(text), messages, name);
  const lf = 'Show\nSetFontSize 9\nPlayEffect x\nClass == "A"\n';
  assert.deepEqual(validate(lf.split('\n').join('\r\n')), validate(lf));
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
