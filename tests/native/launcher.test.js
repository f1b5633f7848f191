'use strict';
// The POSIX launcher (build/launcher/quorbel-filter) as a process: a stand-in
// xdg-open (and macOS `open`) on PATH records what it was handed; TMPDIR points
// at a fresh folder whose name has Chinese characters and a blank. Where the
// suite runs as root, planted folders and files belong to another uid, as they
// would in a shared /tmp.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { requireOrSkip, BUILD_DIR } = require('../support/prereq');
const {
  PAGES, PACK_DIRS, builtPages, builtPacks, assertPagesWritten, assertPacksWritten, writeOpener, openedLog, runNative,
} = require('../support/launcher');

const LAUNCHER = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
requireOrSkip(`native launcher ${LAUNCHER}`, fs.existsSync(LAUNCHER), 'cmake --build --preset default');
const built = builtPages();
const packs = builtPacks();

const IS_ROOT = process.getuid() === 0;
const OTHER_UID = 4242;
const OWN_FOLDER = `quorbel-filter-${process.getuid()}`;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-native-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// The stand-in opener, alone on PATH.
const openerDir = writeOpener(path.join(scratch, 'bin'));
const emptyDir = path.join(scratch, 'nothing');
fs.mkdirSync(emptyDir);

let runs = 0;
function freshTemp() {
  const dir = path.join(scratch, `临时 文件夹 ${++runs}`);
  fs.mkdirSync(dir);
  return dir;
}

// The launcher's whole environment: PATH of these folders, TMPDIR (left out
// when the test sets it undefined) and what the test adds.
function launchEnv(temp, env, pathDirs) {
  const fullEnv = { PATH: pathDirs.join(':'), TMPDIR: temp, ...env };
  if (fullEnv.TMPDIR === undefined) delete fullEnv.TMPDIR;
  return fullEnv;
}

const newOpenedLog = () => path.join(scratch, `opened-${runs}-${Math.random()}.log`);

// Starts the launcher; returns its exit code, stderr, and what the opener got.
function launch(args, { temp = freshTemp(), env = {}, pathDirs = [openerDir] } = {}) {
  const run = runNative(LAUNCHER, args, launchEnv(temp, env, pathDirs), newOpenedLog());
  return { ...run, folder: path.join(temp, 'quorbel-filter') };
}

// The same, without waiting: for launchers started together.
function launchAsync(args, temp, env) {
  const opened = newOpenedLog();
  return new Promise((resolve) => {
    const child = spawn(LAUNCHER, args, {
      env: { ...launchEnv(temp, env, [openerDir]), OPENED: opened }, timeout: 10000, stdio: ['ignore', 'ignore', 'pipe'],
    });
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    child.on('close', (status) => resolve({ status, stderr, log: openedLog(opened) }));
  });
}

// Everything the launcher carries, and nothing else: no scratch file is left.
function assertAllWritten(folder) {
  assertPagesWritten(folder);
  assertPacksWritten(folder);
  const listing = [...PAGES, ...PACK_DIRS].flatMap((entry) => (PACK_DIRS.includes(entry)
    ? fs.readdirSync(path.join(folder, entry)).map((name) => `${entry}/${name}`)
    : [entry]));
  assert.deepEqual(fs.readdirSync(folder).sort(), [...PAGES, ...PACK_DIRS].sort());
  assert.deepEqual(listing.sort(), [...PAGES, ...Object.keys(packs)].sort());
}

