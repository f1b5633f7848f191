'use strict';
// The release as a player gets it. The build tree's `package` target makes
// the two archives and SHA256SUMS (ctest builds it first, in the fixture test
// release.package-build); the Windows zip is unpacked into a folder
// whose name has a blank and non-ASCII letters and its quorbel-filter.exe runs
// under Wine, the Linux tar.gz is unpacked the same way and its program runs
// as a process, and each must write the built pages. A second build of the
// same sources in another folder, time zone and umask gives the same bytes.
const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { requireOrSkip, requirePacks, onPath, BUILD_DIR, ROOT } = require('../support/prereq');
const { builtPages, assertPagesWritten, writeOpener, runNative } = require('../support/launcher');
const { requireWine, WinePrefix } = require('../support/wine');

const SOURCE_DIR = process.env.SOURCE_DIR || ROOT;
for (const tool of ['cmake', 'git', 'zip', 'unzip', 'zipinfo', 'tar', 'gzip', 'sha256sum']) {
  requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
}
requireOrSkip(`configured build tree ${BUILD_DIR}`, fs.existsSync(path.join(BUILD_DIR, 'CMakeCache.txt')),
  'cmake --preset default');
requirePacks();
requireWine(['recorder', 'procwait']);
builtPages();

const VERSION = fs.readFileSync(path.join(SOURCE_DIR, 'CMakeLists.txt'), 'utf8')
  .match(/project\(quorbel_filter VERSION (\d+\.\d+\.\d+)/)[1];
const ZIP = `quorbel-filter-${VERSION}-windows-x64.zip`;
const TGZ = `quorbel-filter-${VERSION}-linux-x64.tar.gz`;
const RELEASE = [ZIP, TGZ, 'SHA256SUMS'];
for (const file of RELEASE) {
  requireOrSkip(`release file ${path.join(BUILD_DIR, file)}`, fs.existsSync(path.join(BUILD_DIR, file)),
    'ctest -L release builds it first; by hand: cmake --build --preset default --target package');
}
const EPOCH = Number(process.env.SOURCE_DATE_EPOCH
  || execFileSync('git', ['-C', SOURCE_DIR, 'log', '-1', '--format=%ct'], { encoding: 'utf8' }));
const UNPACKED = '解压 Téléchargé';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-release-'));
const prefix = new WinePrefix(scratch);
after(() => {
  try {
    prefix.stop();
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

before(() => {
  prefix.boot();
  prefix.start(['recorder', 'procwait']);
});

const utc = { ...process.env, TZ: 'UTC' };
const lines = (text) => text.split('\n').filter(Boolean);
// Entry times as zipinfo -T and tar --full-time print them in UTC.
const stamp = (seconds) => new Date(seconds * 1000).toISOString().slice(0, 19);
const zipStamp = (seconds) => stamp(seconds).replace(/[-:]/g, '').replace('T', '.');
const tarStamp = (seconds) => stamp(seconds).replace('T', ' ');

describe('the archives', () => {
  test('hold README.txt and the program at the top, in name order, 0755 and 0644, at the commit time', () => {
    // DOS times count in two seconds; zip rounds an odd second up.
    const zipTime = zipStamp(EPOCH + (EPOCH % 2));
    const zipped = lines(execFileSync('zipinfo', ['-T', path.join(BUILD_DIR, ZIP)], { encoding: 'utf8', env: utc }))
      .filter((l) => /^[-d]r/.test(l)).map((l) => l.split(/\s+/));
    // mode, zip version, made on, size, text or binary + extra fields ("-": none), method, time, name
    assert.deepEqual(zipped.map((f) => [f[0], f[2], f[4][1], f[6], f[7]]), [
      ['-rw-r--r--', 'unx', '-', zipTime, 'README.txt'],
      ['-rwxr-xr-x', 'unx', '-', zipTime, 'quorbel-filter.exe'],
    ]);

    // tar names the owner when the archive carries a name; 0/0 means ids only.
    const tarred = lines(execFileSync('tar', ['-tvzf', path.join(BUILD_DIR, TGZ), '--full-time'],
      { encoding: 'utf8', env: utc })).map((l) => l.split(/\s+/));
    assert.deepEqual(tarred.map((f) => [f[0], f[1], `${f[3]} ${f[4]}`, f[5]]), [
      ['-rw-r--r--', '0/0', tarStamp(EPOCH), 'README.txt'],
      ['-rwxr-xr-x', '0/0', tarStamp(EPOCH), 'quorbel-filter'],
    ]);
  });

  test('carry one README.txt, with Windows line ends', () => {
    const zipped = execFileSync('unzip', ['-p', path.join(BUILD_DIR, ZIP), 'README.txt']);
    const tarred = execFileSync('tar', ['-xzOf', path.join(BUILD_DIR, TGZ), 'README.txt']);
    assert.ok(zipped.equals(tarred), 'the two archives carry different texts');
    const text = zipped.toString('utf8');
    assert.ok(text.startsWith(`QUORBEL Filter ${VERSION}\r\n`), text.slice(0, 40));
    assert.doesNotMatch(text.replace(/\r\n/g, ''), /[\r\n]/, 'a line end without its carriage return or line feed');
  });

  test('SHA256SUMS lists both archives, and sha256sum agrees', () => {
    const sums = lines(fs.readFileSync(path.join(BUILD_DIR, 'SHA256SUMS'), 'utf8'));
    assert.deepEqual(sums.map((l) => l.replace(/^[0-9a-f]{64} {2}/, '')), [ZIP, TGZ]);
    const check = spawnSync('sha256sum', ['--check', '--strict', 'SHA256SUMS'], { cwd: BUILD_DIR, encoding: 'utf8' });
    assert.equal(check.status, 0, check.stdout + check.stderr);
  });
});

describe('the unpacked programs', () => {
  test('quorbel-filter.exe from the zip carries the version and writes the built pages under Wine', () => {
    const folder = path.join(prefix.driveC, UNPACKED);
    execFileSync('unzip', ['-q', path.join(BUILD_DIR, ZIP), '-d', folder]);
    const exe = fs.readFileSync(path.join(folder, 'quorbel-filter.exe'));

    // The fixed version block (its signature, then struct version, file
    // version high and low words) and the version strings Windows shows.
    const fixed = exe.indexOf(Buffer.from([0xbd, 0x04, 0xef, 0xfe]));
    assert.ok(fixed > 0, 'no version resource');
    const ms = exe.readUInt32LE(fixed + 8);
    const ls = exe.readUInt32LE(fixed + 12);
    assert.equal([ms >>> 16, ms & 0xffff, ls >>> 16, ls & 0xffff].join('.'), `${VERSION}.0`);
    const texts = exe.toString('utf16le');
    for (const key of ['FileVersion', 'ProductVersion']) {
      assert.equal((texts.match(new RegExp(`${key}\0+([^\0]*)\0`)) || [])[1], VERSION, key);
    }

    const run = prefix.wine([`C:\\${UNPACKED}\\quorbel-filter.exe`, 'en']);
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(prefix.takeOpened(), [`${prefix.winPageDir}\\filter-en.html`]);
    assertPagesWritten(prefix.pageDir);
  });

  test('quorbel-filter from the tar.gz writes the built pages', () => {
    const folder = path.join(scratch, UNPACKED);
    const temp = path.join(scratch, '临时 文件夹');
    fs.mkdirSync(folder);
    fs.mkdirSync(temp);
    execFileSync('tar', ['-xzf', path.join(BUILD_DIR, TGZ), '-C', folder]);
    const openers = writeOpener(path.join(scratch, 'bin'));
    const run = runNative(path.join(folder, 'quorbel-filter'), ['tw'], { PATH: openers, TMPDIR: temp },
      path.join(scratch, 'opened.log'));
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(run.log, [path.join(temp, 'quorbel-filter', 'filter-zh-tw.html')]);
    assertPagesWritten(path.join(temp, 'quorbel-filter'));
  });

  // The newest glibc symbol version the program asks for is the oldest glibc
  // it starts on; each language of README.txt and the repo README say that one.
  test('README.txt in each language and the README name the glibc the Linux program needs', () => {
    requireOrSkip('objdump', onPath('objdump'), 'apt-get install binutils');
    const folder = path.join(scratch, 'glibc');
    fs.mkdirSync(folder);
    execFileSync('tar', ['-xzf', path.join(BUILD_DIR, TGZ), '-C', folder]);
    const symbols = execFileSync('objdump', ['-T', path.join(folder, 'quorbel-filter')], { encoding: 'utf8' });
    const versions = [...symbols.matchAll(/\bGLIBC_(\d+)\.(\d+)\b/g)].map((m) => [Number(m[1]), Number(m[2])]);
    assert.ok(versions.length > 0, 'no glibc symbol versions');
    const needed = versions.reduce((a, b) => (b[0] > a[0] || (b[0] === a[0] && b[1] > a[1]) ? b : a)).join('.');
    const said = (text) => [...text.matchAll(/glibc (\d+\.\d+)/g)].map((m) => m[1]);
    const readme = fs.readFileSync(path.join(folder, 'README.txt'), 'utf8');
    assert.deepEqual(said(readme), [needed, needed, needed], 'README.txt');
    assert.deepEqual(said(fs.readFileSync(path.join(SOURCE_DIR, 'README.md'), 'utf8')), [needed], 'README.md');
  });
});

test('a second build in another folder, time zone and umask packs the same bytes', () => {
  const cache = fs.readFileSync(path.join(BUILD_DIR, 'CMakeCache.txt'), 'utf8');
  const buildType = (cache.match(/^CMAKE_BUILD_TYPE:\w+=(.*)$/m) || [])[1] || '';
  const again = path.join(scratch, '构建 二');
  const script = 'umask 077 && cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE="$3" -DQUORBEL_TESTS=OFF'
    + ' && cmake --build "$2" --target package --parallel 4';
  const run = spawnSync('sh', ['-c', script, 'sh', SOURCE_DIR, again, buildType], {
    cwd: os.tmpdir(),
    env: { ...process.env, TZ: 'Pacific/Kiritimati', LANG: 'ja_JP.UTF-8' },
    encoding: 'utf8',
  });
  assert.equal(run.status, 0, (run.stdout + run.stderr).slice(-3000));
  const differ = RELEASE.filter((f) => !fs.readFileSync(path.join(BUILD_DIR, f)).equals(fs.readFileSync(path.join(again, f))));
  assert.deepEqual(differ, []);
});
