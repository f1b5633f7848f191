'use strict';
// The page-script lint on a small page set: sources with an include per
// language and built pages made from them the way the assembler makes them.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { lintPageSet } = require('../lint/page-scripts');

const SOURCES = {
  'common/core.js': "// the core\nvar shared = '{{site.host}}';\n",
  'common/form.js': '(function () {\n//@include {lang}/text.js\n  console.log(shared, TX.a, missing);\n})();\n',
  'common/unused.js': 'var nobody = 1;\n',
  'en/text.js': "var TX = { a: 'x' };\nvar TXT = { a: 'y' };\n",
  'zh/text.js': "var TX = { a: 'z' };\n",
};

function page(lang, extra = '') {
  const text = SOURCES[`${lang}/text.js`];
  const form = SOURCES['common/form.js'].replace('//@include {lang}/text.js\n', text);
  return '<!DOCTYPE html>\n<html><head>\n' +
    '<script type="application/ld+json">{"@type": "WebApplication"}</script>\n' +
    "</head><body>\n<script>\n// the core\nvar shared = 'host.test';\n</script>\n" +
    `<script>\n${form}</script>\n${extra}</body></html>\n`;
}

function pageSet(pages) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'page-lint-'));
  for (const [rel, text] of Object.entries(SOURCES)) {
    fs.mkdirSync(path.dirname(path.join(root, 'src', rel)), { recursive: true });
    fs.writeFileSync(path.join(root, 'src', rel), text);
  }
  fs.mkdirSync(path.join(root, 'out'));
  for (const [name, html] of Object.entries(pages)) fs.writeFileSync(path.join(root, 'out', name), html);
  try {
    return lintPageSet(path.join(root, 'out'), path.join(root, 'src'));
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
}

function places(findings) {
  return findings.map((f) => [f.where.replace(/:\d+( |$)/, '$1'), f.rule, f.pages.join(' ')]);
}

test('names across scripts are one scope, findings name the fragment line', () => {
  const { findings, untraced } = pageSet({ 'a-en.html': page('en'), 'b-zh.html': page('zh') });
  assert.deepEqual(untraced, []);
  assert.deepEqual(places(findings), [
    ['pages/common/form.js:3', 'no-undef', 'a-en.html b-zh.html'],
    ['pages/en/text.js:2', 'no-unused-vars', 'a-en.html'],
    ['pages/common/unused.js', 'page-set', ''],
  ]);
});

test('a script that comes from no source is reported by the page line', () => {
  const html = page('zh', '<script>\nvar shared = 2;\n</script>\n');
  const { findings, untraced } = pageSet({ 'b-zh.html': html });
  const line = html.split('\n').indexOf('var shared = 2;') + 1;
  assert.deepEqual(untraced, [`b-zh.html:${line} (script 3)`]);
  // Without every script traced, no source can be called unused.
  assert.deepEqual(places(findings), [
    [`b-zh.html:${line} (script 3)`, 'no-redeclare', 'b-zh.html'],
    ['pages/common/form.js:3', 'no-undef', 'b-zh.html'],
  ]);
});