describe('a normal start', () => {
  const cases = [
    { args: [], page: 'filter-zh.html' },
    { args: ['en'], page: 'filter-en.html' },
    { args: ['tw'], page: 'filter-zh-tw.html' },
    { args: ['zh'], page: 'filter-zh.html' },
    { args: ['EN'], page: 'filter-zh.html' },
    { args: ['en '], page: 'filter-zh.html' },
    { args: ['en', 'x'], page: 'filter-zh.html' },
  ];
  for (const { args, page } of cases) {
    test(`[${args.map((a) => JSON.stringify(a)).join(' ')}] writes the pages and packs and opens ${page}`, () => {
      const run = launch(args);
      assert.equal(run.stderr, '');
      assert.equal(run.status, 0);
      assert.deepEqual(run.log, [path.join(run.folder, page)]);
      assertAllWritten(run.folder);
    });
  }

  test('the packs are the 77 sounds and 7 archives the pages use', () => {
    const names = Object.keys(packs);
    assert.equal(names.filter((n) => /^filter-voice\/quorbel-[a-z-]+-[a-z]+\.mp3$/.test(n)).length, 77);
    assert.equal(names.filter((n) => /^downloads\/voice-quorbel-[a-z]+\.zip$/.test(n)).length, 7);
    assert.equal(names.length, 84);
  });

  test('without TMPDIR (unset or empty) the pages go to /tmp', () => {
    for (const TMPDIR of [undefined, '']) {
      const run = launch(['tw'], { env: { TMPDIR } });
      assert.equal(run.status, 0, run.stderr);
      assert.equal(run.log.length, 1);
      assert.match(run.log[0], /^\/tmp\/quorbel-filter(-\d+)?\/filter-zh-tw\.html$/);
      assertPagesWritten(path.dirname(run.log[0]));
    }
  });

  test('a TMPDIR with a trailing slash gives the same folder', () => {
    const temp = freshTemp();
    const run = launch(['en'], { temp: temp + '/' });
    assert.equal(run.status, 0);
    assert.deepEqual(run.log, [path.join(temp, 'quorbel-filter', 'filter-en.html')]);
  });

  test('a second start replaces longer leftovers with the exact files', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(path.join(folder, 'filter-voice'), { recursive: true });
    const leftovers = [...PAGES, 'filter-voice/quorbel-divine-en.mp3'];
    for (const file of leftovers) fs.writeFileSync(path.join(folder, file), Buffer.alloc(300 * 1024, 'x'));
    assert.equal(launch([], { temp }).status, 0);
    assertAllWritten(folder);
    assert.equal(launch(['tw'], { temp }).status, 0);
    assertAllWritten(folder);
  });

  test('a second start leaves files that already hold their bytes alone and replaces the rest', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    assert.equal(launch([], { temp }).status, 0);
    const inode = (file) => fs.statSync(path.join(folder, file)).ino;
    const before = Object.fromEntries([...PAGES, ...Object.keys(packs)].map((f) => [f, inode(f)]));
    // One byte changed (same length), one file cut short.
    const flipped = 'filter-voice/quorbel-gem-ko.mp3';
    const bytes = Buffer.from(packs[flipped]);
    bytes[bytes.length >> 1] ^= 0xff;
    fs.writeFileSync(path.join(folder, flipped), bytes);
    fs.truncateSync(path.join(folder, 'filter-en.html'), 100);
    const changed = [flipped, 'filter-en.html'];
    assert.equal(launch(['en'], { temp }).status, 0);
    assertAllWritten(folder);
    for (const [file, ino] of Object.entries(before)) {
      assert.equal(inode(file) !== ino, changed.includes(file), file);
    }
  });

  test('twenty launchers started at once each hand the opener a complete page', async () => {
    const temp = freshTemp();
    const snapshots = path.join(scratch, `snapshots-${runs}`);
    fs.mkdirSync(snapshots);
    const langs = ['', 'en', 'tw', 'en'];
    const runsDone = await Promise.all(Array.from({ length: 20 }, (_, i) =>
      launchAsync(langs[i % 4] ? [langs[i % 4]] : [], temp, { SNAPSHOTS: snapshots })));
    for (const run of runsDone) assert.deepEqual([run.status, run.stderr], [0, '']);
    const copies = fs.readdirSync(snapshots);
    assert.equal(copies.length, 20);
    const complete = new Set(Object.values(built).map((b) => b.toString('base64')));
    for (const copy of copies) {
      const bytes = fs.readFileSync(path.join(snapshots, copy));
      assert.ok(complete.has(bytes.toString('base64')), `the opener read ${bytes.length} bytes that are no whole page`);
    }
    assertAllWritten(path.join(temp, 'quorbel-filter'));
  });

  test('an opener that stays running does not hold the launcher', (t) => {
    const run = launch(['en'], { env: { OPEN_EXIT: 'stay' } });
    const pid = Number((run.log.find((l) => l.startsWith('pid ')) || '').slice(4));
    t.after(() => {
      try {
        process.kill(pid);
      } catch {
        // already gone
      }
    });
    assert.equal(run.status, 0);
    assert.ok(pid > 0, 'the opener was started');
  });
});

