// Texts of the box that follows a download, Traditional Chinese page.
export const NEXT_TX = {
  title: '接下來',
  close: '關閉',
  whereFile: '把 quorbel-filter.filter 放進 文件\\My Games\\Path of Exile 2（覆蓋上次的檔案）。',
  noSounds: '不需要 mp3：過濾器使用遊戲內建的音效。',
  ownSounds: '把過濾器用到的 mp3 放在同一資料夾，檔名保持如下：',
  packSounds: '{pack}語音包：把壓縮檔裡的 mp3 解壓到同一資料夾，保留檔名，本過濾器用到其中 {count} 個。',
  fileSep: '、',
  inGame: '在遊戲中按 Esc → 選項 → 遊戲 → 過濾器，再從下拉選單選 quorbel-filter。重新下載後需再選一次。'
};
