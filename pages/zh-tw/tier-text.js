// The price-tier editor's texts of the Traditional Chinese page: the panel's, those of
// its price file controls (prices) and of its switches (options). The three
// pages' tables hold the same keys (tests/node/tier-model.test.js). With
// them, the page's words for beam and icon colours and shapes (look).
import { LOOK_WORDS } from './look-words.js';

export const TIER_TEXTS = {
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
  src: function (host) { return '資料來源：' + host + '（GGG 通貨交易所）2026-12-17/18 快照 · 非即時'; },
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
    losses: '失去基礎過濾器給的效果：', lossWords: { sound: '內建音效', beam: '光柱', icon: '小地圖圖示' }, paren: { open: '（', close: '）' },
    recolor: function (n) { return '分級樣式取代了 ' + n + ' 種物品的顏色'; },
    own: '；被取代的自訂顏色：',
    keepHint: '（勾選「分級保留我的顏色」可保留）'
  }
,
  // The price file controls.
  prices: {
    head: '價格：',
    open: '開啟價格檔案',
    exportBtn: '匯出價格',
    reset: '恢復內建價格',
    use: '使用這些價格',
    keep: '保留目前價格',
    thin: '成交量低於（E）視為量薄',
    builtIn: '內建 2026-12-17/18 快照',
    hint: '把經濟網站的通貨總覽（或本頁的價格檔案）儲存下來，在這裡開啟即可用當天的價格',
    read: '讀取於 ',
    count: function (n, all, kept, thin) {
      return n + '/' + all + ' 件按檔案定價，' + kept + ' 件「快照」' + (thin ? '，' + thin + ' 件「量薄」（只升不降）' : '');
    },
    markKept: '快照',
    markThin: '量薄',
    pending: function (label) {
      return label + '：這些價格會讓下列物品改檔。使用之前不會變更任何設定；套用物價排行後分級規則才進入過濾器。';
    },
    up: '升檔',
    down: '降檔',
    listHead: function (word, n) { return word + '（' + n + ' 件）：'; },
    none: '沒有物品改檔。',
    hand: function (n) { return n + ' 件手動改級的物品保持原位。'; },
    rate: function (from, to, n) {
      return '檔案把 D:E 匯率從 ' + from + ' 改為 ' + to + '：其中 ' + n + ' 件物品檔案並未定價，只因匯率變化而改檔。';
    },
    movedTitle: '價格帶來的改檔',
    errBig: function (label) { return '✗ ' + label + '：檔案超過 5 MB，未作任何變更。'; },
    errJson: function (label) { return '✗ ' + label + '：不是價格檔案（不是 JSON 文字），未作任何變更。'; },
    errShape: function (label) {
      return '✗ ' + label + '：既不是通貨總覽（core、lines、items），也不是本頁的價格檔案，未作任何變更。';
    },
    errExalted: function (label) {
      return '✗ ' + label + '：無法把價格換算為崇高石（檔案中沒有崇高石匯率），未作任何變更。';
    },
    errNone: function (label) { return '✗ ' + label + '：檔案裡沒有這 129 件物品中的任何一件，未作任何變更。'; },
    errBad: function (label, names) {
      return '✗ ' + label + '：沒有可用的價格（價格須為低於十億崇高石的正數）：' + names + '。未作任何變更。';
    },
    warnBad: function (names) { return '⚠ 價格不可用，保持原價：' + names; },
    ok: function (label, n, kept) { return '✓ ' + label + '：' + n + ' 件按檔案定價，' + kept + ' 件沿用快照價。'; },
    okReset: '✓ 已恢復內建價格。',
    exported: '✓ 已匯出價格：'
  },
  // The switches of the tier settings.
  options: {
    unseen: function (n) { return '包含 ' + n + ' 個尚未在已發布過濾器中出現的名稱'; },
    unseenWhy: '遊戲遇到一個不認識的名稱就會拒絕整個過濾器；不寫入時，這些物品按基礎過濾器的規則顯示。',
    unseenList: '查看名單',
    sounds: function (n, files) {
      return '開啟的過濾器用 CustomAlertSound 播放 ' + n + ' 個音效檔案：' + files.join('、') + '。缺少其中任何一個，遊戲都會拒絕整個過濾器。';
    },
    soft: '改寫為 CustomAlertSoundOptional（檔案存在時播放，否則使用內建音效）',
    keepColors: '分級保留我的顏色：分級物品沿用基礎過濾器的顏色（顏色頁籤的設定），只從分級取字級、音效、光柱和小地圖圖示'
  },
  look: LOOK_WORDS
};
