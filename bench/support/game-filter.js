'use strict';
// A filter of about the given size written the way game-released filters are:
// sections per item kind, each a ladder of blocks from the rarest to the
// plainest (exact base lists cut from the known names, item and area level
// steps, rarity sets, Continue blocks that only colour, mod tests, sockets
// and quality), tabs and comments, and a catch-all at the end. Every block
// is distinct, as in a real filter, unlike a small file repeated.
//
//   gameFilter(bytes) -> text
const path = require('node:path');

const NAMES = require(path.join(__dirname, '..', '..', 'pages', 'common', 'core', 'game-names.js')).gameNames();
const CLASSES = ['Bows', 'Crossbows', 'Quarterstaves', 'Wands', 'Sceptres', 'Spears', 'Rings', 'Amulets', 'Belts',
  'Gloves', 'Boots', 'Helmets', 'Body Armours', 'Shields', 'Foci', 'Jewels', 'Charms', 'Two Hand Maces'];
const RARITIES = ['Normal', 'Magic', 'Rare', 'Normal Magic', 'Magic Rare', 'Normal Magic Rare'];

function style(i) {
  const c = (k) => (i * 37 + k * 91) % 256;
  return `\tSetFontSize ${36 + (i % 10)}\n\tSetTextColor ${c(1)} ${c(2)} ${c(3)} 255\n\tSetBorderColor ${c(4)} ${c(5)} ${c(6)}\n` +
    `\tSetBackgroundColor 20 20 0 255\n\tPlayEffect ${['Red', 'Blue', 'Yellow', 'White'][i % 4]}\n\tMinimapIcon ${i % 3} Blue Circle\n`;
}

function gameFilter(bytes) {
  // Names a filter can quote (a few of the game's hold quotes themselves).
  const exact = NAMES.exact.filter((b) => !b.includes('"'));
  let text = '#===========\n# A filter in the style of game-released ones (benchmark)\n#===========\n\n';
  let n = 0;
  for (let section = 0; text.length < bytes; section++) {
    const cls = CLASSES[section % CLASSES.length];
    text += `#------------\n# [[${String(section).padStart(4, '0')}]] ${cls}\n#------------\n`;
    for (let step = 0; step < 12 && text.length < bytes; step++, n++) {
      const from = (n * 7) % (exact.length - 12);
      const bases = exact.slice(from, from + 2 + (n % 9)).map((b) => `"${b}"`).join(' ');
      const kind = n % 8;
      let conds = `\tClass == "${cls}"\n`;
      if (kind === 0) conds += `\tBaseType == ${bases}\n\tRarity Rare\n\tItemLevel >= ${70 + (n % 12)}\n`;
      else if (kind === 1) conds += `\tHasExplicitMod >=${1 + (n % 3)} "of the Fox" "Swift"\n\tRarity Magic Rare\n`;
      else if (kind === 2) conds += `\tSockets >= ${1 + (n % 3)}\n\tRarity ${RARITIES[n % RARITIES.length]}\n\tAreaLevel >= ${60 + (n % 20)}\n`;
      else if (kind === 3) conds += `\tQuality >= ${10 + (n % 15)}\n\tRarity <= Rare\n`;
      else if (kind === 4) conds += `\tBaseType ${bases}\n\tCorrupted False\n\tIdentified True\n`;
      else if (kind === 5) conds += `\tBaseType == ${bases}\n\tItemLevel ${60 + (n % 25)}\n\tDropLevel >= ${30 + (n % 40)}\n`;
      else if (kind === 6) conds += `\tUnidentifiedItemTier >= ${1 + (n % 5)}\n\tRarity Rare\n\tWidth <= 2\n\tHeight <= ${2 + (n % 3)}\n`;
      else conds += `\tRarity ${RARITIES[n % RARITIES.length]}\n\tAreaLevel < ${65 + (n % 15)}\n`;
      const cont = kind === 7 ? '\tContinue\n' : '';
      text += `Show # $type->${cls.toLowerCase()} $tier->t${step}\n${conds}${style(n)}${cont}\n`;
    }
    if (section % 3 === 2) text += `Hide # $type->${cls.toLowerCase()} $tier->rest\n\tClass == "${cls}"\n\tRarity Normal Magic\n\tAreaLevel >= 68\n\tSetFontSize 18\n\n`;
  }
  return text + 'Show # the rest\n\tSetFontSize 32\n';
}

module.exports = { gameFilter };
