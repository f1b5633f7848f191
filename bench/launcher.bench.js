'use strict';
// Launcher start to exit. Prints medians; it asserts nothing.
//
//   BUILD_DIR=<build> node bench/launcher.bench.js
//
// Rows:
// - native: build/launcher/quorbel-filter writing the three pages and the
//   voice packs and handing one page to a stand-in opener (/bin/true as
//   xdg-open): into a TMPDIR that holds them from the run before (a player's
//   every start after the first) and into an empty one, next to a bare spawn
//   of /bin/true: the difference is the launcher's own time. The launcher exits as soon as the opener has
//   answered, so start to exit is start to opener plus the opener's own run.
// - wine: quorbel-filter.exe against bench-writer.exe (writes the same pages
//   and packs straight to their names and nothing else) in one fresh prefix,
//   as a ratio; the .html handler is the Wine suite's recorder, so no browser
//   starts.
// - the size of quorbel-filter.exe.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { median } = require('./support/stats');
const { onPath, BUILD_DIR } = require('../tests/support/prereq');
const { EXE_DIR, WinePrefix } = require('../tests/support/wine');

const NATIVE = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
const NATIVE_RUNS = 101;
const WINE_RUNS = 21;

function timed(cmd, args, options) {
  const t0 = process.hrtime.bigint();
  const r = spawnSync(cmd, args, { stdio: 'ignore', timeout: 30000, ...options });
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  if (r.error || r.status !== 0) throw new Error(`${cmd} ${args.join(' ')}: ${r.error || 'exit ' + r.status}`);
  return ms;
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-bench-'));
try {
  if (fs.existsSync(NATIVE)) {
    const bin = path.join(scratch, 'bin');
    fs.mkdirSync(bin);
    fs.symlinkSync('/bin/true', path.join(bin, 'xdg-open'));
    fs.symlinkSync('/bin/true', path.join(bin, 'open'));
    const env = { PATH: bin, TMPDIR: path.join(scratch, 'tmp') };
    fs.mkdirSync(env.TMPDIR);
    const again = [];
    const fresh = [];
    const bare = [];
    for (let i = 0; i < NATIVE_RUNS; i++) {
      again.push(timed(NATIVE, ['en'], { env }));
      const empty = { ...env, TMPDIR: path.join(scratch, `fresh-${i}`) };
      fs.mkdirSync(empty.TMPDIR);
      fresh.push(timed(NATIVE, ['en'], { env: empty }));
      bare.push(timed('/bin/true', [], { env }));
    }
    console.log(`native launcher, start to exit:   median ${median(again).toFixed(2)} ms (${NATIVE_RUNS} runs; the files there from the run before)`);
    console.log(`  into an empty temp folder:        median ${median(fresh).toFixed(2)} ms`);
    console.log(`  a bare spawn of /bin/true:        median ${median(bare).toFixed(2)} ms`);
  } else {
    console.log(`native launcher: not built (${NATIVE})`);
  }

  const exe = path.join(EXE_DIR, 'quorbel-filter.exe');
  if (!fs.existsSync(exe)) {
    console.log(`quorbel-filter.exe: not built (${exe})`);
  } else {
    const size = fs.statSync(exe).size;
    console.log(`quorbel-filter.exe size:           ${size} bytes (${(size / 1024).toFixed(0)} KiB)`);
    const programs = ['quorbel-filter', 'bench-writer', 'recorder'];
    if (!onPath('wine') || !programs.every((p) => fs.existsSync(path.join(EXE_DIR, p + '.exe')))) {
      console.log('wine rows: skipped (needs wine and the test helpers of a QUORBEL_TESTS build)');
    } else {
      // The Wine suite's prefix: the recorder is the .html handler.
      const prefix = new WinePrefix(scratch);
      prefix.boot();
      prefix.start(programs);
      const launcher = [];
      const writer = [];
      const launch = [`${prefix.bin}\\quorbel-filter.exe`, 'en'];
      const write = [`${prefix.bin}\\bench-writer.exe`];
      const wine = (args) => timed('wine', args, { env: prefix.env });
      wine(launch);
      for (let i = 0; i < WINE_RUNS; i++) {
        launcher.push(wine(launch));
        writer.push(wine(write));
      }
      prefix.stop();
      const l = median(launcher);
      const w = median(writer);
      console.log(`wine: quorbel-filter.exe en:       median ${l.toFixed(1)} ms (${WINE_RUNS} runs)`);
      console.log(`wine: bench-writer.exe:            median ${w.toFixed(1)} ms`);
      console.log(`wine: launcher / writer:           ${(l / w).toFixed(2)}`);
    }
  }
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
