// Price-tier editor, data: the price snapshot, the defaults and the lists the
// tier styles choose from. The texts are the page language's tables
// (pages/<lang>/tier-text.js), handed in whole.
//
//   TierData(core, texts)
//   takes: core (FilterCore): the filter language's line colours, icon
//          shapes and ranges, which the tier styles choose from; texts, the
//          page's TIER_TEXTS, the look words among them
//   gives: { texts, LOOK (the page's words for the colours and shapes, of
//          look-words.js), SNAPSHOT_RATE, TIERS, BOUNDED,
//          STORE_KEY, FILE_NAME, SOURCE_HOST, ITEMS (SNAPSHOT_ITEMS), DEF,
//          BEAMS, STYLE_KEYS, ICON_COLORS, ICON_SHAPES, FONT_RANGE,
//          SOUND_RANGE, CAT_KEYS }
//
// Adding a category of items: its key in CAT_KEYS, the items that belong to
// it, and its button's label in cats of every page's tier texts (a Node test
// names what is missing).
import { SITE } from './site.js';

// Divine Orb price in Exalted Orbs when the snapshot was taken; stored
// prices are E at this rate, and it is the default D:E rate.
export const SNAPSHOT_RATE = 249;

// The categories the panel's buttons choose from; 'all' shows every item,
// each other key is the category of some snapshot items.
export const CAT_KEYS = ['all', 'cur', 'season', 'abyss', 'breach', 'vaal', 'alloy'];

// A snapshot item: the English name (what filter rules match), its category
// (a key of CAT_KEYS) and its price in E at SNAPSHOT_RATE (0: never traded).
function snapshotItem(name, category, price) {
  return { name: name, category: category, price: price };
}

