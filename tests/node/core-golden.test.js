'use strict';
// Whole filter texts against the golden files in golden/ (rewrite them on
// purpose with golden/regen.js). en-default is the English page's default
// filter; the two Chinese defaults must differ from it only in the header and
// the voice code.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { caseNames, readCase, render } = require('./golden/regen');
const { loadCore, pageCore, plain, defaultOptions, SITE } = require('./support/core');

const CHINESE_HEADER = [
  `# quorbel 物品过滤器 — 生成于 ${SITE.host}`,
  '# 严格程度: 半严格 | 适用: Path of Exile 2 1.0 | 规则自上而下首个匹配生效',
];
const TRADITIONAL_HEADER = [
  `# quorbel 物品過濾器 — 產生於 ${SITE.host}`,
  '# 嚴格程度: 半嚴格 | 適用: Path of Exile 2 1.0 | 規則由上而下第一個符合的生效',
];
const ENGLISH_HEADER = [
  `# quorbel loot filter — generated at ${SITE.host}`,
  '# Strictness: semi-strict | For: Path of Exile 2 1.0 | Rules apply top-down, first match wins',
];

function golden(name) {
  return fs.readFileSync(readCase(name).file, 'utf8');
}

// The first two header lines; the header's comment lines end at the first empty line.
function headerStart(text) {
  const lines = text.split('\n');
  const end = lines.indexOf('');
  assert.ok(lines.slice(0, end).every((l) => l.startsWith('# ')));
  return lines.slice(0, 2);
}

// The blocks after the header and the comment above them, which is in the page's language too.
function body(text) {
  return text.slice(text.indexOf('\n\n')).replace(/^\n\n# .*\n/, '');
}

test('every golden case gives its text exactly and passes validate', () => {
  for (const name of caseNames()) {
    const c = readCase(name);
    const text = render(c);
    assert.equal(text, golden(name), `${name}: run golden/regen.js --check to see the difference`);
    assert.deepEqual(plain(pageCore(c.page).validate(text)), [], name);
  }
});

test('English default filter: English header, 21 blocks, the core body unchanged', () => {
  const en = golden('en-default');
  assert.deepEqual(headerStart(en), ENGLISH_HEADER);
  assert.equal(en.split('\n\n').length, 1 + 21);
  assert.ok(en.endsWith('    SetFontSize 32\n') && !en.endsWith('\n\n'));

  const coreText = loadCore().generate(defaultOptions('en'));
  assert.deepEqual(headerStart(coreText), CHINESE_HEADER);
  assert.equal(body(coreText), body(en));
});

test('Chinese defaults differ from the English one only in header and voice code', () => {
  const enBody = body(golden('en-default'));
  for (const [name, code, header] of [['zh-default', 'zh', CHINESE_HEADER], ['zh-tw-default', 'tw', TRADITIONAL_HEADER]]) {
    const text = golden(name);
    assert.deepEqual(headerStart(text), header, name);
    assert.equal(body(text), enBody.split('-en.mp3"').join(`-${code}.mp3"`), name);
    assert.notEqual(body(text), enBody, name);
  }
});
