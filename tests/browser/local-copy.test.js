'use strict';
// The pages as the launcher writes them: the native launcher puts its copy
// into a fresh temp folder (a stand-in opener accepts), then each page runs in
// real Chromium from there: the tool fills the first screen under one slim
// line of the site's frame, a download is followed by its next steps and its
// header tells the choices, previews play the packs beside the page, the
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
const { openPage, closeBrowser, keepScreenshot, axeModerate, PAGE_FILES, LANGS } = require('../support/browser');
const { requireOrSkip, requirePacks, BUILD_DIR, ROOT } = require('../support/prereq');
const act = require('./colors-actions');
const { downloadFrom } = require('../support/actions');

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

// What the first screen of the copy shows, at a desktop and a phone size.
const FIRST_SCREENS = [
  ['zh', 1280, 800], ['en', 1280, 800], ['zh-tw', 1280, 800],
  ['zh', 390, 844], ['en', 390, 844], ['zh-tw', 390, 844],
];
const COPY_HEADING = {
  zh: '流放之路2过滤器制作：物品过滤器离线版（本机副本）',
  en: 'PoE2 Filter Maker: Build Your Loot Filter Offline (local copy)',
  'zh-tw': '流亡黯道2過濾器製作：物品過濾器離線版（本機副本）',
};
const HOME = { zh: '/', en: '/en/', 'zh-tw': '/zh-tw/' };
const FRAME = ['#top-header .top-menu', '#header', 'nav.primary', '.qa-strip', '.kw-related-tools', '#footer'];

function firstScreen(frame) {
  const shown = (el) => el.getClientRects().length > 0;
  const box = (sel) => document.querySelector(sel).getBoundingClientRect();
  const line = box('#top-header');
  const bar = box('.outbar');
  const radios = [...document.querySelectorAll('input[name="strict"]')].map((r) => {
    const b = r.closest('label').getBoundingClientRect();
    return b.top >= 0 && b.bottom <= bar.top + 0.5;
  });
  const inLine = ['.top-ver', '.site-link', '.lang-switch'].map((sel) => {
    const b = box(sel);
    return shown(document.querySelector(sel)) && b.top >= line.top && b.bottom <= line.bottom;
  });
  return {
    frame: frame.map((sel) => [document.querySelectorAll(sel).length, shown(document.querySelector(sel))]),
    inLine,
    lineHeight: Math.round(line.height),
    // Drawing waits for the end of the document (a link the head's script adds).
    hold: [...document.head.querySelectorAll('link[rel="expect"]')].map((l) => [l.getAttribute('href'), l.getAttribute('blocking')]),
    heading: document.querySelector('#fm > h1').innerText,
    siteLink: document.querySelector('.site-link').href,
    radios,
    sideways: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth) - window.innerWidth,
  };
}

describe('first screen of the local copy', () => {
  for (const [lang, width, height] of FIRST_SCREENS) {
    it(`${lang} at ${width}×${height}: the tool under one slim line; every strictness above the bottom bar`, () => withLocalPage(lang, async ({ page }) => {
      await keepScreenshot(page, `local-${lang}-${width}`, { fullPage: false });
      const got = await page.evaluate(firstScreen, FRAME);
      assert.deepEqual(got.frame, FRAME.map(() => [1, false]), 'the frame is in the page, not shown');
      assert.deepEqual(got.inLine, [true, true, true], 'site mark, site link and language switch on the line');
      assert.ok(got.lineHeight <= 52, `the line is ${got.lineHeight} px high`);
      assert.deepEqual(got.hold, [['#pageEnd', 'render']]);
      assert.equal(got.heading, COPY_HEADING[lang]);
      assert.equal(got.siteLink, SITE.origin + HOME[lang]);
      assert.deepEqual(got.radios, [true, true, true, true], 'each strictness choice in view above the bar');
      assert.ok(got.sideways <= 0, `wider than the screen by ${got.sideways} px`);
      assert.deepEqual(await axeModerate(page), []);
    }, { viewport: { width, height } }));
  }
});

