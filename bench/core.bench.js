'use strict';
// Filter rule core speed in Node. Prints medians; it asserts nothing.
//
//   node bench/core.bench.js
//
// Cases: generate + validate of the default options (what the form does on
// every change), the same for a large option set (all weapon classes, 200
// watched bases), and validate alone on ~250 KB texts: plain generated lines,
// a filter in the style of game-released ones (tests/fixtures/game-style.filter
// repeated: tabs, comments, many conditions), a text with faults whose
// lines all take the general line-by-line path, and a filter written like
// game-released ones whose every block is its own (bench/support/game-filter.js:
// every base name looked up afresh). Two rows run the defaults on the
// Chinese and the English page's core (each made from its page's texts; the
// first row's core is the Simplified page's too). The last rows check a text
// with 100,000 faults on both pages, reading the first message and all of
// them. The watch list rows time what a
// keystroke in the watch box adds: the look-up of the typed names among the
// known ones, and the suggestions for a name that is not one. Each sample
// times a batch of calls
// so that the clock's resolution does not matter.
const fs = require('node:fs');
const path = require('node:path');
const { loadCore, pageCore, defaultOptions, ROOT } = require('../tests/node/support/core');
const { median } = require('./support/stats');
const { gameFilter } = require('./support/game-filter');

const core = loadCore();
const en = pageCore('en');
const zh = pageCore('zh');

const SAMPLES = 41;
const SAMPLE_MS = 40;

// Median time of one call of fn, in microseconds; calls of a second or more
// take few samples.
function measure(fn, count = SAMPLES) {
  const t0 = process.hrtime.bigint();
  let calls = 0;
  let elapsed = 0;
  while (elapsed < 200e6) {
    fn();
    calls++;
    elapsed = Number(process.hrtime.bigint() - t0);
  }
  const perCallNs = elapsed / calls;
  const batch = Math.max(1, Math.round((SAMPLE_MS * 1e6) / perCallNs));
  const samples = [];
  for (let i = 0; i < count; i++) {
    const start = process.hrtime.bigint();
    for (let j = 0; j < batch; j++) fn();
    samples.push(Number(process.hrtime.bigint() - start) / batch / 1000);
  }
  return median(samples);
}

function largeOptions() {
  // Names the game knows: unknown ones would be left out of the file.
  const custom = core.KNOWN_NAMES.exact.slice(0, 200);
  return {
    ...defaultOptions('en'), strictness: 'loose', voice: 'custom',
    customVoice: { divine: 'Divine_01.mp3', custom: 'watch.mp3', chaos: 'bad name.mp3' },
    weapons: [...core.WEAPONS], custom,
  };
}

function repeatTo(unit, bytes) {
  let text = '';
  while (text.length < bytes) text += unit;
  return text;
}

// Faulty and unusual lines between generated blocks, every line with two
// blanks after its first word so that none has the plain shape of the
// shortcut.
function generalText() {
  const unit = [
    '# ---- section ----',
    core.generate(largeOptions()),
    'Show # trailing comment',
    '\tClass == "Body Armours" "Boots" "Gloves"\r',
    '    BaseType == "A#B" "Sapphire Ring"',
    '    MinimapIcon 3 red star',
    '    SetTextColor 256 0 0 300',
    '    CustomAlertSound "a.b.mp3" 50',
    '    ItemLevel >= 12abc',
    '',
  ].join('\n');
  return repeatTo(unit, 250 * 1024).split('\n').map((l) => l.trimStart().replace(' ', '  ')).join('\n');
}

const defaults = defaultOptions('en');
const large = largeOptions();
const largeBytes = Buffer.byteLength(core.generate(large), 'utf8');
const gameStyle = fs.readFileSync(path.join(ROOT, 'tests', 'fixtures', 'game-style.filter'), 'utf8');
const texts = [
  ['plain generated lines', repeatTo(`${core.generate(large)}\n`, 250 * 1024)],
  // Imports stand ahead of the first block only: the repeats leave them out.
  ['game-released style (tabs, comments, many conditions)',
    gameStyle + repeatTo(`${gameStyle.replace(/^Import .*\n/gm, '')}\n`, 250 * 1024 - gameStyle.length)],
  ['faults and unusual white space, general path', generalText()],
  // Distinct blocks whose base names are all looked up afresh.
  ['game-released style, every block its own', gameFilter(250 * 1024)],
];

let sink = 0;
const rows = [
  ['generate+validate, default options', measure(() => { sink += core.validate(core.generate(defaults)).length; })],
  ['generate+validate, default options, Chinese page', measure(() => { sink += zh.validate(zh.generate(defaults)).length; })],
  ['generate+validate, default options, English page', measure(() => { sink += en.validate(en.generate(defaults)).length; })],
  [`generate+validate, all weapons + 200 watched bases (${largeBytes} B)`,
    measure(() => { sink += core.validate(core.generate(large)).length; })],
  ['generate alone, default options', measure(() => { sink += core.generate(defaults).length; })],
];
const throughput = texts.map(([name, text]) => {
  const bytes = Buffer.byteLength(text, 'utf8');
  const us = measure(() => { sink += core.validate(text).length; });
  return [`validate alone, ${name}: ${bytes} B, ${core.validate(text).length} messages`, us, bytes];
});
// The watch list on a keystroke: 20 typed names made plain and looked up
// among the known names; a new unknown name's suggestions (a fresh name
// each call, so no cached answer); a 100,000-character name.
const watched = core.KNOWN_NAMES.exact.slice(0, 19).concat(['Siege Crosbow']);
let fresh = 0;
const watch = [
  ['watch list look-up, 20 names (19 known, 1 unknown)', () => core.watchList(watched, []).length],
  ['suggestions for a new unknown name of 14 characters', () => core.suggestNames(`Siege Crosb${(fresh++ % 1000).toString().padStart(3, '0')}`).length],
  ['watch list look-up of a 100,000-character name, with its suggestions', () => {
    const long = 'x'.repeat(100000);
    return core.watchList([long], []).length + core.suggestNames(long).length;
  }],
].map(([name, fn]) => [name, measure(() => { sink += fn(); })]);
const manyFaults = 'Show\n' + 'SetFontSize 9\n'.repeat(1e5);
const faults = [
  ['100,000 faults, Chinese page, first message read', () => zh.validate(manyFaults)[0]],
  ['100,000 faults, English page, first message read', () => en.validate(manyFaults)[0]],
  ['100,000 faults, English page, every message read', () => en.validate(manyFaults).join('\n')],
].map(([name, fn]) => [name, measure(() => { sink += fn().length; }, 9)]);

console.log(`filter rule core, Node ${process.version}, ${SAMPLES} samples of ~${SAMPLE_MS} ms each`);
for (const [name, us] of rows) console.log(`  ${name.padEnd(96)} median ${us.toFixed(2).padStart(9)} µs`);
for (const [name, us, bytes] of throughput) {
  console.log(`  ${name.padEnd(96)} median ${us.toFixed(0).padStart(9)} µs  = ${(bytes / us).toFixed(1)} MB/s`);
}
for (const [name, us] of watch) console.log(`  ${name.padEnd(96)} median ${us.toFixed(2).padStart(9)} µs`);
for (const [name, us] of faults) console.log(`  ${name.padEnd(96)} median ${(us / 1000).toFixed(0).padStart(9)} ms`);
console.log('  targets: default generate+validate < 50 µs; validate >= 100 MB/s on plain generated lines,');
console.log('  >= 20 MB/s on the game-released style; the watch list look-up adds <= 0.1 ms to a keystroke');
if (sink === -1) console.log(sink);
