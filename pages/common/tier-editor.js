// Price-tier editor: ranks the currency of a fixed price snapshot into six
// value tiers and can put one Show block per tier ahead of the form's filter.
// The same block runs in all three pages; it carries the texts of every page
// and picks them by the root element's lang. Its state stays private; the
// rest of the page reaches it through window.__fmv2 alone.
(function () {
  'use strict';

  // Divine Orb price in Exalted Orbs when the snapshot was taken; stored
  // prices are E at this rate, and it is the default D:E rate.
  var D0 = 249;
  var TIERS = ['S', 'A', 'B', 'C', 'D', 'E'];
  var BOUNDED = ['S', 'A', 'B', 'C', 'D'];
  var STORE_KEY = 'quorbel-filter-v2';
  var FILE_NAME = 'quorbel-filter-v2.filter';
  var SOURCE_HOST = '{{site.priceSourceHost}}';

  // English name (what filter rules match), Simplified and Traditional
  // Chinese display names, category, price in E at rate D0 (0: never traded).
  // The order is the order of names inside each tier's rule.
  var ITEMS = [
    ["Mirror of Kalandra", "卡兰德的魔镜", "卡蘭德的魔鏡", "cur", 1080 * D0],
    ["Hinekora's Lock", "辛格拉的发辫 / 悉妮蔻拉的发丝", "辛格拉的髮辮", "cur", 336 * D0],
    ["Mark of Silas", "待确认（约80D·成交量极薄）", "待台服確認", "season", 80 * D0],
    ["Perfect Flux", "完美助熔剂（待确认）", "待台服確認", "vaal", 8 * D0],
    ["Undying Hide", "不朽兽皮（待确认）", "待台服確認", "season", 3.91 * D0],
    ["Eternal Gold", "永恒金（待确认）", "待台服確認", "season", 3.88 * D0],
    ["Sovereign Iron", "君主铁（待确认）", "待台服確認", "season", 3.87 * D0],
    ["Ancient Jawbone", "远古颚骨", "遠古顎骨", "abyss", 3.53 * D0],
    ["Raven's Reflection", "渡鸦之镜（待确认）", "待台服確認", "vaal", 3.03 * D0],
    ["Sevira's Second Signet", "待确认", "待台服確認", "season", 2.97 * D0],
    ["Sevira's Third Signet", "待确认", "待台服確認", "season", 2.88 * D0],
    ["Sevira's First Signet", "待确认", "待台服確認", "season", 2.33 * D0],
    ["Kulemak's Invitation", "待确认", "待台服確認", "vaal", 1.89 * D0],
    ["Fracturing Orb", "破溃宝珠", "破潰寶珠", "cur", 1.82 * D0],
    ["Perfect Chaos Orb", "完美混沌石", "完美混沌石", "cur", 1.78 * D0],
    ["Auric Gold", "金质金（待确认）", "待台服確認", "season", 1.76 * D0],
    ["Head of the King", "待确认", "待台服確認", "vaal", 1.66 * D0],
    ["Ancient Collarbone", "远古锁骨", "遠古鎖骨", "abyss", 1.65 * D0],
    ["Perfect Exalted Orb", "完美崇高石", "完美崇高石", "cur", 1.63 * D0],
    ["Divine Orb", "神圣石", "神聖石", "cur", D0],
    ["Ancient Rib", "远古肋骨", "遠古肋骨", "abyss", 1.33 * D0],
    ["Orb of Extraction", "萃取石", "萃取石", "vaal", 1.10 * D0],
    ["Sanguine Iron", "血红铁（待确认）", "待台服確認", "season", 239],
    ["Bloodvial of Komaki", "待确认", "待台服確認", "season", 207],
    ["Vaal Catalysing Infuser", "瓦尔催化注能（待确认）", "待台服確認", "vaal", 212],
    ["Bloodstone of Sevira", "待确认（无成交价·默认B档可手动改级）", "待台服確認", "season", 0],
    ["Perfect Jeweller's Orb", "完美工匠石", "完美工匠石", "cur", 198],
    ["Vaal Cultivation Orb", "瓦尔培育宝珠（待确认）", "待台服確認", "vaal", 188],
    ["Bloodvial of Sevira", "待确认", "待台服確認", "season", 182],
    ["Incurable Hide", "无药兽皮（待确认）", "待台服確認", "season", 151],
    ["Crystallised Corruption", "结晶腐化", "結晶腐化", "vaal", 144],
    ["Vaal Blacksmith's Infuser", "瓦尔铁匠注能（待确认）", "待台服確認", "vaal", 138],
    ["Architect's Orb", "建筑师宝珠（待确认）", "待台服確認", "vaal", 108],
    ["Kamasa's Orb of Sacrifice", "待确认", "待台服確認", "vaal", 76.9],
    ["The Runefather's Alloy", "待确认", "待台服確認", "alloy", 73.9],
    ["Bloodvial of Eldra", "待确认", "待台服確認", "season", 69.7],
    ["Preserved Collarbone", "遗存锁骨", "遺存鎖骨", "abyss", 68.7],
    ["Celestial Alloy", "天界合金（待确认）", "待台服確認", "alloy", 63.1],
    ["Reaver Catalyst", "掠夺者催化剂", "掠奪者催化劑", "breach", 62.8],
    ["Core Destabiliser", "核心失稳器（待确认）", "待台服確認", "vaal", 60],
    ["Perfect Orb of Augmentation", "完美增幅石", "完美增幅石", "cur", 50.3],
    ["Orb of Annulment", "剥离石", "剝離石", "cur", 46.7],
    ["Vaal Armourer's Infuser", "瓦尔护甲注能（待确认）", "待台服確認", "vaal", 45.9],
    ["Sovereign Alloy", "君主合金（待确认）", "待台服確認", "alloy", 43.9],
    ["Transcendent Alloy", "超然合金（待确认）", "待台服確認", "alloy", 43.8],
    ["Raw Bloodstone", "原血石（待确认）", "待台服確認", "season", 39.9],
    ["Perfect Regal Orb", "完美富豪石", "完美富豪石", "cur", 36.2],
    ["Sibilant Catalyst", "嘶鸣催化剂（待确认）", "待台服確認", "breach", 36],
    ["Preserved Cranium", "遗存头骨", "遺存頭骨", "abyss", 35.6],
    ["Void Flux", "虚空助熔剂（待确认）", "待台服確認", "vaal", 35.1],
    ["Refined Necrotic Catalyst", "精炼死灵催化剂", "精煉死靈催化劑", "breach", 34.7],
    ["Greater Chaos Orb", "高阶混沌石", "高階混沌石", "cur", 32.3],
    ["Refined Reaver Catalyst", "精炼掠夺者催化剂", "精煉掠奪者催化劑", "breach", 31.4],
    ["Perfect Orb of Transmutation", "完美蜕变石", "完美蛻變石", "cur", 29.2],
    ["Cryptic Key", "神秘钥匙", "神秘鑰匙", "cur", 27.6],
    ["Refined Xoph's Catalyst", "精炼索伏催化剂", "精煉索伏催化劑", "breach", 26.4],
    ["Refined Esh's Catalyst", "精炼艾许催化剂", "精煉艾許催化劑", "breach", 24.5],
    ["Bloodvial of Rithva", "待确认", "待台服確認", "season", 24.1],
    ["The Runebinder's Alloy", "待确认", "待台服確認", "alloy", 23.6],
    ["Chilling Flux", "冰寒助熔剂（待确认）", "待台服確認", "vaal", 22.9],
    ["Refined Tul's Catalyst", "精炼图尔催化剂", "精煉圖爾催化劑", "breach", 22.1],
    ["Blazing Flux", "炽焰助熔剂（待确认）", "待台服確認", "vaal", 21.7],
    ["Liquid Verisium", "液化维金", "液化維金", "alloy", 21.4],
    ["Refined Sibilant Catalyst", "精炼嘶鸣催化剂", "待台服確認", "breach", 20.8],
    ["Refined Chayula's Catalyst", "精炼夏乌拉催化剂", "精煉夏烏拉催化劑", "breach", 20],
    ["Crackling Flux", "雷电助熔剂（待确认）", "待台服確認", "vaal", 19.3],
    ["Yaomac's Orb of Sacrifice", "待确认", "待台服確認", "vaal", 19.1],
    ["Xoph's Catalyst", "索伏催化剂", "索伏催化劑", "breach", 18.9],
    ["Sanguar Oil", "血油（1.0.0c改名，待确认）", "待台服確認", "season", 17.3],
    ["Kopec's Orb of Sacrifice", "待确认", "待台服確認", "vaal", 16.4],
    ["Greater Exalted Orb", "高阶崇高石", "高階崇高石", "cur", 15.7],
    ["Ancient Infuser", "远古注能（待确认）", "待台服確認", "vaal", 14.1],
    ["Preserved Rib", "遗存肋骨", "遺存肋骨", "abyss", 14],
    ["Orb of Chance", "机会石", "機會石", "cur", 13.7],
    ["Esh's Catalyst", "艾许催化剂", "艾許催化劑", "breach", 12.8],
    ["Chaos Orb", "混沌石", "混沌石", "cur", 12],
    ["Tul's Catalyst", "图尔催化剂", "圖爾催化劑", "breach", 11.2],
    ["Gnawed Collarbone", "啃噬锁骨", "啃噬鎖骨", "abyss", 10.1],
    ["Chayula's Catalyst", "夏乌拉催化剂", "夏烏拉催化劑", "breach", 9.62],
    ["Refined Carapace Catalyst", "精炼甲壳催化剂", "待台服確認", "breach", 8.8],
    ["Vermilion Gold", "朱红金（待确认）", "待台服確認", "season", 7.91],
    ["Gnawed Rib", "啃噬肋骨", "啃噬肋骨", "abyss", 7.29],
    ["Mystic Alloy", "秘术合金（待确认）", "待台服確認", "alloy", 7.3],
    ["Veridical Starlit Ore", "待确认", "待台服確認", "alloy", 6.43],
    ["Gnawed Jawbone", "啃噬颚骨", "啃噬顎骨", "abyss", 6.32],
    ["Necrotic Catalyst", "死灵催化剂", "死靈催化劑", "breach", 5.92],
    ["Simulacrum Splinter", "梦魇拟像碎片", "夢魘擬像碎片", "cur", 5.86],
    ["Prismatic Alloy", "棱彩合金（待确认）", "待台服確認", "alloy", 5.44],
    ["Expansive Alloy", "扩张合金（待确认）", "待台服確認", "alloy", 5.15],
    ["Sanguar Resin", "血树脂（1.0.0c改名，待确认）", "待台服確認", "season", 4.96],
    ["Preserved Jawbone", "遗存颚骨", "遺存顎骨", "abyss", 4.91],
    ["Refined Uul-Netol's Catalyst", "精炼乌尔尼多催化剂", "待台服確認", "breach", 4.85],
    ["Skittering Catalyst", "疾行催化剂（待确认）", "待台服確認", "breach", 4.72],
    ["Swift Alloy", "迅捷合金（待确认）", "待台服確認", "alloy", 4.7],
    ["Flesh Catalyst", "血肉催化剂", "血肉催化劑", "breach", 4.62],
    ["Greater Jeweller's Orb", "高阶工匠石", "高階工匠石", "cur", 3.8],
    ["Gemcutter's Prism", "宝石匠的棱镜", "寶石匠的稜鏡", "cur", 3.74],
    ["Uul-Netol's Catalyst", "乌尔尼多催化剂", "烏爾尼多催化劑", "breach", 3.73],
    ["Greater Regal Orb", "高阶富豪石", "高階富豪石", "cur", 3.4],
    ["Runic Alloy", "符文合金（待确认）", "待台服確認", "alloy", 3.31],
    ["Adaptive Catalyst", "适应催化剂（待确认）", "待台服確認", "breach", 2.84],
    ["Glassblower's Bauble", "玻璃弹珠", "玻璃彈珠", "cur", 2.72],
    ["Armourer's Scrap", "护甲片", "護甲片", "cur", 2.54],
    ["Carapace Catalyst", "甲壳催化剂", "甲殼催化劑", "breach", 2.54],
    ["Vaal Orb", "瓦尔宝珠", "瓦爾寶珠", "cur", 2.46],
    ["Refined Flesh Catalyst", "精炼血肉催化剂", "待台服確認", "breach", 2.47],
    ["Blacksmith's Whetstone", "磨刀石", "磨刀石", "cur", 2.07],
    ["Sanguar Thread", "血线（1.0.0c改名，待确认）", "待台服確認", "season", 1.7],
    ["Cyclonic Alloy", "旋风合金（待确认）", "待台服確認", "alloy", 1.68],
    ["Scarlet Hide", "绯红兽皮（待确认）", "待台服確認", "season", 1.61],
    ["Crimson Iron", "绯红铁（待确认）", "待台服確認", "season", 1.59],
    ["Greater Orb of Transmutation", "高阶蜕变石", "高階蛻變石", "cur", 1.49],
    ["Orb of Alchemy", "点金石", "點金石", "cur", 1.37],
    ["Chance Shard", "机会碎片", "機會碎片", "cur", 1.33],
    ["Protective Alloy", "防护合金（待确认）", "待台服確認", "alloy", 1.24],
    ["Artificer's Orb", "工匠宝珠", "工匠寶珠", "cur", 1.18],
    ["Arcanist's Etcher", "奥术师的铭刻", "奧術師的銘刻", "cur", 1.16],
    ["Artificer's Shard", "工匠碎片", "工匠碎片", "cur", 1.06],
    ["Regal Orb", "富豪石", "富豪石", "cur", 1.02],
    ["Exalted Orb", "崇高石", "崇高石", "cur", 1],
    ["Exceptional Verisium", "卓越维金", "卓越維金", "alloy", 0.97],
    ["Greater Orb of Augmentation", "高阶增幅石", "高階增幅石", "cur", 0.86],
    ["Vaal Siphoner", "瓦尔虹吸器（待确认）", "待台服確認", "vaal", 0.63],
    ["Orb of Augmentation", "增幅石", "增幅石", "cur", 0.21],
    ["Orb of Transmutation", "蜕变石", "蛻變石", "cur", 0.22],
    ["Lesser Jeweller's Orb", "低阶工匠石", "低階工匠石", "cur", 0.14],
    ["Regal Shard", "富豪碎片", "富豪碎片", "cur", 0.11],
    ["Verisium", "维金", "維金", "alloy", 0.026],
    ["Scroll of Wisdom", "知识卷轴", "知識卷軸", "cur", 0.013]
  ];

  var DEF = {
    th: { S: 1000, A: 200, B: 50, C: 10, D: 2 },
    rate: D0,
    manual: { 'Bloodstone of Sevira': 'B' },
    style: {
      S: { text: '#ffffff', bg: '#c40000', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      A: { text: '#ff2d2d', bg: '#ffffff', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      B: { text: '#1a1200', bg: '#d9a441', border: '#d9a441', font: 42, beam: 'Yellow', sound: 1, icon: 'Yellow Diamond' },
      C: { text: '#ffffff', bg: '#d96a00', border: '#ff8c1a', font: 40, beam: 'Orange', sound: 2, icon: 'Orange Diamond' },
      D: { text: '#101a00', bg: '#9db300', border: '#c6d900', font: 38, beam: '', sound: 0, icon: '' },
      E: { text: '#c9c9c9', bg: '#101014', border: '#555555', font: 34, beam: '', sound: 0, icon: '' }
    }
  };

  var BEAMS = ['', 'Red', 'Purple', 'Yellow', 'Orange', 'Green', 'Blue', 'Cyan', 'Pink', 'White', 'Brown', 'Grey'];
  var STYLE_KEYS = ['text', 'bg', 'border', 'font', 'beam', 'sound', 'icon'];

  var CAT_KEYS = ['all', 'cur', 'season', 'abyss', 'breach', 'vaal', 'alloy'];

  var TEXTS = {
    en: {
      cats: { all: 'All', cur: 'Currency', season: 'League currency', abyss: 'Abyss', breach: 'Breach catalysts', vaal: 'Vaal/Temple', alloy: 'Alloys/Runes' },
      title: 'Price-Tier Editor',
      open: 'Open filter',
      save: 'Save config',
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
      manual: 'manual',
      sub: 'Sort currency into S/A/B/C/D/E tiers by value, each with its own style. Applied tier rules go first; strictness, weapons, voice packs and colors live in the tabs below and export together. Prices are a 2026-12-17/18 snapshot (poe2way, GGG Currency Exchange hourly trades), not live. Rate and thresholds are editable.',
      note: '1.0 coverage: includes Conquerors league currency and the 1.0.0c renames (Sanguar Resin/Thread/Oil; old Crimson Copper/Leather/Silver names are dead). Rules use English BaseType names. Scope: currency only — essences, omens and the Simulacrum itself are not tiered in this version (splinters are included); fallback options below still apply. Mark of Silas priced ~80D on very thin volume; Bloodstone of Sevira has no traded price, defaults to B tier, adjustable.',
      src: 'Source: ' + SOURCE_HOST + ' (GGG Currency Exchange), snapshot 2026-12-17/18 · not live'
    },
    zh: {
      cats: { all: '全部', cur: '通货', season: '赛季通货', abyss: '深渊', breach: '裂隙催化剂', vaal: '瓦尔/神庙', alloy: '合金/符文' },
      title: '物价分级编辑器',
      open: '打开过滤',
      save: '保存配置',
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
      manual: '手动',
      sub: '按价值把通货分成 S/A/B/C/D/E 六档，每档独立样式；应用后分级规则排在最前；严格程度、武器、语音包、配色在下方页签里设置，一并导出。价格为 2026-12-17/18 快照（poe2way 引 GGG 通货交易所小时成交），非实时价，可改汇率与阈值。',
      note: '新赛季识别：含 1.0 征服者赛季通货与 1.0.0c 改名三件（Sanguar Resin/Thread/Oil，旧名 Crimson Copper/Leather/Silver 已失效）；未核实中文名标「待确认」，过滤规则一律用英文 BaseType（国际服基准）。范围说明：本版只分级通货类，精华、预兆（Omens）、Simulacrum 本体不在本版分级范围（碎片在表内），下方页签一并导出。Mark of Silas 按约80D计、成交量极薄；Bloodstone of Sevira 无成交价，默认B档可手动改级。',
      src: '数据来源：' + SOURCE_HOST + '（GGG 通货交易所）2026-12-17/18 快照 · 非实时'
    },
    tw: {
      cats: { all: '全部', cur: '通貨', season: '賽季通貨', abyss: '深淵', breach: '裂隙催化劑', vaal: '瓦爾/神廟', alloy: '合金/符文' },
      title: '物價分級編輯器',
      open: '開啟過濾',
      save: '儲存設定',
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
      manual: '手動',
      sub: '按價值把通貨分成 S/A/B/C/D/E 六檔，每檔獨立樣式；套用後分級規則排在最前，嚴格程度、武器、語音包、配色在下方頁籤裡設定，一併匯出。價格為 2026-12-17/18 快照（poe2way 引 GGG 通貨交易所小時成交），非即時價，可改匯率與門檻。',
      note: '新賽季識別：含 1.0 征服者賽季通貨與 1.0.0c 改名三件（Sanguar Resin/Thread/Oil，舊名 Crimson Copper/Leather/Silver 已失效）；未核實台服名標「待台服確認」，過濾規則一律用英文 BaseType。範圍說明：本版只分級通貨類，精華、預兆（Omens）、Simulacrum 本體不在本版分級範圍（碎片在表內），下方頁籤一併匯出。Mark of Silas 按約80D計、成交量極薄；Bloodstone of Sevira 無成交價，預設B檔可手動改級。',
      src: '資料來源：' + SOURCE_HOST + '（GGG 通貨交易所）2026-12-17/18 快照 · 非即時'
    }
  };

  // ---- language -------------------------------------------------------------

  function pickLang() {
    var code = document.documentElement.getAttribute('lang') || 'zh';
    if (code.indexOf('en') === 0) return 'en';
    if (code.indexOf('tw') >= 0 || code.indexOf('TW') >= 0) return 'tw';
    return 'zh';
  }
  var LANG = pickLang();
  var L = TEXTS[LANG];

  function name(it) {
    return LANG === 'en' ? it[0] : LANG === 'tw' ? it[2] : it[1];
  }

  // ---- state ----------------------------------------------------------------

  function copy(v) {
    return JSON.parse(JSON.stringify(v));
  }

  function isMap(v) {
    return v !== null && typeof v === 'object' && !Array.isArray(v);
  }

  function own(map, key) {
    return Object.prototype.hasOwnProperty.call(map, key);
  }

  // Records only this editor writes are complete; an edited config file may
  // lack a tier style or a member of one. Filling those from the defaults
  // keeps every control and rule line writable.
  function mendStyle(style) {
    var out = isMap(style) ? style : {};
    TIERS.forEach(function (t) {
      if (!isMap(out[t])) out[t] = copy(DEF.style[t]);
      STYLE_KEYS.forEach(function (k) {
        if (out[t][k] === undefined || out[t][k] === null) out[t][k] = DEF.style[t][k];
      });
    });
    return out;
  }

  function loadState() {
    var rec = null;
    try {
      var text = localStorage.getItem(STORE_KEY);
      if (text !== null) rec = JSON.parse(text);
    } catch {
      rec = null;
    }
    // An empty th map still counts as a record; a missing or falsy one does not.
    if (!isMap(rec) || rec.th === undefined || rec.th === null || rec.th === false ||
        rec.th === 0 || rec.th === '') {
      return copy(DEF);
    }
    if (!isMap(rec.th)) rec.th = {};
    if (typeof rec.rate !== 'number' || !isFinite(rec.rate)) rec.rate = D0;
    if (!isMap(rec.manual)) rec.manual = {};
    rec.style = mendStyle(rec.style);
    Object.keys(DEF.manual).forEach(function (n) {
      if (!own(rec.manual, n) || !rec.manual[n]) rec.manual[n] = DEF.manual[n];
    });
    BOUNDED.forEach(function (t) {
      if (rec.th[t] === undefined || rec.th[t] === null) rec.th[t] = DEF.th[t];
    });
    return rec;
  }

  var state = loadState();
  var cat = 'all';
  var applied = false;

  function priceE(it) {
    return it[4] * (state.rate / D0);
  }

  // A manual entry that is not a tier letter can only come from an edited
  // file; it is ignored so that the item keeps a row of its own.
  function manualOf(it) {
    var m = state.manual;
    if (!isMap(m) || !own(m, it[0])) return '';
    return TIERS.indexOf(m[it[0]]) >= 0 ? m[it[0]] : '';
  }

  function tierOf(it) {
    var m = manualOf(it);
    if (m) return m;
    var p = priceE(it);
    var th = isMap(state.th) ? state.th : {};
    for (var i = 0; i < BOUNDED.length; i++) {
      if (p >= th[BOUNDED[i]]) return BOUNDED[i];
    }
    return 'E';
  }

  // Grouping follows the browser's own locale, not the page language. One
  // formatter for all: toLocaleString would build a new one on every call.
  var GROUPED = typeof Intl === 'object' && Intl.NumberFormat ? new Intl.NumberFormat() : null;

  // toFixed rounds the exact binary value to nearest with ties upward.
  function fmt(p) {
    if (p >= 1000) return GROUPED ? GROUPED.format(Math.round(p)) : Math.round(p).toLocaleString();
    if (p >= 10) return p.toFixed(1);
    return p.toFixed(2);
  }

  function byPrice(list) {
    return list.map(function (it, i) { return { it: it, p: priceE(it), i: i }; })
      .sort(function (a, b) { return b.p - a.p || a.i - b.i; })
      .map(function (r) { return r.it; });
  }

  // ---- elements -------------------------------------------------------------

  function el(tag, props, kids) {
    var e = document.createElement(tag);
    if (props) {
      Object.keys(props).forEach(function (k) {
        if (k === 'data') {
          Object.keys(props.data).forEach(function (d) { e.dataset[d] = props.data[d]; });
        } else if (k === 'attrs') {
          Object.keys(props.attrs).forEach(function (a) { e.setAttribute(a, props.attrs[a]); });
        } else {
          e[k] = props[k];
        }
      });
    }
    (kids || []).forEach(function (c) {
      e.appendChild(typeof c === 'string' ? document.createTextNode(c) : c);
    });
    return e;
  }

  function button(id, text, cls) {
    return el('button', { type: 'button', id: id, className: cls || '' }, [text]);
  }

  var CSS = [
    '.fmv2{background:#0d0f14;border:1px solid #2a3040;border-radius:8px;padding:12px;margin:14px 0;color:#dfe6f2;font-size:13px}',
    '.fmv2 h2{font-size:18px;color:#fff;margin:2px 0 6px}',
    '.fmv2 .sub2{color:#9aa8bd;line-height:1.6}',
    '.fmv2 .bar{display:flex;flex-wrap:wrap;gap:6px;margin:10px 0;align-items:center}',
    '.fmv2 button{background:#232a3a;color:#dfe6f2;border:1px solid #3a4358;border-radius:5px;padding:7px 10px;cursor:pointer;min-height:36px}',
    '.fmv2 button.pri{background:#2c74c4;border-color:#5b9bd5;color:#fff;font-weight:700}',
    '.fmv2 button.on{background:#2c74c4;color:#fff}',
    '.fmv2 input,.fmv2 select,.fmv2 textarea{background:#151a24;color:#fff;border:1px solid #3a4358;border-radius:4px;padding:5px;font-size:13px;box-sizing:border-box;max-width:100%}',
    // A colour box has no content to size it: "auto" would shrink it to its
    // border, so it keeps the browser's own width.
    '.fmv2 input:not([type=color]),.fmv2 select,.fmv2 textarea{width:auto!important}',
    '.fmv2 #v2rate{width:76px!important}',
    '.fmv2 .chip select{padding:1px;font-size:11px}',
    // A bound's letter wraps together with its box, never apart from it.
    '.fmv2 #v2ths label{white-space:nowrap}',
    '.fmv2 .grid{display:grid;grid-template-columns:104px 1.5fr 200px;gap:10px}',
    '.fmv2 .box{background:#151a24;border:1px solid #262d3d;border-radius:6px;padding:8px;min-width:0}',
    '.fmv2 .box h3{font-size:13px;color:#d9a441;margin:0 0 8px}',
    '.fmv2 .cat{display:block;width:100%;text-align:left;margin:3px 0}',
    '.fmv2 .plist{max-height:420px;overflow:auto}',
    '.fmv2 .prow{display:flex;justify-content:space-between;gap:6px;padding:3px 2px;border-bottom:1px solid #1c2230}',
    '.fmv2 .chip{display:inline-block;margin:2px;padding:3px 7px;border-radius:10px;background:#1c2230;border:1px solid #3a4358;cursor:grab;font-size:12px}',
    '.fmv2 .trow{border:1px dashed #3a4358;border-radius:6px;padding:6px;margin:6px 0;min-height:44px}',
    '.fmv2 .trow.over{border-color:#d9a441}',
    '.fmv2 .tpl{border-radius:6px;padding:8px;margin:6px 0;text-align:center;font-weight:700}',
    '.fmv2 .ctl{display:flex;flex-wrap:wrap;gap:4px;align-items:center;margin:4px 0;font-size:12px;color:#9aa8bd}',
    '.fmv2 .ctl input[type=color]{height:26px;padding:0}',
    '.fmv2 #fmv2msg{white-space:pre-line;color:#9be7d2;line-height:1.6}',
    '@media (max-width:900px){.fmv2 .grid{grid-template-columns:1fr 1fr}}',
    '@media (max-width:560px){.fmv2 .grid{grid-template-columns:1fr}.fmv2 .plist{max-height:260px}}'
  ].join('\n');

  // ---- the panel's fixed parts ------------------------------------------------

  var rateBox = el('input', { type: 'number', id: 'v2rate', min: '1', step: '1' });
  rateBox.value = String(state.rate);
  var fileInput = el('input', { type: 'file', id: 'v2file', accept: '.filter,.txt', hidden: true });
  var pasteArea = el('textarea', { id: 'v2paste', rows: 6, cols: 80, placeholder: L.pastePh,
    attrs: { 'aria-label': L.pastePh } });
  var btn = {
    open: button('v2open', L.open),
    save: button('v2save', L.save),
    paste: button('v2pasteBtn', L.paste),
    apply: button('v2apply', L.apply, 'pri'),
    dl: button('v2dl', L.dl),
    cp: button('v2cp', L.cp),
    parse: button('v2parse', L.parse)
  };
  var pasteBox = el('div', { id: 'v2pasteBox', hidden: true }, [pasteArea, btn.parse]);
  var catsBox = el('div', { id: 'v2cats' });
  // The price list scrolls, so it takes focus: keyboard users scroll it too.
  var plist = el('div', { id: 'v2plist', className: 'plist', tabIndex: 0,
    attrs: { role: 'region', 'aria-labelledby': 'v2priceH' } });
  var thsLine = el('div', { id: 'v2ths' });
  var tiersBox = el('div', { id: 'v2tiers' });
  var tplBox = el('div', { id: 'v2tpl' });
  var msgLine = el('div', { id: 'fmv2msg', attrs: { role: 'status' } });

  var panel = el('section', { id: 'fmv2', className: 'fmv2' }, [
    el('style', { textContent: CSS }),
    el('h2', null, [L.title]),
    el('p', { className: 'sub2' }, [L.sub]),
    el('div', { className: 'bar' }, [
      btn.open, fileInput, btn.save, btn.paste,
      el('label', null, [L.rate + ' ', rateBox]),
      btn.apply, btn.dl, btn.cp
    ]),
    pasteBox,
    el('div', { className: 'grid' }, [
      el('div', { className: 'box' }, [el('h3', null, [L.cats.all]), catsBox]),
      el('div', { className: 'box' }, [
        el('h3', { id: 'v2priceH' }, [L.price]), plist,
        el('h3', { style: 'margin-top:10px' }, [L.tiers]), thsLine, tiersBox
      ]),
      el('div', { className: 'box' }, [el('h3', null, [L.tpl]), tplBox, el('div', { id: 'v2sim' })])
    ]),
    el('p', { className: 'sub2' }, [L.note, el('br'), L.src]),
    msgLine
  ]);

  // ---- render ---------------------------------------------------------------

  // Prebuilt dropdowns, cloned for each chip and style control as it is made.
  var TIER_SELECT = el('select', { attrs: { 'aria-label': 'tier' } },
    TIERS.map(function (t) { return el('option', { value: t }, [t]); }));
  var BEAM_SELECT = el('select', null,
    BEAMS.map(function (b) { return el('option', { value: b }, [b || '—']); }));

  function fill(box, kids) {
    var frag = document.createDocumentFragment();
    kids.forEach(function (k) { frag.appendChild(typeof k === 'string' ? document.createTextNode(k) : k); });
    box.textContent = '';
    box.appendChild(frag);
  }

  function renderCats() {
    fill(catsBox, CAT_KEYS.map(function (k) {
      return el('button', { type: 'button', className: k === cat ? 'cat on' : 'cat', data: { cat: k },
        attrs: { 'aria-pressed': String(k === cat) } }, [L.cats[k]]);
    }));
  }

  // Price rows are made once per item, like the chips below, so that a
  // keystroke in a style box does not restyle 129 rows.
  var prowPool = {};

  function prowOf(it) {
    var r = prowPool[it[0]];
    if (!r) {
      r = { right: document.createTextNode('') };
      r.el = el('div', { className: 'prow' }, [el('span', { title: it[0] }, [name(it)]), el('span', null, [r.right])]);
      prowPool[it[0]] = r;
    }
    return r;
  }

  function renderPrices() {
    var rows = ITEMS.filter(function (it) { return cat === 'all' || it[3] === cat; });
    arrange(plist, 0, byPrice(rows).map(function (it) {
      var r = prowOf(it);
      setText(r.right, fmt(priceE(it)) + ' E · ' + tierOf(it));
      return r.el;
    }));
  }

  function renderThresholds() {
    var kids = [];
    BOUNDED.forEach(function (t) {
      var box = el('input', { type: 'number', className: 'th', min: '0', step: 'any', data: { th: t } });
      var v = isMap(state.th) ? state.th[t] : undefined;
      box.value = v === undefined || v === null ? '' : String(v);
      kids.push(el('label', null, [t + ' ≥ ', box]), ' ');
    });
    kids.push('E = rest');
    fill(thsLine, kids);
  }

  // Chips and tier rows are made once and brought up to date by each
  // redraw: a page of 129 fresh dropdowns costs Chromium several times the
  // time of a keystroke, while updating them in place costs next to nothing.
  var chipPool = {};
  var tierRowPool = null;

  function chipOf(it) {
    var c = chipPool[it[0]];
    if (!c) {
      var sel = TIER_SELECT.cloneNode(true);
      sel.dataset.sel = it[0];
      // A click on the dropdown is meant for it alone, not for the chip
      // that can be dragged around it.
      sel.addEventListener('click', function (e) { e.stopPropagation(); });
      c = { price: document.createTextNode(''), sel: sel, mark: document.createTextNode('') };
      c.el = el('span', { className: 'chip', draggable: true, title: it[0], data: { item: it[0] } },
        [name(it) + ' ', c.price, ' ', sel, c.mark]);
      chipPool[it[0]] = c;
    }
    return c;
  }

  function setText(node, text) {
    if (node.data !== text) node.data = text;
  }

  // Puts exactly `kids` after the first `skip` children of box, in order,
  // moving only the nodes that are out of place.
  function arrange(box, skip, kids) {
    kids.forEach(function (k, i) {
      var at = box.childNodes[skip + i] || null;
      if (at !== k) box.insertBefore(k, at);
    });
    while (box.childNodes.length > skip + kids.length) box.removeChild(box.lastChild);
  }

  function renderTiers() {
    if (!tierRowPool) {
      tierRowPool = {};
      TIERS.forEach(function (t) {
        tierRowPool[t] = el('div', { className: 'trow', data: { tier: t } }, [el('b', null, [t]), ' ']);
      });
      fill(tiersBox, TIERS.map(function (t) { return tierRowPool[t]; }));
    }
    var lists = {};
    TIERS.forEach(function (t) { lists[t] = []; });
    byPrice(ITEMS).forEach(function (it) {
      var t = tierOf(it);
      var c = chipOf(it);
      setText(c.price, it[4] === 0 ? '—' : fmt(priceE(it)));
      if (c.sel.value !== t) c.sel.value = t;
      setText(c.mark, manualOf(it) ? ' ·' + L.manual : '');
      if (lists[t]) lists[t].push(c.el);
    });
    TIERS.forEach(function (t) {
      tierRowPool[t].classList.remove('over');
      arrange(tierRowPool[t], 2, lists[t]);
    });
  }

  function styleOf(t) {
    return isMap(state.style) && isMap(state.style[t]) ? state.style[t] : DEF.style[t];
  }

  // The style controls stay in place across redraws like the chips, so the
  // control in hand keeps its focus, its caret and an open colour picker.
  // Its own value is left as typed: writing back the stored reading would
  // turn a box emptied for retyping into "0".
  var tplPool = null;
  var editing = null;
  var CTL_KEYS = ['text', 'bg', 'border', 'font', 'beam', 'sound'];

  function styleControl(t, k) {
    var c;
    if (k === 'beam') {
      c = BEAM_SELECT.cloneNode(true);
      c.setAttribute('aria-label', t + ' ' + L.ctl.beam);
    } else if (k === 'font') {
      c = el('input', { type: 'number', min: '18', max: '45', title: 'font', attrs: { 'aria-label': t + ' ' + L.ctl.font } });
    } else if (k === 'sound') {
      c = el('input', { type: 'number', min: '0', max: '16', title: 'sound 0-16', attrs: { 'aria-label': t + ' ' + L.ctl.sound } });
    } else {
      c = el('input', { type: 'color', attrs: { 'aria-label': t + ' ' + L.ctl[k] } });
    }
    c.dataset.t = t;
    c.dataset.k = k;
    return c;
  }

  function buildTemplates() {
    tplPool = {};
    var kids = [];
    TIERS.forEach(function (t) {
      var p = { label: document.createTextNode(''), ctls: {} };
      p.pv = el('div', { className: 'tpl' }, [p.label]);
      var row = el('div', { className: 'ctl' }, [el('span', null, [t])]);
      CTL_KEYS.forEach(function (k) {
        p.ctls[k] = styleControl(t, k);
        row.appendChild(p.ctls[k]);
      });
      tplPool[t] = p;
      kids.push(p.pv, row);
    });
    fill(tplBox, kids);
  }

  // A value the browser refuses leaves the property unset rather than
  // showing the previous one.
  function setStyle(css, prop, v) {
    css[prop] = '';
    css[prop] = String(v);
  }

  function renderTemplates() {
    if (!tplPool) buildTemplates();
    TIERS.forEach(function (t) {
      var st = styleOf(t);
      var p = tplPool[t];
      setText(p.label, '★ ' + t + L.item + (st.beam ? ' ▮' : ''));
      // Colours go in as colour properties only: a stored value cannot pull
      // in an image or anything else through a shorthand.
      var css = p.pv.style;
      css.border = '2px solid';
      setStyle(css, 'color', st.text);
      setStyle(css, 'backgroundColor', st.bg);
      setStyle(css, 'borderColor', st.border);
      setStyle(css, 'fontSize', Math.min(22, Number(st.font) / 2) + 'px');
      CTL_KEYS.forEach(function (k) {
        var c = p.ctls[k];
        var v = st[k] === undefined || st[k] === null ? '' : String(st[k]);
        if (c !== editing && c.value !== v) c.value = v;
      });
    });
  }

  // Keyboard users keep their place: the control that had focus is found
  // again by its key after its area was rebuilt.
  var FOCUS_KEYS = ['cat', 'th', 'sel'];

  function focusedKey() {
    var a = document.activeElement;
    if (!a || !panel.contains(a) || !a.dataset) return null;
    for (var i = 0; i < FOCUS_KEYS.length; i++) {
      if (a.dataset[FOCUS_KEYS[i]] !== undefined) return { k: FOCUS_KEYS[i], v: a.dataset[FOCUS_KEYS[i]] };
    }
    return null;
  }

  function refocus(key) {
    if (!key) return;
    var list = panel.querySelectorAll('[data-' + key.k + ']');
    for (var i = 0; i < list.length; i++) {
      if (list[i].dataset[key.k] === key.v) {
        if (document.activeElement !== list[i]) list[i].focus();
        return;
      }
    }
  }

  function render() {
    var key = focusedKey();
    renderCats();
    renderPrices();
    renderThresholds();
    renderTiers();
    renderTemplates();
    refocus(key);
  }

  // ---- panel edits ------------------------------------------------------------

  function num(box) {
    return box.value === '' ? NaN : Number(box.value);
  }

  catsBox.addEventListener('click', function (e) {
    var b = e.target.closest('[data-cat]');
    if (!b) return;
    cat = b.dataset.cat;
    render();
  });

  rateBox.addEventListener('change', function () {
    var n = num(rateBox);
    state.rate = n ? Math.max(1, n) : D0;
    render();
  });

  // Runs after the threshold guard (a capture listener on the document),
  // which may have lowered the boxes below the changed one.
  thsLine.addEventListener('change', function (e) {
    var t = e.target.dataset && e.target.dataset.th;
    if (!t) return;
    if (!isMap(state.th)) state.th = {};
    var n = num(e.target);
    state.th[t] = n > 0 ? n : 0;
    thsLine.querySelectorAll('input[data-th]').forEach(function (box) {
      var o = box.dataset.th;
      var v = num(box);
      if (o !== t && !isNaN(v) && v !== Number(state.th[o])) state.th[o] = v;
    });
    render();
  });

  function setManual(itemName, t) {
    if (!isMap(state.manual)) state.manual = {};
    state.manual[itemName] = t;
  }

  tiersBox.addEventListener('change', function (e) {
    var n = e.target.dataset && e.target.dataset.sel;
    if (n === undefined) return;
    setManual(n, e.target.value);
    render();
  });

  tiersBox.addEventListener('dragstart', function (e) {
    var c = e.target.closest && e.target.closest('.chip');
    if (c) e.dataTransfer.setData('text/plain', c.dataset.item);
  });

  function rowOf(e) {
    return e.target.closest ? e.target.closest('.trow') : null;
  }

  tiersBox.addEventListener('dragover', function (e) {
    var row = rowOf(e);
    if (!row) return;
    e.preventDefault();
    row.classList.add('over');
  });

  tiersBox.addEventListener('dragleave', function (e) {
    var row = rowOf(e);
    if (row && !(e.relatedTarget && row.contains(e.relatedTarget))) row.classList.remove('over');
  });

  // A drag given up (Escape, or let go outside) leaves no row marked.
  tiersBox.addEventListener('dragend', function () {
    tiersBox.querySelectorAll('.trow.over').forEach(function (row) { row.classList.remove('over'); });
  });

  tiersBox.addEventListener('drop', function (e) {
    var row = rowOf(e);
    if (!row) return;
    e.preventDefault();
    row.classList.remove('over');
    var text = e.dataTransfer.getData('text/plain');
    if (!text) return;
    setManual(text, row.dataset.tier);
    render();
  });

  tplBox.addEventListener('input', function (e) {
    var c = e.target;
    var t = c.dataset && c.dataset.t;
    var k = c.dataset && c.dataset.k;
    if (!t || !k) return;
    var st = styleOf(t);
    if (st === DEF.style[t]) {
      state.style = mendStyle(state.style);
      st = state.style[t];
    }
    st[k] = (k === 'font' || k === 'sound') ? (c.value === '' ? 0 : Number(c.value)) : c.value;
    // Only the template area shows a tier's style; the other areas would be
    // drawn again exactly as they stand, and every keystroke would pay for
    // their style and layout pass.
    editing = c;
    try {
      renderTemplates();
    } finally {
      editing = null;
    }
  });

  // ---- tier rules and the merge ----------------------------------------------

  // Values from an edited config end up in filter lines; a line break in one
  // would smuggle extra rule lines past the tier block.
  function oneLine(v) {
    return String(v).replace(/[\r\n]+/g, ' ');
  }

  function rgb(hex) {
    var h = String(hex).replace(/^#/, '');
    return [0, 2, 4].map(function (i) { return parseInt(h.substr(i, 2), 16); }).join(' ') + ' 255';
  }

  function tierBlocks() {
    var parts = ['# quorbel price tiers S/A/B/C/D/E | snapshot 2026-12-17/18 poe2way (GGG Currency Exchange) | D:E=' +
      oneLine(state.rate) + ' | not live prices'];
    TIERS.forEach(function (t) {
      var names = ITEMS.filter(function (it) { return tierOf(it) === t; });
      if (!names.length) return;
      var st = styleOf(t);
      var lines = [
        'Show',
        '    BaseType == ' + names.map(function (it) { return '"' + it[0] + '"'; }).join(' '),
        '    SetFontSize ' + oneLine(st.font),
        '    SetTextColor ' + rgb(st.text),
        '    SetBorderColor ' + rgb(st.border),
        '    SetBackgroundColor ' + rgb(st.bg)
      ];
      if (Number(st.sound) > 0) lines.push('    PlayAlertSound ' + oneLine(st.sound) + ' 300');
      if (st.beam) lines.push('    PlayEffect ' + oneLine(st.beam));
      if (st.icon) lines.push('    MinimapIcon ' + (t === 'S' || t === 'A' ? 0 : 1) + ' ' + oneLine(st.icon));
      parts.push(lines.join('\n'));
    });
    return parts.join('\n\n') + '\n';
  }

  // The form writes its generated text into the output box on every render
  // and keeps it nowhere else. Whatever the box holds that this editor did
  // not put there is the form's latest text.
  var baseText = '';
  var written = null;

  function outBox() {
    return document.getElementById('out');
  }

  function readBox(box) {
    return box.tagName === 'TEXTAREA' || box.tagName === 'INPUT' ? box.value : box.textContent;
  }

  function base() {
    var box = outBox();
    if (!box) return '';
    var cur = readBox(box);
    if (cur !== written) baseText = cur;
    return baseText;
  }

  function writeOut(text) {
    var box = outBox();
    if (!box) return;
    if (box.tagName === 'TEXTAREA' || box.tagName === 'INPUT') box.value = text;
    else box.textContent = text;
    written = readBox(box);
  }

  function merged() {
    return tierBlocks() + '\n' + base();
  }

  function check(text) {
    return typeof validate === 'function' ? validate(text) : [];
  }

  function msg(t) {
    msgLine.textContent = t;
  }

  function failure(errs, n) {
    return '✗ ' + errs.slice(0, n).join('\n');
  }

  function apply() {
    applied = true;
    var text = merged();
    var errs = check(text);
    writeOut(text);
    if (errs.length) {
      msg(failure(errs, 8));
      return;
    }
    var counts = TIERS.map(function (t) {
      return t + ':' + ITEMS.filter(function (it) { return tierOf(it) === t; }).length;
    });
    msg('✓ ' + counts.join(' ') + ' · ' + ITEMS.length + ' items · validate OK');
  }

  function download() {
    var text = merged();
    var errs = check(text);
    if (errs.length) {
      msg(failure(errs, 8));
      return;
    }
    var url = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    var a = el('a', { href: url, download: FILE_NAME, hidden: true });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 2000);
  }

  function copyMerged() {
    var text = merged();
    if (!navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(text).then(function () { msg('✓ copied'); }, function () {});
  }

  function save() {
    try {
      localStorage.setItem(STORE_KEY, JSON.stringify(state));
      msg('✓ saved');
    } catch (e) {
      msg('✗ ' + (e && e.message ? e.message : String(e)));
    }
  }

  // ---- filter inspection ------------------------------------------------------

  var SHOW = /^Show(?![A-Za-z0-9_])/;
  var HIDE = /^Hide(?![A-Za-z0-9_])/;
  // Written so that runs of empty lines cannot make it backtrack without
  // end: the leading white space stops at the line feed (a match that began
  // on an earlier empty line would find the same names), and the white
  // space around an optional "==" is one run, not two adjacent ones.
  var BASETYPE = /^[^\S\n]*BaseType\s*(?:==\s*)?([^\n#]+)/gm;
  var QUOTED = /"([^"]+)"/g;
  var DEAD = /Crimson (?:Copper|Leather|Silver)/;
  var KNOWN = {};
  ITEMS.forEach(function (it) { KNOWN[it[0]] = true; });

  function baseNames(text) {
    var names = [];
    // Without a prototype, so that a name such as "__proto__" is a key too.
    var seen = Object.create(null);
    function add(n) {
      if (!own(seen, n)) {
        seen[n] = true;
        names.push(n);
      }
    }
    var m;
    BASETYPE.lastIndex = 0;
    while ((m = BASETYPE.exec(text)) !== null) {
      var rest = m[1];
      var q = rest.match(QUOTED);
      if (q) {
        q.forEach(function (s) { add(s.slice(1, -1)); });
      } else {
        rest.trim().split(/\s+/).forEach(function (s) { if (s) add(s); });
      }
    }
    return names;
  }

  function parseFilter(text, label) {
    text = String(text);
    var shows = 0;
    var hides = 0;
    text.split('\n').forEach(function (line) {
      if (SHOW.test(line)) shows++;
      else if (HIDE.test(line)) hides++;
    });
    var names = baseNames(text);
    var known = names.filter(function (n) { return own(KNOWN, n); }).length;
    var dead = names.filter(function (n) { return DEAD.test(n); });
    var errs = check(text);
    var lines = [label + ': Show ' + shows + ' / Hide ' + hides + ' · BaseType ' + names.length +
      ' · recognized currency ' + known];
    if (dead.length) lines.push('⚠ dead 1.0.0c names: ' + dead.join(', '));
    lines.push(errs.length ? failure(errs, 6) : '✓ syntax validate OK');
    msg(lines.join('\n'));
  }

  function openChosen() {
    var f = fileInput.files && fileInput.files[0];
    if (!f) return;
    var reader = new FileReader();
    reader.onload = function () { parseFilter(reader.result, f.name); };
    reader.readAsText(f, 'UTF-8');
    // Cleared at once, so choosing the same file again reads it again.
    fileInput.value = '';
  }

  // ---- restore ------------------------------------------------------------------

  function restore(v) {
    if (!isMap(v) || !Object.keys(v).length) return;
    // A rate that is not a number (an edited file) is passed over like a
    // missing one: it would turn every price into NaN and every item into E.
    if (typeof v.rate === 'number' && isFinite(v.rate) && v.rate !== 0) state.rate = v.rate;
    if (isMap(v.th)) state.th = v.th;
    state.manual = isMap(v.manual) ? v.manual : {};
    if (isMap(v.style)) state.style = mendStyle(v.style);
    rateBox.value = String(state.rate);
    render();
  }

  // ---- start-up -------------------------------------------------------------------

  btn.open.addEventListener('click', function () { fileInput.click(); });
  fileInput.addEventListener('change', openChosen);
  btn.save.addEventListener('click', save);
  btn.paste.addEventListener('click', function () { pasteBox.hidden = !pasteBox.hidden; });
  btn.parse.addEventListener('click', function () { parseFilter(pasteArea.value, 'Paste'); });
  btn.apply.addEventListener('click', apply);
  btn.dl.addEventListener('click', download);
  btn.cp.addEventListener('click', copyMerged);

  // Panel edits must not reach the form's document-level re-render, which
  // would overwrite merged text in the output box. Capture listeners on the
  // document (the threshold guard) still see them.
  function stop(e) { e.stopPropagation(); }
  panel.addEventListener('input', stop);
  panel.addEventListener('change', stop);

  var host = document.getElementById('editorHost');
  var content = document.getElementById('content');
  if (host) host.appendChild(panel);
  else if (content) content.insertBefore(panel, content.firstChild);
  else document.body.insertBefore(panel, document.body.firstChild);

  // The form's re-render of a change runs in its own document listener,
  // registered before this one; the zero-delay timer puts the merged text
  // back after every listener of the event has run.
  document.addEventListener('change', function (e) {
    if (!applied || panel.contains(e.target)) return;
    setTimeout(function () {
      if (outBox()) writeOut(merged());
    }, 0);
  });

  render();

  window.__fmv2 = {
    merged: merged,
    state: state,
    get applied() { return applied; },
    restore: restore
  };
})();
