'use strict';
// Voice packs and the player's own voice files in real Chromium from file://:
// the preview box and archive link, the import rows, batch matching, refused
// names, object URLs for previews, and the list of community packs.
const { describe, it, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, axeSerious, pageUrl, LANGS } = require('../support/browser');
const act = require('./colors-actions');

after(closeBrowser);

const TEXTS = {
  en: {
    code: 'en',
    zipLink: 'Download the English voice pack (zip)',
    help: 'English voice: ',
    firstButton: '▶ Divine Orb',
    builtinBox: 'Using built-in game sounds; no voice pack download needed.',
    customBox: 'Custom voice pack selected: assign mp3 files by type in the import section below; unassigned types fall back to built-in sounds.',
    customZip: '— (your own mp3 files)',
    unassigned: 'Not assigned (built-in sound)',
    rowButtons: ['▶ Preview', 'Clear'],
    refused: (file, msg) => `⚠ ${file}: ${msg}. Not assigned — rename and select again.`,
    batch: (n) => `Batch import: ${n} matched`,
    leftOver: (names) => `; unmatched/blocked: ${names} (filenames containing divine/mirror/unique etc. auto-match; or assign one by one)`,
    noPreview: ' (filename saved; re-select the file to preview)',
    chooserName: 'Choose mp3 for Divine Orb',
    charsMsg: 'Filename must be an .mp3 of English letters/digits/._- (spaces or non-English characters may not load in game — please rename)',
    reminder: 'Downloaded — remember to put the imported mp3 files with the .filter in Documents\\My Games\\Path of Exile 2',
  },
  zh: {
    code: 'zh',
    zipLink: '下载简体中文语音包（zip）',
    help: '简体中文语音：',
    firstButton: '▶ 神圣石',
    builtinBox: '当前使用游戏内置音效，无需下载语音包。',
    customBox: '已选导入自己的语音包：在下方「导入自己的语音包」区按类型选 mp3，未分配类型回退内置音效。',
    customZip: '—（用你自己的 mp3）',
    unassigned: '未分配（回退内置音效）',
    rowButtons: ['▶ 试听', '清除'],
    refused: (file, msg) => `⚠ ${file}：${msg}。未分配，请改名后重新选择。`,
    batch: (n) => `批量导入：成功匹配 ${n} 个`,
    leftOver: (names) => `；未匹配/被拦截：${names}（文件名含 divine/mirror/unique 等关键词可自动匹配，也可逐个分配）`,
    noPreview: '（已记文件名，重新选文件可试听）',
    chooserName: '为神圣石选择 mp3',
    charsMsg: '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）',
    reminder: '已下载；记得把导入的 mp3 与 .filter 一起放进 文档\\My Games\\Path of Exile 2',
  },
  'zh-tw': {
    code: 'tw',
    zipLink: '下載繁體中文語音包（zip）',
    help: '繁體中文語音：',
    firstButton: '▶ 神聖石',
    builtinBox: '目前使用遊戲內建音效，無需下載語音包。',
    customBox: '已選匯入自己的語音包：在下方「匯入自己的語音包」區依類型選 mp3，未分配類型退回內建音效。',
    customZip: '—（用你自己的 mp3）',
    unassigned: '未分配（退回內建音效）',
    rowButtons: ['▶ 試聽', '清除'],
    refused: (file, msg) => `⚠ ${file}：${msg}。未分配，請改名後重新選擇。`,
    batch: (n) => `批次匯入：成功比對 ${n} 個`,
    leftOver: (names) => `；未比對／被攔截：${names}（檔名含 divine/mirror/unique 等關鍵字可自動比對，也可逐個分配）`,
    noPreview: '（已記檔名，重新選檔案可試聽）',
    chooserName: '為神聖石選擇 mp3',
    charsMsg: '檔名須為英文/數字/._- 組成的 .mp3（中文、空格等字元遊戲可能無法載入，請改名）',
    reminder: '已下載；記得把匯入的 mp3 與 .filter 一起放進 文件\\My Games\\Path of Exile 2',
  },
};

// From a file: address every page plays its previews from filter-voice/ and
// links its archives in downloads/ beside itself (the launcher's copy has
// them there; the served site's own folders are the media suite's). The
// pages here stand alone, so a preview's file is not found.
const besidePage = (lang, file) => new URL(file, pageUrl(lang)).href;
const MISSING_FILE = 'console: Failed to load resource: net::ERR_FILE_NOT_FOUND';
const PREVIEW_FAILED = { en: '⚠ This sound could not be played', zh: '⚠ 这段声音无法播放', 'zh-tw': '⚠ 這段聲音無法播放' };

