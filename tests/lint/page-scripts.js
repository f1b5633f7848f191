'use strict';
// Lints the page scripts the way the browser runs them. The classic scripts of
// a built page share one global scope and run in document order, so they are
// linted in that order as one program: a name that one script uses and no
// script defines, a global defined twice and a name nothing reads are all
// errors here, whichever fragment they sit in.
//
//   node tests/lint/page-scripts.js [pages dir]   (default: $PAGES_DIR, else build/pages)
//
// Reads every *.html page in the pages dir (the assembler's output) and, to
// name the line a developer edits, the sources under pages/: a script block is
// traced back when it equals one source with its include lines expanded, the
// way the assembler expands them (a line holding a {{token}} matches whatever
// the token was filled with). A block that traces to no source is reported by
// the built page's line. Structured data and other non-script types are skipped.
// A bundle of ES modules (tools/bundle) is one closed scope whose modules
// ESLint lints file by file (eslint.config.js): here it only gives the
// classic scripts the names it sets on window.
// Exit status: 0 clean, 1 findings, 77 no built pages (skipped; fails when CI=true).
const fs = require('node:fs');
const path = require('node:path');
const { Linter } = require('eslint');
const js = require('@eslint/js');
const globals = require('globals');

const CONFIG = [
  js.configs.recommended,
  {
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      // `module` only for the rule core's Node export, which tests it with typeof first.
      globals: { ...globals.browser, module: 'readonly' },
    },
    rules: {
      'no-undef': 'error',
      // A page global named like a browser one (status, name) would replace it.
      'no-redeclare': ['error', { builtinGlobals: true }],
      'no-unused-vars': ['error', { vars: 'all', args: 'none' }],
    },
  },
];

// Ends each script so that the next one never continues its last statement.
const SEPARATOR = ';\n';

const SCRIPT_RE = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;
const TYPE_RE = /\btype\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]+))/i;
const JS_TYPE_RE = /^(text|application)\/(java|ecma)script$/i;

function linesOf(text) {
  const lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

function lineAt(text, index) {
  let line = 1;
  for (let i = text.indexOf('\n'); i !== -1 && i < index; i = text.indexOf('\n', i + 1)) line++;
  return line;
}

// The classic scripts of one page, each with the page line of its first line.
function classicScripts(html) {
  const scripts = [];
  for (const m of html.matchAll(SCRIPT_RE)) {
    const t = TYPE_RE.exec(m[1]);
    const type = t ? (t[2] ?? t[3] ?? t[4]).trim() : '';
    if ((type && !JS_TYPE_RE.test(type)) || /\bsrc\s*=/i.test(m[1])) continue;
    let code = m[2];
    let at = m.index + m[0].indexOf('>') + 1;
    if (code.startsWith('\n')) {
      code = code.slice(1);
      at += 1;
    }
    if (code && !code.endsWith('\n')) code += '\n';
    scripts.push({ code, pageLine: lineAt(html, at) });
  }
  return scripts;
}

// ---- tracing blocks back to their sources ----------------------------------

const INCLUDE_RE = /^[ \t]*(?:\/\/@include[ \t]+(\S+)|\/\*@include[ \t]+(\S+)[ \t]*\*\/|<!--@include[ \t]+(\S+)[ \t]*-->)[ \t]*$/;

function listJs(dir, rel = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...listJs(dir, r));
    else if (entry.name.endsWith('.js')) out.push(r);
  }
  return out.sort();
}

class Sources {
  constructor(sourceDir) {
    this.dir = sourceDir;
    this.files = listJs(sourceDir);
    // {lang} in an include becomes a page id, and page ids are the language folders.
    this.langs = fs.readdirSync(sourceDir, { withFileTypes: true })
      .filter((e) => e.isDirectory() && e.name !== 'common').map((e) => e.name);
    this.expansions = null;
  }

  // Each line of `rel` with its includes expanded: { text, file, line }.
  expand(rel, lang, stack = []) {
    const file = path.join(this.dir, rel);
    if (stack.includes(rel) || !fs.existsSync(file)) return null;
    const out = [];
    const lines = linesOf(fs.readFileSync(file, 'utf8'));
    for (let i = 0; i < lines.length; i++) {
      const inc = INCLUDE_RE.exec(lines[i]);
      if (inc) {
        const body = this.expand((inc[1] || inc[2] || inc[3]).split('{lang}').join(lang), lang, [...stack, rel]);
        if (!body) return null;
        out.push(...body);
      } else {
        out.push({ text: lines[i], file: `pages/${rel}`, line: i + 1 });
      }
    }
    return out;
  }