const WRITE_FAILED = 'QUORBEL Filter: Failed to write filter files to TEMP.\n';
const OPEN_FAILED = 'QUORBEL Filter: Failed to open browser.\n';

function chownOther(file) {
  if (IS_ROOT) fs.lchownSync(file, OTHER_UID, OTHER_UID);
}

describe('a temp folder others can reach', () => {
  // What is found at quorbel-filter/ in the temp folder; each leaves it alone
  // and writes into a folder of the user's own beside it.
  const planted = [
    { what: 'a folder owned by another user', root: true, plant: (p) => { fs.mkdirSync(p); chownOther(p); } },
    { what: 'a folder its group may write into', plant: (p) => { fs.mkdirSync(p); fs.chmodSync(p, 0o770); } },
    { what: 'a folder anyone may write into', plant: (p) => { fs.mkdirSync(p); fs.chmodSync(p, 0o1777); } },
    { what: 'a link to another folder', plant: (p) => fs.symlinkSync(path.join(path.dirname(p), 'elsewhere'), p) },
    { what: 'a plain file', plant: (p) => fs.writeFileSync(p, 'not a folder') },
  ];
  for (const { what, root, plant } of planted) {
    test(`${what} is left alone: the files go to ${OWN_FOLDER}/`, { skip: root && !IS_ROOT && 'needs root' }, () => {
      const temp = freshTemp();
      fs.mkdirSync(path.join(temp, 'elsewhere'));
      const named = path.join(temp, 'quorbel-filter');
      plant(named);
      const run = launch(['en'], { temp });
      assert.deepEqual([run.status, run.stderr], [0, '']);
      const own = path.join(temp, OWN_FOLDER);
      assert.deepEqual(run.log, [path.join(own, 'filter-en.html')]);
      assertAllWritten(own);
      assert.equal(fs.statSync(own).mode & 0o777, 0o700);
      assert.deepEqual(fs.readdirSync(path.join(temp, 'elsewhere')), []);
      if (fs.lstatSync(named).isDirectory()) assert.deepEqual(fs.readdirSync(named), []);
    });
  }

  const bothBad = [
    { what: 'owned by another user', root: true, plant: (p) => { fs.mkdirSync(p); chownOther(p); } },
    { what: 'others may write into it', plant: (p) => { fs.mkdirSync(p); fs.chmodSync(p, 0o775); } },
  ];
  for (const { what, root, plant } of bothBad) {
    test(`when ${OWN_FOLDER}/ is no better (${what}) nothing is written and the folder is named`, { skip: root && !IS_ROOT && 'needs root' }, () => {
      const temp = freshTemp();
      for (const name of ['quorbel-filter', OWN_FOLDER]) plant(path.join(temp, name));
      const run = launch(['en'], { temp });
      assert.equal(run.status, 1);
      assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${path.join(temp, OWN_FOLDER)}/ (${what})\n`);
      assert.deepEqual(run.log, []);
      for (const name of ['quorbel-filter', OWN_FOLDER]) assert.deepEqual(fs.readdirSync(path.join(temp, name)), []);
    });
  }

  // Planted at a file's own name inside the launcher's folder (by root, or
  // by a launcher of another user before the folder was the user's own).
  // The victim holds other bytes, or the very bytes the launcher would write
  // there (a copy that only looks right: its owner could change it later).
  const atNames = [
    { what: 'a FIFO', file: 'filter-en.html', plant: (p) => spawnSync('mkfifo', [p]) },
    { what: 'a FIFO', file: 'filter-voice/quorbel-divine-zh.mp3', plant: (p) => spawnSync('mkfifo', [p]) },
    { what: 'a hard link to another user\'s file', file: 'filter-zh.html', plant: (p, victim) => fs.linkSync(victim, p) },
    { what: 'a hard link to another user\'s copy of the page', file: 'filter-zh.html', same: true, plant: (p, victim) => fs.linkSync(victim, p) },
    { what: 'another user\'s copy of the page', file: 'filter-en.html', same: true, root: true, plant: (p, victim) => fs.copyFileSync(victim, p) },
    { what: 'a symbolic link to another user\'s file', file: 'downloads/voice-quorbel-en.zip', plant: (p, victim) => fs.symlinkSync(victim, p) },
  ];
  for (const { what, file, same, root, plant } of atNames) {
    test(`${what} at ${file} is replaced, never written through`, { skip: root && !IS_ROOT && 'needs root' }, () => {
      const temp = freshTemp();
      const folder = path.join(temp, 'quorbel-filter');
      fs.mkdirSync(path.join(folder, path.dirname(file)), { recursive: true, mode: 0o700 });
      const victim = path.join(temp, 'victim.txt');
      const victimBytes = same ? built[file] : Buffer.from('belongs to someone else');
      fs.writeFileSync(victim, victimBytes);
      chownOther(victim);
      plant(path.join(folder, file), victim);
      chownOther(path.join(folder, file));
      const run = launch(['en'], { temp });
      assert.deepEqual([run.status, run.stderr], [0, '']);
      assertAllWritten(folder);
      const st = fs.lstatSync(path.join(folder, file));
      assert.ok(st.isFile() && st.nlink === 1 && st.uid === process.getuid(), `${file} is now a file of the user's own`);
      assert.ok(fs.readFileSync(victim).equals(victimBytes));
    });
  }
});

