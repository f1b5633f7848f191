'use strict';
// The page set as pages/blocks.txt declares it ("page <id> <file>" lines, in
// their order): the one list the build, the launcher and the suites share.
//
//   PAGE_SET    [{ id, file }] in the block list's order
//   PAGE_FILES  { id: file }
//   LANGS       the page ids
const fs = require('node:fs');
const path = require('node:path');

const BLOCK_LIST = path.join(__dirname, '..', '..', 'pages', 'blocks.txt');

const PAGE_SET = fs.readFileSync(BLOCK_LIST, 'utf8').split('\n')
  .map((line) => /^page\s+(\S+)\s+(\S+)\s*$/.exec(line.replace(/#.*$/, '')))
  .filter(Boolean)
  .map(([, id, file]) => ({ id, file }));
const PAGE_FILES = Object.fromEntries(PAGE_SET.map((p) => [p.id, p.file]));
const LANGS = PAGE_SET.map((p) => p.id);

module.exports = { PAGE_SET, PAGE_FILES, LANGS };
