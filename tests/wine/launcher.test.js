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
const { spawn } = require('node:child_process');
const { ARTIFACTS_DIR } = require('../support/prereq');
const {
  PAGES, PACK_DIRS, builtPages, builtPacks, assertPagesWritten: pagesMatch, assertPacksWritten: packsMatch,
} = require('../support/launcher');
const { EXE_DIR, requireWine, hex, WinePrefix } = require('../support/wine');

const PROGRAMS = ['quorbel-filter', 'recorder', 'spawner', 'holder', 'boxreader', 'procwait'];
const OBJDUMP = 'x86_64-w64-mingw32-objdump';
requireWine(PROGRAMS, ['xvfb-run', 'xdotool', 'import', 'identify', OBJDUMP]);
const built = builtPages();
builtPacks(); // skips the suite without the packs, before the prefix is made

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-wine-'));
const prefix = new WinePrefix(scratch);
const PAGE_DIR = prefix.pageDir;
const WIN_PAGE_DIR = prefix.winPageDir;
const BIN = prefix.bin;
const LAUNCHER = `${BIN}\\quorbel-filter.exe`;
let xvfb = null; // { display, xauthority, child }

const run = (cmd, args, opts) => prefix.run(cmd, args, opts);
const wine = (args, opts) => prefix.wine(args, opts);
const takeOpened = () => prefix.takeOpened();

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
  // The prefix is made without a display (no installer prompts); then the
  // server starts again on the Xvfb display, so that its desktop belongs to it
  // (a box from a desktop begun without one never shows).
  prefix.boot();
  xvfb = await startXvfb();
  prefix.start(PROGRAMS, { DISPLAY: xvfb.display, XAUTHORITY: xvfb.xauthority });
  for (const folder of ['my launcher', 'café', '全角\u3000空格']) {
    fs.mkdirSync(path.join(prefix.binDir, folder));
    fs.copyFileSync(path.join(EXE_DIR, 'quorbel-filter.exe'), path.join(prefix.binDir, folder, 'quorbel-filter.exe'));
  }
});

