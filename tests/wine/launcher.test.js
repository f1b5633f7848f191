'use strict';
// quorbel-filter.exe under Wine, in one fresh prefix for the whole run. TMP is a
// folder whose name has Chinese characters and a blank; a recorder program of
// ours is the .html "open" handler, so the suite sees the path the shell was
// handed; raw command lines go through a spawner (wine itself would re-quote).
// Every wine call runs on one Xvfb display, so each message box shows (and
// blocks) for real: it is read, photographed and dismissed by the test.
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { requireOrSkip, onPath, BUILD_DIR, PAGES_DIR, ARTIFACTS_DIR } = require('../support/prereq');

const EXE_DIR = path.join(BUILD_DIR, 'launcher', 'win32');
const PROGRAMS = ['quorbel-filter', 'recorder', 'spawner', 'holder', 'boxreader', 'procwait'];
const PAGES = ['filter-zh.html', 'filter-en.html', 'filter-zh-tw.html'];

const OBJDUMP = 'x86_64-w64-mingw32-objdump';
for (const tool of ['wine', 'wineserver', 'wineboot', 'xvfb-run', 'xdotool', 'import', 'identify', OBJDUMP]) {
  requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
}
for (const program of PROGRAMS) {
  const file = path.join(EXE_DIR, program + '.exe');
  requireOrSkip(`cross-built ${file}`, fs.existsSync(file), 'needs g++-mingw-w64-x86-64-win32, then a build');
}
for (const page of PAGES) requireOrSkip(`built page ${page}`, fs.existsSync(path.join(PAGES_DIR, page)));
const built = Object.fromEntries(PAGES.map((p) => [p, fs.readFileSync(path.join(PAGES_DIR, p))]));
const SITE_DIR = path.join(BUILD_DIR, 'site');
const PACK_DIRS = ['filter-voice', 'downloads'];
for (const dir of PACK_DIRS) requireOrSkip(`built voice packs ${dir}`, fs.existsSync(path.join(SITE_DIR, dir)));
// Every pack file by its place in the launcher's folder: filter-voice/x.mp3.
const packs = Object.fromEntries(PACK_DIRS.flatMap((dir) => fs.readdirSync(path.join(SITE_DIR, dir))
  .map((name) => [`${dir}/${name}`, fs.readFileSync(path.join(SITE_DIR, dir, name))])));

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-wine-'));
const PREFIX = path.join(scratch, 'prefix');
const DRIVE_C = path.join(PREFIX, 'drive_c');
const TEMP_NAME = '临时 文件夹';
const WIN_TEMP = `C:\\${TEMP_NAME}`;
const TEMP_DIR = path.join(DRIVE_C, TEMP_NAME);
const PAGE_DIR = path.join(TEMP_DIR, 'quorbel-filter');
const WIN_PAGE_DIR = `${WIN_TEMP}\\quorbel-filter`;
const BIN = 'C:\\quorbel';
const LAUNCHER = `${BIN}\\quorbel-filter.exe`;
const OPENED_LOG = path.join(DRIVE_C, 'quorbel', 'opened.log');

const bootEnv = { ...process.env, WINEPREFIX: PREFIX, WINEDEBUG: '-all', LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8',
  // No menu entries or file associations written into the user's home.
  WINEDLLOVERRIDES: 'winemenubuilder.exe=d' };
delete bootEnv.DISPLAY;
delete bootEnv.WAYLAND_DISPLAY;
let xvfb = null; // { display, xauthority, child }
let env = bootEnv; // after set-up: bootEnv on the Xvfb display

const hex = (text) => Buffer.from(text, 'utf8').toString('hex');

// Calls that may start the wine server or its services get no pipes: those
// processes outlive the call and would hold the pipes open.
function run(cmd, args, { timeout = 30000, quiet = false } = {}) {
  const r = spawnSync(cmd, args, { env, timeout, encoding: 'utf8', stdio: quiet ? 'ignore' : 'pipe' });
  if (r.error) throw new Error(`${cmd} ${args.join(' ')}: ${r.error.message}`);
  return r;
}
const wine = (args, opts) => run('wine', args, opts);