// The order is the order of names inside each tier's rule. The Chinese names
// are the game clients' own: each Chinese page reads its client's from its
// names table (model.name).
export const SNAPSHOT_ITEMS = [
  snapshotItem("Mirror of Kalandra", "cur", 1080 * SNAPSHOT_RATE),
  snapshotItem("Hinekora's Lock", "cur", 336 * SNAPSHOT_RATE),
  snapshotItem("Mark of Silas", "season", 80 * SNAPSHOT_RATE),
  snapshotItem("Perfect Flux", "vaal", 8 * SNAPSHOT_RATE),
  snapshotItem("Undying Hide", "season", 3.91 * SNAPSHOT_RATE),
  snapshotItem("Eternal Gold", "season", 3.88 * SNAPSHOT_RATE),
  snapshotItem("Sovereign Iron", "season", 3.87 * SNAPSHOT_RATE),
  snapshotItem("Ancient Jawbone", "abyss", 3.53 * SNAPSHOT_RATE),
  snapshotItem("Raven's Reflection", "vaal", 3.03 * SNAPSHOT_RATE),
  snapshotItem("Sevira's Second Signet", "season", 2.97 * SNAPSHOT_RATE),
  snapshotItem("Sevira's Third Signet", "season", 2.88 * SNAPSHOT_RATE),
  snapshotItem("Sevira's First Signet", "season", 2.33 * SNAPSHOT_RATE),
  snapshotItem("Kulemak's Invitation", "vaal", 1.89 * SNAPSHOT_RATE),
  snapshotItem("Fracturing Orb", "cur", 1.82 * SNAPSHOT_RATE),
  snapshotItem("Perfect Chaos Orb", "cur", 1.78 * SNAPSHOT_RATE),
  snapshotItem("Auric Gold", "season", 1.76 * SNAPSHOT_RATE),
  snapshotItem("Head of the King", "vaal", 1.66 * SNAPSHOT_RATE),
  snapshotItem("Ancient Collarbone", "abyss", 1.65 * SNAPSHOT_RATE),
  snapshotItem("Perfect Exalted Orb", "cur", 1.63 * SNAPSHOT_RATE),
  snapshotItem("Divine Orb", "cur", SNAPSHOT_RATE),
  snapshotItem("Ancient Rib", "abyss", 1.33 * SNAPSHOT_RATE),
  snapshotItem("Orb of Extraction", "vaal", 1.10 * SNAPSHOT_RATE),
  snapshotItem("Sanguine Iron", "season", 239),
  snapshotItem("Bloodvial of Komaki", "season", 207),
  snapshotItem("Vaal Catalysing Infuser", "vaal", 212),
  snapshotItem("Bloodstone of Sevira", "season", 0),
  snapshotItem("Perfect Jeweller's Orb", "cur", 198),
  snapshotItem("Vaal Cultivation Orb", "vaal", 188),
  snapshotItem("Bloodvial of Sevira", "season", 182),
  snapshotItem("Incurable Hide", "season", 151),
  snapshotItem("Crystallised Corruption", "vaal", 144),
  snapshotItem("Vaal Blacksmith's Infuser", "vaal", 138),
  snapshotItem("Architect's Orb", "vaal", 108),
  snapshotItem("Kamasa's Orb of Sacrifice", "vaal", 76.9),
  snapshotItem("The Runefather's Alloy", "alloy", 73.9),
  snapshotItem("Bloodvial of Eldra", "season", 69.7),
  snapshotItem("Preserved Collarbone", "abyss", 68.7),
  snapshotItem("Celestial Alloy", "alloy", 63.1),
  snapshotItem("Reaver Catalyst", "breach", 62.8),
  snapshotItem("Core Destabiliser", "vaal", 60),
  snapshotItem("Perfect Orb of Augmentation", "cur", 50.3),
  snapshotItem("Orb of Annulment", "cur", 46.7),
  snapshotItem("Vaal Armourer's Infuser", "vaal", 45.9),
  snapshotItem("Sovereign Alloy", "alloy", 43.9),
  snapshotItem("Transcendent Alloy", "alloy", 43.8),
  snapshotItem("Raw Bloodstone", "season", 39.9),
  snapshotItem("Perfect Regal Orb", "cur", 36.2),
  snapshotItem("Sibilant Catalyst", "breach", 36),
  snapshotItem("Preserved Cranium", "abyss", 35.6),
  snapshotItem("Void Flux", "vaal", 35.1),
  snapshotItem("Refined Necrotic Catalyst", "breach", 34.7),
  snapshotItem("Greater Chaos Orb", "cur", 32.3),
  snapshotItem("Refined Reaver Catalyst", "breach", 31.4),
  snapshotItem("Perfect Orb of Transmutation", "cur", 29.2),
  snapshotItem("Cryptic Key", "cur", 27.6),
  snapshotItem("Refined Xoph's Catalyst", "breach", 26.4),
  snapshotItem("Refined Esh's Catalyst", "breach", 24.5),
  snapshotItem("Bloodvial of Rithva", "season", 24.1),
  snapshotItem("The Runebinder's Alloy", "alloy", 23.6),
  snapshotItem("Chilling Flux", "vaal", 22.9),
  snapshotItem("Refined Tul's Catalyst", "breach", 22.1),
  snapshotItem("Blazing Flux", "vaal", 21.7),
  snapshotItem("Liquid Verisium", "alloy", 21.4),
  snapshotItem("Refined Sibilant Catalyst", "breach", 20.8),
  snapshotItem("Refined Chayula's Catalyst", "breach", 20),
  snapshotItem("Crackling Flux", "vaal", 19.3),
  snapshotItem("Yaomac's Orb of Sacrifice", "vaal", 19.1),
  snapshotItem("Xoph's Catalyst", "breach", 18.9),
  snapshotItem("Sanguar Oil", "season", 17.3),
  snapshotItem("Kopec's Orb of Sacrifice", "vaal", 16.4),
  snapshotItem("Greater Exalted Orb", "cur", 15.7),
  snapshotItem("Ancient Infuser", "vaal", 14.1),
  snapshotItem("Preserved Rib", "abyss", 14),
  snapshotItem("Orb of Chance", "cur", 13.7),
  snapshotItem("Esh's Catalyst", "breach", 12.8),
  snapshotItem("Chaos Orb", "cur", 12),
  snapshotItem("Tul's Catalyst", "breach", 11.2),
  snapshotItem("Gnawed Collarbone", "abyss", 10.1),
  snapshotItem("Chayula's Catalyst", "breach", 9.62),
  snapshotItem("Refined Carapace Catalyst", "breach", 8.8),
  snapshotItem("Vermilion Gold", "season", 7.91),
  snapshotItem("Gnawed Rib", "abyss", 7.29),
  snapshotItem("Mystic Alloy", "alloy", 7.3),
  snapshotItem("Veridical Starlit Ore", "alloy", 6.43),
  snapshotItem("Gnawed Jawbone", "abyss", 6.32),
  snapshotItem("Necrotic Catalyst", "breach", 5.92),
  snapshotItem("Simulacrum Splinter", "cur", 5.86),
  snapshotItem("Prismatic Alloy", "alloy", 5.44),
  snapshotItem("Expansive Alloy", "alloy", 5.15),
  snapshotItem("Sanguar Resin", "season", 4.96),
  snapshotItem("Preserved Jawbone", "abyss", 4.91),
  snapshotItem("Refined Uul-Netol's Catalyst", "breach", 4.85),
  snapshotItem("Skittering Catalyst", "breach", 4.72),
  snapshotItem("Swift Alloy", "alloy", 4.7),
  snapshotItem("Flesh Catalyst", "breach", 4.62),
  snapshotItem("Greater Jeweller's Orb", "cur", 3.8),
  snapshotItem("Gemcutter's Prism", "cur", 3.74),
  snapshotItem("Uul-Netol's Catalyst", "breach", 3.73),
  snapshotItem("Greater Regal Orb", "cur", 3.4),
  snapshotItem("Runic Alloy", "alloy", 3.31),
  snapshotItem("Adaptive Catalyst", "breach", 2.84),
  snapshotItem("Glassblower's Bauble", "cur", 2.72),
  snapshotItem("Armourer's Scrap", "cur", 2.54),
  snapshotItem("Carapace Catalyst", "breach", 2.54),
  snapshotItem("Vaal Orb", "cur", 2.46),
  snapshotItem("Refined Flesh Catalyst", "breach", 2.47),
  snapshotItem("Blacksmith's Whetstone", "cur", 2.07),
  snapshotItem("Sanguar Thread", "season", 1.7),
  snapshotItem("Cyclonic Alloy", "alloy", 1.68),
  snapshotItem("Scarlet Hide", "season", 1.61),
  snapshotItem("Crimson Iron", "season", 1.59),
  snapshotItem("Greater Orb of Transmutation", "cur", 1.49),
  snapshotItem("Orb of Alchemy", "cur", 1.37),
  snapshotItem("Chance Shard", "cur", 1.33),
  snapshotItem("Protective Alloy", "alloy", 1.24),
  snapshotItem("Artificer's Orb", "cur", 1.18),
  snapshotItem("Arcanist's Etcher", "cur", 1.16),
  snapshotItem("Artificer's Shard", "cur", 1.06),
  snapshotItem("Regal Orb", "cur", 1.02),
  snapshotItem("Exalted Orb", "cur", 1),
  snapshotItem("Exceptional Verisium", "alloy", 0.97),
  snapshotItem("Greater Orb of Augmentation", "cur", 0.86),
  snapshotItem("Vaal Siphoner", "vaal", 0.63),
  snapshotItem("Orb of Augmentation", "cur", 0.21),
  snapshotItem("Orb of Transmutation", "cur", 0.22),
  snapshotItem("Lesser Jeweller's Orb", "cur", 0.14),
  snapshotItem("Regal Shard", "cur", 0.11),
  snapshotItem("Verisium", "alloy", 0.026),
  snapshotItem("Scroll of Wisdom", "cur", 0.013)
];

