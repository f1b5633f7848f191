'use strict';
// The page set as pages/blocks.txt declares it ("page <id> <file>" lines, in
// their order): the one list the build, the launcher and the suites share.
//
//   PAGE_SET    [{ id, file }] in the block list's order
//   PAGE_FILES  { id: file }
//   LANGS       the page ids
const fs = require('node:fs');
const path = require('node:path');
const { blockListPages } = require('../../tools/bundle/bundle');

const ROOT = path.join(__dirname, '..', '..');
const PAGE_SET = blockListPages(fs.readFileSync(path.join(ROOT, 'pages', 'blocks.txt'), 'utf8'));
const PAGE_FILES = Object.fromEntries(PAGE_SET.map((p) => [p.id, p.file]));
const LANGS = PAGE_SET.map((p) => p.id);

module.exports = { PAGE_SET, PAGE_FILES, LANGS };
