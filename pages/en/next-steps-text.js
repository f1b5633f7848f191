// Texts of the box that follows a download, English page.
export const NEXT_TX = {
  title: 'Next steps',
  close: 'Close',
  whereFile: 'Move quorbel-filter.filter into Documents\\My Games\\Path of Exile 2 (over the one from last time).',
  noSounds: 'No mp3 files needed: the filter plays the game\'s own sounds.',
  ownSounds: 'Put the mp3 files it names beside it, with these names: ',
  packSounds: 'The {pack} pack: unzip its mp3 files beside it, keeping their names; the filter names {count} of them. ',
  fileSep: ', ',
  inGame: 'In the game press Esc → Options → Game → Filters, then pick quorbel-filter from the drop-down. After a new download, pick it again.'
};
