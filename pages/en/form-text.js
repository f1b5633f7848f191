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
  basesLeftOut: 'Left out of the filter, as the game would refuse the whole file: ',
  baseFaults: {
    hash: ' (a # starts a comment in the filter)',
    quote: ' (a double quote cannot stand in a name)',
    control: ' (a control character such as a tab)'
  },
  listSep: '; '
};
