'use strict';
// The page frame around the tool, in every language: head, top header, badge,
// FAQ strip, countdown, footer, the script slots and the layout at phone widths.
// What a visitor sees of the frame is tested on the page as the site serves
// it; the offline copy folds the frame away (local-copy suite).
/* global FilterCore */
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { LANGS, PAGE_FILES, openPage, closeBrowser, axeSerious, keepScreenshot } = require('../support/browser');
const { ROOT } = require('../support/prereq');

after(closeBrowser);

const SITE = JSON.parse(fs.readFileSync(path.join(ROOT, 'site.json'), 'utf8'));
const O = SITE.origin;

// What differs from page to page, as the visitor and the search engine see it.
const PAGE = {
  zh: {
    lang: 'zh-CN', cd: 'zh', locale: 'zh_CN', own: '/poe2-filter-maker.html', home: '/',
    nav: ['poe2-tool.html', 'poe2-classes.html', 'poe2-guides.html', 'poe2-faq.html', 'poe2-tools.html'],
    member: '/member.html', about: 'about.html', privacy: 'privacy.html',
    alternates: ['en', 'zh-CN', 'zh-TW', 'x-default'], related: 6, sideMark: null,
    siteName: SITE.siteName, header: '# quorbel 物品过滤器 — 生成于本机的离线副本', lineMsg: '第1行: ',
    appKeys: ['@type', 'name', 'url', 'applicationCategory', 'operatingSystem', 'inLanguage', 'datePublished', 'offers', 'description', 'isPartOf'],
    crumbs: [['首页', '/'], ['工具导航', '/poe2-tools.html'], ['物品过滤器制作', '/poe2-filter-maker.html']],
  },
  en: {
    lang: 'en', cd: 'en', locale: 'en_US', own: '/en/poe2-filter-maker.html', home: '/en/',
    nav: ['/en/poe2-tool.html', '/en/poe2-classes.html', '/en/poe2-guides.html', '/en/poe2-faq.html', '/en/poe2-tools.html'],
    member: '/en/member.html', about: '/en/about.html', privacy: '/en/privacy.html',
    alternates: ['en', 'zh-CN', 'zh-TW', 'x-default'], related: 6, sideMark: null,
    siteName: 'QUORBEL ' + SITE.siteName, header: '# quorbel loot filter — made with the offline copy on this computer', lineMsg: 'Line 1: ',
    appKeys: ['@type', 'name', 'url', 'applicationCategory', 'operatingSystem', 'inLanguage', 'description', 'offers', 'publisher'],
    crumbs: [['Home', '/'], ['Tools', '/en/poe2-tools.html'], ['Filter Maker', '/en/poe2-filter-maker.html']],
  },
  'zh-tw': {
    lang: 'zh-TW', cd: 'zh-tw', locale: 'zh_TW', own: '/zh-tw/poe2-filter-maker.html', home: '/zh-tw/',
    nav: ['poe2-tool.html', 'poe2-classes.html', 'poe2-guides.html', 'poe2-faq.html', 'poe2-tools.html'],
    member: '/zh-tw/member.html', about: '/zh-tw/about.html', privacy: '/zh-tw/privacy.html',
    alternates: ['zh-CN', 'zh-TW', 'en', 'x-default'], related: 2, sideMark: ['台服', '國際服'],
    siteName: SITE.siteName, header: '# quorbel 物品過濾器 — 產生於本機的離線副本', lineMsg: '第1行: ',
    appKeys: ['@type', 'name', 'url', 'applicationCategory', 'operatingSystem', 'inLanguage', 'datePublished', 'offers', 'description', 'isPartOf'],
    crumbs: [['首頁', '/zh-tw/'], ['工具導航', '/zh-tw/poe2-tools.html'], ['物品過濾器製作', '/zh-tw/poe2-filter-maker.html']],
  },
};
// Opened from a file: address, as here, a page sends its site links to the
// site itself (read against its own address there) and its language switch to
// the sibling files; the media suite sees the published links on the served
// site.
const onSite = (lang, href) => new URL(href, O + PAGE[lang].own).href;
const SWITCH = [['简体中文', 'zh', '/poe2-filter-maker.html'], ['繁體中文', 'zh-tw', '/zh-tw/poe2-filter-maker.html'], ['English', 'en', '/en/poe2-filter-maker.html']];
const ALT_PATH = { en: '/en/poe2-filter-maker.html', 'zh-CN': '/poe2-filter-maker.html', 'zh-TW': '/zh-tw/poe2-filter-maker.html', 'x-default': '/en/poe2-filter-maker.html' };

