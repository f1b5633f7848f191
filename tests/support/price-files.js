'use strict';
// Price files for the tier editor's suites and benchmark, written here in
// the shape the economy site's currency exchange overview has:
//   { core: { primary, secondary, rates }, lines: [...], items: [...] }
//
//   overview({ primary, rates, prices, itemsUnder, filler })
//     primary     the id prices are counted in ('divine' unless told)
//     rates       how many of each id make one primary ({ exalted: 531 } unless told; null: none)
//     prices      English name -> [price in primary units, traded volume in primary units]
//                 (volume left out when not given)
//     itemsUnder  'core' puts the item list under core instead of at the top
//     filler      this many more lines and items of names the page does not know
//   idOf(name)    the id the overview gives an item
const SHORT = { 'Divine Orb': 'divine', 'Exalted Orb': 'exalted', 'Chaos Orb': 'chaos' };

function idOf(name) {
  return SHORT[name] || name.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');
}

function overview(o = {}) {
  const primary = o.primary || 'divine';
  const rates = o.rates === undefined ? { exalted: 531, chaos: 7.43 } : o.rates;
  const lines = [];
  const items = [];
  for (const [name, [value, volume]] of Object.entries(o.prices || {})) {
    const line = { id: idOf(name), primaryValue: value, maxVolumeCurrency: 'exalted', maxVolumeRate: 1,
      sparkline: { data: [1, 2, 3], totalChange: 4.5 } };
    if (volume !== undefined) line.volumePrimaryValue = volume;
    lines.push(line);
    items.push({ id: idOf(name), name, image: `/img/${idOf(name)}.png`, category: 'Currency', detailsId: idOf(name) });
  }
  for (let i = 0; i < (o.filler || 0); i++) {
    lines.push({ id: `filler-${i}`, primaryValue: 0.001 * (i + 1), volumePrimaryValue: 10 + i,
      maxVolumeCurrency: 'exalted', maxVolumeRate: 2.5, sparkline: { data: [0.1, -0.2, 0.3, 0, 1.5, 2, -1], totalChange: 1 } });
    items.push({ id: `filler-${i}`, name: `Unknown Shard ${i}`, image: `/img/filler-${i}.png`, category: 'Fragments',
      detailsId: `filler-${i}` });
  }
  const core = { primary, secondary: 'chaos' };
  if (rates) core.rates = rates;
  const file = { core, lines };
  if (o.itemsUnder === 'core') core.items = items;
  else file.items = items;
  return file;
}

module.exports = { overview, idOf };
