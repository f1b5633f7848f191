'use strict';
// The pages as the launcher writes them: the native launcher puts its copy
// into a fresh temp folder (a stand-in opener accepts), then each page runs in
// real Chromium from there: previews play the packs beside the page, the
// archive link downloads its zip from beside it, the language switch goes to
// the sibling pages, and no link is left pointing at a file that does not
// exist; every other site link leads to the site's own address.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { fileURLToPath, pathToFileURL } = require('node:url');
const { openPage, closeBrowser, PAGE_FILES, LANGS } = require('../support/browser');
const { requireOrSkip, requirePacks, BUILD_DIR, ROOT } = require('../support/prereq');
const act = require('./colors-actions');

const LAUNCHER = path.join(BUILD_DIR, 'launcher', 'quorbel-filter');
const SITE_DIR = path.join(BUILD_DIR, 'site');
requirePacks();
requireOrSkip(`native launcher ${LAUNCHER}`, fs.existsSync(LAUNCHER), 'cmake --build --preset default');
const SITE = JSON.parse(fs.readFileSync(path.join(process.env.SOURCE_DIR || ROOT, 'site.json'), 'utf8'));

const OWN_PACK = { zh: 'zh', en: 'en', 'zh-tw': 'tw' };
const PREVIEW_FAILED = { en: '⚠ This sound could not be played', zh: '⚠ 这段声音无法播放', 'zh-tw': '⚠ 這段聲音無法播放' };
// Site links as each page has them, where they lead from the local copy.
const SITE_LINKS = {
  zh: ['/poe2-tool.html', '/member.html', '/about.html', '/'],
  en: ['/en/poe2-tool.html', '/en/poe2-tools.html', '/en/member.html', '/en/'],
  'zh-tw': ['/zh-tw/poe2-tool.html', '/zh-tw/about.html', '/zh-tw/member.html', '/zh-tw/'],
};
const FAQ_PATH = { zh: '/poe2-faq.html', en: '/en/poe2-faq.html', 'zh-tw': '/zh-tw/poe2-faq.html' };