// The source of a page script as the build puts it in: site values filled in.
function builtSource(rel) {
  return fs.readFileSync(path.join(ROOT, 'pages', rel), 'utf8')
    .replace(/\{\{site\.(\w+)\}\}/g, (_, k) => SITE[k]).trim();
}

// JSON with ", " between members and ": " after keys, on one line.
function oneLineJson(v) {
  if (Array.isArray(v)) return '[' + v.map(oneLineJson).join(', ') + ']';
  if (v && typeof v === 'object') {
    return '{' + Object.entries(v).map(([k, x]) => JSON.stringify(k) + ': ' + oneLineJson(x)).join(', ') + '}';
  }
  return JSON.stringify(v);
}

// --- user actions
async function resize(page, width) {
  await page.setViewportSize({ width, height: 900 });
}
async function waitFaqTick(page) {
  await page.clock.runFor(5000);
}
async function waitFaqFade(page) {
  await page.clock.runFor(350);
}
async function faqCards(page) {
  return page.$$eval('#qa-cards .qa-card', (cards) => cards.map((a) => Number(a.getAttribute('href').split('#q')[1])));
}

// The cards' opacity between two sets.
const DIMMED = '0.8';

// Math.random fixed so that the strip starts at index 36 (entry 37).
function startAt36() {
  Math.random = () => 36 / 40;
}

