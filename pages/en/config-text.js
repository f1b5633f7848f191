// English texts of the config file export and import.
export const CONFIG_TX = {
  exportFailed: 'Config export failed: ',
  exported: 'Config exported (voice filenames only — copy the mp3 files separately)',
  notConfig: 'Not a quorbel filter config file',
  imported: 'Config imported',
  // What an import did not take, and the size a config file may have.
  skipped: '; left as they were (not as this page writes them): ',
  rulesRefused: '; {n} item rule(s) not taken (the item tab would refuse them): ',
  more: ' (+{n} more)',
  listSep: '; ',
  tooBig: 'Not imported: a config file is {mb} MB at most, and this one is larger. Nothing was changed.',
  voiceSuffix: '; re-select imported voice mp3 files to preview, and keep them next to the .filter',
  // rules left out of an import
  retiredRules: '; left out the rules for bases the game renamed or removed (it would refuse the whole filter): '
};
