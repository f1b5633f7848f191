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

const ROOT = path.resolve(__dirname, '..');
const BUILD_DIR = process.env.BUILD_DIR || path.join(ROOT, 'build');
const NATIVE = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
const EXE_DIR = path.join(BUILD_DIR, 'launcher', 'win32');
const NATIVE_RUNS = 101;
const WINE_RUNS = 21;

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[(s.length - 1) >> 1];
}

function timed(cmd, args, options) {
  const t0 = process.hrtime.bigint();
  const r = spawnSync(cmd, args, { stdio: 'ignore', timeout: 30000, ...options });
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  if (r.error || r.status !== 0) throw new Error(`${cmd} ${args.join(' ')}: ${r.error || 'exit ' + r.status}`);
  return ms;
}

function onPath(cmd) {
  return (process.env.PATH || '').split(':').some((d) => fs.existsSync(path.join(d, cmd)));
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
    const helpers = ['bench-writer.exe', 'recorder.exe'].map((f) => path.join(EXE_DIR, f));
    if (!onPath('wine') || !helpers.every((f) => fs.existsSync(f))) {
      console.log('wine rows: skipped (needs wine and the test helpers of a QUORBEL_TESTS build)');
    } else {
      const prefix = path.join(scratch, 'prefix');
      const env = { ...process.env, WINEPREFIX: prefix, WINEDEBUG: '-all', LANG: 'C.UTF-8',
        WINEDLLOVERRIDES: 'winemenubuilder.exe=d' };
      delete env.DISPLAY;
      const quiet = { env, stdio: 'ignore', timeout: 180000 };
      spawnSync('wineboot', ['-i'], quiet);
      spawnSync('wineserver', ['-p'], quiet);
      const bench = path.join(prefix, 'drive_c', 'bench');
      fs.mkdirSync(bench);
      for (const f of [exe, ...helpers]) fs.copyFileSync(f, path.join(bench, path.basename(f)));
      const handler = '"C:\\bench\\recorder.exe" "C:\\bench\\opened.log" "%1"';
      spawnSync('wine', ['reg', 'add', 'HKCR\\.html', '/ve', '/d', 'htmlfile', '/f'], quiet);
      spawnSync('wine', ['reg', 'add', 'HKCR\\htmlfile\\shell\\open\\command', '/ve', '/d', handler, '/f'], quiet);
      const launcher = [];
      const writer = [];
      timed('wine', ['C:\\bench\\quorbel-filter.exe', 'en'], { env });
      for (let i = 0; i < WINE_RUNS; i++) {
        launcher.push(timed('wine', ['C:\\bench\\quorbel-filter.exe', 'en'], { env }));
        writer.push(timed('wine', ['C:\\bench\\bench-writer.exe'], { env }));
      }
      spawnSync('wineserver', ['-k'], quiet);
      spawnSync('wineserver', ['-w'], quiet);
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