for (const lang of LANGS) {
  const want = PAGE[lang];
  describe(`frame of the ${lang} page`, () => {
    test('loads with no error, no request beyond its own file and no serious accessibility finding', async () => {
      const { page, problems, close } = await openPage(lang, { served: true });
      // The tool's own panels have their suites; this one answers for the frame.
      assert.deepEqual(await axeSerious(page, null, { exclude: [['#editorHost'], ['#sim'], ['#simNote'], ['.option-tabs']] }), []);
      await keepScreenshot(page, `frame-${lang}-1280`);
      await resize(page, 400);
      await keepScreenshot(page, `frame-${lang}-400`);
      assert.deepEqual(problems(), []);
      await close();
    });

    test('head: metadata, social cards, alternates and structured data in page order', async () => {
      const { page, close } = await openPage(lang, { served: true });
      const head = await page.$$eval('head > *', (els) => els.map((e) => {
        const a = (n) => e.getAttribute(n);
        if (e.tagName === 'META') return a('charset') ? 'charset ' + a('charset') : `${a('name') || a('property')}=${a('content')}`;
        if (e.tagName === 'LINK') return `link ${a('rel')} ${a('hreflang') || a('type')} ${a('href')}${a('title') ? ' ' + a('title') : ''}`;
        if (e.tagName === 'SCRIPT') return 'script ' + a('type');
        if (e.tagName === 'TITLE') return 'title ' + e.textContent;
        return e.tagName.toLowerCase();
      }));
      const title = await page.title();
      const desc = await page.$eval('meta[name=description]', (m) => m.content);
      const image = SITE.imageOrigin + '/img/og-tool.webp';
      const alternates = want.alternates.map((h) => `link alternate ${h} ${O}${ALT_PATH[h]}`);
      const ld = 'script application/ld+json';
      const feedTitle = SITE.siteName + { zh: '开荒攻略', en: ' leveling guides', 'zh-tw': '開荒攻略' }[lang];
      assert.deepEqual(head, [
        'charset UTF-8', 'viewport=width=device-width, initial-scale=1.0', 'title ' + title,
        'robots=noindex,nofollow', 'description=' + desc,
        ...(lang === 'en' ? alternates : []),
        'og:type=website', 'og:site_name=' + want.siteName, 'og:title=' + title, 'og:description=' + desc,
        'og:url=' + O + want.own, 'og:image=' + image, 'og:locale=' + want.locale,
        'twitter:card=summary_large_image', 'twitter:title=' + title, 'twitter:description=' + desc,
        'twitter:image=' + image,
        'style', 'style', 'style', 'style', 'style', 'style',
        ...(lang === 'en' ? [] : [ld]),
        `link alternate application/rss+xml ${O}/feed.xml ${feedTitle}`,
        'style', 'style', 'style',
        ...(lang === 'en' ? [ld] : alternates),
        'script null',
        'tdm-reservation=1',
      ]);
      if (lang === 'en') assert.equal(title, 'PoE2 Loot Filter Download: Custom Filter Maker & Voice Packs (1.0)');

      const text = await page.$eval('script[type="application/ld+json"]', (s) => s.textContent);
      const data = JSON.parse(text);
      assert.equal(text, oneLineJson(data), 'one line, ", " between members and ": " after keys');
      const [app, crumbs] = data['@graph'];
      assert.deepEqual(Object.keys(app), want.appKeys);
      assert.equal(app.url, O + want.own);
      assert.equal(app.inLanguage, want.lang);
      assert.deepEqual(crumbs.itemListElement.map((c) => [c.position, c.name, c.item]),
        want.crumbs.map(([n, p], i) => [i + 1, n, O + p]));
      await close();
    });

    test('top header, primary navigation, language switch, logo and countdown', async () => {
      const { page, close } = await openPage(lang);
      assert.equal(await page.getAttribute('html', 'lang'), want.lang);
      const navOf = (sel) => page.$$eval(sel + ' > li', (lis) => lis.map((li) => [
        li.querySelector('a').getAttribute('href'), li.classList.contains('current-menu-item'),
        !!li.querySelector('a > svg.ico[aria-hidden="true"]'),
      ]));
      const nav = [want.home, ...want.nav].map((href, i) => [onSite(lang, href), i === 5, true]);
      assert.deepEqual(await navOf('#top-header .top-menu'), nav);
      assert.deepEqual(await navOf('#topnav'), nav);
      // The frame's script stands at the end of the top header's link list.
      assert.equal(await page.$$eval('#top-header .top-menu > script', (s) => s.length), 1);

      const langSwitch = await page.$$eval('.lang-switch > :not(.sep)', (els) => els.map((e) => [
        e.textContent, e.tagName === 'A' ? e.getAttribute('href') : null, e.classList.contains('on')]));
      assert.deepEqual(langSwitch, SWITCH.map(([label, id]) => (id === lang ? [label, null, true] : [label, PAGE_FILES[id], false])));
      assert.deepEqual(await page.$$eval('.lang-switch .sep', (s) => s.map((e) => e.textContent)), ['|', '|']);
      assert.equal(await page.innerText('.top-ver'), `${SITE.siteName} · ${SITE.host.toUpperCase()}`);

      assert.equal(await page.getAttribute('#logo h2 a', 'href'), onSite(lang, want.home));
      const mark = await page.$$eval('#logo .side-mark .sm-line', (ls) => ls.map((l) => [...l.children].map((i) => i.tagName + i.textContent)));
      assert.deepEqual(mark, want.sideMark ? want.sideMark.map((w) => [...w].map((c) => 'I' + c)) : []);

      assert.equal(await page.getAttribute('#poeCd', 'data-lang'), want.cd);
      assert.deepEqual(await page.$$eval('#poeCd .poe-cd-num', (n) => n.map((e) => e.id + e.textContent)),
        ['cdD--', 'cdH--', 'cdM--', 'cdS--']);
      assert.equal(await page.getAttribute('.member-lang', 'href'), onSite(lang, want.member));
      await close();
    });

    test('related tools and footer', async () => {
      // Served, the links are read against the page's address on the site;
      // the offline copy writes the same addresses into them.
      const { page, close } = await openPage(lang, { served: true });
      const related = await page.$$eval('nav.kw-related-tools a', (as) => as.map((a) => a.href));
      assert.deepEqual(related, (want.related === 6
        ? ['poe2-currency-converter.html', 'poe2-dps-compare.html', 'poe2-regex-generator.html',
          'poe2-resistance-checker.html', 'poe2-farming-calculator.html', 'poe2-tools.html']
        : ['poe2-currency-converter.html', 'poe2-tools.html']).map((href) => onSite(lang, href)));
      assert.match(await page.innerText('nav.kw-related-tools'), new RegExp(`^\\S.*( · \\S.*){${want.related - 1}}$`));
      const footer = await page.$$eval('#footer-nav > li > a', (as) => as.map((a) => [a.href, !!a.querySelector('svg.ico')]));
      assert.deepEqual(footer, [
        [want.home, true], ['poe2-tool.html', true], ['poe2-classes.html', true], ['poe2-guides.html', true],
        ['poe2-faq.html', true], ['poe2-tools.html', true],
        [want.about, false], [want.privacy, false], ['search.html', false],
      ].map(([href, icon]) => [onSite(lang, href), icon]));
      const lines = await page.$$eval('#footer .cp-lines', (ps) => ps.map((p) => p.innerText));
      assert.equal(lines.length, 2);
      assert.ok(lines[0].startsWith(`${SITE.siteName} · ${SITE.host}\n`), lines[0]);
      assert.ok(lines[0].includes(SITE.ownerNotice));
      assert.equal(await page.getAttribute(`#footer .cp-lines a[href="${SITE.repoUrl}"]`, 'href'), SITE.repoUrl);
      await close();
    });

    test('scripts after the main container: the client names on a Chinese page, then the page\'s one script in its words', async () => {
      const { page, close } = await openPage(lang);
      const after = await page.$$eval('#main ~ script:not([type])', (s) => s.map((e) => e.textContent.trim()));
      const data = await page.$$eval('#main ~ script[type="application/json"]', (s) => s.map((e) => [e.id, e.textContent]));
      if (lang === 'en') assert.deepEqual(data, [], 'the English page carries no client names');
      else {
        assert.deepEqual(data.map(([id]) => id), ['clientNames']);
        assert.equal(data[0][1], fs.readFileSync(path.join(ROOT, 'pages', lang, 'client-names.json'), 'utf8'));
      }
      // One script follows the main container: the page's bundle, with
      // this page's header texts and no other page's.
      const titles = Object.fromEntries(LANGS.map((l) => [l, /title: '([^']*)'/.exec(builtSource(`${l}/header-text.js`))[1]]));
      assert.equal(after.length, 1);
      assert.ok(after[0].startsWith(`// bundle of pages/${lang}/page.js`), 'the page\'s own bundle');
      for (const l of LANGS) assert.equal(after[0].includes(titles[l]), l === lang, `${l}'s header texts`);
      const { header, msg } = await page.evaluate(() => ({
        header: document.getElementById('out').textContent.split('\n')[0],
        msg: FilterCore.validate('Fooo')[0],
      }));
      assert.ok(header.startsWith(want.header), header);
      assert.ok(msg.startsWith(want.lineMsg), msg);
      await close();
    });
  });
}

describe('the frame on the site', () => {
  for (const lang of LANGS) {
    test(`${lang}: served, the whole frame shows, the heading says online and the offline line's link stays away`, async () => {
      const { page, close } = await openPage(lang, { served: true });
      const shown = await page.evaluate(() => ['#top-header .top-menu', '#header', 'nav.primary', '.qa-strip', '.kw-related-tools', '#footer', '.site-link']
        .map((sel) => document.querySelector(sel).getClientRects().length > 0));
      assert.deepEqual(shown, [true, true, true, true, true, true, false]);
      assert.equal(await page.innerText('#fm > h1'), { en: 'PoE2 Filter Maker: Build Your Loot Filter Online', zh: '流放之路2过滤器制作：物品过滤器在线生成', 'zh-tw': '流亡黯道2過濾器製作：物品過濾器線上產生' }[lang]);
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains('offline')), false);
      // A filter made on the site names the site.
      assert.equal(await page.evaluate(() => document.getElementById('out').textContent.split('\n')[0]),
        { en: '# quorbel loot filter — generated at ', zh: '# quorbel 物品过滤器 — 生成于 ', 'zh-tw': '# quorbel 物品過濾器 — 產生於 ' }[lang] + SITE.host);
      await close();
    });
  }
});

