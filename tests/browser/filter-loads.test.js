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
const { downloadFrom } = require('../support/actions');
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
  return page.evaluate((t) => Array.from(window.FilterCore.validate(t)), text);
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

describe('the watch list leaves out names the game would refuse or may not know, and says so', () => {
  const TYPED = 'Siege Crossbow\nA#B\nSay "hi"\nTab\tName\n\u0001\nSiege Crosbow\n';
  const TX = {
    en: {
      intro: 'Left out of the filter: the game refuses the whole file for one name it does not have.',
      faults: ['“A#B” (a # starts a comment in the filter)', '“Say "hi"” (a double quote cannot stand in a name)',
        '“Tab\ufffdName” (a control character such as a tab)', '“\ufffd” (a control character such as a tab)'],
      unknown: '“Siege Crosbow” is not a base name released filters write. Did you mean: Siege Crossbow',
      keep: 'Keep anyway',
      kept: '“Siege Crosbow” is kept anyway: the game refuses the whole filter if it has no such base. Leave out',
    },
    zh: {
      intro: '以下名称未写入过滤器：游戏遇到一个不认识的名称就会拒绝整个文件。',
      faults: ['“A#B”（# 在过滤器里会开始注释）', '“Say "hi"”（名称里不能有双引号）', '“Tab\ufffdName”（含制表符等控制字符）',
        '“\ufffd”（含制表符等控制字符）'],
      unknown: '“Siege Crosbow” 不是已发布过滤器使用的底材名。 你是不是要找： Siege Crossbow',
      keep: '仍然保留',
      kept: '“Siege Crosbow” 已按你的要求保留：如果游戏没有这个底材，会拒绝整个过滤器。 不再保留',
    },
    'zh-tw': {
      intro: '以下名稱未寫入過濾器：遊戲遇到一個不認識的名稱就會拒絕整個檔案。',
      faults: ['「A#B」（# 在過濾器裡會開始註解）', '「Say "hi"」（名稱裡不能有雙引號）', '「Tab\ufffdName」（含定位字元等控制字元）',
        '「\ufffd」（含定位字元等控制字元）'],
      unknown: '「Siege Crosbow」 不是已發布過濾器使用的基底名稱。 你是不是要找： Siege Crossbow',
      keep: '仍然保留',
      kept: '「Siege Crosbow」 已依你的要求保留：如果遊戲沒有這個基底，會拒絕整個過濾器。 不再保留',
    },
  };
  const entries = (page) => page.$$eval('#customWarn li', (li) => li.map((x) => x.textContent));

  for (const lang of LANGS) {
    test(`${lang}: left out, suggested, kept anyway and left out again`, async () => {
      const T = TX[lang];
      const p = await openPage(lang);
      assert.equal(await p.page.$('#customWarn'), null, 'no note while nothing is left out');
      await act.typeBases(p.page, TYPED);
      const note = p.page.locator('#custom + #customWarn');
      assert.equal(await note.locator('p').textContent(), T.intro);
      const shown = await entries(p.page);
      assert.deepEqual(shown.slice(0, 4), T.faults);
      assert.ok(shown[4].startsWith(T.unknown) && shown[4].endsWith(T.keep), shown[4]);
      assert.ok(await note.isVisible());
      assert.equal(await note.getAttribute('role'), 'status');
      assert.match(await p.page.getAttribute('#custom', 'aria-describedby'), /(^| )customWarn$/);
      let out = await act.outText(p.page);
      assert.match(out, /\n {4}BaseType == "Siege Crossbow"\n/);
      assert.doesNotMatch(out, /A#B|Say|Name|Crosbow/);
      assert.ok(!out.includes('\u0001'));
      assert.equal(await p.page.getAttribute('#status', 'class'), 'ok');

      // Kept anyway: written, and the note says so with a way back.
      const keep = note.locator('li').nth(4).getByRole('button').last();
      assert.equal(await keep.textContent(), T.keep);
      await keep.click();
      await p.page.waitForFunction(() => document.getElementById('out').textContent.includes('Crosbow'));
      assert.match(await act.outText(p.page), /\n {4}BaseType == "Siege Crossbow" "Siege Crosbow"\n/);
      assert.equal((await entries(p.page))[4], T.kept);
      await note.locator('li').nth(4).getByRole('button').click();
      await p.page.waitForFunction(() => !document.getElementById('out').textContent.includes('Crosbow'));

      // A suggestion takes the name's place.
      await act.typeBases(p.page, 'Ruby Ring\nSiege Crosbow');
      await note.getByRole('button', { name: /Siege Crossbow/ }).first().click();
      await p.page.waitForFunction(() => document.getElementById('custom').value === 'Ruby Ring\nSiege Crossbow');
      assert.ok(await note.isHidden(), 'the note goes once every name is usable');
      out = await act.outText(p.page);
      assert.match(out, /\n {4}BaseType == "Ruby Ring" "Siege Crossbow"\n/);
      assert.deepEqual(p.dialogs(), []);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  const RETIRED = {
    en: '“Expert Zealot Bow” was renamed or removed by the game: a filter naming it is refused whole. Did you mean: Zealot Bow',
    // The current name with the one the page's client shows beside it.
    zh: '“Expert Zealot Bow” 已被游戏改名或移除：写进过滤器会使整个文件被游戏拒绝。 你是不是要找： Zealot Bow（狂热弓）',
    'zh-tw': '「Expert Zealot Bow」 已被遊戲改名或移除：寫進過濾器會使整個檔案被遊戲拒絕。 你是不是要找： Zealot Bow（狂熱者之弓）',
  };
  for (const lang of LANGS) {
    test(`${lang}: a base the game renamed or removed cannot be kept; its current name takes its place`, async () => {
      const p = await openPage(lang);
      await act.typeBases(p.page, 'Expert Zealot Bow');
      const item = p.page.locator('#customWarn li');
      assert.equal(await item.textContent(), RETIRED[lang]);
      assert.equal(await item.getByRole('button').count(), 1, 'the current name only, no keep button');
      assert.doesNotMatch(await act.outText(p.page), /Zealot Bow/);
      await item.getByRole('button').click();
      await p.page.waitForFunction(() => document.getElementById('custom').value === 'Zealot Bow');
      assert.match(await act.outText(p.page), /\n {4}BaseType == "Zealot Bow"\n/);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('en: the names the empty list shows as examples are taken as they are', async () => {
    const p = await openPage('en');
    const examples = (await p.page.getAttribute('#custom', 'placeholder')).split('\n');
    await act.typeBases(p.page, examples.join('\n'));
    await p.page.waitForFunction((n) => document.getElementById('out').textContent.includes(n), examples.at(-1));
    assert.equal(await p.page.$('#customWarn'), null, 'no example left out');
    assert.ok((await act.outText(p.page)).includes(`BaseType == ${examples.map((n) => `"${n}"`).join(' ')}`));
    assert.deepEqual(p.problems(), []);
    await p.close();
  });

  test('en: a kept name goes with the config file and comes back after a reload', async () => {
    const p = await openPage('en');
    await act.typeBases(p.page, 'Siege Crosbow\nOther Crosbow');
    await p.page.locator('#customWarn li').first().getByRole('button').last().click();
    await p.page.waitForFunction(() => document.getElementById('out').textContent.includes('Crosbow'));
    await act.openTab(p.page, 'output');
    const file = JSON.parse((await downloadFrom(p.page, '#cfgExport')).text);
    assert.deepEqual(file.keep, ['Siege Crosbow'], 'only kept names still in the list');
    await p.page.reload();
    await p.page.waitForFunction(() => document.getElementById('out').textContent.includes('"Siege Crosbow"'));
    await p.page.fill('#custom', '');
    await p.page.dispatchEvent('#custom', 'input');
    await p.page.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(file)) });
    await p.page.waitForFunction(() => document.getElementById('out').textContent.includes('"Siege Crosbow"'));
    assert.deepEqual(p.dialogs(), []);
    await p.close();
  });

  // Each Chinese page takes the names its own client shows: written as the
  // English names, each once, and the note says which; a near miss in either
  // language gets names in both.
  const CLIENT = {
    zh: { armour: '锈蚀胸甲', orb: '神圣石', as: '写为', miss: '锈蚀胸', other: '生鏽胸甲', q: ['“', '”'] },
    'zh-tw': { armour: '生鏽胸甲', orb: '神聖石', as: '寫為', miss: '生鏽胸', other: '锈蚀胸甲', q: ['「', '」'] },
  };
  for (const lang of ['zh', 'zh-tw']) {
    test(`${lang}: a base typed as the client names it is written as its English name`, async () => {
      const C = CLIENT[lang];
      const p = await openPage(lang);
      await act.typeBases(p.page, `${C.armour}\nRusted Cuirass\n${C.orb}\nDivine\u00a0Orb\u200b`);
      await p.page.waitForFunction(() => /"Rusted Cuirass" "Divine Orb"\n/.test(document.getElementById('out').textContent));
      const out = await act.outText(p.page);
      assert.ok(!out.includes(C.armour) && !out.includes(C.orb), 'no client name in the file');
      assert.deepEqual(await entries(p.page), [`${C.q[0]}${C.armour}${C.q[1]} ${C.as} Rusted Cuirass`, `${C.q[0]}${C.orb}${C.q[1]} ${C.as} Divine Orb`]);
      assert.equal(await p.page.inputValue('#custom'), `${C.armour}\nRusted Cuirass\n${C.orb}\nDivine\u00a0Orb\u200b`,
        'the box keeps what was typed');

      // Near misses: the other script's name and a typo are no client names.
      await act.typeBases(p.page, `${C.miss}\nRusted Cuiras\n${C.other}`);
      const note = p.page.locator('#custom + #customWarn');
      await note.getByRole('button', { name: `${C.armour}（Rusted Cuirass）` }).first().click();
      await p.page.waitForFunction((want) => document.getElementById('custom').value.split('\n')[0] === want, C.armour);
      await note.getByRole('button', { name: `Rusted Cuirass（${C.armour}）` }).first().click();
      await p.page.waitForFunction(() => document.getElementById('custom').value.split('\n')[1] === 'Rusted Cuirass');
      assert.match(await act.outText(p.page), /\n {4}BaseType == "Rusted Cuirass"\n/);
      assert.ok((await entries(p.page)).some((e) => e.startsWith(`${C.q[0]}${C.other}${C.q[1]}`)), 'the other client\'s name is unknown here');

      // A name of 1,000 characters is left out at once, with a note.
      await p.page.fill('#custom', 'x'.repeat(1000));
      await p.page.waitForFunction(() => /200/.test(document.getElementById('customWarn').textContent));
      // 100,000 characters are beyond what the list takes: it stays as it was, and says so.
      await p.page.fill('#custom', 'x'.repeat(100000));
      await p.page.waitForFunction(() => /1000.*50000/.test(document.getElementById('customCap').textContent));
      assert.equal(await p.page.inputValue('#custom'), 'x'.repeat(1000));
      assert.deepEqual(p.dialogs(), []);
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  test('zh-tw: a config file naming bases as the client or the page did before restores them in English', async () => {
    const p = await openPage('zh-tw');
    const file = { type: 'quorbel-filter-config', custom: ['破潰寶珠', '神聖石', 'Rusted Cuirass'] };
    await act.openTab(p.page, 'output');
    await p.page.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(file)) });
    await p.page.waitForFunction(() => document.getElementById('out').textContent
      .includes('BaseType == "Fracturing Orb" "Divine Orb" "Rusted Cuirass"\n'));
    const exported = JSON.parse((await downloadFrom(p.page, '#cfgExport')).text);
    assert.deepEqual(exported.custom, ['Fracturing Orb', 'Divine Orb', 'Rusted Cuirass'], 'the file names them in English');
    assert.deepEqual(p.dialogs(), []);
    await p.close();
  });

  test('en: a Chinese name is no name on the English page', async () => {
    const p = await openPage('en');
    await act.typeBases(p.page, '锈蚀胸甲\nRusted Cuirass');
    await p.page.waitForFunction(() => document.querySelectorAll('#customWarn li').length === 1);
    assert.ok((await entries(p.page))[0].startsWith('“锈蚀胸甲” is not a base name'));
    assert.match(await act.outText(p.page), /\n {4}BaseType == "Rusted Cuirass"\n/);
    await p.close();
  });
});

describe('the tier editor reads a filter in the style of game-released ones', () => {
  for (const lang of ['en', 'zh']) {
    test(`${lang}: Paste & parse gives ✓`, () => tier.withPage(lang, {}, async (page) => {
      const lines = (await tier.parsePaste(page, GAME_STYLE)).split('\n');
      assert.equal(lines[lines.length - 1], { en: '✓ Syntax OK', zh: '✓ 语法校验通过' }[lang], lines.join('\n'));
    }));
  }
});
