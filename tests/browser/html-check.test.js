'use strict';
// The built page files themselves: what the Nu HTML checker says of them and
// the byte rules a file has to keep to be written and opened as it is.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { requireOrSkip, onPath, ROOT } = require('../support/prereq');
const { LANGS, pagePath } = require('../support/browser');

const VNU = path.join(ROOT, 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');
requireOrSkip('java', onPath('java'), 'apt-get install default-jre-headless');
requireOrSkip('vnu-jar', fs.existsSync(VNU), 'npm ci --ignore-scripts');

const files = LANGS.map(pagePath);

test('the Nu HTML checker finds no error in the three pages', () => {
  // One call for all three: almost all of its time is the JVM starting.
  const run = spawnSync('java', ['-jar', VNU, '--errors-only', '--format', 'json', ...files], { encoding: 'utf8' });
  assert.equal(run.error, undefined);
  const { messages } = JSON.parse(run.stderr);
  const errors = messages.map((m) => `${path.basename(m.url || '')}:${m.lastLine}: ${m.message}`);
  assert.deepEqual(errors, []);
  assert.equal(run.status, 0);
});

test('each page starts with the doctype and ends with </html> and one line feed, with no BOM, CR or NUL', () => {
  for (const file of files) {
    const bytes = fs.readFileSync(file);
    const name = path.basename(file);
    assert.ok(bytes.subarray(0, 15).equals(Buffer.from('<!DOCTYPE html>')), `${name} start`);
    assert.ok(bytes.subarray(-8).equals(Buffer.from('</html>\n')), `${name} end`);
    assert.equal(bytes.indexOf(0x0d), -1, `${name} carriage return`);
    assert.equal(bytes.indexOf(0x00), -1, `${name} NUL`);
  }
});
