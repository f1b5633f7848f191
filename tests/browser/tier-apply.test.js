'use strict';
// One apply onto the base in use, what applying does said before it, tier E
// left to the base, voice callouts kept, the editor's search and moves, and
// the drop simulation's looks in the first tab.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { closeBrowser, LANGS } = require('../support/browser');
const { downloadFrom } = require('../support/actions');
const t = require('./tier-actions');

after(closeBrowser);

const { withPage } = t;

// A small opened filter: Divine Orb loud and bright with a voice file,
// three currencies hidden, the rest of the currency shown at 36.
const OPENED = fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'callout-base.filter'), 'utf8');
const FILE = { name: 'mine.filter', mimeType: 'text/plain', buffer: Buffer.from(OPENED) };

async function openFile(page) {
  const before = await t.message(page);
  await page.setInputFiles('#v2file', FILE);
  return t.newMessage(page, before);
}

// The summary's counts once it has been worked out for the text now merged.
async function summary(page) {
  await t.seeSummary(page);
  return page.$$eval('#v2effect [data-k]', (l) => Object.fromEntries(l.map((e) => [e.dataset.k, e.textContent])));
}

// Every item tier E but those given.
const FEW = { th: { S: 1e12, A: 1e12, B: 1e12, C: 1e12, D: 1e12 }, manual: { 'Divine Orb': 'D', 'Exalted Orb': 'S', 'Chaos Orb': 'D' } };

const NOTE = {
  en: ['Price tiers go onto the opened filter “mine.filter”', 'The download is the opened filter “mine.filter”'],
  zh: ['物价分级会套用到打开的过滤器“mine.filter”', '下载的是打开的过滤器“mine.filter”'],
  'zh-tw': ['物價分級會套用到開啟的過濾器「mine.filter」', '下載的是開啟的過濾器「mine.filter」'],
};

describe('one apply onto the base in use', () => {
  for (const lang of LANGS) {
    test(`${lang}: an opened file is the base at once, said on the first tab, with the way back`, () => withPage(lang, {}, async (page) => {
      assert.equal(await page.locator('#v2applyOpened').count(), 0, 'one apply button');
      assert.equal(await page.isVisible('#baseNote'), false);
      await openFile(page);
      assert.match(await page.textContent('#v2baseText'), /mine\.filter$/, 'the base line right after opening');
      assert.ok((await page.textContent('#baseNote')).startsWith(NOTE[lang][0]));
      await page.click('#v2apply');
      await page.waitForFunction((s) => document.getElementById('baseNote').textContent.startsWith(s), NOTE[lang][1]);
      const text = await t.merged(page);
      assert.ok(text.endsWith('\n' + OPENED), 'the tier rules onto the opened filter');
      assert.equal(await t.outText(page), text);
      await page.click('#baseNote button');
      assert.equal(await page.isVisible('#baseNote'), false);
      const out = await t.outText(page);
      assert.ok(t.afterTiers(out).startsWith('\n# quorbel'), 'back on the generated filter');
    }));
  }

  test('onto the generated filter, both downloads give the same text under one name', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    const editor = await downloadFrom(page, '#v2dl');
    await t.openTab(page, 'output');
    const form = await downloadFrom(page, '#download');
    assert.equal(editor.text, form.text);
    assert.ok(t.hasTierPart(editor.text));
    assert.deepEqual([editor.name, form.name], ['quorbel-filter.filter', 'quorbel-filter.filter']);
  }));
});

