'use strict';
// Filter rule core speed in Node. Prints medians; it asserts nothing.
//
//   node bench/core.bench.js
//
// Cases: generate + validate of the default options (what the form does on
// every change), the same for a large option set (all weapon classes, 200
// watched bases), and validate alone on a ~250 KB filter text built here.
// Two more rows run the defaults in page scopes (a vm context as in the
// tests, with and without the English layer): their difference is the
// layer's cost; both are slower than the module rows because a vm context's
// global lookups are. Each sample times a batch of calls so that the clock's
// resolution does not matter.
const { loadCore, pageScope, defaultOptions } = require('../tests/node/support/core');

const core = loadCore();
const en = pageScope('en');
const zh = pageScope('zh');

const SAMPLES = 41;
const SAMPLE_MS = 40;

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[(s.length - 1) >> 1];
}

// Median time of one call of fn, in microseconds.
function measure(fn) {
  const t0 = process.hrtime.bigint();
  let calls = 0;
  while (Number(process.hrtime.bigint() - t0) < 200e6) {
    fn();
    calls++;
  }
  const perCallNs = 200e6 / calls;
  const batch = Math.max(1, Math.round((SAMPLE_MS * 1e6) / perCallNs));
  const samples = [];
  for (let i = 0; i < SAMPLES; i++) {
    const start = process.hrtime.bigint();
    for (let j = 0; j < batch; j++) fn();
    samples.push(Number(process.hrtime.bigint() - start) / batch / 1000);
  }
  return median(samples);
}

function largeOptions() {
  const custom = [];
  for (let i = 0; i < 200; i++) custom.push(`Watched Base ${i} "Kind" ${i % 7}`);
  return {
    ...defaultOptions('en'), strictness: 'loose', voice: 'custom',
    customVoice: { divine: 'Divine_01.mp3', custom: 'watch.mp3', chaos: 'bad name.mp3' },
    weapons: [...core.WEAPONS], custom,
  };
}

// A filter the size of a big hand-kept one: generated blocks, comments,
// CRLF lines and a few faulty lines, repeated up to 250 KB.
function bigText() {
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
  let text = '';
  while (text.length < 250 * 1024) text += unit;
  return text;
}

const defaults = defaultOptions('en');
const large = largeOptions();
const big = bigText();
const bigBytes = Buffer.byteLength(big, 'utf8');
const largeBytes = Buffer.byteLength(core.generate(large), 'utf8');

let sink = 0;
const rows = [
  ['generate+validate, default options', measure(() => { sink += core.validate(core.generate(defaults)).length; })],
  ['generate+validate, default options, Chinese page scope', measure(() => { sink += zh.validate(zh.generate(defaults)).length; })],
  ['generate+validate, default options, English page scope', measure(() => { sink += en.validate(en.generate(defaults)).length; })],
  [`generate+validate, all weapons + 200 watched bases (${largeBytes} B)`,
    measure(() => { sink += core.validate(core.generate(large)).length; })],
  ['generate alone, default options', measure(() => { sink += core.generate(defaults).length; })],
];
const validateUs = measure(() => { sink += core.validate(big).length; });
// The same text indented with tabs: no line has the plain shape that the
// checker's shortcut takes, so this is the general line-by-line path.
const tabbed = big.split('\n').map((l) => `\t${l.trimStart()}`).join('\n');
const tabbedBytes = Buffer.byteLength(tabbed, 'utf8');
const tabbedUs = measure(() => { sink += core.validate(tabbed).length; });

console.log(`filter rule core, Node ${process.version}, ${SAMPLES} samples of ~${SAMPLE_MS} ms each`);
for (const [name, us] of rows) console.log(`  ${name.padEnd(72)} median ${us.toFixed(2).padStart(9)} µs`);
console.log(`  ${`validate alone, ${bigBytes} B text (${core.validate(big).length} messages)`.padEnd(72)} median ${validateUs.toFixed(0).padStart(9)} µs  = ${(bigBytes / validateUs).toFixed(1)} MB/s`);
console.log(`  ${`validate alone, same text tab-indented (${tabbedBytes} B), general path`.padEnd(72)} median ${tabbedUs.toFixed(0).padStart(9)} µs  = ${(tabbedBytes / tabbedUs).toFixed(1)} MB/s`);
console.log('  targets: default generate+validate < 50 µs; validate >= 20 MB/s');
if (sink === -1) console.log(sink);