  // The source lines a block came from, or null when no source gives it.
  trace(code) {
    if (!this.expansions) {
      this.expansions = [];
      for (const lang of this.langs)
        for (const rel of this.files) {
          const lines = this.expand(rel, lang);
          if (lines) this.expansions.push(lines);
        }
    }
    const got = linesOf(code);
    return this.expansions.find((lines) => lines.length === got.length &&
      lines.every((l, i) => l.text === got[i] || l.text.includes('{{'))) || null;
  }
}

// ---- linting -----------------------------------------------------------------

const BUNDLE_BANNER = '// bundle of pages/';
const MODULE_RE = /^[ \t]*(import[\s{*'"]|export\s)/m;

function lintPage(name, html, sources) {
  const all = classicScripts(html);
  const fromBundles = {};
  for (const s of all.filter((s) => s.code.startsWith(BUNDLE_BANNER)))
    for (const m of s.code.matchAll(/\bwindow\.([A-Za-z_$][\w$]*)\s*=[^=]/g)) fromBundles[m[1]] = 'readonly';
  const scripts = all.filter((s) => !s.code.startsWith(BUNDLE_BANNER));
  let program = '';
  let start = 1;
  const spans = [];
  for (const [index, s] of scripts.entries()) {
    spans.push({ ...s, index, start, origin: sources.trace(s.code) });
    program += s.code + SEPARATOR;
    start += linesOf(s.code).length + 1;
  }
  const config = [...CONFIG, { languageOptions: { globals: fromBundles } }];
  const messages = new Linter().verify(program, config, { filename: `${name}.js` });
  const findings = messages.map((m) => {
    const span = [...spans].reverse().find((s) => m.line >= s.start);
    const k = span ? m.line - span.start : -1;
    let where = `${name}:${span ? span.pageLine + k : m.line}:${m.column}`;
    if (span && span.origin && span.origin[k]) where = `${span.origin[k].file}:${span.origin[k].line}:${m.column}`;
    else if (span) where += ` (script ${span.index + 1})`;
    return { where, rule: m.ruleId || 'parse', message: m.message };
  });
  return { findings, scripts: spans };
}

// Lints every page in `pagesDir`; findings of a shared fragment are reported
// once with the pages they occur in.
function lintPageSet(pagesDir, sourceDir) {
  const sources = new Sources(sourceDir);
  const pages = fs.readdirSync(pagesDir).filter((f) => f.endsWith('.html')).sort();
  const byKey = new Map();
  const reached = new Set();
  const untraced = [];
  for (const page of pages) {
    const { findings, scripts } = lintPage(page, fs.readFileSync(path.join(pagesDir, page), 'utf8'), sources);
    for (const f of findings) {
      const key = `${f.where}\0${f.rule}\0${f.message}`;
      if (!byKey.has(key)) byKey.set(key, { ...f, pages: [] });
      byKey.get(key).pages.push(page);
    }
    for (const s of scripts) {
      if (!s.origin) untraced.push(`${page}:${s.pageLine} (script ${s.index + 1})`);
      else for (const l of s.origin) reached.add(l.file);
    }
  }
  const findings = [...byKey.values()].sort(byPlace);
  // A source no page runs would never be linted: say so, when every block was traced.
  if (!untraced.length)
    for (const rel of sources.files)
      if (!reached.has(`pages/${rel}`) && !MODULE_RE.test(fs.readFileSync(path.join(sourceDir, rel), 'utf8')))
        findings.push({ where: `pages/${rel}`, rule: 'page-set', message: 'no page runs this script, so nothing lints it', pages: [] });
  return { pages, findings, untraced };
}

function byPlace(a, b) {
  const [fa, la, ca] = a.where.split(':');
  const [fb, lb, cb] = b.where.split(':');
  return fa.localeCompare(fb) || parseInt(la, 10) - parseInt(lb, 10) || parseInt(ca, 10) - parseInt(cb, 10);
}

function format(f, pageCount) {
  const on = f.pages.length && f.pages.length < pageCount ? ` [${f.pages.join(', ')}]` : '';
  return `${f.where}: ${f.message} (${f.rule})${on}`;
}

module.exports = { lintPageSet, format };

if (require.main === module) {
  const { requireOrSkip, PAGES_DIR, ROOT } = require('../support/prereq');
  const pagesDir = path.resolve(process.argv[2] || PAGES_DIR);
  const built = fs.existsSync(pagesDir) && fs.readdirSync(pagesDir).some((f) => f.endsWith('.html'));
  requireOrSkip(`built pages in ${pagesDir}`, built, 'cmake --build --preset default');
  const { pages, findings, untraced } = lintPageSet(pagesDir, path.join(ROOT, 'pages'));
  for (const where of untraced) console.log(`note: ${where} matches no source under pages/; its lines are the page's`);
  for (const f of findings) console.log(format(f, pages.length));
  if (findings.length) {
    console.log(`${findings.length} problem(s) in the scripts of ${pages.join(', ')}`);
    process.exit(1);
  }
  console.log(`page scripts clean: ${pages.join(', ')}`);
}
