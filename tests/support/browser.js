'use strict';
// Browser harness: Debian's Chromium driven by playwright-core, every page
// opened from file:// with all non-file requests aborted and recorded.
//
//   const { openPage, closeBrowser } = require('../support/browser');
//   const { page, problems } = await openPage('en');      // 'zh' | 'en' | 'zh-tw'
//   ... assertions ...
//   assert.deepEqual(problems(), []);                       // console errors, uncaught exceptions, requests
//   after(closeBrowser);
//
// Each openPage gets a fresh context (empty localStorage, downloads accepted).
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { requireOrSkip, onPath, ROOT, PAGES_DIR, ARTIFACTS_DIR } = require('./prereq');

const { PAGE_FILES, LANGS } = require('./pages');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  // The real binary avoids the Debian wrapper's noise; fall back to PATH.
  if (fs.existsSync('/usr/lib/chromium/chromium')) return '/usr/lib/chromium/chromium';
  return onPath('chromium') || onPath('chromium-browser') || onPath('google-chrome');
}

let pw = null;
try {
  pw = require('playwright-core');
} catch {
  pw = null;
}
requireOrSkip('playwright-core', pw, 'npm ci');
const CHROMIUM = findChromium();
requireOrSkip('chromium', CHROMIUM, 'apt-get install chromium');

function pagePath(lang) {
  const file = path.join(PAGES_DIR, PAGE_FILES[lang]);
  requireOrSkip(`built page ${file}`, fs.existsSync(file), 'cmake --build --preset default');
  return file;
}

// The page's file: address; `dir` opens the same page from another folder
// (the one the launcher wrote, for example).
function pageUrl(lang, dir) {
  return dir ? pathToFileURL(path.join(dir, PAGE_FILES[lang])).href : 'file://' + pagePath(lang);
}

// Each page's address on the site.
const SITE_PATHS = { zh: '/poe2-filter-maker.html', en: '/en/poe2-filter-maker.html', 'zh-tw': '/zh-tw/poe2-filter-maker.html' };
function siteUrl(lang) {
  const site = JSON.parse(fs.readFileSync(path.join(process.env.SOURCE_DIR || ROOT, 'site.json'), 'utf8'));
  return site.origin + SITE_PATHS[lang];
}

let browserPromise = null;
function browser() {
  if (!browserPromise) {
    browserPromise = pw.chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', '--disable-quic'],
    });
  }
  return browserPromise;
}

async function closeBrowser() {
  if (!browserPromise) return;
  const b = await browserPromise;
  browserPromise = null;
  await b.close();
}

// Opens one page in a fresh context. Options:
//   viewport {width,height}, reducedMotion 'reduce', storage {key: value} put into
//   localStorage before any page script runs, init (a function run in the page
//   before its scripts, as page.addInitScript), contextOptions (merged in),
//   clock (true: fake timers from the first script on, paused, so that only
//   page.clock.runFor moves time), dir (open the page from this folder),
//   served (true: the built page answered at its own address on the site, as
//   a visitor of the site gets it; nothing leaves the machine), early (true:
//   back at the load event, before the page has made the parts it makes
//   late; otherwise, and without a clock, once it has made them all).
async function openPage(lang, opts = {}) {
  const address = opts.served ? siteUrl(lang) : pageUrl(lang, opts.dir);
  const b = await browser();
  const context = await b.newContext({
    acceptDownloads: true,
    viewport: opts.viewport || { width: 1280, height: 900 },
    reducedMotion: opts.reducedMotion || 'no-preference',
    bypassCSP: true,
    ...(opts.contextOptions || {}),
  });
  const issues = [];
  if (opts.served) {
    const file = pagePath(lang);
    await context.route(address, (route) => route.fulfill({ path: file, contentType: 'text/html; charset=utf-8' }));
  }
  await context.route((url) => !url.href.startsWith('file:') && url.href !== address, (route) => {
    issues.push(`request: ${route.request().url()}`);
    return route.abort();
  });
  context.on('request', (req) => {
    const url = req.url();
    if (url === address) return;
    if (!url.startsWith('file:') && !url.startsWith('blob:') && !url.startsWith('data:')) {
      if (!issues.includes(`request: ${url}`)) issues.push(`request: ${url}`);
    } else if (url.startsWith('file:') && url !== address && !opts.allowFileRequests) {
      issues.push(`request: ${url}`);
    }
  });
  if (opts.storage) {
    await context.addInitScript((items) => {
      for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
    }, opts.storage);
  }
  if (opts.init) await context.addInitScript(opts.init, opts.initArg);
  if (opts.clock) {
    const t0 = Date.UTC(2026, 11, 21, 8, 0, 0);
    await context.clock.install({ time: t0 });
    await context.clock.pauseAt(t0 + 1000);
  }
  const page = await context.newPage();
  page.on('console', (msg) => {
    if (msg.type() === 'error') issues.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (err) => issues.push(`pageerror: ${err.message}`));
  page.on('websocket', (ws) => issues.push(`websocket: ${ws.url()}`));
  page.on('dialog', (d) => {
    page.__dialogs.push({ type: d.type(), message: d.message() });
    d.accept().catch(() => {});
  });
  page.__dialogs = [];
  await page.goto(address, { waitUntil: 'load' });
  if (!opts.early && !opts.clock) await pageWhole(page);
  return {
    page,
    context,
    dialogs: () => page.__dialogs,
    problems: () => issues.slice(),
    close: () => context.close(),
  };
}

// Resolves once the page has made every part it makes late (after its
// first paint, or when they are first seen): the page as a whole.
function pageWhole(page) {
  return page.waitForFunction(() => {
    const kit = window.PageKit;
    return typeof kit !== 'object' || typeof kit.lateWhole !== 'function' || kit.lateWhole();
  });
}

async function axeViolations(page, impacts, options, context) {
  if (!(await page.evaluate(() => typeof globalThis.axe === 'object'))) {
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  }
  const result = await page.evaluate(([o, c]) => globalThis.axe.run(c || document, o || {}),
    [options || null, context || null]);
  return result.violations
    .filter((v) => impacts.includes(v.impact))
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Runs axe-core in the page; returns the serious and critical violations.
// context (optional) is axe's own: { include: [...], exclude: [...] } selectors.
function axeSerious(page, options, context) {
  return axeViolations(page, ['serious', 'critical'], options, context);
}

// The WCAG A and AA rules and axe's best practices (landmarks and regions
// among them); returns every violation of moderate impact or above.
function axeModerate(page, context) {
  const options = { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] } };
  return axeViolations(page, ['moderate', 'serious', 'critical'], options, context);
}

// Saves a screenshot under tests/artifacts/ for a person to look at.
async function keepScreenshot(page, name, opts = {}) {
  fs.mkdirSync(ARTIFACTS_DIR, { recursive: true });
  const file = path.join(ARTIFACTS_DIR, name + '.png');
  await page.screenshot({ path: file, fullPage: opts.fullPage !== false });
  return file;
}

module.exports = {
  LANGS, PAGE_FILES, SITE_PATHS, pagePath, pageUrl, siteUrl, openPage, pageWhole, closeBrowser, axeSerious, axeModerate, keepScreenshot, browser,
};
