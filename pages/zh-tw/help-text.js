// Traditional Chinese texts of the answers shown beside their question: field
// ranges, the problems of a refused download, the kept choices and the theme undo.
export const HELP_TX = {
  // The filter check's line prefix on this page, as its message texts write it.
  linePrefix: /^第(\d+)行: /,
  problemOneLine: '{problem}（第 {lines} 行）',
  problemLines: '{problem}（第 {lines} 行）',
  lineSep: '、',
  fieldNames: {
    volume: '音量', gemLevel: '寶石等級', waystoneTier: '換界石階級',
    quality: '品質', unidTier: '未鑑定階級', gold: '金幣堆'
  },
  fieldRange: '{name}須為 {min}–{max} 的整數',
  choicesNotKept: '選項無法儲存在本瀏覽器。',
  themeReset: '配色已換成「{theme}」主題的預設色。',
  resetDone: '所有選擇已恢復預設。',
  undone: '已復原。',
  undo: '復原'
};
