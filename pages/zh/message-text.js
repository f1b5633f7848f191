// 过滤器检查的消息：规则核心（filter-maker.js）写的就是这张表里的简体字。
// 英文页与繁体页各有一张同键的表（pages/<lang>/message-text.js），消息层
// （common/message-layer.js）按键把核心的文字换成本页的文字。核心新增一条
// 消息时，把它的文字加到这里，并在另外两页的表里写上同一个键：缺了哪一页，
// 测试就会失败。{n} 是行号，{range} 是核心按指令表写出的数值范围（如 0-255），
// {name} 是物品名（到右括号为止）。
var CHECK_TX = {
  line: '第{n}行: ',
  showParams: 'Show/Hide 后不应有参数',
  outside: '指令不在 Show/Hide 块内: ',
  unknownCommand: '未知指令 ',
  unknownClass: '未知物品类别 ',
  unknownRarity: '未知稀有度 ',
  badNumber: ' 数值非法',
  colorCount: ' 需 3-4 个数值',
  colorRange: '颜色值须为 {range} 整数 ',
  fontRange: '字号须 {range} 整数',
  tooMany: ' 参数过多',
  soundRange: '音效编号须 {range}',
  volumeRange: '音量须 {range} 整数',
  unknownBeam: '未知光柱颜色 ',
  iconSize: '小地图图标尺寸须 {range}',
  unknownIconColor: '未知图标颜色 ',
  unknownShape: '未知图标形状 ',
  badParam: ' 参数非法 ',
  noValue: ' 缺少值',
  hashInQuotes: '引号内不能有 #（# 起注释，会截断此行）',
  openQuote: '引号未闭合',
  wholeQuote: '引号须包住整个值 ',
  control: '不能含控制字符 ',
  oddSpace: '不能含特殊空白或不可见字符 ',
  importFirst: 'Import 须写在所有 Show/Hide 块之前',
  unknownMod: '词缀名未见于游戏发布的过滤器 ',
  retired: '游戏已改名或移除此物品，会拒绝整个过滤器 ',
  nowCalled: '（现名 {name}）',
  unknownBase: '游戏不认识此物品名，会拒绝整个过滤器（名单可能落后于游戏） ',
  noBaseContains: '没有游戏认识的物品名含有此值，游戏会拒绝整个过滤器（名单可能落后于游戏） ',
  fileEmpty: '文件名为空',
  fileLong: '文件名过长（须≤80字符）',
  fileSeparator: '文件名不能含路径分隔符，请只放文件名本身',
  fileDots: '文件名不能含 ..',
  fileChars: '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）',
  fileDot: '文件名只能含一个扩展名点'
};