// Records every player the page creates and every object URL it makes or
// releases, so previews and their release can be checked.
function spyMedia() {
  window.__played = [];
  window.__created = [];
  window.__revoked = [];
  const NativeAudio = window.Audio;
  window.Audio = function (src) {
    window.__played.push(src);
    return new NativeAudio(src);
  };
  const create = URL.createObjectURL;
  const revoke = URL.revokeObjectURL;
  URL.createObjectURL = (obj) => {
    const url = create(obj);
    window.__created.push(url);
    return url;
  };
  URL.revokeObjectURL = (url) => {
    window.__revoked.push(url);
    revoke(url);
  };
}

async function media(page) {
  return page.evaluate(() => ({ played: window.__played, created: window.__created, revoked: window.__revoked }));
}

async function withPage(lang, fn, opts = {}) {
  const session = await openPage(lang, { init: spyMedia, ...opts });
  try {
    await fn(session);
    assert.deepEqual(session.problems().filter((p) => p !== MISSING_FILE), []);
  } finally {
    await session.close();
  }
}

// Presses a pack preview button and returns the file URL the page requested.
async function playPackPreview(session, voice) {
  await act.openTab(session.page, 'options');
  const [request] = await Promise.all([
    session.context.waitForEvent('request', (r) => r.url().endsWith('.mp3')),
    session.page.click(`#voiceBox button[data-voice="${voice}"]`),
  ]);
  return request.url();
}

async function zipLink(page) {
  return page.$$eval('#voiceZip a', (as) => as.map((a) => ({ text: a.textContent, href: a.href, target: a.target })));
}

describe('voice box and archive link', () => {
  for (const lang of LANGS) {
    it(`${lang}: fresh page offers eleven previews of its pack and the pack's archive`, () => withPage(lang, async (session) => {
      const { page } = session;
      const t = TEXTS[lang];
      assert.equal(await page.inputValue('#voice'), t.code);
      const buttons = await page.$$eval('#voiceBox button', (bs) => bs.map((b) => b.getAttribute('data-voice')));
      assert.deepEqual(buttons, ['divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency', 'unique',
        'socketable', 'gem', 'waystone', 'custom']);
      assert.equal(await act.textOf(page, '#voiceBox button'), t.firstButton);
      assert.ok((await act.textOf(page, '#voiceHelp')).startsWith(t.help), 'the help line describes the page\'s own pack');
      assert.deepEqual(await zipLink(page), [{
        text: t.zipLink, href: besidePage(lang, `downloads/voice-quorbel-${t.code}.zip`), target: '',
      }]);
      assert.equal(await playPackPreview(session, 'divine'), besidePage(lang, `filter-voice/quorbel-divine-${t.code}.mp3`));
    }, { allowFileRequests: true }));

    it(`${lang}: a preview that cannot play says so beside its button`, () => withPage(lang, async ({ page }) => {
      await act.openTab(page, 'options');
      const note = '#voiceBox button[data-voice="gem"] + .vnote';
      await page.click('#voiceBox button[data-voice="gem"]');
      await page.waitForSelector(`${note}:not(:empty)`);
      assert.equal(await act.textOf(page, note), PREVIEW_FAILED[lang]);
      assert.equal(await page.locator('#voiceBox .vnote').count(), 1, 'the other buttons have no note');
      await page.click('#voiceBox button[data-voice="gem"]');
      assert.equal(await page.locator('#voiceBox .vnote').count(), 1, 'a second failure keeps one note');
      assert.deepEqual(await axeSerious(page, null, '#voiceBox'), []);
    }, { allowFileRequests: true }));
  }

  it('en: festive names its archive and plays its own files', () => withPage('en', async (session) => {
    await act.pickVoice(session.page, 'festive');
    assert.deepEqual(await zipLink(session.page), [{
      text: 'Download the Festive voice pack (zip)', href: besidePage('en', 'downloads/voice-quorbel-festive.zip'), target: '',
    }]);
    assert.equal(await playPackPreview(session, 'mirror'), besidePage('en', 'filter-voice/quorbel-mirror-festive.mp3'));
  }, { allowFileRequests: true }));

  it('zh-tw: the archive link and the help line name the pack chosen', () => withPage('zh-tw', async ({ page }) => {
    const help = () => act.textOf(page, '#voiceHelp');
    await act.pickVoice(page, 'melody');
    assert.equal((await zipLink(page))[0].text, '下載旋律分級版語音包（zip）');
    assert.match(await help(), /^旋律分級版：/);
    await act.pickVoice(page, 'ja');
    assert.equal((await zipLink(page))[0].text, '下載日語語音包（zip）');
    assert.match(await help(), /^日語語音：/);
    assert.doesNotMatch(await help(), /喜慶|旋律/, 'the other packs are not described');
    await act.pickVoice(page, '');
    assert.equal(await help(), '遊戲內建的掉落音效，不需下載。');
  }));

  for (const lang of LANGS) {
    it(`${lang}: built-in sounds and custom with nothing assigned`, () => withPage(lang, async ({ page }) => {
      const t = TEXTS[lang];
      await act.pickVoice(page, '');
      assert.equal(await act.textOf(page, '#voiceBox'), t.builtinBox);
      assert.equal(await act.textOf(page, '#voiceZip'), '—');
      await act.pickVoice(page, 'custom');
      assert.equal(await act.textOf(page, '#voiceBox'), t.customBox);
      assert.equal(await act.textOf(page, '#voiceZip'), t.customZip);
      const rows = await act.voiceRows(page);
      assert.equal(Object.keys(rows).length, 11);
      for (const row of Object.values(rows)) assert.deepEqual([row.file, row.buttons], [t.unassigned, []]);
      assert.doesNotMatch(await act.outText(page), /CustomAlertSound/);
    }));
  }
});

