'use strict';
// The watch list's names in the page's client language (form-watch-names.js)
// with each Chinese page's real names table.
const test = require('node:test');
const assert = require('node:assert/strict');
const { piece } = require('./support/piece');
const { loadCore, plain } = require('./support/core');

const core = loadCore();
const make = piece('form-watch-names.js');
function pageNames(lang) {
  const names = make({ clientNames: () => (lang === 'en' ? null : require(`../../pages/${lang}/client-names.json`)) }, core);
  return { englishOf: (n) => plain(names.englishOf(n)), clientOf: names.clientOf, nearNames: (n) => plain(names.nearNames(n)) };
}

test('a client name stands for its English name; other names stand for none', () => {
  const cases = [
    // page, typed, English names (null: no client name on this page)
    ['zh', '锈蚀胸甲', ['Rusted Cuirass']],
    ['zh-tw', '生鏽胸甲', ['Rusted Cuirass']],
    ['zh', ' 神圣石\u200b ', ['Divine Orb']],
    ['zh', '生鏽胸甲', null],
    ['zh-tw', '锈蚀胸甲', null],
    ['en', '锈蚀胸甲', null],
    ['zh', 'Rusted Cuirass', null],
    // One name for two bases the client shows alike: both.
    ['zh', '隐士束衣', ['Anchorite Garb', 'Hermit Garb']],
    // A name the page showed before its names came from the client data.
    ['zh-tw', '破潰寶珠', ['Fracturing Orb']],
    ['zh', '不朽兽皮', ['Undying Hide']],
    ['zh', '待确认', null],
  ];
  for (const [lang, typed, want] of cases) {
    const got = pageNames(lang).englishOf(typed);
    assert.deepEqual(got && got.length ? got : null, want && want.length ? want : null, `${lang} ${typed}`);
  }
  assert.equal(pageNames('zh-tw').clientOf('Fracturing Orb'), '破裂石', 'the client\'s name wins over the page\'s former one');
  assert.equal(pageNames('en').clientOf('Divine Orb'), null);
});

test('a near miss gets the closest client names with their English ones', () => {
  const zh = pageNames('zh');
  const cuirass = { client: '锈蚀胸甲', english: 'Rusted Cuirass' };
  assert.deepEqual(zh.nearNames('锈蚀胸')[0], cuirass, 'one character short');
  assert.deepEqual(zh.nearNames('锈蚀胸甲x')[0], cuirass, 'one character too many');
  assert.deepEqual(zh.nearNames('锈蚀胸铠').slice(0, 1), [cuirass], 'one character off');
  assert.ok(zh.nearNames('锈蚀胸').length <= 3);
  for (const none of ['', 'Rusted Cuiras', '完全无关的名字啊', '字'.repeat(100)]) assert.deepEqual(zh.nearNames(none), [], none);
  assert.deepEqual(pageNames('en').nearNames('锈蚀胸'), []);
});
