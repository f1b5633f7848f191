// Drop simulation: how a few sample drops of an endgame area (level 65+)
// would look on the ground.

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

function rgbText(c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; }

// A block without colors leaves the chip in the plain look of an item the
// filter does not paint.
function simLook(match) {
  var st = match ? match.style : {};
  return {
    hidden: !!match && !match.show,
    css: 'border-color:' + (st.border ? rgbText(st.border) : '#888') + ';color:' + (st.text ? rgbText(st.text) : '#ddd') +
      (st.bg ? ';background:' + rgbText(st.bg) : '')
  };
}

// The chips are made once and changed only where they differ: the
// simulation sits in the tier panel, and every chip made anew would have the
// browser lay out that panel again on each keystroke, changed or not.
var simCss = [];

function simChip(chip, i, text) {
  var look = simLook(firstMatch(text, SIM_ITEMS[i]));
  var cls = look.hidden ? 'drop hide' : 'drop';
  var label = SIM_NAMES[i] + (look.hidden ? FORM_TX.hiddenSuffix : '');
  if (chip.className !== cls) chip.className = cls;
  if (simCss[i] !== look.css) chip.style.cssText = simCss[i] = look.css;
  setText(chip, label);
}

function renderSim(text) {
  var sim = byId('sim');
  if (sim.children.length !== SIM_ITEMS.length || simCss.length !== SIM_ITEMS.length) {
    sim.textContent = '';
    simCss = [];
    SIM_ITEMS.forEach(function () { sim.appendChild(el('span')); });
  }
  SIM_ITEMS.forEach(function (row, i) { simChip(sim.children[i], i, text); });
  setText(byId('simNote'), FORM_TX.simNote);
}
