// English texts of the options form, the drop simulation and the output tab.

// Weapon class labels; the English page shows the game's class names as they are.
var WCN = {};

// Display names of the sample drops, in the order of SIM_KINDS.
var SIM_NAMES = ['Divine Orb', 'Exalted Orb', 'Chaos Orb', 'Unique item', 'Rare Crossbow',
  'Magic Bow', 'Normal Boots', 'T15 Waystone', 'T3 Waystone', 'Gold pile x30'];

var FORM_TX = {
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
