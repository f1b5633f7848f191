// English texts of the answers shown beside their question: field ranges,
// the problems of a refused download, the kept choices and the theme undo.
export const HELP_TX = {
  // The filter check's line prefix on this page, as its message texts write it.
  linePrefix: /^Line (\d+): /,
  problemOneLine: '{problem} — line {lines}',
  problemLines: '{problem} — lines {lines}',
  lineSep: ', ',
  fieldNames: {
    volume: 'volume', gemLevel: 'gem level', waystoneTier: 'waystone tier',
    quality: 'quality', unidTier: 'unidentified tier', gold: 'gold'
  },
  fieldRange: '{name}: a whole number {min}–{max}',
  choicesNotKept: 'Your choices are not kept in this browser. ',
  themeReset: 'Colors reset to the {theme} theme.',
  resetDone: 'Every choice is back to its default.',
  undone: 'Undone.',
  undo: 'Undo'
};
