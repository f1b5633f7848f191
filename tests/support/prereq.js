'use strict';
// Prerequisite checks shared by the node-driven suites. A suite that cannot run
// here exits 77, which ctest shows as skipped; in CI (CI=true) nothing may be
// skipped, so the same check fails the suite instead.
const fs = require('node:fs');
const path = require('node:path');

const SKIP = 77;

function requireOrSkip(what, ok, hint) {
  if (ok) return;
  const msg = `missing prerequisite: ${what}${hint ? ` (${hint})` : ''}`;
  if (process.env.CI === 'true') {
    console.error(`${msg}; failing because CI=true`);
    process.exit(1);
  }
  console.error(`${msg}; skipping`);
  process.exit(SKIP);
}

// Suites that read the voice packs: a tree configured with -DQUORBEL_PACKS=OFF
// (the build says so in QUORBEL_PACKS) has none.
function requirePacks() {
  requireOrSkip('voice packs (this build tree has QUORBEL_PACKS=OFF)', process.env.QUORBEL_PACKS !== 'OFF',
    'configure with -DQUORBEL_PACKS=ON');
}

function onPath(cmd) {
  const dirs = (process.env.PATH || '').split(path.delimiter);
  for (const d of dirs) {
    const p = path.join(d, cmd);
    try {
      fs.accessSync(p, fs.constants.X_OK);
      return p;
    } catch {
      // keep looking
    }
  }
  return null;
}

const ROOT = path.resolve(__dirname, '..', '..');
// Folders given relative (PAGES_DIR=build/pages) are read from where the command runs.
const BUILD_DIR = path.resolve(process.env.BUILD_DIR || path.join(ROOT, 'build'));
const PAGES_DIR = path.resolve(process.env.PAGES_DIR || path.join(BUILD_DIR, 'pages'));
const ARTIFACTS_DIR = path.join(ROOT, 'tests', 'artifacts');

module.exports = { SKIP, requireOrSkip, requirePacks, onPath, ROOT, BUILD_DIR, PAGES_DIR, ARTIFACTS_DIR };
