// English texts of the config file export and import.
var CFG_TX = {
  exportFailed: 'Config export failed: ',
  exported: 'Config exported (voice filenames only — copy the mp3 files separately)',
  notConfig: 'Not a quorbel filter config file',
  imported: 'Config imported',
  voiceSuffix: '; re-select imported voice mp3 files to preview, and keep them next to the .filter',
  // rules left out of an import
  retiredRules: '; left out the rules for bases the game renamed or removed (it would refuse the whole filter): '
};
