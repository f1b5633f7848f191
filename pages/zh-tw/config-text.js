// 設定檔匯出與匯入的文字（繁體中文）。
export const CONFIG_TX = {
  exportFailed: '設定匯出失敗：',
  exported: '設定已匯出（語音只記檔名，mp3 需另行複製）',
  notConfig: '不是 quorbel 過濾器設定檔',
  imported: '設定已匯入',
  // What an import did not take, and the size a config file may have.
  skipped: '；以下項目不是本頁寫出的格式，維持原樣：',
  rulesRefused: '；{n} 條物品規則未匯入（物品頁會拒絕）：',
  more: '（另有 {n} 條）',
  listSep: '；',
  tooBig: '未匯入：設定檔最大 {mb} MB，這個檔案更大。沒有做任何變更。',
  voiceSuffix: '；匯入語音需重新選 mp3 才能試聽，記得與 .filter 同放',
  // rules left out of an import
  retiredRules: '；已略去遊戲已改名或移除的基底的規則（遊戲會拒絕整個過濾器）：'
};