describe('assigning voice files', () => {
  for (const lang of LANGS) {
    it(`${lang}: a file assigned while a pack is selected switches to custom and names the file in the filter`, () => withPage(lang, async ({ page }) => {
      const t = TEXTS[lang];
      await act.openTab(page, 'voice');
      await page.getByLabel(t.chooserName, { exact: true }).setInputFiles({ name: 'Divine_01.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') });
      assert.equal(await page.inputValue('#voice'), 'custom');
      assert.equal(await act.textOf(page, '#voiceBox'), t.customBox);
      const rows = await act.voiceRows(page);
      assert.deepEqual([rows.divine.file, rows.divine.buttons], ['Divine_01.mp3', t.rowButtons]);
      const divineRule = (await act.outText(page)).split('\n\n').find((b) => b.includes('BaseType == "Divine Orb"'));
      assert.match(divineRule, /\n {4}PlayAlertSound 6 300\n {4}CustomAlertSoundOptional "Divine_01\.mp3" 300\n/);
    }));
  }

  const refusals = [
    ['a blank', 'my divine.mp3', 'en', TEXTS.en.charsMsg],
    ['two dots in a row', 'divine..mp3', 'en', 'Filename must not contain ..'],
    ['two extension dots', 'divine.v2.mp3', 'en', 'Filename must contain exactly one extension dot'],
    ['an upper-case extension', 'divine.MP3', 'en', TEXTS.en.charsMsg],
    ['81 characters', 'd'.repeat(77) + '.mp3', 'en', 'Filename too long (max 80 characters)'],
    ['a blank', 'my divine.mp3', 'zh', TEXTS.zh.charsMsg],
    ['81 characters', 'd'.repeat(77) + '.mp3', 'zh', '文件名过长（须≤80字符）'],
    ['a blank', 'my divine.mp3', 'zh-tw', TEXTS['zh-tw'].charsMsg],
    ['two extension dots', 'divine.v2.mp3', 'zh-tw', '檔名只能含一個副檔名點'],
  ];
  for (const [what, name, lang, msg] of refusals) {
    it(`${lang}: a name with ${what} is refused and the earlier assignment stays`, () => withPage(lang, async ({ page }) => {
      await act.chooseVoiceFile(page, 'divine', 'good.mp3');
      await act.chooseVoiceFile(page, 'divine', name);
      assert.equal(await act.textOf(page, '#voiceWarn'), TEXTS[lang].refused(name, msg));
      assert.equal((await act.voiceRows(page)).divine.file, 'good.mp3');
      assert.equal(await page.$eval('#voiceRows input[data-voice="divine"]', (el) => el.files.length), 0);
    }));
  }

  it('en: 80 characters is still accepted', () => withPage('en', async ({ page }) => {
    const name = 'd'.repeat(76) + '.mp3';
    await act.chooseVoiceFile(page, 'chaos', name);
    assert.equal(await act.textOf(page, '#voiceWarn'), '');
    assert.equal((await act.voiceRows(page)).chaos.file, name);
  }));

  it('en: a file name is shown as text, never as markup', () => withPage('en', async ({ page }) => {
    const name = '<img src=x onerror="window.__owned=1">.mp3';
    await act.chooseVoiceFile(page, 'gem', name);
    assert.ok((await act.textOf(page, '#voiceWarn')).startsWith(`⚠ ${name}: `));
    await act.chooseVoiceBatch(page, [name]);
    assert.ok((await act.textOf(page, '#voiceWarn')).includes(name));
    assert.equal(await page.locator('#voiceWarn *, #voiceRows img').count(), 0);
    assert.equal(await page.evaluate(() => window.__owned), undefined);
  }));

  it('en: replacing and clearing release the preview; clearing keeps the custom voice', () => withPage('en', async ({ page }) => {
    await act.chooseVoiceFile(page, 'mirror', 'first.mp3');
    await act.chooseVoiceFile(page, 'mirror', 'second.mp3');
    let m = await media(page);
    assert.equal(m.created.length, 2);
    assert.deepEqual(m.revoked, [m.created[0]]);
    await page.click('#vplay-mirror');
    assert.deepEqual((await media(page)).played, [m.created[1]]);
    // Three bytes are no sound: the row says so beside its preview button.
    await page.waitForSelector('#vplay-mirror + .vnote:not(:empty)');
    assert.equal(await act.textOf(page, '#vplay-mirror + .vnote'), PREVIEW_FAILED.en);
    await page.click('#vclear-mirror');
    m = await media(page);
    assert.deepEqual(m.revoked, m.created);
    assert.deepEqual((await act.voiceRows(page)).mirror, { label: 'Mirror', file: TEXTS.en.unassigned, buttons: [] });
    assert.equal(await page.inputValue('#voice'), 'custom');
    assert.doesNotMatch(await act.outText(page), /second\.mp3/);
  }));

  it('en: keyboard focus stays in its row when the rows are rebuilt', () => withPage('en', async ({ page }) => {
    await act.chooseVoiceFile(page, 'top-currency', 'first.mp3');
    const steps = [
      ['choosing a file', '#vpick-top-currency', () => page.setInputFiles('#vpick-top-currency', { name: 'second.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') }), 'vpick-top-currency'],
      ['a refused file', '#vpick-top-currency', () => page.setInputFiles('#vpick-top-currency', { name: 'bad name.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') }), 'vpick-top-currency'],
      ['Clear, whose button goes away', '#vclear-top-currency', () => page.keyboard.press('Enter'), 'vpick-top-currency'],
    ];
    for (const [what, start, action, expected] of steps) {
      await page.focus(start);
      await action();
      assert.equal(await page.evaluate(() => document.activeElement.id), expected, what);
    }
    assert.equal((await act.voiceRows(page))['top-currency'].file, TEXTS.en.unassigned);
  }));

  for (const lang of ['en', 'zh-tw']) {
    it(`${lang}: names from a config file show without preview until the file is chosen again`, () => withPage(lang, async ({ page }) => {
      const t = TEXTS[lang];
      await act.chooseVoiceFile(page, 'chaos', 'old.mp3');
      const config = { type: 'quorbel-filter-config', version: 1, voice: 'custom', customVoice: { divine: 'Divine_01.mp3' } };
      await act.openTab(page, 'output');
      await act.chooseJsonFile(page, '#cfgImport', JSON.stringify(config), 'quorbel-filter-config.json');
      let m = await media(page);
      assert.deepEqual(m.revoked, m.created, 'the replaced assignment released its preview');
      let rows = await act.voiceRows(page);
      assert.deepEqual([rows.divine.file, rows.divine.buttons], ['Divine_01.mp3' + t.noPreview, [t.rowButtons[1]]]);
      assert.equal(rows.chaos.file, t.unassigned);
      await act.chooseVoiceFile(page, 'divine', 'Divine_01.mp3');
      rows = await act.voiceRows(page);
      assert.deepEqual([rows.divine.file, rows.divine.buttons], ['Divine_01.mp3', t.rowButtons]);
      await page.click('#vplay-divine');
      m = await media(page);
      assert.deepEqual(m.played, [m.created[m.created.length - 1]]);
    }));
  }

  it('en: a refused file makes no object URL', () => withPage('en', async ({ page }) => {
    await act.chooseVoiceFile(page, 'gem', 'bad name.mp3');
    assert.deepEqual((await media(page)).created, []);
    assert.equal(await page.inputValue('#voice'), 'en');
  }));
});

