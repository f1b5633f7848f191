'use strict';
// The built site served from a loopback static server, in real Chromium: on
// each page, every pack's preview buttons fetch and play its files, the
// archive link downloads that pack's zip (the published download base is
// answered from the site's downloads folder), and a filter downloaded with
// the pack names exactly the sound files that its archive holds.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { once } = require('node:events');
const S = require('./support/site');
const { browser, closeBrowser } = require('../support/browser');
const act = require('../browser/form-actions');
const { SPOKEN } = require(path.join(S.SOURCE_DIR, 'tools', 'voice', 'packs.js'));

const PAGES = [
  { lang: 'zh', path: '/poe2-filter-maker.html', ownPack: 'zh' },
  { lang: 'en', path: '/en/poe2-filter-maker.html', ownPack: 'en' },
  { lang: 'zh-tw', path: '/zh-tw/poe2-filter-maker.html', ownPack: 'tw' },
];
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.mp3': 'audio/mpeg',
  '.zip': 'application/zip',
};
// The server closes itself after this long even if a run hangs.
const SERVER_LIFETIME_MS = 10 * 60 * 1000;

let site;
let server;
let origin;
const base = S.siteSettings().voiceDownloadBase;

async function startServer(root) {
  const srv = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, path.normalize(rel));
    let stat = null;
    try {
      if (file.startsWith(root + path.sep)) stat = fs.statSync(file);
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile() || req.method !== 'GET') {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Content-Length': stat.size });
    fs.createReadStream(file).pipe(res);
  });
  srv.listen(0, '127.0.0.1');
  await once(srv, 'listening');
  setTimeout(() => srv.close(), SERVER_LIFETIME_MS).unref();
  return srv;
}

before(async () => {
  site = S.ensureSite();
  server = await startServer(site);
  origin = `http://127.0.0.1:${server.address().port}`;
});

after(async () => {
  await closeBrowser();
  if (server) {
    server.closeAllConnections();
    server.close();
  }
});

// Records every player the page makes and what became of it; players run at
// four times speed so a whole pack plays to its end quickly.
function spyPlayers() {
  const NativeAudio = window.Audio;
  window.__players = [];
  window.Audio = function (src) {
    const player = new NativeAudio(src);
    const record = { src: player.src, state: 'made' };
    window.__players.push(record);
    player.playbackRate = 4;
    player.addEventListener('playing', () => { if (record.state === 'made') record.state = 'playing'; });
    player.addEventListener('ended', () => { record.state = 'ended'; });
    player.addEventListener('error', () => { record.state = 'error ' + (player.error && player.error.code); });
    const play = player.play.bind(player);
    player.play = () => {
      const started = play();
      started.catch((e) => { record.state = 'refused ' + e.name; });
      return started;
    };
    return player;
  };
}

async function openSitePage(entry) {
  const b = await browser();
  const context = await b.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
  const problems = [];
  await context.route('**/*', async (route) => {
    const url = route.request().url();
    if (url.startsWith(base)) {
      // The published download base, answered from this site's downloads folder.
      const response = await route.fetch({ url: `${origin}/downloads/${url.slice(base.length)}` });
      return route.fulfill({ response, headers: { ...response.headers(), 'content-disposition': 'attachment' } });
    }
    if (url.startsWith(origin + '/')) return route.continue();
    problems.push(`request outside the site: ${url}`);
    return route.abort();
  });
  context.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`); });
  context.on('requestfailed', (r) => {
    // A link that turns into a download ends its navigation as aborted.
    if (!(r.url().startsWith(base) && r.failure().errorText === 'net::ERR_ABORTED')) {
      problems.push(`failed ${r.url()}: ${r.failure().errorText}`);
    }
  });
  await context.addInitScript(spyPlayers);
  const page = await context.newPage();
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`pageerror: ${e.message}`));
  await page.goto(origin + entry.path, { waitUntil: 'load' });
  return { page, context, problems, close: () => context.close() };
}

async function showPack(page, code) {
  await act.openTab(page, 'options');
  await act.pickVoice(page, code);
  await page.waitForFunction((c) => {
    const link = document.querySelector('#voiceZip a');
    return link && link.href.endsWith(`voice-quorbel-${c}.zip`) &&
      document.querySelectorAll('#voiceBox button[data-voice]').length === 11;
  }, code);
}

async function pressPreview(page, voice) {
  await page.click(`#voiceBox button[data-voice="${voice}"]`);
}