export function TierData(core, texts) {
  var TIERS = ['S', 'A', 'B', 'C', 'D', 'E'];
  var BOUNDED = ['S', 'A', 'B', 'C', 'D'];
  var STORE_KEY = 'quorbel-filter-v2';
  // Every download of a filter text goes by one name, whichever button gave it.
  var FILE_NAME = 'quorbel-filter.filter';

  var DEF = {
    th: { S: 1000, A: 200, B: 50, C: 10, D: 2 },
    rate: SNAPSHOT_RATE,
    manual: { 'Bloodstone of Sevira': 'B' },
    // Whether tier E (the rest) gets a block of its own; without one its
    // items keep the look the base filter gives them.
    restyle: false,
    style: {
      S: { text: '#ffffff', bg: '#c40000', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      A: { text: '#ff2d2d', bg: '#ffffff', border: '#ff2d2d', font: 45, beam: 'Red', sound: 6, icon: 'Red Star' },
      B: { text: '#1a1200', bg: '#d9a441', border: '#d9a441', font: 42, beam: 'Yellow', sound: 1, icon: 'Yellow Diamond' },
      C: { text: '#ffffff', bg: '#d96a00', border: '#ff8c1a', font: 40, beam: 'Orange', sound: 2, icon: 'Orange Diamond' },
      D: { text: '#101a00', bg: '#9db300', border: '#c6d900', font: 38, beam: '', sound: 0, icon: '' },
      E: { text: '#c9c9c9', bg: '#101014', border: '#555555', font: 34, beam: '', sound: 0, icon: '' }
    },
    // Names no game-released filter writes are left out unless asked for; the
    // file sounds of an opened base go in the optional form; the tier looks
    // take the colours too, unless the player keeps their own.
    unseen: false,
    softSounds: true,
    keepColors: false
  };

  // What a tier's style may choose, as the filter language has it (the core's
  // command table): beam and icon colours, icon shapes, font sizes, sounds (0:
  // none).
  var BEAMS = [''].concat(core.LINE_COLORS);
  var STYLE_KEYS = ['text', 'bg', 'border', 'font', 'beam', 'sound', 'icon'];
  var ICON_COLORS = core.LINE_COLORS;
  var ICON_SHAPES = core.ICON_SHAPE_NAMES;
  var FONT_RANGE = core.LANGUAGE.SetFontSize.range;
  var SOUND_RANGE = [0, core.LANGUAGE.PlayAlertSound.range[1]];

  return {
    texts: texts,
    LOOK: texts.look,
    SNAPSHOT_RATE: SNAPSHOT_RATE,
    TIERS: TIERS,
    BOUNDED: BOUNDED,
    STORE_KEY: STORE_KEY,
    FILE_NAME: FILE_NAME,
    SOURCE_HOST: SITE.priceSourceHost,
    ITEMS: SNAPSHOT_ITEMS,
    DEF: DEF,
    BEAMS: BEAMS,
    STYLE_KEYS: STYLE_KEYS,
    ICON_COLORS: ICON_COLORS,
    ICON_SHAPES: ICON_SHAPES,
    FONT_RANGE: FONT_RANGE,
    SOUND_RANGE: SOUND_RANGE,
    CAT_KEYS: CAT_KEYS
  };
}
