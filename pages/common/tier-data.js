// Price-tier editor, data: the price snapshot, the defaults, the lists the
// tier styles choose from and the panel's texts in all three languages.
//
//   TierData(core, lookWords)
//   takes: core (FilterCore): the filter language's line colours, icon
//          shapes and ranges, which the tier styles choose from; lookWords,
//          the page language's words for them (look-words.js)
//   gives: { LOOK (the page language's look words), D0, TIERS, BOUNDED, STORE_KEY, FILE_NAME, SOURCE_HOST, ITEMS,
//          DEF, BEAMS, STYLE_KEYS, ICON_COLORS, ICON_SHAPES, FONT_RANGE,
//          SOUND_RANGE, CAT_KEYS, TEXTS, pickLang(code) the texts' key of a
//          root element's lang }

function TierData(core, lookWords) {
  // Divine Orb price in Exalted Orbs when the snapshot was taken; stored
  // prices are E at this rate, and it is the default D:E rate.
  var D0 = 249;
  var TIERS = ['S', 'A', 'B', 'C', 'D', 'E'];
  var BOUNDED = ['S', 'A', 'B', 'C', 'D'];
  var STORE_KEY = 'quorbel-filter-v2';
  // Every download of a filter text goes by one name, whichever button gave it.
  var FILE_NAME = 'quorbel-filter.filter';
  var SOURCE_HOST = '{{site.priceSourceHost}}';

  // English name (what filter rules match), two empty columns, category,
  // price in E at rate D0 (0: never traded). The Chinese names are the game
  // clients' own: each Chinese page reads its client's from its names table
  // (model.name); the columns stay so that a row keeps its shape. The order
  // is the order of names inside each tier's rule.
  var ITEMS = [
    ["Mirror of Kalandra", null, null, "cur", 1080 * D0],
    ["Hinekora's Lock", null, null, "cur", 336 * D0],
    ["Mark of Silas", null, null, "season", 80 * D0],
    ["Perfect Flux", null, null, "vaal", 8 * D0],
    ["Undying Hide", null, null, "season", 3.91 * D0],
    ["Eternal Gold", null, null, "season", 3.88 * D0],
    ["Sovereign Iron", null, null, "season", 3.87 * D0],
    ["Ancient Jawbone", null, null, "abyss", 3.53 * D0],
    ["Raven's Reflection", null, null, "vaal", 3.03 * D0],
    ["Sevira's Second Signet", null, null, "season", 2.97 * D0],
    ["Sevira's Third Signet", null, null, "season", 2.88 * D0],
    ["Sevira's First Signet", null, null, "season", 2.33 * D0],
    ["Kulemak's Invitation", null, null, "vaal", 1.89 * D0],
    ["Fracturing Orb", null, null, "cur", 1.82 * D0],
    ["Perfect Chaos Orb", null, null, "cur", 1.78 * D0],
    ["Auric Gold", null, null, "season", 1.76 * D0],
    ["Head of the King", null, null, "vaal", 1.66 * D0],
    ["Ancient Collarbone", null, null, "abyss", 1.65 * D0],
    ["Perfect Exalted Orb", null, null, "cur", 1.63 * D0],
    ["Divine Orb", null, null, "cur", D0],
    ["Ancient Rib", null, null, "abyss", 1.33 * D0],
    ["Orb of Extraction", null, null, "vaal", 1.10 * D0],
    ["Sanguine Iron", null, null, "season", 239],
    ["Bloodvial of Komaki", null, null, "season", 207],
    ["Vaal Catalysing Infuser", null, null, "vaal", 212],
    ["Bloodstone of Sevira", null, null, "season", 0],
    ["Perfect Jeweller's Orb", null, null, "cur", 198],
    ["Vaal Cultivation Orb", null, null, "vaal", 188],
    ["Bloodvial of Sevira", null, null, "season", 182],
    ["Incurable Hide", null, null, "season", 151],
    ["Crystallised Corruption", null, null, "vaal", 144],
    ["Vaal Blacksmith's Infuser", null, null, "vaal", 138],
    ["Architect's Orb", null, null, "vaal", 108],
    ["Kamasa's Orb of Sacrifice", null, null, "vaal", 76.9],
    ["The Runefather's Alloy", null, null, "alloy", 73.9],
    ["Bloodvial of Eldra", null, null, "season", 69.7],
    ["Preserved Collarbone", null, null, "abyss", 68.7],
    ["Celestial Alloy", null, null, "alloy", 63.1],
    ["Reaver Catalyst", null, null, "breach", 62.8],
    ["Core Destabiliser", null, null, "vaal", 60],
    ["Perfect Orb of Augmentation", null, null, "cur", 50.3],
    ["Orb of Annulment", null, null, "cur", 46.7],
    ["Vaal Armourer's Infuser", null, null, "vaal", 45.9],
    ["Sovereign Alloy", null, null, "alloy", 43.9],
    ["Transcendent Alloy", null, null, "alloy", 43.8],
    ["Raw Bloodstone", null, null, "season", 39.9],
    ["Perfect Regal Orb", null, null, "cur", 36.2],
    ["Sibilant Catalyst", null, null, "breach", 36],
    ["Preserved Cranium", null, null, "abyss", 35.6],
    ["Void Flux", null, null, "vaal", 35.1],
    ["Refined Necrotic Catalyst", null, null, "breach", 34.7],
    ["Greater Chaos Orb", null, null, "cur", 32.3],
    ["Refined Reaver Catalyst", null, null, "breach", 31.4],
    ["Perfect Orb of Transmutation", null, null, "cur", 29.2],
    ["Cryptic Key", null, null, "cur", 27.6],
    ["Refined Xoph's Catalyst", null, null, "breach", 26.4],
    ["Refined Esh's Catalyst", null, null, "breach", 24.5],
    ["Bloodvial of Rithva", null, null, "season", 24.1],
    ["The Runebinder's Alloy", null, null, "alloy", 23.6],
    ["Chilling Flux", null, null, "vaal", 22.9],
    ["Refined Tul's Catalyst", null, null, "breach", 22.1],
    ["Blazing Flux", null, null, "vaal", 21.7],
    ["Liquid Verisium", null, null, "alloy", 21.4],
    ["Refined Sibilant Catalyst", null, null, "breach", 20.8],
    ["Refined Chayula's Catalyst", null, null, "breach", 20],
    ["Crackling Flux", null, null, "vaal", 19.3],
    ["Yaomac's Orb of Sacrifice", null, null, "vaal", 19.1],
    ["Xoph's Catalyst", null, null, "breach", 18.9],
    ["Sanguar Oil", null, null, "season", 17.3],
    ["Kopec's Orb of Sacrifice", null, null, "vaal", 16.4],
    ["Greater Exalted Orb", null, null, "cur", 15.7],
    ["Ancient Infuser", null, null, "vaal", 14.1],
    ["Preserved Rib", null, null, "abyss", 14],
    ["Orb of Chance", null, null, "cur", 13.7],
    ["Esh's Catalyst", null, null, "breach", 12.8],
    ["Chaos Orb", null, null, "cur", 12],
    ["Tul's Catalyst", null, null, "breach", 11.2],
    ["Gnawed Collarbone", null, null, "abyss", 10.1],
    ["Chayula's Catalyst", null, null, "breach", 9.62],
    ["Refined Carapace Catalyst", null, null, "breach", 8.8],
    ["Vermilion Gold", null, null, "season", 7.91],
    ["Gnawed Rib", null, null, "abyss", 7.29],
    ["Mystic Alloy", null, null, "alloy", 7.3],
    ["Veridical Starlit Ore", null, null, "alloy", 6.43],
    ["Gnawed Jawbone", null, null, "abyss", 6.32],
    ["Necrotic Catalyst", null, null, "breach", 5.92],
    ["Simulacrum Splinter", null, null, "cur", 5.86],
    ["Prismatic Alloy", null, null, "alloy", 5.44],
    ["Expansive Alloy", null, null, "alloy", 5.15],
    ["Sanguar Resin", null, null, "season", 4.96],
    ["Preserved Jawbone", null, null, "abyss", 4.91],
    ["Refined Uul-Netol's Catalyst", null, null, "breach", 4.85],
    ["Skittering Catalyst", null, null, "breach", 4.72],
    ["Swift Alloy", null, null, "alloy", 4.7],
    ["Flesh Catalyst", null, null, "breach", 4.62],
    ["Greater Jeweller's Orb", null, null, "cur", 3.8],
    ["Gemcutter's Prism", null, null, "cur", 3.74],
    ["Uul-Netol's Catalyst", null, null, "breach", 3.73],
    ["Greater Regal Orb", null, null, "cur", 3.4],
    ["Runic Alloy", null, null, "alloy", 3.31],
    ["Adaptive Catalyst", null, null, "breach", 2.84],
    ["Glassblower's Bauble", null, null, "cur", 2.72],
    ["Armourer's Scrap", null, null, "cur", 2.54],
    ["Carapace Catalyst", null, null, "breach", 2.54],
    ["Vaal Orb", null, null, "cur", 2.46],
    ["Refined Flesh Catalyst", null, null, "breach", 2.47],
    ["Blacksmith's Whetstone", null, null, "cur", 2.07],
    ["Sanguar Thread", null, null, "season", 1.7],
    ["Cyclonic Alloy", null, null, "alloy", 1.68],
    ["Scarlet Hide", null, null, "season", 1.61],
    ["Crimson Iron", null, null, "season", 1.59],
    ["Greater Orb of Transmutation", null, null, "cur", 1.49],
    ["Orb of Alchemy", null, null, "cur", 1.37],
    ["Chance Shard", null, null, "cur", 1.33],
    ["Protective Alloy", null, null, "alloy", 1.24],
    ["Artificer's Orb", null, null, "cur", 1.18],
    ["Arcanist's Etcher", null, null, "cur", 1.16],
    ["Artificer's Shard", null, null, "cur", 1.06],
    ["Regal Orb", null, null, "cur", 1.02],
    ["Exalted Orb", null, null, "cur", 1],
    ["Exceptional Verisium", null, null, "alloy", 0.97],
    ["Greater Orb of Augmentation", null, null, "cur", 0.86],
    ["Vaal Siphoner", null, null, "vaal", 0.63],
    ["Orb of Augmentation", null, null, "cur", 0.21],
    ["Orb of Transmutation", null, null, "cur", 0.22],
    ["Lesser Jeweller's Orb", null, null, "cur", 0.14],
    ["Regal Shard", null, null, "cur", 0.11],
    ["Verisium", null, null, "alloy", 0.026],
    ["Scroll of Wisdom", null, null, "cur", 0.013]
  ];

  var DEF = {
    th: { S: 1000, A: 200, B: 50, C: 10, D: 2 },
    rate: D0,
    manual: { 'Bloodstone of Sevira': 'B' },
    // Whether tier E (the rest) gets a block of its own; without one its
    // items keep the look the base filter gives them.
    restyle: false,
    style: {
      S: { text: '#ffffff', bg: '#c40000', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      A: { text: '#ff2d2d', bg: '#ffffff', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      B: { text: '#1a1200', bg: '#d9a441', border: '#d9a441', font: 42, beam: 'Yellow', sound: 1, icon: 'Yellow Diamond' },
      C: { text: '#ffffff', bg: '#d96a00', border: '#ff8c1a', font: 40, beam: 'Orange', sound: 2, icon: 'Orange Diamond' },
      D: { text: '#101a00', bg: '#9db300', border: '#c6d900', font: 38, beam: '', sound: 0, icon: '' },
      E: { text: '#c9c9c9', bg: '#101014', border: '#555555', font: 34, beam: '', sound: 0, icon: '' }
    },
    // Names no game-released filter writes are left out unless asked for; the
    // file sounds of an opened base go in the optional form; the tier looks
    // take the colours too, unless the player keeps their own.
    unseen: false,
    softSounds: true,
    keepColors: false
  };

  // What a tier's style may choose, as the filter language has it (the core's
  // command table): beam and icon colours, icon shapes, font sizes, sounds (0:
  // none).
  var BEAMS = [''].concat(core.LINE_COLORS);
  var STYLE_KEYS = ['text', 'bg', 'border', 'font', 'beam', 'sound', 'icon'];
  var ICON_COLORS = core.LINE_COLORS;
  var ICON_SHAPES = core.ICON_SHAPE_NAMES;
  var FONT_RANGE = core.LANGUAGE.SetFontSize.range;
  var SOUND_RANGE = [0, core.LANGUAGE.PlayAlertSound.range[1]];

  var CAT_KEYS = ['all', 'cur', 'season', 'abyss', 'breach', 'vaal', 'alloy'];

  var TEXTS = {
    en: {
      // What the editor reports after reading a filter and after applying.
      pasteLabel: 'Paste',
      parsed: function (label, shows, hides, names, known) {
        return label + ': Show blocks ' + shows + ' · Hide blocks ' + hides + ' · base names ' + names + ' · known currencies ' + known;
      },
      deadNames: '⚠ dead 1.0.0c names: ',
      syntaxOk: '✓ Syntax OK',
      appliedOk: function (counts, n) { return '✓ ' + counts + ' · ' + n + ' items · Syntax OK'; },
      rest: 'E = rest',
      onOpened: 'Price tiers applied onto the opened filter: ',
      tierHead: {
        start: '# quorbel price tiers S/A/B/C/D/E', snapshot: 'snapshot 2026-12-17/18 poe2way (GGG Currency Exchange)',
        prices: 'prices ', notLive: 'not live prices'
      },
      cats: { all: 'All', cur: 'Currency', season: 'League currency', abyss: 'Abyss', breach: 'Breach catalysts', vaal: 'Vaal/Temple', alloy: 'Alloys/Runes' },
      title: 'Price-Tier Editor',
      open: 'Open filter',
      save: 'Save tier settings in this browser',
      notKept: 'Tier settings are not kept in this browser: ',
      savedOk: '✓ saved in this browser',
      copiedOk: '✓ copied',
      paste: 'Paste & parse',
      rate: 'D:E rate',
      apply: 'Apply price tiers',
      dl: 'Download merged filter',
      cp: 'Copy merged filter',
      pastePh: 'Paste .filter contents here to parse…',
      parse: 'Parse',
      price: 'Prices (converted to Exalted)',
      tiers: 'Price tiers (editable thresholds · drag chips or use dropdown)',
      tpl: 'Template preview (colors/size/beam/sound)',
      item: '-tier item',
      ctl: { text: 'text colour', bg: 'background colour', border: 'border colour', font: 'font', beam: 'beam', sound: 'sound 0-16' },
      baseGen: 'Base: the generated filter',
      baseOpened: 'Base: opened: ',
      baseLost: 'Base: the generated filter (an opened filter is not kept after a reload; open it again to use it)',
      useGen: 'Use the generated filter',
      override: function (n, all) {
        return 'Tier rules now decide the look and sound of ' + n + ' of the ' + all + ' currencies (those in their blocks), over the currency options; voice callouts of the base are kept.';
      },
      chipTier: function (n) { return 'Tier of ' + n; },
      manual: ' by hand',
      deadNote: function (d) {
        return d.duplicate ? 'ℹ note: line ' + d.line + ' is an exact copy of the block on line ' + d.by
          : 'ℹ note: line ' + d.line + ' never applies: the block on line ' + d.by + ' takes every item it could match first';
      },
      deadMore: function (n) { return 'ℹ … and ' + n + ' more rules that never apply'; },
      // A filter over the limit, and the progress of reading a big one.
      filterTooBig: function (label, mb) {
        return '✗ ' + label + ': a filter is ' + mb + ' MB at most here (released filters are far smaller). Nothing was changed.';
      },
      reading: function (label, step, steps) { return '… reading ' + label + ' (' + step + '/' + steps + ')'; },
      sub: 'Sort currency into S/A/B/C/D/E tiers by value, each with its own style. Applied tier rules go first; strictness, weapons, voice packs and colors live in the tabs above and export together. Prices are a 2026-12-17/18 snapshot (poe2way, GGG Currency Exchange hourly trades), not live. Rate and thresholds are editable.',
      note: 'Currency only: essences, omens and the Simulacrum itself are not tiered (its splinters are); the options in the tabs above still apply to them. The rules match English names; an item shows the name its game client gives it, or its English name where the client data has none yet. Bloodstone of Sevira has no traded price and starts in tier B; move it as you like.',
      src: 'Source: ' + SOURCE_HOST + ' (GGG Currency Exchange), snapshot 2026-12-17/18 · not live',
      restyle: 'Restyle the rest (tier E); off: they keep the base filter\'s look',
      search: 'Search items (any language)',
      moveTo: function (t) { return 'Drop a chip here: tier ' + t; },
      baseNote: function (n, on) {
        return on ? 'The download is the opened filter “' + n + '” with price tiers: the options on this tab do not change it.'
          : 'Price tiers go onto the opened filter “' + n + '”, not onto the filter these options make.';
      },
      sum: {
        head: function (n, all) { return 'Applying the tiers puts ' + n + ' of the ' + all + ' items in tier blocks; of all ' + all + ': '; },
        louder: 'louder', quieter: 'quieter', brighter: 'brighter', dimmer: 'dimmer', hidden: 'hidden', shown: 'shown',
        lost: 'Voice callout lost: ', none: 'none', sep: ', ', list: ' — ', which: 'Which items',
        losses: 'Lose the base filter\'s sound, beam or icon: ', lossWords: { sound: 'built-in sound', beam: 'beam', icon: 'minimap icon' }, paren: [' (', ')'],
        recolor: function (n) { return 'The tier looks replace the colours of ' + n + (n === 1 ? ' item' : ' items'); },
        own: '; your own colours replaced: ',
        keepHint: ' (“Tiers keep my colours” keeps them)'
      }
    },
    zh: {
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
      src: '数据来源：' + SOURCE_HOST + '（GGG 通货交易所）2026-12-17/18 快照 · 非实时',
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
        losses: '失去基础过滤器给的效果：', lossWords: { sound: '内置音效', beam: '光柱', icon: '小地图图标' }, paren: ['（', '）'],
        recolor: function (n) { return '分级样式替换了 ' + n + ' 种物品的颜色'; },
        own: '；被替换的自己改的颜色：',
        keepHint: '（勾选“分级保留我的颜色”可保留）'
      }
    },
    tw: {
      // What the editor reports after reading a filter and after applying.
      pasteLabel: '貼上',
      parsed: function (label, shows, hides, names, known) {
        return label + '：顯示區塊 ' + shows + ' / 隱藏區塊 ' + hides + ' · 基底名 ' + names + ' · 識別的通貨 ' + known;
      },
      deadNames: '⚠ 已失效的 1.0.0c 名稱：',
      syntaxOk: '✓ 語法驗證通過',
      appliedOk: function (counts, n) { return '✓ ' + counts + ' · ' + n + ' 種物品 · 驗證通過'; },
      rest: 'E = 其餘',
      onOpened: '價格分級已套用，基礎：開啟的過濾器 ',
      tierHead: {
        start: '# quorbel 價格分級 S/A/B/C/D/E', snapshot: '快照 2026-12-17/18 poe2way（GGG 通貨交易所）',
        prices: '價格 ', notLive: '非即時價格'
      },
      cats: { all: '全部', cur: '通貨', season: '賽季通貨', abyss: '深淵', breach: '裂隙催化劑', vaal: '瓦爾/神廟', alloy: '合金/符文' },
      title: '物價分級編輯器',
      open: '開啟過濾器',
      save: '把分級設定儲存到本瀏覽器',
      notKept: '分級設定無法儲存在本瀏覽器：',
      savedOk: '✓ 已儲存在本瀏覽器',
      copiedOk: '✓ 已複製',
      paste: '貼上解析',
      rate: 'D:E 匯率',
      apply: '套用物價排行',
      dl: '下載合併過濾器',
      cp: '複製合併過濾器',
      pastePh: '把 .filter 內容貼到這裡解析…',
      parse: '解析',
      price: '價格資料（統一換算為 E）',
      tiers: '價格分級（門檻可調 · 拖動標籤或下拉改級）',
      tpl: '模板預覽（顏色/字號/光柱/音效可調）',
      item: '級物品',
      ctl: { text: '文字顏色', bg: '背景顏色', border: '邊框顏色', font: '字級', beam: '光柱', sound: '音效 0-16' },
      baseGen: '基礎：本頁產生的過濾器',
      baseOpened: '基礎：已開啟：',
      baseLost: '基礎：本頁產生的過濾器（開啟的過濾器不隨頁面保存，重新載入後請再次開啟）',
      useGen: '改用本頁產生的過濾器',
      override: function (n, all) {
        return '分級規則現在決定 ' + all + ' 種通貨中分級區塊裡這 ' + n + ' 種的外觀與音效，並優先於通貨選項；基礎過濾器的語音提示保留。';
      },
      chipTier: function (n) { return n + ' 的分級'; },
      manual: '手動',
      deadNote: function (d) {
        return d.duplicate ? 'ℹ 提示：第' + d.line + '行的規則與第' + d.by + '行的完全相同'
          : 'ℹ 提示：第' + d.line + '行的規則永遠不會生效：它能匹配的物品都先被第' + d.by + '行的規則拿走';
      },
      deadMore: function (n) { return 'ℹ …另有 ' + n + ' 條永遠不會生效的規則'; },
      // A filter over the limit, and the progress of reading a big one.
      filterTooBig: function (label, mb) {
        return '✗ ' + label + '：這裡的過濾器最大 ' + mb + ' MB（已發佈的過濾器遠比這小）。沒有做任何變更。';
      },
      reading: function (label, step, steps) { return '… 正在讀取 ' + label + '（' + step + '/' + steps + '）'; },
      sub: '按價值把通貨分成 S/A/B/C/D/E 六檔，每檔獨立樣式；套用後分級規則排在最前，嚴格程度、武器、語音包、配色在上方頁籤裡設定，一併匯出。價格為 2026-12-17/18 快照（poe2way 引 GGG 通貨交易所小時成交），非即時價，可改匯率與門檻。',
      note: '只分級通貨：精髓、預兆與幻像異界本體不在分級內（其碎片在內），上方頁籤的選項照常適用於它們。規則比對英文名；物品顯示台服用戶端的名稱，用戶端資料裡尚無名稱的顯示英文名。Bloodstone of Sevira 沒有成交價，預設放在 B 檔，可隨意調整。',
      src: '資料來源：' + SOURCE_HOST + '（GGG 通貨交易所）2026-12-17/18 快照 · 非即時',
      restyle: '重新設定其餘物品（E 檔）的樣式；關閉時沿用基礎過濾器的外觀',
      search: '搜尋物品（任一語言）',
      moveTo: function (t) { return '把標籤拖到這裡：' + t + ' 檔'; },
      baseNote: function (n, on) {
        return on ? '下載的是開啟的過濾器「' + n + '」加上物價分級：本頁籤的選項不會改變它。'
          : '物價分級會套用到開啟的過濾器「' + n + '」，而不是這些選項產生的過濾器。';
      },
      sum: {
        head: function (n, all) { return '套用分級後，' + all + ' 種物品中有 ' + n + ' 種進入分級區塊；全部 ' + all + ' 種中：'; },
        louder: '音效更響', quieter: '音效更輕', brighter: '更醒目', dimmer: '更暗淡', hidden: '被隱藏', shown: '被顯示',
        lost: '失去語音提示：', none: '無', sep: '，', list: '：', which: '查看是哪些物品',
        losses: '失去基礎過濾器給的效果：', lossWords: { sound: '內建音效', beam: '光柱', icon: '小地圖圖示' }, paren: ['（', '）'],
        recolor: function (n) { return '分級樣式取代了 ' + n + ' 種物品的顏色'; },
        own: '；被取代的自訂顏色：',
        keepHint: '（勾選「分級保留我的顏色」可保留）'
      }
    }
  };

  function pickLang(code) {
    var c = code || 'zh';
    if (c.indexOf('en') === 0) return 'en';
    if (c.indexOf('tw') >= 0 || c.indexOf('TW') >= 0) return 'tw';
    return 'zh';
  }

  return {
    LOOK: lookWords || null,
    D0: D0,
    TIERS: TIERS,
    BOUNDED: BOUNDED,
    STORE_KEY: STORE_KEY,
    FILE_NAME: FILE_NAME,
    SOURCE_HOST: SOURCE_HOST,
    ITEMS: ITEMS,
    DEF: DEF,
    BEAMS: BEAMS,
    STYLE_KEYS: STYLE_KEYS,
    ICON_COLORS: ICON_COLORS,
    ICON_SHAPES: ICON_SHAPES,
    FONT_RANGE: FONT_RANGE,
    SOUND_RANGE: SOUND_RANGE,
    CAT_KEYS: CAT_KEYS,
    TEXTS: TEXTS,
    pickLang: pickLang
  };
}
