'use strict';
// The POSIX launcher (build/launcher/quorbel-filter) as a process: a stand-in
// xdg-open (and macOS `open`) on PATH records what it was handed; TMPDIR points
// at a fresh folder whose name has Chinese characters and a blank. The
// launcher takes the opener's exit as its verdict however long it takes
// (QUORBEL_WAIT_FOR_OPENER). Where the suite runs as root, planted folders and
// files belong to another uid, as they would in a shared /tmp, and starts run
// as other users, in a pid namespace and on a small tmpfs.
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { requireOrSkip, BUILD_DIR } = require('../support/prereq');
const {
  PAGES, PACK_DIRS, builtPages, builtPacks, assertPagesWritten, assertPacksWritten, writeOpener, openedLog, nativeEnv,
  runNative,
} = require('../support/launcher');

const LAUNCHER = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
requireOrSkip(`native launcher ${LAUNCHER}`, fs.existsSync(LAUNCHER), 'cmake --build --preset default');
const built = builtPages();
const packs = builtPacks();

const IS_ROOT = process.getuid() === 0;
const UNSHARE = ['/usr/bin/unshare', '/bin/unshare'].find((f) => fs.existsSync(f));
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

// Starts the launcher (PROGRAM before it, when given: a wrapper that runs
// it); returns its exit code, stderr, and what the opener got.
function launch(args, { temp = freshTemp(), env = {}, pathDirs = [openerDir], cwd, program = [] } = {}) {
  const [file, ...before] = [...program, LAUNCHER];
  const run = runNative(file, [...before, ...args], launchEnv(temp, env, pathDirs), newOpenedLog(), { cwd });
  return { ...run, folder: path.join(temp, 'quorbel-filter') };
}

// The same, without waiting: for launchers started together, or one to be
// stopped on the way (WITH_CHILD gets the process).
function launchAsync(args, temp, env, withChild = () => {}) {
  const opened = newOpenedLog();
  return new Promise((resolve) => {
    const child = spawn(LAUNCHER, args, {
      env: nativeEnv(launchEnv(temp, env, [openerDir]), opened), timeout: 120000, stdio: ['ignore', 'ignore', 'pipe'],
    });
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    child.on('close', (status, signal) => resolve({ status, signal, stderr, log: openedLog(opened) }));
    withChild(child);
  });
}

// Every file in the folder and its sub-folders, as "sub/name".
function listing(folder) {
  return fs.readdirSync(folder).flatMap((entry) => (fs.lstatSync(path.join(folder, entry)).isDirectory()
    ? fs.readdirSync(path.join(folder, entry)).map((name) => `${entry}/${name}`)
    : [entry]));
}

const scratchFiles = (folder) => listing(folder).filter((file) => path.basename(file).startsWith('.'));