describe('what applying does, said before it', () => {
  test('counts on a known case, then the rest restyled', () => withPage('en', {}, async (page) => {
    await openFile(page);
    await t.restore(page, FEW);
    assert.deepEqual(await summary(page), {
      louder: '1 louder', quieter: '0 quieter', brighter: '0 brighter', dimmer: '1 dimmer', hidden: '0 hidden', shown: '2 shown',
      lost: 'Voice callout lost: none', losses: 'Lose the base filter\'s sound, beam or icon: Divine Orb (beam, minimap icon)',
      // The opened filter's colours are no choice of the player's: none named.
      colors: 'The tier looks replace the colours of 1 item (“Tiers keep my colours” keeps them)',
    });
    assert.equal(await page.evaluate(() => window.tierEditor.applied), false, 'nothing applied by the summary');
    await page.check('#v2restyle');
    const all = await summary(page);
    assert.equal(all.shown, '3 shown', 'Regal Orb, tier E, now shown too');
    // (the names not yet seen in released filters stay out of the tier blocks)
    assert.ok(Number.parseInt(all.dimmer, 10) > 80, 'the rest at 34 under the base\'s 36');
    assert.equal((await t.state(page)).restyle, true, 'kept with the tier settings');
  }));

  test('tier E left to the base: its items keep the opened filter\'s rules', () => withPage('en', {}, async (page) => {
    await openFile(page);
    await t.restore(page, FEW);
    const text = await t.merged(page);
    assert.ok(text.endsWith(OPENED));
    assert.ok(!text.slice(0, -OPENED.length).includes('"Regal Orb"'), 'no tier block names it');
    const regal = await page.evaluate((m) => globalThis.FilterCore.firstMatch(m, { itemClass: 'Stackable Currency', baseType: 'Regal Orb', stackSize: 1, areaLevel: 80 }).show, text);
    assert.equal(regal, false, 'hidden as the opened filter hides it');
  }));

  test('callouts of the generated filter\'s voice pack are kept inside the tier look', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    const text = await t.merged(page);
    const divine = t.blockOf(t.tierPart(text), 'Divine Orb');
    assert.ok(divine.includes('    CustomAlertSoundOptional "quorbel-divine-en.mp3" 300'), divine.join('\n'));
    assert.equal((await summary(page)).lost, 'Voice callout lost: none');
    assert.deepEqual(await page.evaluate((m) => globalThis.FilterCore.validate(m), text), []);
  }));
});

describe('tiers keep my colours', () => {
  test('off: the summary names the player\'s colours the tier looks replace; on: the form\'s colours stay, and back', () => withPage('en', {}, async (page) => {
    const { choosePreset, setPicker } = require('./colors-actions');
    await choosePreset(page, 'neon');
    await setPicker(page, 'divine', 'text', '#00ffcc');
    await t.pressApply(page);
    const divineColors = async () => t.blockOf(t.tierPart(await t.merged(page)), 'Divine Orb').filter((l) => /Color /.test(l));
    assert.deepEqual(await divineColors(), ['    SetTextColor 255 45 45 255', '    SetBorderColor 255 45 45 255', '    SetBackgroundColor 255 255 255 255'],
      'tier A\'s own colours');
    const off = await summary(page);
    assert.match(off.colors, /^The tier looks replace the colours of \d+ items; your own colours replaced: Divine\/Mirror Text #00ffcc — .*Divine Orb/);
    assert.equal(await page.isChecked('#v2keepColors'), false, 'off by default');

    await page.check('#v2keepColors');
    await page.waitForFunction(() => window.tierEditor.state.keepColors === true);
    const kept = await divineColors();
    assert.equal(kept[0], '    SetTextColor 0 255 204 255', 'the form\'s Divine text colour');
    const divine = t.blockOf(t.tierPart(await t.merged(page)), 'Divine Orb');
    assert.ok(divine.includes('    SetFontSize 45') && divine.includes('    PlayEffect Red'), 'size and beam from the tier');
    assert.equal((await summary(page)).colors, undefined, 'no colour replaced');
    assert.deepEqual(await page.evaluate((m) => globalThis.FilterCore.validate(m), await t.merged(page)), []);
    await page.reload();
    await page.waitForFunction(() => window.tierEditor && window.tierEditor.applied === true);
    assert.equal(await page.isChecked('#v2keepColors'), true, 'kept with the tier settings over a reload');
    assert.equal((await divineColors())[0], '    SetTextColor 0 255 204 255');

    await page.uncheck('#v2keepColors');
    await page.waitForFunction(() => window.tierEditor.state.keepColors === false);
    assert.deepEqual((await divineColors())[0], '    SetTextColor 255 45 45 255', 'the tier\'s colours again');
    assert.equal((await t.state(page)).keepColors, false);
  }));
});

describe('finding and moving items', () => {
  test('the search and the categories choose the price list and the tier rows together', () => withPage('zh', {}, async (page) => {
    const shown = async () => [(await t.priceRows(page)).map((r) => r.en).sort(), Object.values(await t.tierRows(page)).flat().sort()];
    await page.fill('#v2search', 'chaos');
    const [prices, chips] = await shown();
    assert.deepEqual(prices, ['Chaos Orb', 'Greater Chaos Orb', 'Perfect Chaos Orb']);
    assert.deepEqual(chips, prices);
    await page.fill('#v2search', '神圣');
    assert.deepEqual(await shown(), [['Divine Orb'], ['Divine Orb']], 'a Chinese name finds it too');
    await page.fill('#v2search', '');
    await t.pickCategory(page, 'abyss');
    const [abyss, abyssChips] = await shown();
    assert.equal(abyss.length, 10);
    assert.deepEqual(abyssChips, abyss);
    await page.fill('#v2search', 'rib');
    assert.deepEqual((await shown())[1], ['Ancient Rib', 'Gnawed Rib', 'Preserved Rib']);
  }));

  test('at 390 px every move control is 44 px or more, and one drag reaches any tier without scrolling', () => withPage('en', { viewport: { width: 390, height: 844 } }, async (page) => {
    const small = await page.$$eval('#v2tiers select, #v2tiers .tgt', (l) => l.filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width < 44 || r.height < 44;
    }).length);
    assert.equal(small, 0);
    const nested = await page.$$eval('#fmv2 *', (l) => l.filter((e) => /auto|scroll/.test(getComputedStyle(e).overflowY) && e.scrollHeight > e.clientHeight).length);
    assert.equal(nested, 0, 'no box scrolls inside the panel');
    // The last chip of row E, dragged to tier S by the targets that stay in view.
    const en = 'Scroll of Wisdom';
    await page.locator(`#v2tiers .chip[data-item="${en}"]`).scrollIntoViewIfNeeded();
    const y = await page.evaluate(() => window.scrollY);
    const target = await page.$eval('#v2tiers .tgt[data-tier="S"]', (g) => g.getBoundingClientRect().top);
    assert.ok(target >= 0 && target < 844, 'the target is in view');
    await page.dragAndDrop(`#v2tiers .chip[data-item="${en}"]`, '#v2tiers .tgt[data-tier="S"]', { sourcePosition: { x: 6, y: 6 } });
    await page.waitForFunction((n) => window.tierEditor.state.manual[n] === 'S', en);
    assert.ok((await t.tierRows(page)).S.includes(en));
    assert.ok(Math.abs((await page.evaluate(() => window.scrollY)) - y) < 2000, 'the drag itself needed no scroll');
  }));
});

