// The price-tier editor's texts of the English page: the panel's, those of
// its price file controls (prices) and of its switches (options). The three
// pages' tables hold the same keys (tests/node/tier-model.test.js). With
// them, the page's words for beam and icon colours and shapes (look).
import { LOOK_WORDS } from './look-words.js';

export const TIER_TEXTS = {
  // What the editor reports after reading a filter and after applying.
  pasteLabel: 'Paste',
  parsed: function (label, shows, hides, names, known) {
    return label + ': Show blocks ' + shows + ' · Hide blocks ' + hides + ' · base names ' + names + ' · known currencies ' + known;
  },
  deadNames: '⚠ dead 1.0.0c names: ',
  syntaxOk: '✓ Syntax OK',
  appliedOk: function (counts, n) { return '✓ ' + counts + ' · ' + n + ' items · Syntax OK'; },
  rest: 'E = rest',
  onOpened: 'Price tiers applied onto the opened filter: ',
  tierHead: {
    start: '# quorbel price tiers S/A/B/C/D/E', snapshot: 'snapshot 2026-12-17/18 poe2way (GGG Currency Exchange)',
    prices: 'prices ', notLive: 'not live prices'
  },
  cats: { all: 'All', cur: 'Currency', season: 'League currency', abyss: 'Abyss', breach: 'Breach catalysts', vaal: 'Vaal/Temple', alloy: 'Alloys/Runes' },
  title: 'Price-Tier Editor',
  open: 'Open filter',
  save: 'Save tier settings in this browser',
  notKept: 'Tier settings are not kept in this browser: ',
  savedOk: '✓ saved in this browser',
  copiedOk: '✓ copied',
  paste: 'Paste & parse',
  rate: 'D:E rate',
  apply: 'Apply price tiers',
  dl: 'Download merged filter',
  cp: 'Copy merged filter',
  pastePh: 'Paste .filter contents here to parse…',
  parse: 'Parse',
  price: 'Prices (converted to Exalted)',
  tiers: 'Price tiers (editable thresholds · drag chips or use dropdown)',
  tpl: 'Template preview (colors/size/beam/sound)',
  item: '-tier item',
  ctl: { text: 'text colour', bg: 'background colour', border: 'border colour', font: 'font', beam: 'beam', sound: 'sound 0-16' },
  baseGen: 'Base: the generated filter',
  baseOpened: 'Base: opened: ',
  baseLost: 'Base: the generated filter (an opened filter is not kept after a reload; open it again to use it)',
  useGen: 'Use the generated filter',
  override: function (n, all) {
    return 'Tier rules now decide the look and sound of ' + n + ' of the ' + all + ' currencies (those in their blocks), over the currency options; voice callouts of the base are kept.';
  },
  chipTier: function (n) { return 'Tier of ' + n; },
  manual: ' by hand',
  deadNote: function (d) {
    return d.duplicate ? 'ℹ note: line ' + d.line + ' is an exact copy of the block on line ' + d.by
      : 'ℹ note: line ' + d.line + ' never applies: the block on line ' + d.by + ' takes every item it could match first';
  },
  deadMore: function (n) { return 'ℹ … and ' + n + ' more rules that never apply'; },
  // A filter over the limit, and the progress of reading a big one.
  filterTooBig: function (label, mb) {
    return '✗ ' + label + ': a filter is ' + mb + ' MB at most here (released filters are far smaller). Nothing was changed.';
  },
  reading: function (label, step, steps) { return '… reading ' + label + ' (' + step + '/' + steps + ')'; },
  sub: 'Sort currency into S/A/B/C/D/E tiers by value, each with its own style. Applied tier rules go first; strictness, weapons, voice packs and colors live in the tabs above and export together. Prices are a 2026-12-17/18 snapshot (poe2way, GGG Currency Exchange hourly trades), not live. Rate and thresholds are editable.',
  note: 'Currency only: essences, omens and the Simulacrum itself are not tiered (its splinters are); the options in the tabs above still apply to them. The rules match English names; an item shows the name its game client gives it, or its English name where the client data has none yet. Bloodstone of Sevira has no traded price and starts in tier B; move it as you like.',
  src: function (host) { return 'Source: ' + host + ' (GGG Currency Exchange), snapshot 2026-12-17/18 · not live'; },
  restyle: 'Restyle the rest (tier E); off: they keep the base filter\'s look',
  search: 'Search items (any language)',
  moveTo: function (t) { return 'Drop a chip here: tier ' + t; },
  baseNote: function (n, on) {
    return on ? 'The download is the opened filter “' + n + '” with price tiers: the options on this tab do not change it.'
      : 'Price tiers go onto the opened filter “' + n + '”, not onto the filter these options make.';
  },
  sum: {
    head: function (n, all) { return 'Applying the tiers puts ' + n + ' of the ' + all + ' items in tier blocks; of all ' + all + ': '; },
    louder: 'louder', quieter: 'quieter', brighter: 'brighter', dimmer: 'dimmer', hidden: 'hidden', shown: 'shown',
    lost: 'Voice callout lost: ', none: 'none', sep: ', ', list: ' — ', which: 'Which items',
    losses: 'Lose the base filter\'s sound, beam or icon: ', lossWords: { sound: 'built-in sound', beam: 'beam', icon: 'minimap icon' }, paren: { open: ' (', close: ')' },
    recolor: function (n) { return 'The tier looks replace the colours of ' + n + (n === 1 ? ' item' : ' items'); },
    own: '; your own colours replaced: ',
    keepHint: ' (“Tiers keep my colours” keeps them)'
  }
,
  // The price file controls.
  prices: {
    head: 'Prices:',
    open: 'Open price file',
    exportBtn: 'Export prices',
    reset: 'Back to the built-in prices',
    use: 'Use these prices',
    keep: 'Keep the current prices',
    thin: 'Thin market under (E traded)',
    builtIn: 'built-in snapshot 2026-12-17/18',
    hint: 'Save the economy site\'s currency overview (or a price file of this page) and open it here for the day\'s prices',
    read: 'read ',
    count: function (n, all, kept, thin) {
      return n + '/' + all + ' from the file, ' + kept + ' "snapshot"' + (thin ? ', ' + thin + ' "thin" (may rise, never fall)' : '');
    },
    markKept: 'snapshot',
    markThin: 'thin',
    pending: function (label) {
      return label + ': what these prices would move. Nothing is changed until you use them; tier rules reach the filter when you apply them.';
    },
    up: 'Up',
    down: 'Down',
    listHead: function (word, n) { return word + ' (' + n + '):'; },
    none: 'No item changes tier.',
    hand: function (n) { return n === 1 ? '1 item moved by hand stays where you put it.' : n + ' items moved by hand stay where you put them.'; },
    rate: function (from, to, n) {
      return 'The file changes the D:E rate from ' + from + ' to ' + to + ': ' + n + ' of these items have no price in the file and move only because of the new rate.';
    },
    movedTitle: 'What the prices moved',
    errBig: function (label) { return '✗ ' + label + ': the file is over 5 MB. Nothing was changed.'; },
    errJson: function (label) { return '✗ ' + label + ': not a price file (not JSON text). Nothing was changed.'; },
    errShape: function (label) {
      return '✗ ' + label + ': neither a currency overview (core, lines, items) nor a price file of this page. Nothing was changed.';
    },
    errExalted: function (label) {
      return '✗ ' + label + ': the prices cannot be counted in Exalted Orbs (no Exalted rate in the file). Nothing was changed.';
    },
    errNone: function (label) { return '✗ ' + label + ': the file names none of the 129 items. Nothing was changed.'; },
    errBad: function (label, names) {
      return '✗ ' + label + ': no usable price (a price must be a positive number below a billion Exalted): ' + names + '. Nothing was changed.';
    },
    warnBad: function (names) { return '⚠ Not a usable price, kept as it was: ' + names; },
    ok: function (label, n, kept) { return '✓ ' + label + ': ' + n + ' items priced by the file, ' + kept + ' keep the snapshot price.'; },
    okReset: '✓ Back to the built-in prices.',
    exported: '✓ Prices exported: '
  },
  // The switches of the tier settings.
  options: {
    unseen: function (n) { return 'Include the ' + n + ' names not yet seen in released filters'; },
    unseenWhy: 'The game refuses a whole filter for one name it does not have; left out, these items fall to the base filter\u2019s rules.',
    unseenList: 'Which names',
    sounds: function (n, files) {
      return 'The opened filter plays ' + n + ' sound ' + (n === 1 ? 'file' : 'files') + ' with CustomAlertSound: ' +
        files.join(', ') + '. The game refuses the whole filter when ' + (n === 1 ? 'it is' : 'one of them is') + ' missing.';
    },
    soft: 'Write them as CustomAlertSoundOptional (the file plays when it is there, the built-in sound otherwise)',
    keepColors: 'Tiers keep my colours: tiered items keep the base filter\u2019s colours (the Colours tab\u2019s) and take only size, sound, beam and icon from their tier'
  },
  look: LOOK_WORDS
};
