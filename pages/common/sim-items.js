// Drop simulation, data: the sample drops of an endgame area (level 65+)
// the simulation shows, as the core's evaluator sees them. A table and
// nothing else, so that the form and the benchmarks load the same one.
//   gives: SIM_ITEMS

// The sample drops as the game sees them, in SIM_NAMES order. Each chip
// takes its look and its hidden mark from the block that decides it in the
// text a download would give. Currency and gold carry no rarity, so the
// strictness's rarity rules never reach them.
var SIM_ITEMS = [
  { itemClass: 'Stackable Currency', baseType: 'Divine Orb', stackSize: 1 },
  { itemClass: 'Stackable Currency', baseType: 'Exalted Orb', stackSize: 1 },
  { itemClass: 'Stackable Currency', baseType: 'Chaos Orb', stackSize: 1 },
  { itemClass: 'Amulets', baseType: 'Crimson Amulet', rarity: 'Unique', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Crossbows', baseType: 'Makeshift Crossbow', rarity: 'Rare', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Bows', baseType: 'Crude Bow', rarity: 'Magic', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Boots', baseType: 'Rawhide Boots', rarity: 'Normal', itemLevel: 80, quality: 0, sockets: 0 },
  { itemClass: 'Waystones', baseType: 'Waystone (Tier 15)', rarity: 'Magic', itemLevel: 80, waystoneTier: 15, quality: 0 },
  { itemClass: 'Waystones', baseType: 'Waystone (Tier 3)', rarity: 'Magic', itemLevel: 80, waystoneTier: 3, quality: 0 },
  { baseType: 'Gold', stackSize: 30 }
];

SIM_ITEMS.forEach(function (it) {
  it.areaLevel = 80;
  it.identified = true;
  it.corrupted = false;
});
