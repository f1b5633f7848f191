'use strict';
// What would make the game refuse a filter, tried on the real pages: the
// download names no sound file the game insists on and passes the page's
// checker, whatever the voice choice; the watch list says which names it
// leaves out and why, in the page's language; a filter in the style of
// game-released ones reads ✓ in the tier editor.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { openPage, closeBrowser, LANGS } = require('../support/browser');
const act = require('./form-actions');
const tier = require('./tier-actions');

after(closeBrowser);

const GAME_STYLE = fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'game-style.filter'), 'utf8');

async function downloadFilter(page) {
  await act.openTab(page, 'output');
  const text = (await act.downloadedBytes(await act.pressDownload(page))).toString('utf8');
  await act.openTab(page, 'options');
  return text;
}

function pageChecker(page, text) {
  return page.evaluate((t) => Array.from(window.validate(t)), text);
}

// Every named sound file stands in the optional form right after a built-in
// sound with the same volume.
function assertSoundsLoadWithoutFiles(text, what) {
  const lines = text.split('\n');
  assert.doesNotMatch(text, /CustomAlertSound /, what);
  lines.forEach((line, i) => {
    const file = line.match(/^ {4}CustomAlertSoundOptional "[^"]+" (\d+)$/);
    if (file) assert.match(lines[i - 1], new RegExp(`^ {4}PlayAlertSound \\d+ ${file[1]}$`), `${what}: line ${i + 1}`);
  });
}

describe('downloads', () => {
  for (const lang of LANGS) {
    test(`${lang}: the default download passes the checker and loads without the pack's files`, async () => {
      const p = await openPage(lang);
      const text = await downloadFilter(p.page);
      assert.deepEqual(await pageChecker(p.page, text), []);
      assertSoundsLoadWithoutFiles(text, lang);
      // One sound file per sounding block of the defaults.
      assert.equal(text.split('\n    CustomAlertSoundOptional ').length - 1, 11);
      assert.deepEqual(p.dialogs(), []);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('en: every voice choice, with a watched base, downloads a filter that loads', async () => {
    const p = await openPage('en');
    await act.typeBases(p.page, 'Sapphire Ring');
    const voices = await p.page.$$eval('#voice option', (options) => options.map((o) => o.value));
    for (const voice of voices) {
      await act.pickVoice(p.page, voice);
      const text = await downloadFilter(p.page);
      assert.deepEqual(await pageChecker(p.page, text), [], voice);
      assertSoundsLoadWithoutFiles(text, voice);
    }
    assert.deepEqual(p.dialogs(), []);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});

describe('the watch list leaves out names that would break a line, and says so', () => {
  const TYPED = 'Siege Crossbow\nA#B\nSay "hi"\nTab\tName\n\u0001\n';
  const NOTE = {
    en: 'Left out of the filter, as the game would refuse the whole file: “A#B” (a # starts a comment in the filter); '
      + '“Say "hi"” (a double quote cannot stand in a name); “Tab\ufffdName” (a control character such as a tab); '
      + '“\ufffd” (a control character such as a tab)',
    zh: '以下名称未写入过滤器（游戏会拒绝整个文件）：“A#B”（# 在过滤器里会开始注释）；“Say "hi"”（名称里不能有双引号）；'
      + '“Tab\ufffdName”（含制表符等控制字符）；“\ufffd”（含制表符等控制字符）',
    'zh-tw': '以下名稱未寫入過濾器（遊戲會拒絕整個檔案）：“A#B”（# 在過濾器裡會開始註解）；“Say "hi"”（名稱裡不能有雙引號）；'
      + '“Tab\ufffdName”（含定位字元等控制字元）；“\ufffd”（含定位字元等控制字元）',
  };
  for (const lang of LANGS) {
    test(lang, async () => {
      const p = await openPage(lang);
      assert.equal(await p.page.$('#customWarn'), null, 'no note while nothing is left out');
      await act.typeBases(p.page, TYPED);
      const note = p.page.locator('#custom + #customWarn');
      assert.equal(await note.textContent(), NOTE[lang]);
      assert.ok(await note.isVisible());
      assert.equal(await note.getAttribute('role'), 'status');
      assert.match(await p.page.getAttribute('#custom', 'aria-describedby'), /(^| )customWarn$/);
      const out = await act.outText(p.page);
      assert.match(out, /\n {4}BaseType == "Siege Crossbow"\n/);
      assert.doesNotMatch(out, /A#B|Say|Name/);
      assert.ok(!out.includes('\u0001'));
      assert.equal(await p.page.getAttribute('#status', 'class'), 'ok');

      await act.typeBases(p.page, 'Siege Crossbow\nRuby Ring');
      assert.ok(await note.isHidden(), 'the note goes once every name is usable');
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }
});

describe('the tier editor reads a filter in the style of game-released ones', () => {
  for (const lang of ['en', 'zh']) {
    test(`${lang}: Paste & parse gives ✓`, () => tier.withPage(lang, {}, async (page) => {
      const lines = (await tier.parsePaste(page, GAME_STYLE)).split('\n');
      assert.equal(lines[lines.length - 1], { en: '✓ syntax validate OK', zh: '✓ 语法校验通过' }[lang], lines.join('\n'));
    }));
  }
});
