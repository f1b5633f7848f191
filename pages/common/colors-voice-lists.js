// The lists of the colors and voice tabs, each in the order the tabs show
// it, and the page's label beside each code. The theme menu and the presets
// are the core's THEMES; the category rows are the core's CATS; the voice
// names are the sounds the generator plays (the order also decides which
// name a batch import matches first). Each page labels the codes in its
// colors-voice-text.js (THEME_LABELS, CATEGORY_LABELS, VOICE_LABELS); a code
// without a label shows itself, and the text tables' test names it.
//   gives: VOICE_NAMES, labelled(codes, labels) -> [{ code, label }]

export const VOICE_NAMES = [
  'divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency', 'unique', 'socketable', 'gem',
  'waystone', 'custom',
];

export function labelled(codes, labels) {
  return codes.map((code) => ({ code, label: Object.prototype.hasOwnProperty.call(labels, code) ? labels[code] : code }));
}
