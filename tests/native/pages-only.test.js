'use strict';
// The launcher a -DQUORBEL_PACKS=OFF build makes, as a process: it writes the
// three pages and, where the voice packs would go, only a note that says they
// are missing, then opens the page as every launcher does. In such a build it
// is build/launcher/quorbel-filter itself; a build with the packs makes the
// same program for this suite as quorbel-filter-pages-only.
const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { requireOrSkip, BUILD_DIR, ROOT } = require('../support/prereq');
const { PAGES, builtPages, assertPagesWritten, writeOpener, runNative } = require('../support/launcher');

const PROGRAM = process.env.QUORBEL_PACKS === 'OFF' ? 'quorbel-filter' : 'quorbel-filter-pages-only';
const LAUNCHER = path.join(BUILD_DIR, 'launcher', PROGRAM);
requireOrSkip(`native launcher ${LAUNCHER}`, fs.existsSync(LAUNCHER), 'cmake --build --preset default');
builtPages();

const NOTE = 'no-voice-packs.txt';
const VERSION = fs.readFileSync(path.join(process.env.SOURCE_DIR || ROOT, 'CMakeLists.txt'), 'utf8')
  .match(/project\(quorbel_filter VERSION (\d+\.\d+\.\d+)/)[1];

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-pages-only-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

test('writes the pages and the note that the packs are missing, and opens the page', () => {
  const temp = path.join(scratch, '临时 文件夹');
  fs.mkdirSync(temp);
  const run = runNative(LAUNCHER, ['en'], { PATH: writeOpener(path.join(scratch, 'bin')), TMPDIR: temp },
    path.join(scratch, 'opened.log'));
  const folder = path.join(temp, 'quorbel-filter');
  assert.deepEqual([run.status, run.stderr, run.log], [0, '', [path.join(folder, 'filter-en.html')]]);
  assertPagesWritten(folder);
  assert.deepEqual(fs.readdirSync(folder).sort(), [...PAGES, NOTE].sort());

  // One paragraph per language, each naming the build option; Windows line ends.
  const note = fs.readFileSync(path.join(folder, NOTE), 'utf8');
  assert.ok(note.startsWith(`QUORBEL Filter ${VERSION}: the pages only, no voice packs\r\n`), note.slice(0, 80));
  assert.doesNotMatch(note.replace(/\r\n/g, ''), /[\r\n]/, 'a line end without its carriage return or line feed');
  const paragraphs = note.split('\r\n\r\n').slice(1);
  assert.deepEqual(paragraphs.map((p) => [/QUORBEL_PACKS=OFF/.test(p), /[这页试]/.test(p), /[這頁試]/.test(p)]),
    [[true, true, false], [true, false, false], [true, false, true]]);
});