// The header's comment lines after the first two, by the start each page gives them.
const HEADER_STARTS = {
  zh: ['# 武器: ', '# 通货: ', '# 配色: ', '# 声音: ', '# 语音包: 简体中文，需要的 mp3: ', '# 价格分级: ', '# 我的规则: '],
  en: ['# Weapons: ', '# Currency: ', '# Colours: ', '# Sound: ', '# Voice pack: English; mp3 files needed: ', '# Price tiers: ',
    '# Player rules: '],
  'zh-tw': ['# 武器: ', '# 通貨: ', '# 配色: ', '# 聲音: ', '# 語音包: 繁體中文，需要的 mp3: ', '# 價格分級: ', '# 我的規則: '],
};
const TIERS_LINE = {
  zh: ['# 价格分级: 未应用', '# 价格分级: 已应用，基础：本页生成的过滤器'],
  en: ['# Price tiers: not applied', '# Price tiers: applied, onto the generated filter'],
  'zh-tw': ['# 價格分級: 未套用', '# 價格分級: 已套用，基礎：本頁產生的過濾器'],
};
const IN_GAME = { zh: 'Esc → 选项 → 游戏 → 过滤器', en: 'Esc → Options → Game → Filters', 'zh-tw': 'Esc → 選項 → 遊戲 → 過濾器' };

function namedFiles(text) {
  return [...new Set(text.split('\n').map((l) => /^ {4}CustomAlertSound(?:Optional)? "([^"]*)"/.exec(l)).filter(Boolean).map((m) => m[1]))];
}

function nextSteps(page) {
  return page.evaluate(() => {
    const box = document.getElementById('nextSteps');
    const r = box.getBoundingClientRect();
    return {
      shown: !box.hidden && box.getClientRects().length > 0,
      inView: r.top >= 0 && r.bottom <= window.innerHeight + 0.5,
      text: box.innerText,
      links: [...box.querySelectorAll('a')].map((a) => a.href),
    };
  });
}

describe('after a download from the local copy', () => {
  for (const [lang, width, height] of FIRST_SCREENS) {
    it(`${lang} at ${width}: the next steps name the file's place, its mp3 files with the archive and the game's menu; the header tells the choices`, () => withLocalPage(lang, async ({ page }) => {
      const code = OWN_PACK[lang];
      const file = await downloadFrom(page, '#download');
      const lines = file.text.split('\n');
      const files = namedFiles(file.text);
      assert.equal(files.length, 10);
      assert.deepEqual(lines.slice(2, 9).map((l, i) => l.startsWith(HEADER_STARTS[lang][i])), HEADER_STARTS[lang].map(() => true), lines.slice(0, 9).join('\n'));
      assert.ok(lines[6].endsWith(files.join(' ')), 'the voice line lists the files the filter names');
      assert.equal(lines[7], TIERS_LINE[lang][0]);

      let box = await nextSteps(page);
      await keepScreenshot(page, `local-${lang}-${width}-next-steps`, { fullPage: false });
      assert.ok(box.shown && box.inView, 'the box is in view');
      assert.ok(box.text.includes('quorbel-filter.filter') && box.text.includes('My Games\\Path of Exile 2'), box.text);
      for (const f of files) assert.ok(box.text.includes(f), f);
      assert.ok(box.text.includes(IN_GAME[lang]), box.text);
      assert.deepEqual(box.links, [local(`downloads/voice-quorbel-${code}.zip`)]);
      assert.deepEqual(await axeModerate(page, { include: [['#nextSteps']] }), []);

      // The next change closes it; so does its button, which hands the focus back.
      await act.openTab(page, 'options');
      await page.click('#beam');
      assert.equal((await nextSteps(page)).shown, false);
      await page.click('#beam');
      await downloadFrom(page, '#download');
      await page.click('#nextSteps .nshead button');
      assert.equal((await nextSteps(page)).shown, false);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'download');

      // With price tiers applied onto the generated filter, the header says so, and it still comes first:
      // the same lines of the player's choices, then the tier rules.
      await page.click('#v2apply');
      const tiered = await downloadFrom(page, '#download');
      const tieredLines = tiered.text.split('\n');
      assert.deepEqual(tieredLines.slice(0, 10), [...lines.slice(0, 7), TIERS_LINE[lang][1], lines[8], '']);
      assert.match(tieredLines[10], { en: /^# quorbel price tiers /, zh: /^# quorbel 价格分级 /, 'zh-tw': /^# quorbel 價格分級 / }[lang]);
      box = await nextSteps(page);
      assert.ok(box.shown, 'the box follows this download too');
    }, { viewport: { width, height } }));
  }

  it('en: built-in sounds need no mp3; own files are listed as the filter names them', () => withLocalPage('en', async ({ page }) => {
    await act.pickVoice(page, '');
    const file = await downloadFrom(page, '#download');
    assert.equal(file.text.split('\n')[6], "# Voice pack: none (the game's own sounds)");
    let box = await nextSteps(page);
    assert.ok(box.text.includes("No mp3 files needed"), box.text);
    assert.deepEqual(box.links, []);
  }));
});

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