describe('the drop simulation on the first tab', () => {
  const look = (page, i) => page.$eval(`#sim .drop:nth-child(${i})`, (c) => ({ ...c.dataset, color: c.style.color, size: c.style.fontSize }));

  test('beside the options at 1280, and each chip shows the deciding block\'s look', () => withPage('en', { viewport: { width: 1280, height: 800 } }, async (page) => {
    assert.equal(await page.$eval('#sim', (s) => !!s.closest('#panelOptions')), true);
    const sim = await page.$eval('#sim', (s) => s.getBoundingClientRect().top);
    const last = await page.$eval('#panelOptions .optgrid', (g) => g.getBoundingClientRect().bottom);
    assert.ok(sim < last, 'above the end of the options');
    assert.deepEqual(await look(page, 1), { font: '45', beam: 'Red', icon: '0 Red Star', sound: 'quorbel-divine-en.mp3', glyph: '★', mark: '♫', color: 'rgb(255, 45, 45)', size: '22px' });
    assert.deepEqual(await look(page, 7), { font: '18', beam: '', icon: '', sound: '', glyph: '', mark: '', color: 'rgb(221, 221, 221)', size: '12px' });
    await page.uncheck('#sound');
    assert.equal((await look(page, 1)).sound, '', 'sounds off: no sound mark');
  }));

  test('a chosen weapon class gets its own look: ticking it changes its chip', () => withPage('en', {}, async (page) => {
    const crossbow = () => look(page, 5);
    const chosen = await crossbow();
    await page.uncheck('#weapons input[value="Crossbows"]');
    const plainRare = await crossbow();
    assert.notEqual(chosen.color, plainRare.color);
    assert.notEqual(chosen.font, plainRare.font);
    await page.check('#weapons input[value="Crossbows"]');
    assert.deepEqual(await crossbow(), chosen);
  }));

  test('axe finds nothing in the panel, the summary and the first tab', () => withPage('en', {}, async (page) => {
    await openFile(page);
    await summary(page);
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const result = await page.evaluate(() => globalThis.axe.run({ include: [['#fmv2'], ['#panelOptions']] }));
    const bad = result.violations.filter((v) => ['moderate', 'serious', 'critical'].includes(v.impact));
    assert.deepEqual(bad.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
  }));
});
