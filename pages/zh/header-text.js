// 过滤器文件开头的注释行（本页的文字）：先是写明生成处与严格程度的两行，
// 再每组选项一行，玩家打开文件就能看到是哪些选择生成了它。{n} 是选项里的数值。
// 键与另外两页的表相同；缺了哪个键，规则核心就不肯生成，测试随之失败。
export const HEADER_TEXT = {
  title: '# quorbel 物品过滤器 — 生成于 ', titleOffline: '# quorbel 物品过滤器 — 生成于本机的离线副本',
  strictness: '# 严格程度: ', strictnessEnd: ' | 适用: Path of Exile 2 1.0 | 规则自上而下首个匹配生效',
  strictnessNames: { loose: '宽松', semi: '半严格', strict: '严格', very: '非常严格' },
  on: '开', off: '关', none: '无', sep: ' · ', listSep: '、',
  weapons: '# 武器: ',
  weaponNames: {
    'Crossbows': '战弩', 'Bows': '弓类', 'Quarterstaves': '节杖', 'One Hand Maces': '单手锤',
    'Two Hand Maces': '双手锤', 'Staves': '长杖', 'Wands': '法杖', 'Sceptres': '权杖',
    'Spears': '战矛', 'Flails': '连枷', 'Daggers': '匕首', 'Claws': '爪类',
    'One Hand Swords': '单手剑', 'One Hand Axes': '单手斧', 'Two Hand Swords': '双手剑',
    'Two Hand Axes': '双手斧', 'Talismans': '魔符',
  },
  currency: '# 通货: ', midCurrency: '中阶通货 ', lowCurrency: '低阶通货 ', socketables: '镶嵌物 ',
  gems: '未切割宝石 ', gemLevel: '（等级 ≥ {n}）', waystoneTier: '引路石 ≥ {n} 阶', quality: '品质 ≥ {n}%',
  unidTier: '未鉴定阶层 ≥ {n}', gold: '金币堆 < {n} 隐藏',
  qualityOff: '高品质 关', unidTierOff: '未鉴定阶层 关', goldOff: '金币堆 不隐藏',
  colors: '# 配色: ', themeNames: { classic: '经典金', neon: '霓虹', soft: '柔和' },
  colorEdits: '，自己改的颜色: ', colorNoEdits: '，未改颜色',
  catNames: {
    divine: '神圣/魔镜', top: '顶级通货', mid: '中阶通货', low: '低阶通货', unique: '传奇', gem: '未切割宝石',
    socket: '符文/镶嵌物', way: '引路石', rare: '稀有', magic: '魔法', weapon: '所选武器', custom: '关注底材',
  },
  partNames: { text: '文字', border: '边框', bg: '背景' },
  sound: '# 声音: ', volume: '音量 {n}', beam: '光柱 ', icon: '小地图图标 ',
  voice: '# 语音包: ', voiceBuiltIn: '无（游戏内置音效）', voiceOff: '无（声音已关闭）', voiceCustom: '自己的 mp3',
  voiceFiles: '，需要的 mp3: ', voiceNoFiles: '，未指定 mp3',
  packNames: { zh: '简体中文', tw: '繁体中文', en: '英文', ja: '日语', ko: '韩语', festive: '喜庆版', melody: '旋律分级版' },
  tiers: '# 价格分级: ', tiersOff: '未应用', tiersOnGenerated: '已应用，基础：本页生成的过滤器',
  overrides: '# 我的规则: ', overrideCount: '{n} 条（排在最前）',
  rules: '# quorbel 规则：按上面的选项生成',
};
