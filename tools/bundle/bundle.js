#!/usr/bin/env node
'use strict';
// bundle: the build step before the assembler. Every `module` block of the
// block list names an entry module under pages/; for each page the block
// applies to ({lang} filled with the page id) esbuild bundles the entry and
// all it imports into one classic script, which the assembler then inlines
// (see tools/assembler.hpp). The result of each goes to
// <out>/<page id>/<entry>.
//
//   node tools/bundle/bundle.js --pages <pages dir> --out <dir> [--stamp <file>]
//
// Writes a file only when its bytes change, then touches the stamp, so the
// build can depend on one output. A failed bundle prints esbuild's message
// (file, line, what) and exits with 1; so does a script under pages/ that no
// bundle reaches, which no page would run and nothing would check.
const fs = require('node:fs');
const path = require('node:path');

function args(argv) {
  const got = {};
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!['pages', 'out', 'stamp'].includes(key) || i + 1 >= argv.length) {
      throw new Error(`usage: bundle --pages <dir> --out <dir> [--stamp <file>] (not '${argv[i]}')`);
    }
    got[key] = argv[i + 1];
  }
  if (!got.pages || !got.out) throw new Error('usage: bundle --pages <dir> --out <dir> [--stamp <file>]');
  return got;
}

// The lines of the block list, comments left out, each split into words.
function blockLines(text) {
  return text.split('\n').map((raw) => raw.replace(/#.*$/, '').trim()).filter(Boolean).map((line) => line.split(/\s+/));
}

// The pages the block list declares ("page <id> <file>"), in its order:
// [{ id, file }]. The suites read the page set from here too.
function blockListPages(text) {
  return blockLines(text).filter((w) => w[0] === 'page').map((w) => ({ id: w[1], file: w[2] }));
}

// The module blocks of the block list, one job per page each applies to.
// The assembler checks the rest of the list.
function moduleBlocks(text) {
  const pages = blockListPages(text).map((p) => p.id);
  const jobs = [];
  blockLines(text).filter((w) => w[0] === 'module').forEach((w) => {
    const sel = w[3] || '';
    const ids = sel.replace(/^(only|except)=/, '').split(',');
    const applies = (id) => (sel.startsWith('only=') ? ids.includes(id) : sel.startsWith('except=') ? !ids.includes(id) : true);
    pages.filter(applies).forEach((id) => jobs.push({ page: id, source: w[2].split('{lang}').join(id) }));
  });
  return jobs;
}

function loadEsbuild() {
  try {
    return require('esbuild');
  } catch {
    throw new Error('esbuild is missing: run `npm ci --ignore-scripts` in the source folder');
  }
}

// The options every page script is bundled with: one classic script that
// keeps its text readable (UTF-8, not minified) and leaks no name into the
// page; what a page must reach from outside it sets on window itself.
// Each bundle starts with this line and its entry, so a built page's script
// can be told from a classic one (tests/lint/page-scripts.js).
const BANNER = '// bundle of pages/';
const OPTIONS = {
  bundle: true,
  format: 'iife',
  platform: 'browser',
  target: 'es2020',
  charset: 'utf8',
  legalComments: 'none',
  write: false,
  metafile: true,
  logLevel: 'silent',
};

// The .js files under `dir`, as paths relative to it with "/".
function scriptsUnder(dir, rel = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...scriptsUnder(dir, r));
    else if (entry.name.endsWith('.js')) out.push(r);
  }
  return out;
}

function bundleAll(pagesDir, outDir) {
  const esbuild = loadEsbuild();
  const jobs = moduleBlocks(fs.readFileSync(path.join(pagesDir, 'blocks.txt'), 'utf8'));
  const written = [];
  const reached = new Set();
  jobs.forEach((job) => {
    const entry = path.join(pagesDir, job.source);
    let result;
    try {
      // Paths in the bundle (esbuild names wrapped modules by theirs) are
      // read from pages/, so no page carries the folder it was built in.
      result = esbuild.buildSync({
        ...OPTIONS, absWorkingDir: path.resolve(pagesDir), banner: { js: `${BANNER}${job.source}` },
        entryPoints: [path.resolve(entry)], outfile: 'bundle.js',
      });
    } catch (e) {
      const first = (e.errors || [])[0];
      const where = first && first.location ? `${first.location.file}:${first.location.line}: ` : '';
      throw new Error(`${where}${first ? first.text : e.message} (bundling ${job.source} for page '${job.page}')`, { cause: e });
    }
    Object.keys(result.metafile.inputs).forEach((input) => reached.add(input));
    const text = result.outputFiles[0].text;
    const target = path.join(outDir, job.page, job.source);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    const old = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : null;
    if (old !== text) fs.writeFileSync(target, text);
    written.push(target);
  });
  const unreached = scriptsUnder(pagesDir).filter((rel) => !reached.has(rel));
  if (unreached.length) {
    throw new Error(`no page's scripts import ${unreached.map((r) => `pages/${r}`).join(', ')} ` +
      '(import it from a module block\'s entry, or remove it)');
  }
  return written;
}

if (require.main === module) {
  try {
    const a = args(process.argv);
    bundleAll(a.pages, a.out);
    if (a.stamp) {
      fs.mkdirSync(path.dirname(a.stamp), { recursive: true });
      fs.writeFileSync(a.stamp, '');
    }
  } catch (e) {
    process.stderr.write(`bundle: error: ${e.message}\n`);
    process.exit(1);
  }
}

module.exports = { bundleAll, moduleBlocks, blockListPages, OPTIONS, BANNER };