let scratch;
let folder;
before(() => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-local-'));
  const bin = path.join(scratch, 'bin');
  fs.mkdirSync(bin);
  fs.symlinkSync('/bin/true', path.join(bin, 'xdg-open'));
  fs.symlinkSync('/bin/true', path.join(bin, 'open'));
  const temp = path.join(scratch, '临时 文件夹');
  fs.mkdirSync(temp);
  const run = spawnSync(LAUNCHER, [], { env: { PATH: bin, TMPDIR: temp }, encoding: 'utf8', timeout: 10000 });
  assert.deepEqual([run.status, run.stderr], [0, ''], 'the launcher wrote its copy');
  folder = path.join(temp, 'quorbel-filter');
});
after(async () => {
  await closeBrowser();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

const local = (file) => pathToFileURL(path.join(folder, file)).href;

function existsAt(href) {
  return fs.existsSync(fileURLToPath(href.replace(/[#?].*$/, '')));
}

// Every player the page makes and how it ended; players run at four times
// speed so a sound plays to its end quickly.
function spyPlayers() {
  const NativeAudio = window.Audio;
  window.__players = [];
  window.Audio = function (src) {
    const player = new NativeAudio(src);
    const record = { src: player.src, state: 'made' };
    window.__players.push(record);
    player.playbackRate = 4;
    player.addEventListener('ended', () => { record.state = 'ended'; });
    player.addEventListener('error', () => { record.state = 'error'; });
    return player;
  };
}

// `expected`: the console messages the test brings about on purpose.
async function withLocalPage(lang, fn, { expected = [], ...opts } = {}) {
  const session = await openPage(lang, { dir: folder, allowFileRequests: true, init: spyPlayers, ...opts });
  try {
    await fn(session);
    assert.deepEqual(session.problems(), expected);
  } finally {
    await session.close();
  }
}

const links = (page, selector = 'a[href]') => page.$$eval(selector, (as) => as.map((a) => a.href));

describe('links of the local copy', () => {
  for (const lang of LANGS) {
    it(`${lang}: every file: link exists; the switch goes to the siblings, the rest to the site`, () => withLocalPage(lang, async ({ page }) => {
      // The FAQ strip puts new cards in after five seconds.
      await page.clock.runFor(5400);
      const all = await links(page);
      const missing = all.filter((href) => href.startsWith('file:') && !existsAt(href));
      assert.deepEqual(missing, []);
      assert.deepEqual(all.filter((href) => !href.startsWith('file:') && !href.startsWith('https://')), []);

      const others = LANGS.filter((l) => l !== lang).map((l) => local(PAGE_FILES[l])).sort();
      assert.deepEqual((await links(page, '.lang-switch a')).sort(), others);
      for (const p of SITE_LINKS[lang]) assert.ok(all.includes(SITE.origin + p), `${SITE.origin + p} is linked`);
      const faq = await links(page, '#qa-cards a');
      assert.equal(faq.length, 6);
      for (const href of faq) assert.match(href, new RegExp(`^${SITE.origin}${FAQ_PATH[lang]}#q\\d+$`));
      assert.deepEqual(await links(page, '#voiceZip a'), [local(`downloads/voice-quorbel-${OWN_PACK[lang]}.zip`)]);
    }, { clock: true }));
  }

  const switches = [['zh', 'en', 'English'], ['en', 'zh-tw', '繁體中文'], ['zh-tw', 'zh', '简体中文']];
  for (const [from, to, label] of switches) {
    it(`${from}: the language switch opens the ${to} page beside it`, () => withLocalPage(from, async ({ page }) => {
      await Promise.all([page.waitForURL(local(PAGE_FILES[to])), page.click(`.lang-switch a:text-is("${label}")`)]);
      assert.equal(await page.getAttribute('html', 'lang'), { zh: 'zh-CN', en: 'en', 'zh-tw': 'zh-TW' }[to]);
    }));
  }
});

describe('voice packs of the local copy', () => {
  for (const lang of LANGS) {
    const code = OWN_PACK[lang];
    it(`${lang}: a preview plays the sound beside the page and the archive link saves the zip beside it`, () => withLocalPage(lang, async ({ page }) => {
      await act.openTab(page, 'options');
      await page.click('#voiceBox button[data-voice="divine"]');
      await page.waitForFunction(() => window.__players.length === 1 && window.__players[0].state !== 'made');
      assert.deepEqual(await page.evaluate(() => window.__players),
        [{ src: local(`filter-voice/quorbel-divine-${code}.mp3`), state: 'ended' }]);
      assert.equal(await page.locator('#voiceBox .vnote:not(:empty)').count(), 0);

      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#voiceZip a')]);
      const archive = `voice-quorbel-${code}.zip`;
      assert.equal(download.suggestedFilename(), archive);
      assert.ok(fs.readFileSync(await download.path()).equals(fs.readFileSync(path.join(SITE_DIR, 'downloads', archive))));
    }));
  }

  it('en: a sound missing from the copy says so beside its button; once back, it plays and the note goes', () => withLocalPage('en', async ({ page }) => {
    const file = path.join(folder, 'filter-voice', 'quorbel-waystone-en.mp3');
    const kept = fs.readFileSync(file);
    fs.rmSync(file);
    try {
      await act.openTab(page, 'options');
      await page.click('#voiceBox button[data-voice="waystone"]');
      const note = '#voiceBox button[data-voice="waystone"] + .vnote';
      await page.waitForSelector(`${note}:not(:empty)`);
      assert.equal(await act.textOf(page, note), PREVIEW_FAILED.en);
    } finally {
      fs.writeFileSync(file, kept);
    }
    await page.click('#voiceBox button[data-voice="waystone"]');
    await page.waitForFunction(() => window.__players.length === 2 && window.__players[1].state === 'ended');
    assert.equal(await page.locator('#voiceBox .vnote:not(:empty)').count(), 0);
  }, { expected: ['console: Failed to load resource: net::ERR_FILE_NOT_FOUND'] }));
});