after(() => {
  try {
    prefix.stop();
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

// wine arguments that start the launcher with exactly this command line (and
// optionally one environment variable); the exit code is the launcher's.
const rawStart = (commandLine, variable = []) => [`${BIN}\\spawner.exe`, hex(commandLine), ...variable.map(hex)];

function spawnRaw(commandLine) {
  const r = wine(rawStart(commandLine));
  assert.notEqual(r.status, 250, `spawner could not start ${commandLine}: ${r.stderr}`);
  return r.status;
}

const assertPagesWritten = () => pagesMatch(PAGE_DIR);

// The packs beside the pages, and no scratch file left anywhere.
function assertPacksWritten() {
  packsMatch(PAGE_DIR);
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
  const child = spawn('wine', wineArgs, { env: prefix.env, stdio: 'ignore' });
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
    // ADVAPI32: whose a file is, and the random part of scratch names.
    assert.deepEqual(dlls, ['ADVAPI32.DLL', 'KERNEL32.DLL', 'MSVCRT.DLL', 'SHELL32.DLL', 'USER32.DLL']);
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

  test('a start leaves the files that already hold their bytes and replaces the rest', () => {
    assert.equal(wine([LAUNCHER]).status, 0);
    takeOpened();
    const files = [...PAGES, ...Object.keys(builtPacks())];
    const inode = (file) => fs.statSync(path.join(PAGE_DIR, file)).ino;
    const before = Object.fromEntries(files.map((f) => [f, inode(f)]));
    const changed = ['filter-en.html', 'filter-voice/quorbel-gem-ko.mp3'];
    for (const file of changed) {
      const bytes = fs.readFileSync(path.join(PAGE_DIR, file));
      bytes[bytes.length >> 1] ^= 0xff;
      fs.writeFileSync(path.join(PAGE_DIR, file), bytes);
    }
    assert.equal(wine([LAUNCHER, 'en']).status, 0);
    assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-en.html`]);
    assertPagesWritten();
    assertPacksWritten();
    for (const file of files) assert.equal(inode(file) !== before[file], changed.includes(file), file);
  });

  test('twenty starts at once all succeed, and leave no scratch file', async () => {
    fs.rmSync(PAGE_DIR, { recursive: true, force: true });
    const langs = ['', 'en', 'tw', 'en'];
    const codes = await Promise.all(Array.from({ length: 20 }, (_, i) => new Promise((resolve) => {
      const child = spawn('wine', [LAUNCHER, ...(langs[i % 4] ? [langs[i % 4]] : [])], { env: prefix.env, stdio: 'ignore' });
      const killer = setTimeout(() => child.kill('SIGKILL'), 120000);
      child.on('exit', (code, signal) => {
        clearTimeout(killer);
        resolve(code ?? signal);
      });
    })));
    assert.deepEqual(codes, Array(20).fill(0));
    const opened = takeOpened();
    assert.equal(opened.length, 20);
    for (const page of opened) assert.ok(PAGES.some((p) => page === `${WIN_PAGE_DIR}\\${p}`), page);
    assertPagesWritten();
    assertPacksWritten();
  });

  test('scratch files of starts that ended are removed by the next start', () => {
    assert.equal(wine([LAUNCHER]).status, 0);
    takeOpened();
    // Process ids above any that Wine hands out: their starts have ended.
    const ended = ['.filter-zh.html.fffff0-1a2b.tmp', 'filter-voice/.quorbel-divine-en.mp3.fffff4-0.tmp',
      'downloads/.voice-quorbel-ko.zip.fffff8-f.tmp'];
    for (const file of ended) fs.writeFileSync(path.join(PAGE_DIR, file), 'left by a start that was ended');
    assert.equal(wine([LAUNCHER, 'tw']).status, 0);
    assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-zh-tw.html`]);
    for (const file of ended) assert.equal(fs.existsSync(path.join(PAGE_DIR, file)), false, file);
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

// Starts holder.exe on this page file (share mode 0) and resolves once it
// holds it; release() ends it.
async function holdFile(file) {
  const holder = spawn('wine', [`${BIN}\\holder.exe`, hex(`${WIN_PAGE_DIR}\\${file}`)],
    { env: prefix.env, stdio: ['pipe', 'pipe', 'ignore'] });
  const killer = setTimeout(() => holder.kill('SIGKILL'), 90000);
  await new Promise((resolve, reject) => {
    holder.stdout.on('data', (d) => d.toString().includes('held') && resolve());
    holder.on('exit', (code) => reject(new Error(`holder ended early (${code})`)));
  });
  return {
    release: async () => {
      holder.stdin.end();
      await new Promise((resolve) => (holder.exitCode !== null ? resolve() : holder.on('exit', resolve)));
      clearTimeout(killer);
    },
  };
}

describe('a page another program holds', () => {
  test('is tried again until it is free, then replaced', async () => {
    fs.mkdirSync(PAGE_DIR, { recursive: true });
    fs.writeFileSync(path.join(PAGE_DIR, 'filter-en.html'), 'old en');
    const holder = await holdFile('filter-en.html');
    try {
      const child = spawn('wine', [LAUNCHER, 'en'], { env: prefix.env, stdio: 'ignore' });
      const killer = setTimeout(() => child.kill('SIGKILL'), 60000);
      const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
      // The launcher has written the page aside and is waiting to replace it.
      const scratchShown = () => fs.readdirSync(PAGE_DIR).some((n) => n.startsWith('.filter-en.html.'));
      while (!scratchShown() && child.exitCode === null) await new Promise((resolve) => setImmediate(resolve));
      assert.ok(scratchShown(), 'the launcher ended before it wrote the page aside');
      await holder.release();
      assert.equal(await exited, 0);
      clearTimeout(killer);
    } finally {
      await holder.release();
    }
    assert.deepEqual(takeOpened(), [`${WIN_PAGE_DIR}\\filter-en.html`]);
    assertPagesWritten();
    assertPacksWritten();
  });
});

describe('failures', () => {
  test('an English page held open without sharing for good stops the writes and shows the write failure', async () => {
    fs.mkdirSync(PAGE_DIR, { recursive: true });
    fs.writeFileSync(path.join(PAGE_DIR, 'filter-zh.html'), 'old zh');
    fs.writeFileSync(path.join(PAGE_DIR, 'filter-zh-tw.html'), 'old tw');
    const holder = await holdFile('filter-en.html');
    try {
      const box = await runIntoMessageBox([LAUNCHER, 'en'], 'wine-write-failure');
      assert.equal(box.text, 'Failed to write filter files to TEMP.');
      assert.equal(box.code, 1);
      assert.ok(fs.readFileSync(path.join(PAGE_DIR, 'filter-zh.html')).equals(built['filter-zh.html']));
      assert.equal(fs.readFileSync(path.join(PAGE_DIR, 'filter-zh-tw.html'), 'utf8'), 'old tw');
      assert.deepEqual(fs.readdirSync(PAGE_DIR).filter((n) => n.startsWith('.')), [], 'no scratch file is left');
      assert.deepEqual(takeOpened(), []);
    } finally {
      await holder.release();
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
      prefix.importRegistry();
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