describe('failures', () => {
  const openCases = [
    { what: 'an opener that refuses', opts: { env: { OPEN_EXIT: '4' } }, opened: true },
    { what: 'no opener on PATH', opts: { pathDirs: [emptyDir] }, opened: false },
  ];
  for (const { what, opts, opened } of openCases) {
    test(`${what} gives the open failure, names the page to open by hand and keeps the files`, () => {
      const run = launch(['en'], opts);
      const page = path.join(run.folder, 'filter-en.html');
      assert.equal(run.status, 1);
      assert.equal(run.stderr, `${OPEN_FAILED}Open this page in your browser: ${page}\n`);
      assert.deepEqual(run.log, opened ? [page] : []);
      assertAllWritten(run.folder);
    });
  }

  test('an English page that cannot be written stops before the Traditional one and names the folder', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(path.join(folder, 'filter-en.html'), { recursive: true });
    const run = launch(['en'], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${folder}/ (filter-en.html: Is a directory)\n`);
    assert.deepEqual(run.log, []);
    assert.ok(fs.readFileSync(path.join(folder, 'filter-zh.html')).equals(built['filter-zh.html']));
    assert.deepEqual(fs.readdirSync(folder).sort(), ['filter-en.html', 'filter-zh.html']);
  });

  test('a pack that cannot be written fails after all three pages, without opening', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(folder);
    fs.writeFileSync(path.join(folder, 'downloads'), 'not a folder');
    const run = launch(['tw'], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${folder}/ (downloads: Not a directory)\n`);
    assert.deepEqual(run.log, []);
    assertPagesWritten(folder);
  });

  test('a temp folder that does not exist is named in the write failure', () => {
    const temp = path.join(scratch, 'no such folder');
    const run = launch(['en'], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${temp}/quorbel-filter/ (No such file or directory)\n`);
    assert.equal(fs.existsSync(temp), false);
  });
});