// One registry script for the whole set-up: TMP, and the recorder as the
// handler of .html files (wine 8 reads only HKCR for it).
function registryScript() {
  const esc = (s) => s.replace(/\\/g, '\\\\').replace(/"/g, '\\"');
  const text = [
    'Windows Registry Editor Version 5.00', '',
    '[HKEY_CURRENT_USER\\Environment]', `"TMP"="${esc(WIN_TEMP)}"`, '',
    '[HKEY_CLASSES_ROOT\\.html]', '@="htmlfile"', '',
    '[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]',
    `@="${esc(`"${BIN}\\recorder.exe" "${BIN}\\opened.log" "%1"`)}"`, '', '',
  ].join('\r\n');
  return Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]);
}

function importRegistry() {
  const r = wine(['regedit', '/S', `${BIN}\\setup.reg`], { quiet: true });
  assert.equal(r.status, 0, `regedit: ${r.stderr}`);
}

function startXvfb() {
  return new Promise((resolve, reject) => {
    const child = spawn('xvfb-run', ['-a', '-s', '-screen 0 800x600x24', 'sh', '-c',
      'echo "$DISPLAY $XAUTHORITY"; exec sleep 900'], { detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
    const timer = setTimeout(() => reject(new Error('xvfb-run did not start')), 20000);
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      if (!out.includes('\n')) return;
      clearTimeout(timer);
      const [display, xauthority] = out.trim().split(' ');
      resolve({ display, xauthority, child });
    });
    child.on('error', reject);
  });
}

before(async () => {
  fs.mkdirSync(path.join(DRIVE_C, 'quorbel'), { recursive: true });
  const boot = run('wineboot', ['-i'], { timeout: 180000, quiet: true });
  assert.equal(boot.status, 0, 'wineboot failed');
  // The prefix is made without a display (no installer prompts); then the
  // server restarts so that its desktop belongs to the Xvfb display (a box
  // from a desktop begun without one never shows). A persistent server makes
  // each later wine call cheap.
  run('wineserver', ['-k'], { quiet: true });
  run('wineserver', ['-w'], { quiet: true });
  xvfb = await startXvfb();
  env = { ...bootEnv, DISPLAY: xvfb.display, XAUTHORITY: xvfb.xauthority };
  run('wineserver', ['-p'], { quiet: true });
  for (const program of PROGRAMS) {
    fs.copyFileSync(path.join(EXE_DIR, program + '.exe'), path.join(DRIVE_C, 'quorbel', program + '.exe'));
  }
  for (const folder of ['my launcher', 'café', '全角\u3000空格']) {
    fs.mkdirSync(path.join(DRIVE_C, 'quorbel', folder));
    fs.copyFileSync(path.join(EXE_DIR, 'quorbel-filter.exe'), path.join(DRIVE_C, 'quorbel', folder, 'quorbel-filter.exe'));
  }
  fs.mkdirSync(TEMP_DIR);
  fs.writeFileSync(path.join(DRIVE_C, 'quorbel', 'setup.reg'), registryScript());
  // Quiet: the first call starts the desktop and services, which keep
  // whatever pipes they inherit.
  importRegistry();
});