describe('batch import', () => {
  for (const lang of LANGS) {
    it(`${lang}: three files, one matching divine, one CHAOS, one neither`, () => withPage(lang, async ({ page }) => {
      const t = TEXTS[lang];
      await act.chooseVoiceBatch(page, ['my_divine.mp3', 'BIG-CHAOS.mp3', 'hello.mp3']);
      assert.equal(await act.textOf(page, '#voiceWarn'), t.batch(2) + t.leftOver('hello.mp3'));
      const rows = await act.voiceRows(page);
      assert.deepEqual([rows.divine.file, rows.chaos.file], ['my_divine.mp3', 'BIG-CHAOS.mp3']);
      assert.equal(await page.inputValue('#voice'), 'custom');
    }));
  }

  const matches = [
    ['mirror_divine.mp3', 'divine'],
    ['divine-mirror.mp3', 'divine'],
    ['gem_waystone.mp3', 'gem'],
    ['waystone-gem.mp3', 'gem'],
    ['gemstone.mp3', 'gem'],
    ['Top-Currency.mp3', 'top-currency'],
  ];
  it('en: the first voice name in list order wins, wherever it stands in the name', () => withPage('en', async ({ page }) => {
    for (const [file, voice] of matches) {
      await act.chooseVoiceBatch(page, [file]);
      assert.equal((await act.voiceRows(page))[voice].file, file, file);
      assert.equal(await act.textOf(page, '#voiceWarn'), TEXTS.en.batch(1), file);
    }
  }));

  it('en: two files for divine count twice and the second one stays', () => withPage('en', async ({ page }) => {
    await act.chooseVoiceBatch(page, ['divine1.mp3', 'divine2.mp3']);
    assert.equal(await act.textOf(page, '#voiceWarn'), TEXTS.en.batch(2));
    assert.equal((await act.voiceRows(page)).divine.file, 'divine2.mp3');
    const m = await media(page);
    assert.deepEqual(m.revoked, [m.created[0]]);
  }));

  it('zh: refused and unmatched names are listed together; the count covers accepted files only', () => withPage('zh', async ({ page }) => {
    await act.chooseVoiceBatch(page, ['神圣 divine.mp3', 'unique.mp3', '无关.mp3']);
    assert.equal(await act.textOf(page, '#voiceWarn'), TEXTS.zh.batch(1) + TEXTS.zh.leftOver('神圣 divine.mp3、无关.mp3'));
    assert.equal((await act.voiceRows(page)).divine.file, TEXTS.zh.unassigned);
  }));
});