describe('member badge', () => {
  const KEY = 'quorbel_member_auth';
  // [case, stored item (undefined: none), badge letter and name shown, or null: unchanged]
  const CASES = [
    ['no record', undefined, null],
    ['malformed JSON', '{"record": {"name": "Ava"', null],
    ['no record member', '{"user": {"name": "Ava"}}', null],
    ['record not an object', '{"record": "Ava"}', null],
    ['empty name and email', '{"record": {"name": "", "email": ""}}', null],
    ['a name', '{"record": {"name": "ava", "email": "ava@example.com"}}', ['A', 'ava']],
    ['only an email', '{"record": {"name": "", "email": "kit@example.com"}}', ['K', 'kit@example.com']],
    ['a name that is markup', '{"record": {"name": "<img src=x onerror=alert(1)>"}}', ['<', '<img src=x onerror=alert(1)>']],
    ['a name starting with an emoji', '{"record": {"name": "\ud83d\ude00 Mo"}}', ['\ud83d\ude00', '\ud83d\ude00 Mo']],
    ['storage that throws', 'THROW', null],
  ];

  test('the page header is unchanged and quiet whatever the stored record', async () => {
    let plain = null;
    for (const [name, item] of CASES) {
      const opts = {};
      if (item === 'THROW') {
        opts.init = () => {
          Storage.prototype.getItem = () => { throw new DOMException('denied', 'SecurityError'); };
        };
      } else if (item !== undefined) {
        opts.storage = { [KEY]: item };
      }
      const { page, problems, close } = await openPage('en', opts);
      const header = await page.$eval('#top-header', (h) => h.innerHTML);
      plain = plain || header;
      assert.equal(header, plain, name);
      assert.deepEqual(problems(), [], name);
      await close();
    }
  });

  test('decorates member links with the initial and the name, as text', async () => {
    const { page, close } = await openPage('en');
    const results = await page.evaluate(([cases, key]) => {
      const src = [...document.scripts].find((s) => s.textContent.includes(key)).textContent;
      const getItem = Storage.prototype.getItem;
      return cases.map(([, item]) => {
        const host = document.createElement('span');
        host.className = 'nav-member';
        host.innerHTML = '<a href="#m">Member</a>';
        document.body.appendChild(host);
        localStorage.clear();
        if (item === 'THROW') Storage.prototype.getItem = () => { throw new Error('denied'); };
        else if (item !== null) localStorage.setItem(key, item);
        let thrown = null;
        try {
          new Function(src)();
        } catch (e) {
          thrown = String(e);
        }
        Storage.prototype.getItem = getItem;
        const a = host.querySelector('a');
        const badge = a.firstElementChild;
        const result = {
          thrown,
          html: a.innerHTML,
          shown: badge ? [badge.textContent, a.lastChild.textContent, a.title, a.children.length] : null,
          round: badge ? getComputedStyle(badge).borderRadius : null,
        };
        host.remove();
        return result;
      });
    }, [CASES.map(([n, item]) => [n, item === undefined ? null : item]), KEY]);
    CASES.forEach(([name, , shown], i) => {
      const r = results[i];
      assert.equal(r.thrown, null, name);
      if (!shown) assert.equal(r.html, 'Member', name);
      else {
        assert.deepEqual(r.shown, [shown[0], shown[1], shown[1], 1], name);
        assert.equal(r.round, '50%', name);
      }
    });
    await close();
  });
});