after(() => {
  try {
    run('wineserver', ['-k'], { timeout: 20000, quiet: true });
    run('wineserver', ['-w'], { timeout: 20000, quiet: true });
  } finally {
    if (xvfb) {
      try {
        process.kill(-xvfb.child.pid);
      } catch {
        // already gone
      }
    }
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

// What the shell handed the recorder since the last call: the handler runs on
// its own after the launcher exits, so wait until no recorder is left.
function takeOpened() {
  const r = wine([`${BIN}\\procwait.exe`, 'recorder.exe', '15']);
  assert.equal(r.status, 0, 'the .html handler did not finish');
  if (!fs.existsSync(OPENED_LOG)) return [];
  const lines = fs.readFileSync(OPENED_LOG, 'utf8').split('\n').filter(Boolean);
  fs.rmSync(OPENED_LOG);
  return lines;
}

// wine arguments that start the launcher with exactly this command line (and
// optionally one environment variable); the exit code is the launcher's.
const rawStart = (commandLine, variable = []) => [`${BIN}\\spawner.exe`, hex(commandLine), ...variable.map(hex)];

function spawnRaw(commandLine) {
  const r = wine(rawStart(commandLine));
  assert.notEqual(r.status, 250, `spawner could not start ${commandLine}: ${r.stderr}`);
  return r.status;
}

function assertPagesWritten() {
  for (const page of PAGES) {
    assert.ok(fs.readFileSync(path.join(PAGE_DIR, page)).equals(built[page]), `${page} differs from the built page`);
  }
}

// The packs beside the pages, and no scratch file left anywhere.
function assertPacksWritten() {
  for (const [file, bytes] of Object.entries(packs)) {
    assert.ok(fs.readFileSync(path.join(PAGE_DIR, file)).equals(bytes), `${file} differs from the built pack`);
  }
  for (const dir of ['.', ...PACK_DIRS]) {
    assert.deepEqual(fs.readdirSync(path.join(PAGE_DIR, dir)).filter((n) => n.startsWith('.')), [], dir);
  }
}

// A picture of the whole display once the box is painted (more than the
// black background's one colour).
async function keepScreenshot(name) {
  fs.mkdirSync(ARTIFACTS_DIR, { recursive: true });
  const file = path.join(ARTIFACTS_DIR, name + '.png');
  for (let tries = 0; tries < 100; tries++) {
    run('import', ['-window', 'root', file]);
    if (Number(run('identify', ['-format', '%k', file]).stdout) > 2) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`the message box was never painted (${file})`);
}

// Runs wine with these arguments until the launcher's message box is up;
// returns the box's text, keeps a screenshot, dismisses the box and returns
// the exit code too.
async function runIntoMessageBox(wineArgs, screenshotName) {
  const child = spawn('wine', wineArgs, { env, stdio: 'ignore' });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const killer = setTimeout(() => child.kill('SIGKILL'), 60000);
  try {
    const reader = wine([`${BIN}\\boxreader.exe`, hex('QUORBEL Filter'), '30'], { timeout: 40000 });
    assert.equal(reader.status, 0, 'no window titled "QUORBEL Filter" appeared');
    const found = run('xdotool', ['search', '--sync', '--onlyvisible', '--name', '^QUORBEL Filter$'], { timeout: 20000 });
    const windowId = found.stdout.trim().split('\n')[0];
    assert.ok(windowId, 'xdotool found no window titled "QUORBEL Filter"');
    await keepScreenshot(screenshotName);
    run('xdotool', ['key', '--window', windowId, 'Return']);
    return { text: reader.stdout.trim(), code: await exited };
  } finally {
    clearTimeout(killer);
  }
}

describe('the program file', () => {
  test('is a GUI program that needs only system DLLs, carries icon, version and manifest, and no build time', () => {
    const dump = run(OBJDUMP, ['-p', path.join(EXE_DIR, 'quorbel-filter.exe')]).stdout;
    assert.match(dump, /Subsystem\s+00000002\s+\(Windows GUI\)/);
    const dlls = [...dump.matchAll(/DLL Name: (\S+)/g)].map((m) => m[1].toUpperCase()).sort();
    assert.deepEqual(dlls, ['KERNEL32.DLL', 'MSVCRT.DLL', 'SHELL32.DLL', 'USER32.DLL']);
    // Top-level resource types: 3 icon, 14 icon group, 16 version, 24 manifest.
    const types = [...dump.matchAll(/^[0-9a-f]{3} {3}Entry: ID: 0x0*([0-9a-f]+),/gm)].map((m) => parseInt(m[1], 16));
    assert.deepEqual(types.sort((a, b) => a - b), [3, 14, 16, 24]);
    // No link time in the header: two builds of the same sources are the same file.
    assert.match(dump, /^Time\/Date\s+Thu Jan {2}1 00:00:00 1970$/m);
  });
});

describe('a normal start', () => {
  test('writes the three pages and the packs byte for byte and a second start replaces them', () => {
    assert.equal(wine([LAUNCHER, 'en']).status, 0);
    assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-en.html`]);
    assertPagesWritten();
    assertPacksWritten();

    const leftovers = [...PAGES, 'downloads/voice-quorbel-zh.zip'];
    for (const file of leftovers) fs.writeFileSync(path.join(PAGE_DIR, file), Buffer.alloc(300 * 1024, 'x'));
    assert.equal(wine([LAUNCHER]).status, 0);
    assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-zh.html`]);
    assertPagesWritten();
    assertPacksWritten();
  });

  // The command line after the program name, exactly as the process gets it.
  const tails = [
    { after: '', page: 'filter-zh.html' },
    { after: ' en', page: 'filter-en.html' },
    { after: ' tw', page: 'filter-zh-tw.html' },
    { after: '  en', page: 'filter-en.html' },
    { after: '\ten', page: 'filter-en.html' },
    { after: ' zh', page: 'filter-zh.html' },
    { after: ' EN', page: 'filter-zh.html' },
    { after: ' Tw', page: 'filter-zh.html' },
    { after: ' zh-tw', page: 'filter-zh.html' },
    { after: ' en ', page: 'filter-zh.html' },
    { after: ' "en"', page: 'filter-zh.html' },
    { after: ' en x', page: 'filter-zh.html' },
  ];
  for (const { after: rest, page } of tails) {
    test(`command line ${JSON.stringify('"…exe"' + rest)} opens ${page}`, () => {
      assert.equal(spawnRaw(`"${LAUNCHER}"${rest}`), 0);
      assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\${page}`]);
    });
  }

  // The runtime's own tail (WinMain's argument) would end the name at the
  // first byte >= 0x80 and leave ".exe tw" for the second case.
  // An ideographic space (U+3000) ends no name, but the ANSI code page would
  // turn it into a blank if the command line were read narrow.
  const programs = [`"${BIN}\\my launcher\\quorbel-filter.exe"`, `${BIN}\\café\\quorbel-filter.exe`,
    `${BIN}\\全角\u3000空格\\quorbel-filter.exe`];
  for (const program of programs) {
    test(`the program path ${program} still passes its argument`, () => {
      assert.equal(spawnRaw(`${program} tw`), 0);
      assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-zh-tw.html`]);
    });
  }
});