describe('download reminder', () => {
  for (const lang of ['en', 'zh-tw']) {
    it(`${lang}: downloading with own voice files reminds to copy them; without them it does not`, () => withPage(lang, async ({ page }) => {
      await act.pickVoice(page, 'custom');
      await act.openTab(page, 'output');
      await act.downloadFrom(page, '#download');
      assert.notEqual(await act.textOf(page, '#status'), TEXTS[lang].reminder);
      await act.chooseVoiceFile(page, 'unique', 'unique.mp3');
      await act.openTab(page, 'output');
      const file = await act.downloadFrom(page, '#download');
      assert.match(file.text, /CustomAlertSoundOptional "unique\.mp3"/);
      assert.equal(await act.textOf(page, '#status'), TEXTS[lang].reminder);
    }));
  }
});

describe('community voice packs', () => {
  it('the same eight entries on every page, each a new-tab link with a style and a source line', async () => {
    const lists = {};
    for (const lang of LANGS) {
      await withPage(lang, async ({ page }) => {
        lists[lang] = await page.$$eval('#extPacks li', (items) => items.map((li) => {
          const a = li.querySelector('a');
          return {
            href: a.href, target: a.target, rel: a.rel, title: a.textContent,
            style: li.querySelector('.estyle').textContent, source: li.querySelector('.esrc').textContent,
          };
        }));
      });
    }
    for (const lang of LANGS) {
      assert.equal(lists[lang].length, 8, lang);
      assert.deepEqual(lists[lang].map((e) => e.href), lists.en.map((e) => e.href), lang);
      for (const e of lists[lang]) {
        assert.match(e.href, /^https:\/\//);
        assert.deepEqual([e.target, e.rel], ['_blank', 'nofollow noopener']);
        assert.ok(e.title.endsWith(' ↗') && e.title.length > 2, e.title);
        assert.ok(e.style && e.source, e.title);
      }
    }
    assert.notDeepEqual(lists.zh.map((e) => e.title), lists.en.map((e) => e.title));
  });
});

describe('accessibility', () => {
  for (const lang of LANGS) {
    it(`${lang}: no serious or critical axe finding with the voice tab open and files assigned`, () => withPage(lang, async ({ page }) => {
      await act.chooseVoiceFile(page, 'divine', 'divine.mp3');
      await act.openTab(page, 'voice');
      assert.deepEqual(await axeSerious(page, null, '#panelVoice'), []);
      await act.openTab(page, 'options');
      assert.deepEqual(await axeSerious(page, null, '#voiceBox'), []);
    }));
  }
});
