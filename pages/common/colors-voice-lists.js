// The presets of the colors tab and the voice names of the voice tab, in the
// order the tabs show them, each with the page's label. The presets are the
// core's themes; the voice names are the sounds the generator plays (the
// order also decides which name a batch import matches first). The category
// rows follow the core's CATS, labelled by CATCN.
var PALETTES = Object.keys(FilterCore.THEMES).map(function (key) { return [key, PALETTE_LABELS[key]]; });
var VOICES = [
  'divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency', 'unique', 'socketable', 'gem',
  'waystone', 'custom',
].map(function (name) { return [name, VOICE_LABELS[name]]; });
