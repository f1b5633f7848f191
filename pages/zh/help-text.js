// Simplified Chinese texts of the answers shown beside their question: field
// ranges, the problems of a refused download, the kept choices and the theme undo.
export const HELP_TX = {
  // The filter check's line prefix on this page, as its message texts write it.
  linePrefix: /^第(\d+)行: /,
  problemOneLine: '{problem}（第 {lines} 行）',
  problemLines: '{problem}（第 {lines} 行）',
  lineSep: '、',
  fieldNames: {
    volume: '音量', gemLevel: '宝石等级', waystoneTier: '引路石阶级',
    quality: '品质', unidTier: '未鉴定阶层', gold: '金币堆'
  },
  fieldRange: '{name}须为 {min}–{max} 的整数',
  choicesNotKept: '选项无法保存在本浏览器。',
  themeReset: '配色已换成「{theme}」主题的默认色。',
  resetDone: '所有选择已恢复默认。',
  undone: '已撤销。',
  undo: '撤销'
};
