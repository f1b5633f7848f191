// English texts of the options form, the drop simulation and the output tab.

// Weapon class labels; the English page shows the game's class names as they are.
export const WEAPON_LABELS = {};

// Display names of the sample drops, by their keys in common/sim-items.js.
export const SIM_NAMES = {
  divine: 'Divine Orb',
  exalted: 'Exalted Orb',
  chaos: 'Chaos Orb',
  unique: 'Unique item',
  rareCrossbow: 'Rare Crossbow',
  magicBow: 'Magic Bow',
  normalBoots: 'Normal Boots',
  waystone15: 'T15 Waystone',
  waystone3: 'T3 Waystone',
  gold: 'Gold pile x30',
};

export const FORM_TX = {
  syntaxFail: 'Syntax check failed: ',
  syntaxOk: 'Syntax OK · ',
  bytes: ' bytes',
  hiddenSuffix: ' (hidden in endgame)',
  simNote: 'Simulation shows an endgame area (level 65+); nothing is hidden during the campaign.',
  jsonFail: 'JSON parse failed: ',
  downloadRefused: 'Syntax check failed; download blocked:',
  copyRefused: 'Syntax check failed:',
  voiceReminder: 'Downloaded — remember to put the imported mp3 files with the .filter in Documents\\My Games\\Path of Exile 2',
  copied: 'Copied to clipboard',
  watch: {
    quoted: '“{name}”',
    asEnglishIntro: 'Written as the English names the filter matches:',
    asEnglish: '{name} as {english}',
    sep: ', ',
    clientName: '',
    englishName: ' ({english})',
    intro: 'Left out of the filter: the game refuses the whole file for one name it does not have.',
    faults: {
      long: ' (longer than any base name: 200 characters at most)',
      empty: ' (nothing but invisible characters)',
      hash: ' (a # starts a comment in the filter)',
      quote: ' (a double quote cannot stand in a name)',
      control: ' (a control character such as a tab)',
      // a base of an earlier patch
      retired: ' was renamed or removed by the game: a filter naming it is refused whole.'
    },
    unknown: ' is not a base name released filters write.',
    suggest: 'Did you mean:',
    useLabel: 'Use {known} in place of {name}',
    keep: 'Keep anyway',
    keepLabel: 'Keep {name} anyway',
    kept: ' is kept anyway: the game refuses the whole filter if it has no such base.',
    unkeep: 'Leave out',
    unkeepLabel: 'Leave {name} out'
  },
  // The limits of the watch list's box.
  caps: {
    names: 'Not taken: the base types to watch are {n} names and {chars} characters at most. The list stays as it was.'
  },
  warnings: 'Warnings ({n}), the download is not blocked: ',
  listSep: '; '
};
