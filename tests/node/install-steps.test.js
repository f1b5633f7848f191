'use strict';
// Where the filter goes and how the game picks it, as the page's install
// card, its next-steps box, the release's README.txt and the README say it:
// one menu path per language, and the folder of the game under Steam on
// Linux wherever the README.txt names folders.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { ROOT } = require('./support/core');

const MENU = { en: 'Esc → Options → Game → Filters', zh: 'Esc → 选项 → 游戏 → 过滤器', 'zh-tw': 'Esc → 選項 → 遊戲 → 過濾器' };
const STEAM_LINUX = 'steamapps/compatdata/2694490/pfx/drive_c/users/steamuser/My Documents/My Games/Path of Exile 2';
// The README.txt section of each language, by its heading line.
const SECTION = { zh: '简体中文\n--------\n', en: 'English\n-------\n', 'zh-tw': '繁體中文\n--------\n' };

const read = (...p) => fs.readFileSync(path.join(ROOT, ...p), 'utf8');

function nextStepsText(lang) {
  return require(path.join(ROOT, 'pages', lang, 'next-steps-text.js')).NEXT_TX;
}

function readmeSection(lang) {
  const text = read('cmake', 'release-readme.txt.in');
  const start = text.indexOf(SECTION[lang]);
  assert.ok(start >= 0, lang);
  const ends = Object.values(SECTION).map((h) => text.indexOf(h, start + 1)).filter((i) => i > start);
  // Lines are wrapped: a path may not be cut, but the words around it may.
  return text.slice(start, ends.length ? Math.min(...ends) : undefined).replace(/\n +/g, ' ');
}

test('one menu path in each language: install card, next steps, README.txt', () => {
  for (const lang of Object.keys(MENU)) {
    const card = JSON.parse(read('pages', lang, 'text', 'form.json')).fmInstall2;
    assert.ok(card.includes(MENU[lang]), `${lang} card: ${card}`);
    assert.ok(nextStepsText(lang).inGame.includes(MENU[lang]), `${lang} next steps`);
    const section = readmeSection(lang);
    assert.ok(section.includes(MENU[lang]), `${lang} README.txt`);
    assert.ok(section.includes(STEAM_LINUX), `${lang} README.txt names the Steam on Linux folder`);
    assert.doesNotMatch(section + card, /→ UI|Item Filter|界面 UI|介面 UI/, lang);
  }
  const readme = read('README.md').replace(/\n/g, ' ');
  assert.ok(readme.includes('Esc → Options → Game → Filters'), 'README');
  assert.ok(readme.includes(STEAM_LINUX), 'README names the Steam on Linux folder');
});