async function previewButtons(page) {
  return page.$$eval('#voiceBox button[data-voice]', (bs) => bs.map((b) => [b.getAttribute('data-voice'), b.textContent]));
}

// Plays every preview of the shown pack and waits until each player has
// finished or failed.
async function playWholePack(page) {
  await page.evaluate(() => { window.__players.length = 0; });
  for (const voice of S.VOICE_NAMES) await pressPreview(page, voice);
  await page.waitForFunction((n) => window.__players.length === n &&
    window.__players.every((p) => p.state !== 'made' && p.state !== 'playing'), S.VOICE_NAMES.length);
  return page.evaluate(() => window.__players.map((p) => ({ src: p.src, state: p.state })));
}

async function pressArchiveLink(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#voiceZip a')]);
  return download;
}

async function downloadFilter(page) {
  await act.openTab(page, 'output');
  const download = await act.pressDownload(page);
  await act.openTab(page, 'options');
  return (await act.downloadedBytes(download)).toString('utf8');
}

function soundFiles(filterText) {
  return [...filterText.matchAll(/^\s*CustomAlertSoundOptional\s+"([^"]+)"/gm)].map((m) => m[1]);
}

describe('the published site', () => {
  it('the download base the pages link to is the downloads folder of the site\'s own host', () => {
    assert.equal(base, S.siteSettings().origin + '/downloads/');
  });

  for (const entry of PAGES) {
    it(`${entry.path}: every pack previews, downloads and matches its filters`, async () => {
      const session = await openSitePage(entry);
      const { page } = session;
      try {
        // Served, the page keeps its links as published; only the copy
        // opened from a file: address points them elsewhere.
        const html = fs.readFileSync(path.join(site, entry.path), 'utf8');
        const published = [...html.matchAll(/<a\s[^>]*href="([^"]*)"/g)].map((m) => m[1]);
        const shown = await page.$$eval('a[href]', (as) => as.map((a) => a.getAttribute('href')));
        assert.ok(published.length > 20);
        assert.deepEqual(published.filter((href) => !shown.includes(href)), []);

        // The page's own pack says what the page's buttons show.
        const labels = SPOKEN[entry.ownPack].lines;
        assert.deepEqual(await previewButtons(page), S.VOICE_NAMES.map((v) => [v, '▶ ' + labels[v].label]));

        // A watched base brings in the last sound, so the filter names all eleven.
        await act.typeBases(page, 'Sapphire Ring');
        for (const code of S.CODES) {
          await showPack(page, code);
          const players = await playWholePack(page);
          assert.deepEqual(players, S.VOICE_NAMES.map((v) => ({
            src: `${origin}/filter-voice/${S.packFile(v, code)}`, state: 'ended',
          })), `${code} previews`);

          const download = await pressArchiveLink(page);
          assert.equal(download.url(), base + S.archiveFile(code));
          const archive = path.join(site, 'downloads', S.archiveFile(code));
          assert.ok(fs.readFileSync(await download.path()).equals(fs.readFileSync(archive)), `${code} archive bytes`);

          const named = [...new Set(soundFiles(await downloadFilter(page)))].sort();
          const packed = S.archiveEntries(archive).filter((f) => f.endsWith('.mp3')).sort();
          assert.deepEqual(named, packed, `the ${code} filter's sound files are not its archive's`);
        }
        assert.deepEqual(session.problems, []);
      } finally {
        await session.close();
      }
    });
  }
});
