// English header layer: the filter rule core writes the header of the file
// from a table per page language. This script runs right after the core on
// the English page and gives the core the English table; the checker's
// messages get their English words from the message layer after it
// (common/message-layer.js, words in en/message-text.js).
(function () {
  'use strict';

  // The header's lines in English: the core writes them from this table on
  // this page (it picks its header table by the page's language), so no
  // watched name or other line of the filter is ever rewritten.
  FilterCore.HEADER_TEXTS.en = {
    title: '# quorbel loot filter — generated at ', strictness: '# Strictness: ',
    strictnessEnd: ' | For: Path of Exile 2 1.0 | Rules apply top-down, first match wins',
    on: 'on', off: 'off', none: 'none', sep: ' · ', listSep: ', ',
    weapons: '# Weapons: ',
    weaponNames: {},
    currency: '# Currency: ', midCurrency: 'mid-tier currency ', lowCurrency: 'low-tier currency ', socketables: 'socketables ',
    gems: 'uncut gems ', gemLevel: ' (level ≥ {n})', waystoneTier: 'waystones tier ≥ {n}', quality: 'quality ≥ {n}%',
    unidTier: 'unidentified tier ≥ {n}', gold: 'gold piles < {n} hidden',
    sound: '# Sound: ', volume: 'volume {n}', beam: 'beams ', icon: 'minimap icons ',
    voice: '# Voice pack: ', voiceBuiltIn: 'none (the game\'s own sounds)', voiceOff: 'none (sound off)', voiceCustom: 'your own mp3 files',
    voiceFiles: '; mp3 files needed: ', voiceNoFiles: '; no mp3 files named',
    packNames: { zh: 'Simplified Chinese', tw: 'Traditional Chinese', en: 'English', ja: 'Japanese', ko: 'Korean', festive: 'Festive', melody: 'Melody tiers' },
    tiers: '# Price tiers: ', tiersOff: 'not applied', tiersOnGenerated: 'applied, onto the generated filter',
    overrides: '# Overrides: ', overrideCount: '{n}',
  };
})();