describe('member-center link and layout by width', () => {
  for (const lang of LANGS) {
    test(`${lang}: the member-center link is invisible at every width; the 960 px minimum goes at 980 px; no sideways scroll on phones`, async () => {
      const { page, close } = await openPage(lang, { served: true });
      for (const width of [1600, 1280, 981, 980, 760, 640, 400, 320]) {
        await resize(page, width);
        assert.equal(await page.isVisible('.member-lang'), false, `member link at ${width}`);
        const m = await page.evaluate(() => ({
          min: getComputedStyle(document.body).minWidth,
          mark: getComputedStyle(document.querySelector('.top-ver')).display,
          // The body clips sideways overflow on phones, so its own scroll width
          // is where content that does not fit still shows.
          overflow: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth) - window.innerWidth,
        }));
        assert.equal(m.min, width > 980 ? '960px' : '0px', `body minimum width at ${width}`);
        assert.equal(m.mark === 'none', width <= 980, `site mark at ${width}`);
        if (width <= 980) assert.ok(m.overflow <= 0, `content wider than the ${width} px screen by ${m.overflow} px`);
      }
      await close();
    });
  }

  test('phone top header links are 44 px touch targets at 400 px', async () => {
    const { page, close } = await openPage('zh-tw', { viewport: { width: 400, height: 800 }, served: true });
    const links = await page.$$eval('#top-header .top-menu a', (as) => as.map((a) => [a.getBoundingClientRect().height, getComputedStyle(a).fontSize]));
    assert.equal(links.length, 6);
    for (const [h, size] of links) {
      assert.ok(h >= 44, `link height ${h}`);
      assert.equal(size, '13px');
    }
    await close();
  });
});

