// Traditional Chinese texts of the options form, the drop simulation and the output tab.

// Weapon class labels by English class name; some keep the English name for
// players who know the class from the international client.
export const WEAPON_LABELS = {
  'Crossbows': '十字弓', 'Bows': '弓', 'Quarterstaves': '細杖',
  'One Hand Maces': '單手錘', 'Two Hand Maces': '雙手錘', 'Staves': '長杖', 'Wands': '法杖',
  'Sceptres': '權杖', 'Spears': '長矛', 'Flails': '鏈錘', 'Daggers': '匕首', 'Claws': '爪',
  'One Hand Swords': '單手劍', 'One Hand Axes': '單手斧', 'Two Hand Swords': '雙手劍',
  'Two Hand Axes': '雙手斧', 'Talismans': '魔符'
};

// Display names of the sample drops, by their keys in common/sim-items.js.
export const SIM_NAMES = {
  divine: '神聖石 Divine Orb',
  exalted: '崇高石 Exalted Orb',
  chaos: '混沌石 Chaos Orb',
  unique: '傳奇裝備 Unique',
  rareCrossbow: '稀有十字弓 Rare Crossbow',
  magicBow: '魔法弓 Magic Bow',
  normalBoots: '普通靴子 Normal Boots',
  waystone15: '換界石 T15 Waystone',
  waystone3: '換界石 T3 Waystone',
  gold: '金幣小堆 Gold x30',
};

export const FORM_TX = {
  syntaxFail: '語法驗證未通過：',
  syntaxOk: '語法驗證通過 · ',
  bytes: ' 位元組',
  hiddenSuffix: '（終局隱藏）',
  simNote: '模擬為終局區域（65級+）效果示意；劇情期不隱藏裝備。',
  jsonFail: 'JSON 解析失敗：',
  downloadRefused: '語法驗證未通過，已攔截下載：',
  copyRefused: '語法驗證未通過：',
  voiceReminder: '已下載；記得把匯入的 mp3 與 .filter 一起放進 文件\\My Games\\Path of Exile 2',
  copied: '已複製到剪貼簿',
  watch: {
    quoted: '「{name}」',
    asEnglishIntro: '按過濾器比對的英文名寫入：',
    asEnglish: '{name} 寫為 {english}',
    sep: '、',
    clientName: '（{client}）',
    englishName: '（{english}）',
    intro: '以下名稱未寫入過濾器：遊戲遇到一個不認識的名稱就會拒絕整個檔案。',
    faults: {
      long: '（比任何基底名稱都長：最多 200 個字元）',
      empty: '（只有不可見字元）',
      hash: '（# 在過濾器裡會開始註解）',
      quote: '（名稱裡不能有雙引號）',
      control: '（含定位字元等控制字元）',
      // a base of an earlier patch
      retired: ' 已被遊戲改名或移除：寫進過濾器會使整個檔案被遊戲拒絕。'
    },
    unknown: ' 不是已發布過濾器使用的基底名稱。',
    suggest: '你是不是要找：',
    useLabel: '用 {known} 取代 {name}',
    keep: '仍然保留',
    keepLabel: '仍然保留 {name}',
    kept: ' 已依你的要求保留：如果遊戲沒有這個基底，會拒絕整個過濾器。',
    unkeep: '不再保留',
    unkeepLabel: '不再保留 {name}'
  },
  // The limits of the watch list's box.
  caps: {
    names: '未採用：關注基底最多 {n} 個名稱、{chars} 個字元。清單維持原樣。'
  },
  warnings: '{n} 則提醒（不影響下載）：',
  listSep: '；'
};
