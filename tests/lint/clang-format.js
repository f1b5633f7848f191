'use strict';
// The C++ sources as .clang-format lays them out: clang-format --dry-run
// --Werror over every C++ file of the launcher, the assembler, the unit
// tests, the Wine helpers and the benchmark. Exits 77 (skipped) without
// clang-format; CI=true fails instead.
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { requireOrSkip, onPath, ROOT } = require('../support/prereq');

const FOLDERS = ['launcher', 'tools', 'tests/unit', 'tests/wine/helpers', 'bench'];
const CPP = /\.(cpp|h|hpp)$/;

const tool = onPath('clang-format');
requireOrSkip('clang-format', tool, 'apt-get install clang-format');

function sources(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) return sources(file);
    return CPP.test(entry.name) ? [file] : [];
  });
}

const files = FOLDERS.flatMap((dir) => sources(path.join(ROOT, dir))).sort();
if (files.length === 0) {
  console.error('no C++ sources found');
  process.exit(1);
}
const run = spawnSync(tool, ['--dry-run', '--Werror', ...files], { cwd: ROOT, encoding: 'utf8' });
if (run.error) throw run.error;
process.stderr.write(run.stderr);
if (run.status !== 0) {
  console.error(`clang-format: ${files.length} files checked; reformat with clang-format -i FILE`);
}
process.exit(run.status === 0 ? 0 : 1);