// Everything the launcher carries, and nothing else (KEPT aside): no scratch
// file is left.
function assertAllWritten(folder, kept = []) {
  assertPagesWritten(folder);
  assertPacksWritten(folder);
  assert.deepEqual(fs.readdirSync(folder).filter((n) => !kept.includes(n)).sort(), [...PAGES, ...PACK_DIRS].sort());
  assert.deepEqual(listing(folder).filter((n) => !kept.includes(n)).sort(), [...PAGES, ...Object.keys(packs)].sort());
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

  test('two hundred launchers started at once all succeed and each hands the opener a complete page', async () => {
    const temp = freshTemp();
    const snapshots = path.join(scratch, `snapshots-${runs}`);
    fs.mkdirSync(snapshots);
    const langs = ['', 'en', 'tw', 'en'];
    const runsDone = await Promise.all(Array.from({ length: 200 }, (_, i) =>
      launchAsync(langs[i % 4] ? [langs[i % 4]] : [], temp, { SNAPSHOTS: snapshots })));
    for (const run of runsDone) assert.deepEqual([run.status, run.stderr], [0, '']);
    const copies = fs.readdirSync(snapshots);
    assert.equal(copies.length, 200);
    const complete = new Set(Object.values(built).map((b) => b.toString('base64')));
    for (const copy of copies) {
      const bytes = fs.readFileSync(path.join(snapshots, copy));
      assert.ok(complete.has(bytes.toString('base64')), `the opener read ${bytes.length} bytes that are no whole page`);
    }
    assertAllWritten(path.join(temp, 'quorbel-filter'));
  });

  test('an opener that stays running does not hold the launcher', (t) => {
    // The verdict comes from the clock here: the opener never exits.
    const run = launch(['en'], { env: { OPEN_EXIT: 'stay', QUORBEL_WAIT_FOR_OPENER: undefined } });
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
const UNWRITTEN = 'QUORBEL Filter: These voice pack files could not be written; the page opens without them.\n';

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

  test('packs that cannot be written are named on stderr and the page still opens', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(folder);
    fs.writeFileSync(path.join(folder, 'downloads'), 'not a folder');
    const run = launch(['tw'], { temp });
    assert.equal(run.status, 0);
    const lines = run.stderr.split('\n');
    assert.deepEqual(lines.slice(0, 2), [UNWRITTEN.trim(), `Folder: ${folder}/ (Not a directory)`]);
    const zips = Object.keys(packs).filter((f) => f.startsWith('downloads/'));
    assert.deepEqual(lines.slice(2).sort(), ['', ...zips.map((f) => `  ${f}`)].sort());
    assert.deepEqual(run.log, [path.join(folder, 'filter-zh-tw.html')]);
    assertPagesWritten(folder);
    for (const file of Object.keys(packs).filter((f) => f.startsWith('filter-voice/'))) {
      assert.ok(fs.readFileSync(path.join(folder, file)).equals(packs[file]), file);
    }
  });

  test('a TMPDIR too long to hold the folder, or too long for any path, is named in the write failure', () => {
    const cases = [
      { temp: '/' + 'x/'.repeat(2046), where: (t) => `Folder: ${t}quorbel-filter/` },
      { temp: '/' + 'y/'.repeat(2500), where: (t) => `Folder: ${t} (File name too long)` },
    ];
    for (const { temp, where } of cases) {
      const run = launch(['en'], { temp });
      assert.equal(run.status, 1);
      assert.equal(run.stderr, `${WRITE_FAILED}${where(temp)}\n`);
    }
  });

  // 100 blocks of 1024 bytes: less than any page. Without a handler the
  // first write past it ends the process (SIGXFSZ) with a scratch file left.
  const LIMITED = ['/bin/sh', '-c', 'ulimit -f 100 && exec "$0" "$@"'];
  test('a file-size limit gives the write failure, exit 1 and no scratch file', () => {
    const run = launch(['en'], { program: LIMITED });
    assert.deepEqual([run.status, run.signal], [1, null]);
    assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${run.folder}/ (filter-zh.html: File too large)\n`);
    assert.deepEqual(run.log, []);
    assert.deepEqual(fs.readdirSync(run.folder), []);
  });

  test('a write failure told to a stderr nobody reads any more still ends in exit 1', async () => {
    const temp = freshTemp();
    fs.mkdirSync(path.join(temp, 'quorbel-filter', 'filter-zh.html'), { recursive: true });
    const result = await new Promise((resolve) => {
      const child = spawn(LAUNCHER, ['en'], { env: nativeEnv(launchEnv(temp, {}, [openerDir]), newOpenedLog()),
        stdio: ['ignore', 'ignore', 'pipe'] });
      // The read end goes before the launcher writes its message: that write raises SIGPIPE.
      child.stderr.destroy();
      child.on('close', (status, signal) => resolve([status, signal]));
    });
    assert.deepEqual(result, [1, null]);
    assert.deepEqual(fs.readdirSync(path.join(temp, 'quorbel-filter')), ['filter-zh.html']);
  });

  test('a temp folder that does not exist is named in the write failure', () => {
    const temp = path.join(scratch, 'no such folder');
    const run = launch(['en'], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, `${WRITE_FAILED}Folder: ${temp}/quorbel-filter/ (No such file or directory)\n`);
    assert.equal(fs.existsSync(temp), false);
  });
});

describe('the program file', () => {
  test('links its C++ runtime in: ldd lists no libstdc++', () => {
    const ldd = spawnSync('ldd', [LAUNCHER], { encoding: 'utf8' });
    assert.equal(ldd.status, 0, ldd.stderr);
    if (/libasan|libubsan/.test(ldd.stdout)) {
      // The sanitizers' runtimes bring libstdc++ and libgcc_s along; the
      // program itself must still not ask for them.
      const needed = spawnSync('readelf', ['-d', LAUNCHER], { encoding: 'utf8' }).stdout;
      assert.match(needed, /\(NEEDED\)/);
      assert.doesNotMatch(needed, /libstdc\+\+|libgcc_s/);
    } else {
      assert.doesNotMatch(ldd.stdout, /libstdc\+\+|libgcc_s/);
    }
  });
});

describe('a relative TMPDIR', () => {
  test('is taken from the working folder and the opener gets an absolute path', () => {
    const cwd = freshTemp();
    fs.mkdirSync(path.join(cwd, '相对 temp'));
    for (const TMPDIR of ['相对 temp', './相对 temp/']) {
      const run = launch(['en'], { temp: TMPDIR, cwd });
      assert.deepEqual([run.status, run.stderr], [0, '']);
      const folder = path.join(cwd, '相对 temp', 'quorbel-filter');
      assert.deepEqual(run.log, [path.join(folder, 'filter-en.html')]);
      assertAllWritten(folder);
    }
  });
});

// A scratch file as a start that is no longer writing it left it: name,
// writer's pid and random part as the launcher makes them.
function plantScratch(folder, file, pid, random, { ageSeconds = 0 } = {}) {
  const name = path.join(folder, path.dirname(file), `.${path.basename(file)}.${pid.toString(16)}-${random}.tmp`);
  fs.mkdirSync(path.dirname(name), { recursive: true, mode: 0o700 });
  fs.writeFileSync(name, Buffer.alloc(1000, 'p'));
  if (ageSeconds) {
    const then = Date.now() / 1000 - ageSeconds;
    fs.utimesSync(name, then, then);
  }
  return path.relative(folder, name);
}

// The pid of a process that has ended.
function endedPid() {
  const done = spawnSync('/bin/sh', ['-c', 'echo $$'], { encoding: 'utf8' });
  return Number(done.stdout.trim());
}

describe('scratch files', () => {
  test('starts killed mid-write leave scratch files that the next start removes', async () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(folder, { mode: 0o700 });
    // SIGKILL as soon as the first scratch file shows ends a start somewhere
    // in its writes (the pages, then some hundred pack files). A file-size
    // limit no longer does: such a write fails and is cleaned up.
    let killedMidWrite = 0;
    for (let i = 0; i < 8 && killedMidWrite < 2; i++) {
      // Every file to be written again: nothing is left as it was.
      for (const entry of fs.readdirSync(folder)) fs.rmSync(path.join(folder, entry), { recursive: true, force: true });
      const killed = await launchAsync([], temp, {}, (child) => {
        const watcher = fs.watch(folder, (event, name) => {
          if (String(name).startsWith('.')) {
            child.kill('SIGKILL');
            watcher.close();
          }
        });
        child.on('close', () => watcher.close());
      });
      assert.ok(killed.signal === 'SIGKILL' || killed.status === 0);
      if (scratchFiles(folder).length) killedMidWrite++;
    }
    assert.ok(killedMidWrite > 0, 'no start was cut short with a scratch file left');

    const run = launch(['en'], { temp });
    assert.deepEqual([run.status, run.stderr], [0, '']);
    assert.deepEqual(scratchFiles(folder), []);
    assertAllWritten(folder);
  });

  test('a start removes the scratch files no running start is writing and keeps the others', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    const gone = endedPid();
    const abandoned = [
      plantScratch(folder, 'filter-zh.html', gone, 'a1b2c3d4e5f60718'),
      plantScratch(folder, 'filter-voice/quorbel-divine-en.mp3', gone, '0'),
      plantScratch(folder, 'downloads/voice-quorbel-ko.zip', gone, 'f'),
      // A running process's, but older than any start takes: its number was
      // used again.
      plantScratch(folder, 'filter-en.html', process.pid, '99', { ageSeconds: 120 }),
    ];
    // Being written by a start that is still running.
    const running = plantScratch(folder, 'filter-en.html', process.pid, '77');
    const run = launch(['en'], { temp });
    assert.deepEqual([run.status, run.stderr], [0, '']);
    for (const file of abandoned) assert.equal(fs.existsSync(path.join(folder, file)), false, file);
    assert.deepEqual(scratchFiles(folder), [running]);
    assertAllWritten(folder, [running]);
  });

  test('a start that always runs as pid 1 (a pid namespace) is not stopped by its own leftovers', { skip: (!IS_ROOT || !UNSHARE) && 'needs root and unshare' }, () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    // What earlier starts as pid 1 left: the old numbered names well past
    // the sixteen tries they had, and random ones.
    for (const page of PAGES) {
      for (let attempt = 0; attempt < 20; attempt++) plantScratch(folder, page, 1, attempt.toString(16));
      plantScratch(folder, page, 1, '5eed5eed5eed5eed');
    }
    plantScratch(folder, 'filter-voice/quorbel-gem-ko.mp3', 1, '0');
    const run = launch(['tw'], { temp, program: [UNSHARE, '--pid', '--fork'], env: { LOG_PARENT: '1' } });
    assert.deepEqual([run.status, run.stderr], [0, '']);
    assert.deepEqual(run.log, [path.join(folder, 'filter-zh-tw.html'), 'parent 1'], 'the launcher ran as pid 1');
    assert.deepEqual(scratchFiles(folder), []);
    assertAllWritten(folder);
  });
});

describe('another user', () => {
  // Two users who are not root (root may open any folder), sharing one temp
  // folder that anyone may write into, as /tmp is.
  const USERS = [4242, 4343];
  function shared() {
    const base = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-users-'));
    fs.chmodSync(base, 0o755);
    const temp = path.join(base, 'tmp');
    const logs = path.join(base, 'logs');
    for (const dir of [temp, logs]) {
      fs.mkdirSync(dir);
      fs.chmodSync(dir, 0o1777);
    }
    const opener = writeOpener(path.join(base, 'bin'));
    return { base, temp, logs, opener };
  }

  test('the second user starts into quorbel-filter-<uid> beside the first user\'s 0700 folder', { skip: !IS_ROOT && 'needs root' }, (t) => {
    const { base, temp, logs, opener } = shared();
    t.after(() => fs.rmSync(base, { recursive: true, force: true }));
    const runAs = (uid, lang) => {
      const opened = path.join(logs, `opened-${uid}-${lang}.log`);
      const r = spawnSync(LAUNCHER, [lang], {
        uid, gid: uid, encoding: 'utf8', timeout: 60000, env: nativeEnv({ PATH: opener, TMPDIR: temp }, opened),
      });
      assert.equal(r.error, undefined);
      return { status: r.status, stderr: r.stderr, log: openedLog(opened) };
    };
    const [first, second] = USERS;
    const firstRun = runAs(first, 'en');
    assert.deepEqual([firstRun.status, firstRun.stderr], [0, '']);
    const named = path.join(temp, 'quorbel-filter');
    const firstFolder = fs.statSync(named);
    assert.deepEqual([firstFolder.uid, firstFolder.mode & 0o777], [first, 0o700]);

    const secondRun = runAs(second, 'tw');
    assert.deepEqual([secondRun.status, secondRun.stderr], [0, '']);
    const own = path.join(temp, `quorbel-filter-${second}`);
    assert.deepEqual(secondRun.log, [path.join(own, 'filter-zh-tw.html')]);
    const ownFolder = fs.statSync(own);
    assert.deepEqual([ownFolder.uid, ownFolder.mode & 0o777], [second, 0o700]);
    assertAllWritten(own);
    assertAllWritten(named);
    assert.ok(listing(own).every((f) => fs.statSync(path.join(own, f)).uid === second));

    // And the first user again, in the folder that is theirs.
    const again = runAs(first, '');
    assert.deepEqual([again.status, again.log], [0, [path.join(named, 'filter-zh.html')]]);
  });
});

describe('a full disk', () => {
  // A tmpfs with room for the three pages and half a megabyte more, not for
  // every pack: sized from the pages as built, which grow with the game's names.
  let small = null;
  before(() => {
    if (!IS_ROOT) return;
    const pages = ['filter-zh.html', 'filter-en.html', 'filter-zh-tw.html']
      .reduce((n, f) => n + fs.statSync(path.join(BUILD_DIR, 'pages', f)).size, 0);
    const size = Math.ceil((pages + 512 * 1024) / 4096) * 4096;
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-small-'));
    if (spawnSync('mount', ['-t', 'tmpfs', '-o', `size=${size},mode=0755`, 'tmpfs', dir]).status === 0) small = dir;
    else fs.rmdirSync(dir);
  });
  after(() => {
    if (!small) return;
    spawnSync('umount', [small]);
    fs.rmdirSync(small);
  });

  test('that spares the pages opens the page and names the packs it could not write', { skip: !IS_ROOT && 'needs root (mount)' }, (t) => {
    if (!small) return t.skip('tmpfs could not be mounted');
    const folder = path.join(small, 'quorbel-filter');
    const run = launch(['en'], { temp: small });
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(run.log, [path.join(folder, 'filter-en.html')]);
    assertPagesWritten(folder);
    const lines = run.stderr.split('\n').filter(Boolean);
    assert.deepEqual(lines.slice(0, 2), [UNWRITTEN.trim(), `Folder: ${folder}/ (No space left on device)`]);
    const unwritten = lines.slice(2).map((l) => l.trim());
    assert.ok(unwritten.length > 0, 'some pack did not fit');
    for (const file of Object.keys(packs)) {
      const target = path.join(folder, file);
      if (unwritten.includes(file)) assert.equal(fs.existsSync(target), false, file);
      else assert.ok(fs.readFileSync(target).equals(packs[file]), file);
    }
    assert.deepEqual(scratchFiles(folder), []);
  });
});
