'use strict';
// The published site as the media suites see it: built (or brought up to
// date) through the build tree's `site` target, once per suite. Suites run in
// parallel under ctest, so the build is serialised by a lock folder in the
// build tree; a lock left by a process that died is taken over.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { requireOrSkip, onPath, BUILD_DIR, ROOT } = require('../../support/prereq');

const TOOLS = ['cmake', 'espeak-ng', 'sox', 'lame', 'zip', 'unzip', 'ffprobe', 'ffmpeg'];
const SITE_DIR = path.join(BUILD_DIR, 'site');
const SOURCE_DIR = process.env.SOURCE_DIR || ROOT;

// The product's voice names and pack codes, written out here rather than
// read from the generator's tables, so a table that lost an entry is caught.
const VOICE_NAMES = ['divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency',
  'unique', 'socketable', 'gem', 'waystone', 'custom'];
const CODES = ['zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody'];
const SPOKEN = ['zh', 'tw', 'en', 'ja', 'ko'];

const packFile = (voice, code) => `quorbel-${voice}-${code}.mp3`;
const archiveFile = (code) => `voice-quorbel-${code}.zip`;

function requireTools() {
  for (const tool of TOOLS) requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
  requireOrSkip(`configured build tree ${BUILD_DIR}`, fs.existsSync(path.join(BUILD_DIR, 'CMakeCache.txt')),
    'cmake --preset default');
}

function sleep(ms) {
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch (err) {
    return err.code === 'EPERM';
  }
}

function tryLock(lock) {
  try {
    fs.mkdirSync(lock);
  } catch (err) {
    if (err.code === 'EEXIST') return false;
    throw err;
  }
  fs.writeFileSync(path.join(lock, 'pid'), String(process.pid));
  return true;
}

function lockOwner(lock) {
  try {
    return Number(fs.readFileSync(path.join(lock, 'pid'), 'utf8'));
  } catch {
    return NaN; // the owner has not written its pid yet
  }
}

function withLock(fn) {
  const lock = path.join(BUILD_DIR, '.site-build.lock');
  const deadline = Date.now() + 15 * 60 * 1000;
  while (!tryLock(lock)) {
    const owner = lockOwner(lock);
    if (Number.isInteger(owner) && owner > 0 && !alive(owner)) fs.rmSync(lock, { recursive: true, force: true });
    else if (Date.now() > deadline) throw new Error(`site build lock ${lock} held too long`);
    else sleep(200);
  }
  try {
    return fn();
  } finally {
    fs.rmSync(lock, { recursive: true, force: true });
  }
}

let built = false;
function ensureSite() {
  requireTools();
  if (!built) {
    const run = withLock(() => spawnSync('cmake', ['--build', BUILD_DIR, '--target', 'site'], { encoding: 'utf8' }));
    if (run.status !== 0) {
      throw new Error(`cmake --build ${BUILD_DIR} --target site failed:\n${(run.stdout + run.stderr).slice(-3000)}`);
    }
    built = true;
  }
  return SITE_DIR;
}

function siteSettings() {
  return JSON.parse(fs.readFileSync(path.join(SOURCE_DIR, 'site.json'), 'utf8'));
}

// Names of the entries of a zip archive, in archive order.
function archiveEntries(file) {
  return execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).split('\n').filter(Boolean);
}

module.exports = {
  SITE_DIR, SOURCE_DIR, VOICE_NAMES, CODES, SPOKEN, packFile, archiveFile,
  ensureSite, siteSettings, archiveEntries,
};
