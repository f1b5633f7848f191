// The comment lines at the top of a generated filter, in this page's words:
// where and how strictly it was made, then one line per group of choices,
// so that a player who opens the file sees what made it. {n} is a number
// of the options. The same keys as the other pages' tables: the rule core
// refuses to be made without one. weaponNames are the game's own class
// names on this page.
export const HEADER_TEXT = {
  title: '# quorbel loot filter — generated at ', titleOffline: '# quorbel loot filter — made with the offline copy on this computer',
  strictness: '# Strictness: ',
  strictnessEnd: ' | For: Path of Exile 2 1.0 | Rules apply top-down, first match wins',
  strictnessNames: { loose: 'loose', semi: 'semi-strict', strict: 'strict', very: 'very strict' },
  on: 'on', off: 'off', none: 'none', sep: ' · ', listSep: ', ',
  weapons: '# Weapons: ',
  weaponNames: {
    'Crossbows': 'Crossbows', 'Bows': 'Bows', 'Quarterstaves': 'Quarterstaves', 'One Hand Maces': 'One Hand Maces',
    'Two Hand Maces': 'Two Hand Maces', 'Staves': 'Staves', 'Wands': 'Wands', 'Sceptres': 'Sceptres',
    'Spears': 'Spears', 'Flails': 'Flails', 'Daggers': 'Daggers', 'Claws': 'Claws',
    'One Hand Swords': 'One Hand Swords', 'One Hand Axes': 'One Hand Axes', 'Two Hand Swords': 'Two Hand Swords',
    'Two Hand Axes': 'Two Hand Axes', 'Talismans': 'Talismans',
  },
  currency: '# Currency: ', midCurrency: 'mid-tier currency ', lowCurrency: 'low-tier currency ', socketables: 'socketables ',
  gems: 'uncut gems ', gemLevel: ' (level ≥ {n})', waystoneTier: 'waystones tier ≥ {n}', quality: 'quality ≥ {n}%',
  unidTier: 'unidentified tier ≥ {n}', gold: 'gold piles < {n} hidden',
  qualityOff: 'high quality off', unidTierOff: 'unidentified tier off', goldOff: 'no gold piles hidden',
  colors: '# Colours: ', themeNames: { classic: 'Classic Gold', neon: 'Neon', soft: 'Soft' },
  colorEdits: '; your own colours: ', colorNoEdits: '; no colour changed',
  catNames: {
  divine: 'Divine/Mirror', top: 'top currency', mid: 'mid currency', low: 'low currency', unique: 'unique', gem: 'uncut gems',
  socket: 'runes/socketables', way: 'waystones', rare: 'rare', magic: 'magic', weapon: 'chosen weapons', custom: 'watched bases',
  },
  partNames: { text: ' text', border: ' border', bg: ' background' },
  sound: '# Sound: ', volume: 'volume {n}', beam: 'beams ', icon: 'minimap icons ',
  voice: '# Voice pack: ', voiceBuiltIn: 'none (the game\'s own sounds)', voiceOff: 'none (sound off)', voiceCustom: 'your own mp3 files',
  voiceFiles: '; mp3 files needed: ', voiceNoFiles: '; no mp3 files named',
  packNames: { zh: 'Simplified Chinese', tw: 'Traditional Chinese', en: 'English', ja: 'Japanese', ko: 'Korean', festive: 'Festive', melody: 'Melody tiers' },
  tiers: '# Price tiers: ', tiersOff: 'not applied', tiersOnGenerated: 'applied, onto the generated filter',
  overrides: '# Player rules: ', overrideCount: '{n} (ahead of everything)',
  rules: '# quorbel rules made from the choices above',
};
