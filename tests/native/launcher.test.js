'use strict';
// The POSIX launcher (build/launcher/quorbel-filter) as a process: a stand-in
// xdg-open (and macOS `open`) on PATH records what it was handed; TMPDIR points
// at a fresh folder whose name has Chinese characters and a blank.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { requireOrSkip, BUILD_DIR } = require('../support/prereq');
const { PAGES, builtPages, assertPagesWritten, writeOpener, runNative } = require('../support/launcher');

const LAUNCHER = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
requireOrSkip(`native launcher ${LAUNCHER}`, fs.existsSync(LAUNCHER), 'cmake --build --preset default');
const built = builtPages();

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-native-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const openerDir = writeOpener(path.join(scratch, 'bin'));
const emptyDir = path.join(scratch, 'nothing');
fs.mkdirSync(emptyDir);

let runs = 0;
function freshTemp() {
  const dir = path.join(scratch, `临时 文件夹 ${++runs}`);
  fs.mkdirSync(dir);
  return dir;
}

// Starts the launcher; returns its exit code, stderr, and what the opener got.
function launch(args, { temp = freshTemp(), env = {}, pathDirs = [openerDir] } = {}) {
  const opened = path.join(scratch, `opened-${runs}-${Math.random()}.log`);
  const fullEnv = { PATH: pathDirs.join(':'), TMPDIR: temp, ...env };
  if (fullEnv.TMPDIR === undefined) delete fullEnv.TMPDIR;
  return { ...runNative(LAUNCHER, args, fullEnv, opened), folder: path.join(temp, 'quorbel-filter') };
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
    test(`[${args.map((a) => JSON.stringify(a)).join(' ')}] writes the pages and opens ${page}`, () => {
      const run = launch(args);
      assert.equal(run.stderr, '');
      assert.equal(run.status, 0);
      assert.deepEqual(run.log, [path.join(run.folder, page)]);
      assertPagesWritten(run.folder);
    });
  }

  test('without TMPDIR (unset or empty) the pages go to /tmp', () => {
    for (const TMPDIR of [undefined, '']) {
      const run = launch(['tw'], { env: { TMPDIR } });
      assert.equal(run.status, 0);
      assert.deepEqual(run.log, ['/tmp/quorbel-filter/filter-zh-tw.html']);
    }
    for (const page of PAGES) {
      assert.ok(fs.readFileSync(path.join('/tmp/quorbel-filter', page)).equals(built[page]), page);
    }
  });

  test('a TMPDIR with a trailing slash gives the same folder', () => {
    const temp = freshTemp();
    const run = launch(['en'], { temp: temp + '/' });
    assert.equal(run.status, 0);
    assert.deepEqual(run.log, [path.join(temp, 'quorbel-filter', 'filter-en.html')]);
  });

  test('a second start overwrites longer leftovers with the exact pages', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(folder);
    for (const page of PAGES) fs.writeFileSync(path.join(folder, page), Buffer.alloc(built[page].length + 999, 'x'));
    assert.equal(launch([], { temp }).status, 0);
    assertPagesWritten(folder);
    assert.equal(launch(['tw'], { temp }).status, 0);
    assertPagesWritten(folder);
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

describe('failures', () => {
  const OPEN_FAILED = 'QUORBEL Filter: Failed to open browser.\n';
  const WRITE_FAILED = 'QUORBEL Filter: Failed to write filter files to TEMP.\n';

  test('an opener that refuses gives the open failure and keeps the files', () => {
    const run = launch(['en'], { env: { OPEN_EXIT: '4' } });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, OPEN_FAILED);
    assert.deepEqual(run.log, [path.join(run.folder, 'filter-en.html')]);
    assertPagesWritten(run.folder);
  });

  test('no opener on PATH gives the open failure', () => {
    const run = launch([], { pathDirs: [emptyDir] });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, OPEN_FAILED);
    assertPagesWritten(run.folder);
  });

  test('an English page that cannot be written stops before the Traditional one', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(path.join(folder, 'filter-en.html'), { recursive: true });
    const run = launch(['en'], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, WRITE_FAILED);
    assert.deepEqual(run.log, []);
    assert.ok(fs.readFileSync(path.join(folder, 'filter-zh.html')).equals(built['filter-zh.html']));
    assert.equal(fs.existsSync(path.join(folder, 'filter-zh-tw.html')), false);
  });

  test('a folder that is a link or a file is not written into', () => {
    const elsewhere = path.join(scratch, 'elsewhere');
    fs.mkdirSync(elsewhere, { recursive: true });
    const linked = freshTemp();
    fs.symlinkSync(elsewhere, path.join(linked, 'quorbel-filter'));
    const plain = freshTemp();
    fs.writeFileSync(path.join(plain, 'quorbel-filter'), 'not a folder');
    for (const temp of [linked, plain]) {
      const run = launch(['en'], { temp });
      assert.equal(run.status, 1, temp);
      assert.equal(run.stderr, WRITE_FAILED);
      assert.deepEqual(run.log, []);
    }
    assert.deepEqual(fs.readdirSync(elsewhere), []);
  });

  test('a page that is a link to another file is not followed', () => {
    const temp = freshTemp();
    const folder = path.join(temp, 'quorbel-filter');
    fs.mkdirSync(folder);
    const victim = path.join(scratch, 'victim.txt');
    fs.writeFileSync(victim, 'keep me');
    fs.symlinkSync(victim, path.join(folder, 'filter-zh.html'));
    const run = launch([], { temp });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, WRITE_FAILED);
    assert.equal(fs.readFileSync(victim, 'utf8'), 'keep me');
  });
});
