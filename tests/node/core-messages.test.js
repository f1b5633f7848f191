'use strict';
// The checker's messages in each page's words: the core writes them from
// the page's table by key, each table holds every key, and no page shows
// another page's script.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Linter } = require('eslint');
const { ROOT, LANGS, pageCore, plain } = require('./support/core');

const PAGES = path.join(ROOT, 'pages');
const CJK = /[\u3400-\u9fff\uf900-\ufaff]/;
// Characters only Simplified Chinese writes (their Traditional forms beside):
// 与與 这這 过過 选選 时時 击擊 级級 须須 数數 类類 块塊 应應 参參 颜顏 为為 号號
// 编編 图圖 标標 状狀 闭閉 个個 见見 词詞 缀綴 戏戲 发發 滤濾 径徑 组組 无無
// 载載 请請 扩擴 点點 写寫 设設 储儲 览覽 动動 档檔 让讓 阶階 宝寶 兽獸 铁鐵
// 装裝 备備 剑劍 线線 单單 双雙 长長 话話 开開 关關 显顯 隐隱 该該 处處 输輸
const SIMPLIFIED_ONLY = /[这过选时击级须数类块应参颜为号编与图标状闭个见词缀戏发滤径组无载请扩点写设储览动档让阶宝兽铁装备剑线单双长话开关显隐该处输]/;

function table(lang) {
  return require(path.join(PAGES, lang, 'message-text.js')).MESSAGE_TEXTS;
}

// Lines that give every message the core has, one or more each.
const FAULTS = [
  'Show now', 'SetFontSize 20 outside', 'Obtain 1', 'Class == "Foo"', 'Rarity Epic', 'StackSize < 1000001',
  'SetTextColor 1 2', 'SetBorderColor 256 0 0', 'SetFontSize 60', 'PlayAlertSound 1 2 3', 'PlayAlertSound 17',
  'PlayAlertSound 1 999', 'PlayEffect', 'MinimapIcon 3 Gold Blob', 'Class < "Boots"', 'Corrupted',
  'BaseType == "A#B"', 'BaseType == "Ruby', 'BaseType == Ruby" "Ring', 'BaseType "a\u0001b"', 'SetFontSize\u00a040',
  'Import "x.filter"', 'CustomAlertSound ""', `CustomAlertSound "${'a'.repeat(77)}.mp3"`, 'CustomAlertSound "x/a.mp3"',
  'CustomAlertSound "a..mp3"', 'CustomAlertSound "a b.mp3"', 'CustomAlertSound "a.b.mp3"',
  'HasExplicitMod >=1 "of Nowhere"', 'BaseType == "Expert Zealot Bow"', 'BaseType == "Orb of Nonsense"', 'BaseType "Nonsense"',
];
const FAULT_TEXT = 'SetFontSize 20\nShow\n' + FAULTS.join('\n') + '\n';

function messagesOf(lang) {
  const core = pageCore(lang);
  const found = core.validate(FAULT_TEXT);
  return [...plain(found), ...plain(found.warnings || []), core.safeVoiceName('a.b.mp3')];
}

