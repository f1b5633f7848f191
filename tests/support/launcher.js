'use strict';
// What the launcher suites share: the built pages and voice packs the
// launcher must write, and a stand-in opener for the native program.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { requireOrSkip, requirePacks, BUILD_DIR, PAGES_DIR } = require('./prereq');

const PAGES = require('./pages').PAGE_SET.map((p) => p.file);
// The folders the launcher writes beside the pages, as the site build made them.
const SITE_DIR = path.join(BUILD_DIR, 'site');
const PACK_DIRS = ['filter-voice', 'downloads'];

// The page set as the build wrote it, by file name, read once; skips the suite
// without it.
let built = null;
function builtPages() {
  if (!built) {
    for (const page of PAGES) requireOrSkip(`built page ${page}`, fs.existsSync(path.join(PAGES_DIR, page)));
    built = Object.fromEntries(PAGES.map((p) => [p, fs.readFileSync(path.join(PAGES_DIR, p))]));
  }
  return built;
}

// Every pack file by its place in the launcher's folder (filter-voice/x.mp3),
// read once; skips the suite without them.
let packs = null;
function builtPacks() {
  if (!packs) {
    requirePacks();
    for (const dir of PACK_DIRS) requireOrSkip(`built voice packs ${dir}`, fs.existsSync(path.join(SITE_DIR, dir)));
    packs = Object.fromEntries(PACK_DIRS.flatMap((dir) => fs.readdirSync(path.join(SITE_DIR, dir))
      .map((name) => [`${dir}/${name}`, fs.readFileSync(path.join(SITE_DIR, dir, name))])));
  }
  return packs;
}

function assertPagesWritten(folder) {
  const built = builtPages();
  for (const page of PAGES) {
    assert.ok(fs.readFileSync(path.join(folder, page)).equals(built[page]), `${page} differs from the built page`);
  }
}

function assertPacksWritten(folder) {
  for (const [file, bytes] of Object.entries(builtPacks())) {
    assert.ok(fs.readFileSync(path.join(folder, file)).equals(bytes), `${file} differs from the built pack`);
  }
}

// The stand-in opener, as xdg-open (and macOS `open`) in DIR: appends its
// argument to $OPENED (and, with $LOG_PARENT set, "parent <pid>" of the
// process that started it) and, with $SNAPSHOTS set, keeps a copy of the page
// as it found it; then exits with $OPEN_EXIT, or stays (like an opener that
// runs the browser) when it is "stay". With PATH holding nothing else, the
// system's own opener is never reached.
function writeOpener(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const opener = [
    '#!/bin/sh',
    'printf "%s\\n" "$1" >> "$OPENED"',
    'if [ -n "$LOG_PARENT" ]; then echo "parent $PPID" >> "$OPENED"; fi',
    'if [ -n "$SNAPSHOTS" ]; then /bin/cat "$1" > "$SNAPSHOTS/$$.html"; fi',
    'if [ "$OPEN_EXIT" = stay ]; then echo "pid $$" >> "$OPENED"; exec /bin/sleep 60; fi',
    'exit "${OPEN_EXIT:-0}"',
    '',
  ].join('\n');
  for (const name of ['xdg-open', 'open']) {
    fs.writeFileSync(path.join(dir, name), opener, { mode: 0o755 });
  }
  return dir;
}

// What the opener wrote to its log file OPENED, a line each.
function openedLog(opened) {
  return fs.existsSync(opened) ? fs.readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
}

// The launcher's environment beyond what a test sets: it waits for the
// stand-in opener's exit for its verdict (a loaded machine must not turn a
// refusal into a yes), unless ENV sets QUORBEL_WAIT_FOR_OPENER undefined.
function nativeEnv(env, opened) {
  const full = { QUORBEL_WAIT_FOR_OPENER: '1', ...env, OPENED: opened };
  for (const [name, value] of Object.entries(full)) if (value === undefined) delete full[name];
  return full;
}

// Runs a native launcher with only ENV (PATH included) and the opener's log
// file OPENED, in the working folder CWD (or this one); returns its exit code,
// stderr and what the opener got.
function runNative(program, args, env, opened, { cwd } = {}) {
  const result = spawnSync(program, args, { env: nativeEnv(env, opened), cwd, encoding: 'utf8', timeout: 60000 });
  assert.equal(result.error, undefined, `launcher did not finish: ${result.error}`);
  return { status: result.status, signal: result.signal, stderr: result.stderr, log: openedLog(opened) };
}

module.exports = {
  PAGES, PACK_DIRS, builtPages, builtPacks, assertPagesWritten, assertPacksWritten, writeOpener, openedLog, nativeEnv, runNative,
};
