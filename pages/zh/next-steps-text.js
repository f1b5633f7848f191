// Texts of the box that follows a download, Simplified Chinese page.
export const NEXT_TX = {
  title: '接下来',
  close: '关闭',
  whereFile: '把 quorbel-filter.filter 放进 文档\\My Games\\Path of Exile 2（覆盖上次的文件）。',
  noSounds: '不需要 mp3：过滤器使用游戏自带的音效。',
  ownSounds: '把过滤器用到的 mp3 放在同一文件夹，文件名保持如下：',
  packSounds: '{pack}语音包：把压缩包里的 mp3 解压到同一文件夹，保留文件名，本过滤器用到其中 {count} 个。',
  fileSep: '、',
  inGame: '在游戏中按 Esc → 选项 → 游戏 → 过滤器，再从下拉列表选 quorbel-filter。重新下载后需再选一次。'
};
