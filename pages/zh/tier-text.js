// The price-tier editor's texts of the Simplified Chinese page: the panel's, those of
// its price file controls (prices) and of its switches (options). The three
// pages' tables hold the same keys (tests/node/tier-model.test.js). With
// them, the page's words for beam and icon colours and shapes (look).
import { LOOK_WORDS } from './look-words.js';

export const TIER_TEXTS = {
  // What the editor reports after reading a filter and after applying.
  pasteLabel: '粘贴',
  parsed: function (label, shows, hides, names, known) {
    return label + '：显示块 ' + shows + ' / 隐藏块 ' + hides + ' · 基底名 ' + names + ' · 识别的通货 ' + known;
  },
  deadNames: '⚠ 已失效的 1.0.0c 名称：',
  syntaxOk: '✓ 语法校验通过',
  appliedOk: function (counts, n) { return '✓ ' + counts + ' · ' + n + ' 种物品 · 校验通过'; },
  rest: 'E = 其余',
  onOpened: '价格分级已应用，基础：打开的过滤器 ',
  tierHead: {
    start: '# quorbel 价格分级 S/A/B/C/D/E', snapshot: '快照 2026-12-17/18 poe2way（GGG 通货交易所）',
    prices: '价格 ', notLive: '非实时价格'
  },
  cats: { all: '全部', cur: '通货', season: '赛季通货', abyss: '深渊', breach: '裂隙催化剂', vaal: '瓦尔/神庙', alloy: '合金/符文' },
  title: '物价分级编辑器',
  open: '打开过滤器',
  save: '把分级设置保存到本浏览器',
  notKept: '分级设置无法保存在本浏览器：',
  savedOk: '✓ 已保存在本浏览器',
  copiedOk: '✓ 已复制',
  paste: '粘贴解析',
  rate: 'D:E 汇率',
  apply: '应用物价排行',
  dl: '下载合并过滤器',
  cp: '复制合并过滤器',
  pastePh: '把 .filter 内容粘贴到这里解析…',
  parse: '解析',
  price: '价格数据（统一换算为 E）',
  tiers: '价格分级（阈值可调 · 拖动标签或下拉改级）',
  tpl: '模板预览（颜色/字号/光柱/音效可调）',
  item: '级物品',
  ctl: { text: '文字颜色', bg: '背景颜色', border: '边框颜色', font: '字号', beam: '光柱', sound: '音效 0-16' },
  baseGen: '基础：本页生成的过滤器',
  baseOpened: '基础：已打开：',
  baseLost: '基础：本页生成的过滤器（打开的过滤器不随页面保存，重新载入后请再次打开）',
  useGen: '改用本页生成的过滤器',
  override: function (n, all) {
    return '分级规则现在决定 ' + all + ' 种通货中分级区块里这 ' + n + ' 种的外观与音效，并优先于通货选项；基础过滤器的语音提示保留。';
  },
  chipTier: function (n) { return n + ' 的分级'; },
  manual: '手动',
  deadNote: function (d) {
    return d.duplicate ? 'ℹ 提示：第' + d.line + '行的规则与第' + d.by + '行的完全相同'
      : 'ℹ 提示：第' + d.line + '行的规则永远不会生效：它能匹配的物品都先被第' + d.by + '行的规则拿走';
  },
  deadMore: function (n) { return 'ℹ …另有 ' + n + ' 条永远不会生效的规则'; },
  // A filter over the limit, and the progress of reading a big one.
  filterTooBig: function (label, mb) {
    return '✗ ' + label + '：这里的过滤器最大 ' + mb + ' MB（已发布的过滤器远比这小）。没有做任何更改。';
  },
  reading: function (label, step, steps) { return '… 正在读取 ' + label + '（' + step + '/' + steps + '）'; },
  sub: '按价值把通货分成 S/A/B/C/D/E 六档，每档独立样式；应用后分级规则排在最前；严格程度、武器、语音包、配色在上方页签里设置，一并导出。价格为 2026-12-17/18 快照（poe2way 引 GGG 通货交易所小时成交），非实时价，可改汇率与阈值。',
  note: '只分级通货：精华、预兆与梦魇拟像本体不在分级内（其碎片在内），上方页签的选项照常适用于它们。规则匹配英文名；物品显示国服客户端的名称，客户端资料里还没有名称的显示英文名。Bloodstone of Sevira 没有成交价，默认放在 B 档，可随意调整。',
  src: function (host) { return '数据来源：' + host + '（GGG 通货交易所）2026-12-17/18 快照 · 非实时'; },
  restyle: '重新设定其余物品（E 档）的样式；关闭时沿用基础过滤器的外观',
  search: '搜索物品（任一语言）',
  moveTo: function (t) { return '把标签拖到这里：' + t + ' 档'; },
  baseNote: function (n, on) {
    return on ? '下载的是打开的过滤器“' + n + '”加上物价分级：本页签的选项不会改变它。'
      : '物价分级会套用到打开的过滤器“' + n + '”，而不是这些选项生成的过滤器。';
  },
  sum: {
    head: function (n, all) { return '应用分级后，' + all + ' 种物品中有 ' + n + ' 种进入分级区块；全部 ' + all + ' 种中：'; },
    louder: '音效更响', quieter: '音效更轻', brighter: '更醒目', dimmer: '更暗淡', hidden: '被隐藏', shown: '被显示',
    lost: '失去语音提示：', none: '无', sep: '，', list: '：', which: '查看是哪些物品',
    losses: '失去基础过滤器给的效果：', lossWords: { sound: '内置音效', beam: '光柱', icon: '小地图图标' }, paren: { open: '（', close: '）' },
    recolor: function (n) { return '分级样式替换了 ' + n + ' 种物品的颜色'; },
    own: '；被替换的自己改的颜色：',
    keepHint: '（勾选“分级保留我的颜色”可保留）'
  }
,
  // The price file controls.
  prices: {
    head: '价格：',
    open: '打开价格文件',
    exportBtn: '导出价格',
    reset: '恢复内置价格',
    use: '使用这些价格',
    keep: '保留当前价格',
    thin: '成交量低于（E）视为量薄',
    builtIn: '内置 2026-12-17/18 快照',
    hint: '把经济网站的通货总览（或本页的价格文件）保存下来，在这里打开即可用当天的价格',
    read: '读取于 ',
    count: function (n, all, kept, thin) {
      return n + '/' + all + ' 件按文件定价，' + kept + ' 件「快照」' + (thin ? '，' + thin + ' 件「量薄」（只升不降）' : '');
    },
    markKept: '快照',
    markThin: '量薄',
    pending: function (label) {
      return label + '：这些价格会让下列物品改档。使用之前不会改动任何设置；应用物价排行后分级规则才进入过滤器。';
    },
    up: '升档',
    down: '降档',
    listHead: function (word, n) { return word + '（' + n + ' 件）：'; },
    none: '没有物品改档。',
    hand: function (n) { return n + ' 件手动改级的物品保持原位。'; },
    rate: function (from, to, n) {
      return '文件把 D:E 汇率从 ' + from + ' 改为 ' + to + '：其中 ' + n + ' 件物品文件并未定价，只因汇率变化而改档。';
    },
    movedTitle: '价格带来的改档',
    errBig: function (label) { return '✗ ' + label + '：文件超过 5 MB，未作任何更改。'; },
    errJson: function (label) { return '✗ ' + label + '：不是价格文件（不是 JSON 文本），未作任何更改。'; },
    errShape: function (label) {
      return '✗ ' + label + '：既不是通货总览（core、lines、items），也不是本页的价格文件，未作任何更改。';
    },
    errExalted: function (label) {
      return '✗ ' + label + '：无法把价格换算为崇高石（文件中没有崇高石汇率），未作任何更改。';
    },
    errNone: function (label) { return '✗ ' + label + '：文件里没有这 129 件物品中的任何一件，未作任何更改。'; },
    errBad: function (label, names) {
      return '✗ ' + label + '：没有可用的价格（价格须为低于十亿崇高石的正数）：' + names + '。未作任何更改。';
    },
    warnBad: function (names) { return '⚠ 价格不可用，保持原价：' + names; },
    ok: function (label, n, kept) { return '✓ ' + label + '：' + n + ' 件按文件定价，' + kept + ' 件沿用快照价。'; },
    okReset: '✓ 已恢复内置价格。',
    exported: '✓ 已导出价格：'
  },
  // The switches of the tier settings.
  options: {
    unseen: function (n) { return '包含 ' + n + ' 个尚未在已发布过滤器中出现的名称'; },
    unseenWhy: '游戏遇到一个不认识的名称就会拒绝整个过滤器；不写入时，这些物品按基础过滤器的规则显示。',
    unseenList: '查看名单',
    sounds: function (n, files) {
      return '打开的过滤器用 CustomAlertSound 播放 ' + n + ' 个音效文件：' + files.join('、') + '。缺少其中任何一个，游戏都会拒绝整个过滤器。';
    },
    soft: '改写为 CustomAlertSoundOptional（文件存在时播放，否则使用内置音效）',
    keepColors: '分级保留我的颜色：分级物品沿用基础过滤器的颜色（颜色页签的设置），只从分级取字号、音效、光柱和小地图图标'
  },
  look: LOOK_WORDS
};