describe('FAQ strip', () => {
  for (const lang of LANGS) {
    test(`${lang}: starts at the random entry, fades, moves on by six every 5 s`, async () => {
      const { page, problems, close } = await openPage(lang, { init: startAt36, clock: true, served: true });
      assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2]);
      const card = await page.$eval('.qa-card', (a) => [a.children.length, a.children[0].tagName, a.children[1].tagName, a.children[1].textContent.endsWith('…')]);
      assert.deepEqual(card, [2, 'B', 'SPAN', true]);
      assert.equal(await page.$eval('#qa-cards', (b) => getComputedStyle(b).transitionDuration), '0.35s');
      await waitFaqTick(page);
      assert.equal(await page.$eval('#qa-cards', (b) => b.style.opacity), DIMMED);
      assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2], 'the old cards fade out first');
      await waitFaqFade(page);
      assert.deepEqual(await faqCards(page), [3, 4, 5, 6, 7, 8]);
      assert.equal(await page.$eval('#qa-cards', (b) => b.style.opacity), '1');
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('under reduced motion the cards change every 5 s with no transition, and the countdown does not pulse', async () => {
    const pulse = (page) => page.$eval('#cdS', (n) => getComputedStyle(n, '::after').animationName);
    const moving = await openPage('en', { served: true });
    assert.equal(await pulse(moving.page), 'poe-cd-pulse');
    await moving.close();
    const { page, close } = await openPage('en', { init: startAt36, clock: true, reducedMotion: 'reduce', served: true });
    assert.equal(await page.$eval('#qa-cards', (b) => getComputedStyle(b).transitionDuration), '0s');
    assert.equal(await pulse(page), 'none');
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [3, 4, 5, 6, 7, 8]);
    await close();
  });

  test('a card holding the keyboard focus is not swapped away', async () => {
    const { page, close } = await openPage('zh', { init: startAt36, clock: true, served: true });
    await page.focus('.qa-card:nth-child(2)');
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2]);
    assert.equal(await page.evaluate(() => document.activeElement.href), onSite('zh', 'poe2-faq.html#q38'));
    await page.focus('.qa-more');
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [3, 4, 5, 6, 7, 8]);
    await close();
  });

  test('the strip holds still while the pointer is over it, also when it comes in during the fade', async () => {
    const { page, close } = await openPage('en', { init: startAt36, clock: true, served: true });
    await page.hover('.qa-card:nth-child(3)');
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2]);
    await page.mouse.move(5, 700);
    // The next tick comes 5 s after the last, which was a fade ago.
    await page.clock.runFor(5000 - 350);
    assert.equal(await page.$eval('#qa-cards', (b) => b.style.opacity), DIMMED);
    await page.hover('.qa-more');
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2], 'came in during the fade');
    assert.equal(await page.$eval('#qa-cards', (b) => b.style.opacity), '1');
    await page.mouse.move(5, 700);
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [3, 4, 5, 6, 7, 8]);
    await close();
  });

  test('the pause button holds the cards until it is pressed again, from the keyboard too', async () => {
    const { page, close } = await openPage('zh-tw', { init: startAt36, clock: true, served: true });
    const pressed = () => page.getAttribute('.qa-pause', 'aria-pressed');
    assert.equal(await pressed(), 'false');
    await page.click('.qa-pause');
    await page.mouse.move(5, 700);
    assert.equal(await pressed(), 'true');
    for (let i = 0; i < 3; i++) {
      await waitFaqTick(page);
      await waitFaqFade(page);
    }
    assert.deepEqual(await faqCards(page), [37, 38, 39, 40, 1, 2]);
    assert.equal(await page.$eval('#qa-cards', (b) => b.style.opacity), '1');
    await page.focus('.qa-pause');
    await page.keyboard.press('Enter');
    await page.focus('#tabOptions');
    assert.equal(await pressed(), 'false');
    await waitFaqTick(page);
    await waitFaqFade(page);
    assert.deepEqual(await faqCards(page), [3, 4, 5, 6, 7, 8]);
    await close();
  });

  test('dimmed between two sets, every card text still reads at 4.5:1 or more', async () => {
    const { page, close } = await openPage('en', { init: startAt36, clock: true, served: true });
    await waitFaqTick(page);
    const ratios = await page.evaluate(() => {
      const rgb = (c) => c.match(/[\d.]+/g).slice(0, 3).map(Number);
      const lum = (c) => {
        const [r, g, b] = c.map((v) => {
          const x = v / 255;
          return x <= 0.04045 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const box = document.getElementById('qa-cards');
      const o = Number(box.style.opacity);
      const under = rgb(getComputedStyle(box.closest('.qa-strip')).backgroundColor);
      const mix = (c) => c.map((v, i) => o * v + (1 - o) * under[i]);
      return [...box.querySelectorAll('.qa-card b, .qa-card span')].map((el) => {
        const fg = lum(mix(rgb(getComputedStyle(el).color)));
        const bg = lum(mix(rgb(getComputedStyle(el.parentElement).backgroundColor)));
        return (Math.max(fg, bg) + 0.05) / (Math.min(fg, bg) + 0.05);
      });
    });
    assert.equal(ratios.length, 12);
    for (const r of ratios) assert.ok(r >= 4.5, `contrast ${r.toFixed(2)}`);
    await close();
  });

  test('three columns on the desktop, two at 640 px and below', async () => {
    const { page, close } = await openPage('zh', { served: true });
    const columns = () => page.$$eval('.qa-card', (cs) => new Set(cs.map((c) => Math.round(c.getBoundingClientRect().left))).size);
    for (const [width, n] of [[1280, 3], [641, 3], [640, 2], [400, 2]]) {
      await resize(page, width);
      assert.equal(await columns(), n, `columns at ${width}`);
    }
    await close();
  });
});

describe('FAQ entries', () => {
  // The title each page's questions start with; the Simplified page's entry on
  // the Taiwan server names the game as that server does.
  const TITLE = { en: () => 'PoE2 ', zh: (n) => (n === 39 ? '流亡黯道2' : '流放之路2'), 'zh-tw': () => '流亡黯道2' };
  for (const lang of LANGS) {
    test(`${lang}: forty entries, each question titled, each teaser cut to 33-35 characters`, () => {
      const entries = require(path.join(ROOT, 'pages', lang, 'faq-entries.js')).FAQ_ENTRIES;
      assert.equal(entries.length, 40);
      entries.forEach(({ question: q, teaser }, i) => {
        const n = i + 1;
        assert.ok(q.startsWith(TITLE[lang](n)), `${lang} #${n} ${q}`);
        const len = [...teaser].length;
        assert.ok(len >= 33 && len <= 35 && teaser.endsWith('…'), `${lang} #${n} teaser of ${len}: ${teaser}`);
        assert.doesNotMatch(q + teaser, /[<>&"]/, `${lang} #${n}`);
      });
    });
  }
});
