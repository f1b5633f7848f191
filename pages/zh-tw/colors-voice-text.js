// Texts of the colors and voice tabs, Traditional Chinese page. Templates fill
// {name} slots through fillText, so the word order of each language stays here.
// Labels by code: CATEGORY_LABELS for the core's categories (CATS), THEME_LABELS
// for its themes (the theme menu and the presets),
// VOICE_LABELS for the voice names; common/colors-voice-lists.js
// puts them in the order the tabs show them.
export const CATEGORY_LABELS = {
  divine: '神聖石／魔鏡', top: '頂級通貨', mid: '中階通貨', low: '低階通貨',
  unique: '傳奇', gem: '未切割寶石', socket: '符文／鑲嵌物', way: '換界石',
  rare: '稀有', magic: '魔法', weapon: '所選武器（稀有）', custom: '關注基底',
};
export const THEME_LABELS = { classic: '經典金', neon: '霓虹', soft: '柔和' };
export const VOICE_LABELS = {
  divine: '神聖石', exalted: '崇高石', chaos: '混沌石', mirror: '魔鏡',
  'top-currency': '頂級通貨', 'mid-currency': '中階通貨', unique: '傳奇裝備',
  socketable: '符文／靈魂核心', gem: '未切割寶石', waystone: '換界石', custom: '關注基底',
};
// Codes missing here are shown in upper case.
export const PACK_NAMES = {
  festive: '喜慶版', melody: '旋律分級版', en: '英文', zh: '簡體中文',
  tw: '繁體中文', ja: '日語', ko: '韓語',
};
// One folder up: this page stands one folder below the site's root.
export const VOICE_PREVIEW_DIR = '../filter-voice/';
export const COLOR_VOICE_TX = {
  partLabels: { text: '文字', border: '邊框', bg: '背景' },
  pickerName: '{cat}{part}顏色',
  presetPrefix: '預設：',
  colorSame: '{a}與{b}文字色完全重複',
  colorClose: '{a}與{b}文字色太接近',
  colorWarnSep: '；',
  colorWarnLine: '⚠ 顏色提醒：{pairs}，掉落時容易分不清，建議換色。',
  colorFormatWrong: '配色 JSON 格式不對',
  colorsImported: '配色已匯入',
  // A colors file (or a config file) over the size the import reads.
  colorsTooBig: '未匯入：配色檔最大 {mb} MB，這個檔案更大。沒有做任何變更。',
  colorsSaved: '配色已儲存到本瀏覽器',
  saveFailed: '儲存失敗：',
  noSavedColors: '本瀏覽器還沒有儲存過配色',
  savedColorsLoaded: '已讀取儲存的配色',
  voiceBoxCustom: '已選匯入自己的語音包：在下方「匯入自己的語音包」區依類型選 mp3，未分配類型退回內建音效。',
  voiceZipCustom: '—（用你自己的 mp3）',
  voiceBoxBuiltin: '目前使用遊戲內建音效，無需下載語音包。',
  voiceZipBuiltin: '—',
  // 選單下對所選語音包的說明（鍵為選單的代碼，'' 為遊戲內建音效）。
  packHelp: {
    '': '遊戲內建的掉落音效，不需下載。',
    en: '英文語音：合成語音依國際服英文名念出掉落物名稱，共 11 個短 mp3。',
    zh: '簡體中文語音：合成語音依國服譯名念出掉落物名稱（神圣石、崇高石…），共 11 個短 mp3。',
    tw: '繁體中文語音：合成語音依台服譯名念出掉落物名稱（神聖石、崇高石…），共 11 個短 mp3。',
    ja: '日語語音：合成語音用日語念出掉落物名稱，共 11 個短 mp3。',
    ko: '韓語語音：合成語音用韓語念出掉落物名稱，共 11 個短 mp3。',
    festive: '喜慶版：本站原創的鑼鼓琶音加吉祥話播報，頂級掉落最響亮，每段不超過 2.5 秒。由本站合成，不含任何現有歌曲素材。',
    melody: '旋律分級版：依價值分級的原創旋律——魔鏡／神聖石最華麗，低階最簡單——聽音就能分辨掉落貴賤。由本站合成，不含任何現有歌曲素材。',
    custom: '用你自己的 mp3，每類掉落一個。',
  },
  previewButton: '▶ {label}',
  zipLink: '下載{name}語音包（zip）',
  previewFailed: '⚠ 這段聲音無法播放',
  rowNoPreview: '（已記檔名，重新選檔案可試聽）',
  rowUnassigned: '未分配（退回內建音效）',
  rowChoose: '為{label}選擇 mp3',
  rowPreview: '▶ 試聽',
  rowClear: '清除',
  voiceRefused: '⚠ {file}：{msg}。未分配，請改名後重新選擇。',
  batchResult: '批次匯入：成功比對 {count} 個',
  batchLeftOver: '；未比對／被攔截：{names}（檔名含 divine/mirror/unique 等關鍵字可自動比對，也可逐個分配）',
  batchNameSep: '、',
};
