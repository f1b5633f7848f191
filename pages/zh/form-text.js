// Simplified Chinese texts of the options form, the drop simulation and the output tab.

// Weapon class labels by English class name.
export const WEAPON_LABELS = {
  'Crossbows': '战弩', 'Bows': '弓', 'Quarterstaves': '节杖', 'One Hand Maces': '单手锤',
  'Two Hand Maces': '双手锤', 'Staves': '长杖', 'Wands': '法杖', 'Sceptres': '权杖',
  'Spears': '战矛', 'Flails': '连枷', 'Daggers': '匕首', 'Claws': '爪',
  'One Hand Swords': '单手剑', 'One Hand Axes': '单手斧', 'Two Hand Swords': '双手剑',
  'Two Hand Axes': '双手斧', 'Talismans': '魔符'
};

// Display names of the sample drops, by their keys in common/sim-items.js.
export const SIM_NAMES = {
  divine: '神圣石 Divine Orb',
  exalted: '崇高石 Exalted Orb',
  chaos: '混沌石 Chaos Orb',
  unique: '传奇装备 Unique',
  rareCrossbow: '稀有战弩 Rare Crossbow',
  magicBow: '魔法弓 Magic Bow',
  normalBoots: '普通靴子 Normal Boots',
  waystone15: '引路石 T15 Waystone',
  waystone3: '引路石 T3 Waystone',
  gold: '金币小堆 Gold x30',
};

export const FORM_TX = {
  syntaxFail: '语法校验未通过：',
  syntaxOk: '语法校验通过 · ',
  bytes: ' 字节',
  hiddenSuffix: '（终局隐藏）',
  simNote: '模拟为终局区域（65级+）效果示意；战役期不隐藏装备。',
  jsonFail: 'JSON 解析失败：',
  downloadRefused: '语法校验未通过，已拦截下载：',
  copyRefused: '语法校验未通过：',
  voiceReminder: '已下载；记得把导入的 mp3 与 .filter 一起放进 文档\\My Games\\Path of Exile 2',
  copied: '已复制到剪贴板',
  watch: {
    quoted: '“{name}”',
    asEnglishIntro: '按过滤器匹配的英文名写入：',
    asEnglish: '{name} 写为 {english}',
    sep: '、',
    clientName: '（{client}）',
    englishName: '（{english}）',
    intro: '以下名称未写入过滤器：游戏遇到一个不认识的名称就会拒绝整个文件。',
    faults: {
      long: '（比任何底材名都长：最多 200 个字符）',
      empty: '（只有不可见字符）',
      hash: '（# 在过滤器里会开始注释）',
      quote: '（名称里不能有双引号）',
      control: '（含制表符等控制字符）',
      // a base of an earlier patch
      retired: ' 已被游戏改名或移除：写进过滤器会使整个文件被游戏拒绝。'
    },
    unknown: ' 不是已发布过滤器使用的底材名。',
    suggest: '你是不是要找：',
    useLabel: '用 {known} 替换 {name}',
    keep: '仍然保留',
    keepLabel: '仍然保留 {name}',
    kept: ' 已按你的要求保留：如果游戏没有这个底材，会拒绝整个过滤器。',
    unkeep: '不再保留',
    unkeepLabel: '不再保留 {name}'
  },
  // The limits of the watch list's box.
  caps: {
    names: '未采用：关注底材最多 {n} 个名称、{chars} 个字符。列表保持原样。'
  },
  warnings: '{n} 条提醒（不影响下载）：',
  listSep: '；'
};
