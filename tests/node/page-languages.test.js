'use strict';
// Each built page carries its own language's texts and no other's: a table
// imported by the wrong page, or a shared file that kept the languages'
// words side by side, shows here as another page's text in the page's
// scripts. A handful of common characters tells the scripts apart (the
// Simplified and the Traditional form of the same words; any Han character
// for the Chinese pages' texts on the English page): every text of another
// page's tables that holds one must not be in this page's scripts. Short
// words are left out: a word of the game's own (稀有, 物品等级) stands in the
// core's reading of item copies from either client on every page.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { requireOrSkip, PAGES_DIR, ROOT } = require('../support/prereq');
const { PAGE_SET } = require('../support/pages');

const SIMPLIFIED = /[这过滤选图级设边颜声开关无时语]/u;
const TRADITIONAL = /[這過濾選圖級設邊顏聲開關無時語]/u;
const HAN = /[\u3400-\u9fff]/u;
const LONGEST_WORD = 6;

// Which texts of page `from`'s tables would be out of place on page `on`.
function foreign(from, on) {
  if (from === on || from === 'en') return null;
  if (on === 'en') return HAN;
  return from === 'zh' ? SIMPLIFIED : TRADITIONAL;
}

function strings(value, out) {
  if (typeof value === 'string') out.push(value);
  else if (value && typeof value === 'object') Object.values(value).forEach((v) => strings(v, out));
  return out;
}

// Every text of a page's own tables: what its script modules export (the
// page's entries, which export nothing, run the page) and its JSON texts.
function pageTexts(id) {
  const dir = path.join(ROOT, 'pages', id);
  const out = [];
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.js'))) {
    if (/^export /m.test(fs.readFileSync(path.join(dir, f), 'utf8'))) strings(require(path.join(dir, f)), out);
  }
  const textDir = path.join(dir, 'text');
  for (const f of fs.readdirSync(textDir).filter((f) => f.endsWith('.json'))) {
    strings(JSON.parse(fs.readFileSync(path.join(textDir, f), 'utf8')), out);
  }
  return out;
}

function scriptsOf(html) {
  return [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]).join('\n');
}

for (const { id, file } of PAGE_SET) {
  test(`${file}: its scripts carry no text of another page's tables`, () => {
    const full = path.join(PAGES_DIR, file);
    requireOrSkip(`built page ${full}`, fs.existsSync(full), 'cmake --build --preset default');
    const scripts = scriptsOf(fs.readFileSync(full, 'utf8'));
    const found = [];
    let checked = 0;
    for (const other of PAGE_SET.map((p) => p.id)) {
      const marker = foreign(other, id);
      if (!marker) continue;
      for (const text of new Set(pageTexts(other).filter((t) => marker.test(t) && [...t].length > LONGEST_WORD))) {
        checked++;
        if (scripts.includes(text)) found.push(`${other}: ${text.slice(0, 60)}`);
      }
    }
    assert.ok(checked > 0, `no text of another page to look for on ${file}`);
    assert.deepEqual(found, []);
  });
}
