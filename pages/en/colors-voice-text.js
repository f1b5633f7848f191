// Texts of the colors and voice tabs, English page. Templates fill {name}
// slots through fillText, so the word order of each language stays here.
// Labels by code: CATEGORY_LABELS for the core's categories (CATS), THEME_LABELS
// for its themes (the theme menu and the presets),
// VOICE_LABELS for the voice names; common/colors-voice-lists.js
// puts them in the order the tabs show them.
export const CATEGORY_LABELS = {
  divine: 'Divine/Mirror', top: 'Top currency', mid: 'Mid currency', low: 'Low currency',
  unique: 'Unique', gem: 'Uncut gems', socket: 'Runes/Socketables', way: 'Waystones',
  rare: 'Rare', magic: 'Magic', weapon: 'Chosen weapons (rare)', custom: 'Watched bases',
};
export const THEME_LABELS = { classic: 'Classic Gold', neon: 'Neon', soft: 'Soft' };
export const VOICE_LABELS = {
  divine: 'Divine Orb', exalted: 'Exalted Orb', chaos: 'Chaos Orb', mirror: 'Mirror',
  'top-currency': 'Top currency', 'mid-currency': 'Mid currency', unique: 'Unique item',
  socketable: 'Rune/Soul Core', gem: 'Uncut gem', waystone: 'Waystone', custom: 'Watched base',
};
export const PACK_NAMES = {
  festive: 'Festive', melody: 'Melody tiers', en: 'English', zh: 'Simplified Chinese',
  tw: 'Traditional Chinese', ja: 'Japanese', ko: 'Korean',
};
// From the site's root, wherever the site puts this page.
export const VOICE_PREVIEW_DIR = '/filter-voice/';
export const COLOR_VOICE_TX = {
  partLabels: { text: 'Text', border: 'Border', bg: 'Background' },
  pickerName: '{cat}: {part} color',
  presetPrefix: 'Preset: ',
  colorSame: '{a} and {b} have identical text colors',
  colorClose: '{a} and {b} text colors are too close',
  colorWarnSep: '; ',
  colorWarnLine: '⚠ Color warning: {pairs} — hard to tell apart on the ground, consider changing.',
  colorFormatWrong: 'Color JSON format is wrong',
  colorsImported: 'Colors imported',
  // A colors file (or a config file) over the size the import reads.
  colorsTooBig: 'Not imported: a colors file is {mb} MB at most, and this one is larger. Nothing was changed.',
  colorsSaved: 'Colors saved in this browser',
  saveFailed: 'Save failed: ',
  noSavedColors: 'No saved colors in this browser yet',
  savedColorsLoaded: 'Saved colors loaded',
  voiceBoxCustom: 'Custom voice pack selected: assign mp3 files by type in the import section below; unassigned types fall back to built-in sounds.',
  voiceZipCustom: '— (your own mp3 files)',
  voiceBoxBuiltin: 'Using built-in game sounds; no voice pack download needed.',
  voiceZipBuiltin: '—',
  // What the chosen pack is, under the menu (keys: the menu's codes, '' the
  // game's own sounds).
  packHelp: {
    '': 'The game\'s own drop sounds: nothing to download.',
    en: 'English voice: a synthesized voice says what dropped ("Divine Orb", "Exalted Orb"…), eleven short mp3 files.',
    zh: 'Simplified Chinese voice: a synthesized voice says what dropped in the mainland client\'s names (神圣石, 崇高石…), eleven short mp3 files.',
    tw: 'Traditional Chinese voice: a synthesized voice says what dropped in the Taiwan client\'s names (神聖石, 崇高石…), eleven short mp3 files.',
    ja: 'Japanese voice: a synthesized voice says what dropped in Japanese, eleven short mp3 files.',
    ko: 'Korean voice: a synthesized voice says what dropped in Korean, eleven short mp3 files.',
    festive: 'Festive: an original gong arpeggio plus lucky-phrase callouts, loudest for top drops and kept under 2.5 seconds. Synthesized by this site, with no existing song material.',
    melody: 'Melody tiers: original tunes graded by value — Mirror/Divine most ornate, low tiers simplest — so you can judge a drop by ear. Synthesized by this site, with no existing song material.',
    custom: 'Your own mp3 files, one for each kind of drop.',
  },
  previewButton: '▶ {label}',
  zipLink: 'Download the {name} voice pack (zip)',
  previewFailed: '⚠ This sound could not be played',
  rowNoPreview: ' (filename saved; re-select the file to preview)',
  rowUnassigned: 'Not assigned (built-in sound)',
  rowChoose: 'Choose mp3 for {label}',
  rowPreview: '▶ Preview',
  rowClear: 'Clear',
  voiceRefused: '⚠ {file}: {msg}. Not assigned — rename and select again.',
  batchResult: 'Batch import: {count} matched',
  batchLeftOver: '; unmatched/blocked: {names} (filenames containing divine/mirror/unique etc. auto-match; or assign one by one)',
  batchNameSep: ', ',
};
