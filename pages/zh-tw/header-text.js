// 過濾器檔案開頭的註解行（本頁的文字）：先是寫明產生處與嚴格程度的兩行，
// 再每組選項一行，玩家打開檔案就能看到是哪些選擇產生了它。{n} 是選項裡的數值。
// 鍵與另外兩頁的表相同；缺了哪個鍵，規則核心就不肯產生，測試隨之失敗。
export const HEADER_TEXT = {
  title: '# quorbel 物品過濾器 — 產生於 ', titleOffline: '# quorbel 物品過濾器 — 產生於本機的離線副本',
  strictness: '# 嚴格程度: ',
  strictnessEnd: ' | 適用: Path of Exile 2 1.0 | 規則由上而下第一個符合的生效',
  strictnessNames: { loose: '寬鬆', semi: '半嚴格', strict: '嚴格', very: '非常嚴格' },
  on: '開', off: '關', none: '無', sep: ' · ', listSep: '、',
  weapons: '# 武器: ',
  weaponNames: {
    'Crossbows': '十字弓', 'Bows': '弓', 'Quarterstaves': '細杖', 'One Hand Maces': '單手錘',
    'Two Hand Maces': '雙手錘', 'Staves': '長杖', 'Wands': '法杖', 'Sceptres': '權杖',
    'Spears': '長矛', 'Flails': '鏈錘', 'Daggers': '匕首', 'Claws': '爪',
    'One Hand Swords': '單手劍', 'One Hand Axes': '單手斧', 'Two Hand Swords': '雙手劍',
    'Two Hand Axes': '雙手斧', 'Talismans': '魔符',
  },
  currency: '# 通貨: ', midCurrency: '中階通貨 ', lowCurrency: '低階通貨 ', socketables: '鑲嵌物 ',
  gems: '未切割寶石 ', gemLevel: '（等級 ≥ {n}）', waystoneTier: '換界石 階級 ≥ {n}', quality: '品質 ≥ {n}%',
  unidTier: '未鑑定階級 ≥ {n}', gold: '金幣堆 < {n} 隱藏',
  qualityOff: '高品質 關', unidTierOff: '未鑑定階級 關', goldOff: '金幣堆 不隱藏',
  colors: '# 配色: ', themeNames: { classic: '經典金', neon: '霓虹', soft: '柔和' },
  colorEdits: '，自訂的顏色: ', colorNoEdits: '，未改顏色',
  catNames: {
    divine: '神聖石／魔鏡', top: '頂級通貨', mid: '中階通貨', low: '低階通貨', unique: '傳奇', gem: '未切割寶石',
    socket: '符文／鑲嵌物', way: '換界石', rare: '稀有', magic: '魔法', weapon: '所選武器', custom: '關注基底',
  },
  partNames: { text: '文字', border: '邊框', bg: '背景' },
  sound: '# 聲音: ', volume: '音量 {n}', beam: '光柱 ', icon: '小地圖圖示 ',
  voice: '# 語音包: ', voiceBuiltIn: '無（遊戲內建音效）', voiceOff: '無（聲音已關閉）', voiceCustom: '自己的 mp3',
  voiceFiles: '，需要的 mp3: ', voiceNoFiles: '，未指定 mp3',
  packNames: { zh: '簡體中文', tw: '繁體中文', en: '英文', ja: '日語', ko: '韓語', festive: '喜慶版', melody: '旋律分級版' },
  tiers: '# 價格分級: ', tiersOff: '未套用', tiersOnGenerated: '已套用，基礎：本頁產生的過濾器',
  overrides: '# 我的規則: ', overrideCount: '{n} 條（排在最前）',
  rules: '# quorbel 規則：按上面的選項產生',
};
