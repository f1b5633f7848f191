// Drop simulation, data: the sample drops of an endgame area (level 65+)
// the simulation shows, as the core's evaluator sees them. A table and
// nothing else, so that the form and the benchmarks load the same one.
//   gives: SIM_ITEMS [{ key, item }], key: the drop's name in the page's
//          SIM_NAMES (pages/<lang>/form-text.js)

// The sample drops as the game sees them, in the order the chips show. Each
// chip takes its look and its hidden mark from the block that decides it in
// the text a download would give. Currency and gold carry no rarity, so the
// strictness's rarity rules never reach them.
const DROPS = [
  ['divine', { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 1 }],
  ['exalted', { itemClass: 'Stackable Currency', baseType: 'Exalted Orb', stackSize: 1 }],
  ['chaos', { itemClass: 'Stackable Currency', baseType: 'Chaos Orb', stackSize: 1 }],
  ['unique', { itemClass: 'Amulets', baseType: 'Crimson Amulet', rarity: 'Unique', itemLevel: 80, quality: 0, sockets: 0 }],
  ['rareCrossbow', { itemClass: 'Crossbows', baseType: 'Makeshift Crossbow', rarity: 'Rare', itemLevel: 80, quality: 0, sockets: 0 }],
  ['magicBow', { itemClass: 'Bows', baseType: 'Crude Bow', rarity: 'Magic', itemLevel: 80, quality: 0, sockets: 0 }],
  ['normalBoots', { itemClass: 'Boots', baseType: 'Rawhide Boots', rarity: 'Normal', itemLevel: 80, quality: 0, sockets: 0 }],
  ['waystone15', { itemClass: 'Waystones', baseType: 'Waystone (Tier 15)', rarity: 'Magic', itemLevel: 80, waystoneTier: 15, quality: 0 }],
  ['waystone3', { itemClass: 'Waystones', baseType: 'Waystone (Tier 3)', rarity: 'Magic', itemLevel: 80, waystoneTier: 3, quality: 0 }],
  ['gold', { baseType: 'Gold', stackSize: 30 }],
];

export const SIM_ITEMS = DROPS.map(([key, item]) => ({
  key,
  item: Object.assign(item, { areaLevel: 80, identified: true, corrupted: false }),
}));
