#!/usr/bin/env node
'use strict';
// Coverage of the page scripts by the Node suites: runs tests/node/*.test.js
// under Node's own coverage and prints the rows of the files under pages/
// (line, branch and function share), then their lines covered in all,
// weighted by each file's length. Needs no build.
//
//   npm run coverage        (or: node scripts/coverage.js)
// Exit status: that of the test run.
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const ROOT = path.join(__dirname, '..');
const suites = fs.readdirSync(path.join(ROOT, 'tests', 'node')).filter((f) => f.endsWith('.test.js')).sort()
  .map((f) => path.join('tests', 'node', f));
const run = spawnSync(process.execPath, ['--test', '--experimental-test-coverage', ...suites],
  { cwd: ROOT, encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
const out = (run.stdout || '') + (run.stderr || '');

const rows = out.split('\n').map((line) => /^# (pages\/\S+)\s*\|\s*([\d.]+)\s*\|\s*([\d.]+)\s*\|\s*([\d.]+)\s*\|/.exec(line))
  .filter(Boolean).map(([, file, lines, branches, funcs]) => ({ file, lines: +lines, branches: +branches, funcs: +funcs }));
if (!rows.length) {
  process.stdout.write(out);
  console.error('coverage: the test run printed no coverage of pages/');
  process.exit(run.status || 1);
}
const width = Math.max(...rows.map((r) => r.file.length));
console.log(`${'file'.padEnd(width)}  line %  branch %  funcs %`);
let all = 0;
let covered = 0;
for (const r of rows) {
  console.log(`${r.file.padEnd(width)}  ${r.lines.toFixed(2).padStart(6)}  ${r.branches.toFixed(2).padStart(8)}  ${r.funcs.toFixed(2).padStart(7)}`);
  const n = fs.readFileSync(path.join(ROOT, r.file), 'utf8').split('\n').length;
  all += n;
  covered += (n * r.lines) / 100;
}
console.log(`${rows.length} page scripts reached by the Node suites: ${((100 * covered) / all).toFixed(1)} % of their ${all} lines`);
const summary = out.split('\n').filter((l) => /^# (tests|pass|fail) \d+$/.test(l)).map((l) => l.slice(2)).join(', ');
if (summary) console.log(`node suites: ${summary}`);
process.exit(run.status === null ? 1 : run.status);
