'use strict';
// Brings a target of the build tree up to date from inside a suite. Suites run
// in parallel under ctest, so builds in the one tree are serialised by a lock
// folder in it; a lock left by a process that died is taken over.
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { BUILD_DIR } = require('./prereq');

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
  const lock = path.join(BUILD_DIR, '.suite-build.lock');
  const deadline = Date.now() + 15 * 60 * 1000;
  while (!tryLock(lock)) {
    const owner = lockOwner(lock);
    if (Number.isInteger(owner) && owner > 0 && !alive(owner)) fs.rmSync(lock, { recursive: true, force: true });
    else if (Date.now() > deadline) throw new Error(`build lock ${lock} held too long`);
    else sleep(200);
  }
  try {
    return fn();
  } finally {
    fs.rmSync(lock, { recursive: true, force: true });
  }
}

// Throws with the end of the build's output when it fails.
function buildTarget(target) {
  const run = withLock(() => spawnSync('cmake', ['--build', BUILD_DIR, '--target', target], { encoding: 'utf8' }));
  if (run.status !== 0) {
    throw new Error(`cmake --build ${BUILD_DIR} --target ${target} failed:\n${(run.stdout + run.stderr).slice(-3000)}`);
  }
}

module.exports = { buildTarget };