describe('failures', () => {
  test('an English page held open without sharing stops the writes and shows the write failure', async () => {
    fs.mkdirSync(PAGE_DIR, { recursive: true });
    fs.writeFileSync(path.join(PAGE_DIR, 'filter-zh.html'), 'old zh');
    fs.writeFileSync(path.join(PAGE_DIR, 'filter-zh-tw.html'), 'old tw');
    const holder = spawn('wine', [`${BIN}\\holder.exe`, hex(`${WIN_PAGE_DIR}\\filter-en.html`)],
      { env, stdio: ['pipe', 'pipe', 'ignore'] });
    const holderKiller = setTimeout(() => holder.kill('SIGKILL'), 90000);
    try {
      await new Promise((resolve, reject) => {
        holder.stdout.on('data', (d) => d.toString().includes('held') && resolve());
        holder.on('exit', (code) => reject(new Error(`holder ended early (${code})`)));
      });
      const box = await runIntoMessageBox([LAUNCHER, 'en'], 'wine-write-failure');
      assert.equal(box.text, 'Failed to write filter files to TEMP.');
      assert.equal(box.code, 1);
      assert.ok(fs.readFileSync(path.join(PAGE_DIR, 'filter-zh.html')).equals(built['filter-zh.html']));
      assert.equal(fs.readFileSync(path.join(PAGE_DIR, 'filter-zh-tw.html'), 'utf8'), 'old tw');
      assert.deepEqual(fs.readdirSync(PAGE_DIR).filter((n) => n.startsWith('.')), [], 'no scratch file is left');
      assert.deepEqual(takeOpened(), []);
    } finally {
      holder.stdin.end();
      await new Promise((resolve) => (holder.exitCode !== null ? resolve() : holder.on('exit', resolve)));
      clearTimeout(holderKiller);
    }
  });

  test('no program for .html files shows the open failure and keeps the files', async () => {
    assert.equal(wine(['reg', 'delete', 'HKCR\\.html', '/f']).status, 0);
    try {
      for (const page of PAGES) fs.rmSync(path.join(PAGE_DIR, page), { force: true });
      const box = await runIntoMessageBox([LAUNCHER, 'en'], 'wine-open-failure');
      assert.equal(box.text, 'Failed to open browser.');
      assert.equal(box.code, 1);
      assertPagesWritten();
      assert.deepEqual(takeOpened(), []);
    } finally {
      importRegistry();
    }
  });

  test('a temp folder that is too long or missing gives the write failure', async () => {
    const cases = [
      { what: 'longer than 260 characters', tmp: `C:\\${'a'.repeat(300)}`, shot: 'wine-temp-too-long' },
      { what: 'a folder that does not exist', tmp: 'C:\\不存在 的文件夹', shot: 'wine-temp-missing' },
    ];
    for (const { what, tmp, shot } of cases) {
      const box = await runIntoMessageBox(rawStart(`"${LAUNCHER}" en`, ['TMP', tmp]), shot);
      assert.equal(box.text, 'Failed to write filter files to TEMP.', what);
      assert.equal(box.code, 1, what);
      assert.deepEqual(takeOpened(), [], what);
    }
  });
});