test('every key of each page\'s table is a text its core writes, and the fault lines reach each', () => {
  for (const lang of LANGS) {
    const written = messagesOf(lang).join('\n');
    const unseen = Object.entries(table(lang)).filter(([, text]) => {
      const re = new RegExp(text.split(/\{\w+\}/).map((p) => p.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')).join('.*?'));
      return !re.test(written);
    }).map(([key]) => key);
    assert.deepEqual(unseen, [], lang);
  }
});

// The core's texts are the pages' tables: a Chinese literal in the core is
// one of the item-copy reader's words (the clients' labels it reads), never
// a message or a header text of a page.
test('the core holds no page text: its only Chinese literals are the item-copy reader\'s words', () => {
  const linter = new Linter();
  const dir = path.join(PAGES, 'common', 'core');
  const found = [];
  for (const name of fs.readdirSync(dir).filter((f) => f.endsWith('.js') && f !== 'item-text.js')) {
    linter.verify(fs.readFileSync(path.join(dir, name), 'utf8'), [{ languageOptions: { ecmaVersion: 'latest', sourceType: 'module' } }]);
    (function walk(node) {
      if (!node || typeof node.type !== 'string') return;
      if (node.type === 'Literal' && typeof node.value === 'string' && CJK.test(node.value)) {
        found.push(`${name}:${node.loc.start.line}: ${node.value}`);
      }
      for (const [k, v] of Object.entries(node)) {
        if (k === 'parent' || k === 'loc' || k === 'range') continue;
        for (const child of Array.isArray(v) ? v : [v]) if (child && typeof child === 'object') walk(child);
      }
    })(linter.getSourceCode().ast);
  }
  assert.deepEqual(found, [], 'move these into the pages\' tables');
});

test('each page gets the messages in its own words, never another page\'s script', () => {
  const zh = messagesOf('zh');
  const cases = [
    ['en', (m) => !CJK.test(m)],
    ['zh-tw', (m) => CJK.test(m) && !SIMPLIFIED_ONLY.test(m)],
  ];
  for (const [lang, fits] of cases) {
    const got = messagesOf(lang);
    assert.equal(got.length, zh.length, lang);
    assert.deepEqual(got.filter((m) => !fits(m)), [], lang);
  }
  assert.ok(zh.some((m) => SIMPLIFIED_ONLY.test(m)), 'the characters tell the scripts apart');
  assert.ok(zh.includes('第6行: 未知物品类别 Foo'), zh.join('\n'));
  assert.ok(messagesOf('zh-tw').includes('第6行: 未知物品種類 Foo'));
  assert.ok(messagesOf('en').includes('Line 6: unknown item class Foo'));
});

// Every text the Traditional page carries: its own tables and the Traditional
// entries of the shared scripts' tables, as source text.
function traditionalTexts() {
  const out = [];
  const dir = path.join(PAGES, 'zh-tw');
  const files = fs.readdirSync(dir).filter((f) => /\.(js|json|html)$/.test(f) && f !== 'client-names.json')
    .map((f) => path.join(dir, f)).concat(fs.readdirSync(path.join(dir, 'text')).map((f) => path.join(dir, 'text', f)));
  for (const f of files) {
    fs.readFileSync(f, 'utf8').split('\n').forEach((line, i) => out.push([`${path.relative(ROOT, f)}:${i + 1}`, line]));
  }
  const linter = new Linter();
  const common = path.join(PAGES, 'common');
  for (const name of fs.readdirSync(common).filter((f) => f.endsWith('.js'))) {
    const source = fs.readFileSync(path.join(common, name), 'utf8');
    linter.verify(source, [{ languageOptions: { ecmaVersion: 'latest', sourceType: 'module' } }]);
    (function walk(node) {
      if (!node || typeof node.type !== 'string') return;
      if (node.type === 'Property' && !node.computed && (node.key.name || node.key.value) === 'tw') {
        out.push([`pages/common/${name}:${node.loc.start.line}`, source.slice(node.range[0], node.range[1])]);
        return;
      }
      for (const [k, v] of Object.entries(node)) {
        if (k === 'parent' || k === 'loc' || k === 'range') continue;
        for (const child of Array.isArray(v) ? v : [v]) if (child && typeof child === 'object') walk(child);
      }
    })(linter.getSourceCode().ast);
  }
  return out;
}

test('no Simplified-only character in a text of the Traditional page', () => {
  const texts = traditionalTexts();
  assert.ok(texts.length > 100);
  // Comments may name the other script's words; the texts may not, but for
  // what a player types into a site that writes Simplified Chinese.
  const QUOTED = ['「流放之路2 过滤器 语音包」'];
  const found = texts.map(([at, t]) => [at, QUOTED.reduce((s, q) => s.split(q).join(''), t.replace(/\/\/.*$/gm, ''))]).filter(([, t]) => SIMPLIFIED_ONLY.test(t))
    .map(([at, t]) => `${at}: ${t.match(SIMPLIFIED_ONLY)[0]}`);
  assert.deepEqual(found, []);
});
