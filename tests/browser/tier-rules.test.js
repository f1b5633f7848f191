'use strict';
// Price-tier editor: the tier rule text, apply, the editor's download and
// copy, and saving the tier settings.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { closeBrowser, LANGS } = require('../support/browser');
const t = require('./tier-actions');
const kept = require('../support/kept');

after(closeBrowser);

const { withPage } = t;

const HEADER = '# quorbel price tiers S/A/B/C/D/E | snapshot 2026-12-17/18 poe2way (GGG Currency Exchange) | D:E=';

// The tier blocks alone, as the layout tests read them: tier E restyled
// too, and the form without sounds, so that no voice callout of the base
// splits a tier's block.
const ALL_TIERS = { stored: { th: {}, restyle: true } };

describe('tier rule text', () => {
  test('defaults: the header, six blocks in tier order, then the form text', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    const text = await t.merged(page);
    const rules = t.tierPart(text);
    const parts = rules.slice(0, -1).split('\n\n');
    assert.equal(parts[0], HEADER + '249 | not live prices');
    assert.equal(parts.length, 7);
    assert.ok(rules.endsWith('\n') && !rules.endsWith('\n\n'));
    const out = await t.outText(page);
    const head = out.slice(0, out.indexOf('\n\n') + 2);
    assert.equal(text, head + rules + '\n' + out.slice(head.length), 'the header of the choices, the tier part, one empty line, the form\'s blocks');

    assert.deepEqual(t.blockOf(text, 'Mirror of Kalandra'), [
      'Show',
      '    BaseType == "Mirror of Kalandra" "Hinekora\'s Lock" "Perfect Flux"',
      '    SetFontSize 45',
      '    SetTextColor 255 255 255 255',
      '    SetBorderColor 255 45 45 255',
      '    SetBackgroundColor 196 0 0 255',
      '    PlayAlertSound 6 300',
      '    PlayEffect Red',
      '    MinimapIcon 0 Red Star',
    ]);
    assert.deepEqual(t.blockOf(text, 'Perfect Jeweller\'s Orb').slice(2), [
      '    SetFontSize 42',
      '    SetTextColor 26 18 0 255',
      '    SetBorderColor 217 164 65 255',
      '    SetBackgroundColor 217 164 65 255',
      '    PlayAlertSound 1 300',
      '    PlayEffect Yellow',
      '    MinimapIcon 1 Yellow Diamond',
    ]);
    assert.deepEqual(t.blockOf(text, "Chayula's Catalyst").slice(2), [
      '    SetFontSize 38',
      '    SetTextColor 16 26 0 255',
      '    SetBorderColor 198 217 0 255',
      '    SetBackgroundColor 157 179 0 255',
    ]);
    assert.deepEqual(t.blockOf(text, 'Exalted Orb').slice(2), [
      '    SetFontSize 34',
      '    SetTextColor 201 201 201 255',
      '    SetBorderColor 85 85 85 255',
      '    SetBackgroundColor 16 16 20 255',
    ]);
  }));

  test('names are written in snapshot order, not by price', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    const line = t.blockOf(await t.merged(page), 'Gnawed Rib')[1];
    assert.ok(line.indexOf('"Gnawed Rib"') < line.indexOf('"Mystic Alloy"'));
    assert.ok(line.includes('"Refined Flesh Catalyst" "Blacksmith\'s Whetstone"'));
  }));

  test('a fractional rate is written as typed', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    await t.setRate(page, 249.5);
    assert.ok(t.tierPart(await t.merged(page)).startsWith(HEADER + '249.5 | not live prices\n\nShow\n'));
  }));

  test('empty tiers get no block', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    await t.setThreshold(page, 'S', 300000);
    let rules = t.tierPart(await t.merged(page));
    assert.equal(rules.split('\n\n').length, 6);
    // The first block is now tier A's, holding the former S items too.
    const first = rules.split('\n\n')[1].split('\n');
    assert.ok(first[1].startsWith('    BaseType == "Mirror of Kalandra"'));
    assert.equal(first[3], '    SetTextColor 255 45 45 255');
    // Every bound at 0 puts every item but the manual one into S.
    await t.setThreshold(page, 'S', 0);
    await t.restore(page, { manual: {} });
    rules = t.tierPart(await t.merged(page));
    const parts = rules.slice(0, -1).split('\n\n');
    assert.equal(parts.length, 2);
    // Names no released filter writes are left out until the player includes them.
    assert.equal(parts[1].split('\n')[1].match(/"[^"]+"/g).length, 107);
    assert.ok(!parts[1].includes('"Mark of Silas"'));
    await page.check('#v2unseen');
    rules = t.tierPart(await t.merged(page));
    assert.equal(rules.split('\n\n')[1].split('\n')[1].match(/"[^"]+"/g).length, 129);
    assert.equal((await t.state(page)).unseen, true);
  }));

  test('the panel lists the names not yet seen with their English names; off by default', () => withPage('zh', {}, async (page) => {
    assert.equal(await page.isChecked('#v2unseen'), false);
    const label = await page.evaluate(() => document.getElementById('v2unseen').parentNode.textContent);
    assert.match(label, /包含 22 个尚未在已发布过滤器中出现的名称/);
    const items = await page.$$eval('#v2unseenList li', (li) => li.map((x) => x.textContent));
    assert.equal(items.length, 22);
    // An item the client data does not name yet by its English name alone.
    assert.ok(items.includes('Undying Hide'), items.join('|'));
    assert.ok(items.includes('Mark of Silas'), items.join('|'));
    assert.ok(items.every((x) => !/待|确认/.test(x)), items.join('|'));
  }));

  // style member and typed value -> the block line it gives (null: no line)
  const lines = [
    ['sound', '0', /PlayAlertSound/, null],
    ['sound', '-2', /PlayAlertSound/, null],
    ['sound', '17', /PlayAlertSound/, '    PlayAlertSound 17 300'],
    ['sound', '0.5', /PlayAlertSound/, '    PlayAlertSound 0.5 300'],
    ['font', '50', /SetFontSize/, '    SetFontSize 50'],
    ['font', '17', /SetFontSize/, '    SetFontSize 17'],
    ['font', '', /SetFontSize/, '    SetFontSize 0'],
    ['font', '30.5', /SetFontSize/, '    SetFontSize 30.5'],
  ];
  test('sound and font lines as typed', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    for (const [key, typed, which, want] of lines) {
      await t.editStyle(page, 'S', key, typed);
      const got = t.blockOf(await t.merged(page), 'Mirror of Kalandra').find((l) => which.test(l)) || null;
      assert.equal(got, want, `${key} ${typed}`);
    }
  }));

  test('style values from an edited record cannot add filter lines', () => withPage('en', ALL_TIERS, async (page) => {
    await page.uncheck('#sound');
    const style = JSON.parse(JSON.stringify((await t.state(page)).style));
    style.S.beam = 'Red\n    CustomAlertSound "../x.mp3"';
    style.S.icon = 'Red Star\r\nShow';
    style.S.font = '45\nHide';
    await t.restore(page, { style });
    const rules = t.tierPart(await t.merged(page));
    assert.ok(!/^\s*(CustomAlertSound|Hide|Show Show)/m.test(rules));
    assert.equal(rules.split('\n').filter((l) => l === 'Show').length, 6);
  }));
});

const APPLIED_OK = { en: '129 items · Syntax OK', zh: '129 种物品 · 校验通过', 'zh-tw': '129 種物品 · 驗證通過' };

describe('apply', () => {
  for (const lang of LANGS) {
    test(`apply on ${lang}: the message, the output box, twice equals once`, () => withPage(lang, {}, async (page) => {
      assert.equal(await t.pressApply(page), '✓ S:4 A:21 B:16 C:37 D:29 E:22 · ' + APPLIED_OK[lang]);
      const once = await t.outText(page);
      assert.ok(t.hasTierPart(once));
      assert.equal(once, await t.merged(page));
      await page.evaluate(() => { document.getElementById('fmv2msg').textContent = ''; });
      await t.pressApply(page);
      assert.equal(await t.outText(page), once);
      assert.equal(once.split(' S/A/B/C/D/E | ').length, 2, 'one tier header');
      assert.equal(await page.evaluate(() => window.tierEditor.applied), true);
    }));
  }

  test('counts include empty tiers', () => withPage('en', {}, async (page) => {
    await t.setThreshold(page, 'S', 300000);
    assert.equal(await t.pressApply(page), '✓ S:0 A:25 B:16 C:37 D:29 E:22 · 129 items · Syntax OK');
  }));

  test('with errors: the first 8, the merged text still shown and applied', () => withPage('zh', {}, async (page) => {
    for (const tier of t.TIERS) await t.editStyle(page, tier, 'font', 17);
    for (const tier of ['S', 'A', 'B']) await t.editStyle(page, tier, 'sound', 17);
    const m = await t.pressApply(page);
    const lines = m.split('\n');
    assert.equal(lines.length, 8);
    assert.match(lines[0], /^✗ 第\d+行: 字号须 18-45 整数$/);
    assert.ok(lines.slice(1).every((l) => /^第\d+行: /.test(l)));
    assert.ok((await t.outText(page)).includes('    SetFontSize 17'));
    assert.equal(await page.evaluate(() => window.tierEditor.applied), true);
  }));

  test('once applied, a panel edit reaches the output box, the status line and the chips at once', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    await t.chooseTier(page, 'Chaos Orb', 'S');
    const text = await t.merged(page);
    assert.equal(await t.outText(page), text);
    // The generated blocks the tier rules take first are noted after the size.
    assert.match(await page.textContent('#status'), new RegExp(`^Syntax OK · ${Buffer.byteLength(text, 'utf8')} bytes( · Note: |$)`));
    const chaos = await page.$eval('#sim span:nth-child(3)', (c) => [c.style.color, c.style.backgroundColor]);
    assert.deepEqual(chaos, ['rgb(255, 255, 255)', 'rgb(196, 0, 0)'], 'the S tier look');
    await t.editStyle(page, 'S', 'bg', '#102030');
    assert.equal(await page.$eval('#sim span:nth-child(3)', (c) => c.style.backgroundColor), 'rgb(16, 32, 48)');
  }));
});

describe('editor download and copy', () => {
  test('download: the merged text as quorbel-filter.filter, no byte order mark', () => withPage('en', {}, async (page) => {
    const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#v2dl')]);
    assert.equal(dl.suggestedFilename(), 'quorbel-filter.filter');
    const bytes = fs.readFileSync(await dl.path());
    assert.notDeepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    assert.equal(bytes.toString('utf8'), await t.merged(page));
    assert.equal(await page.evaluate(() => window.tierEditor.applied), false, 'download does not apply');
  }));

  test('download with errors is refused with the message', () => withPage('en', {}, async (page) => {
    let files = 0;
    page.on('download', () => { files += 1; });
    await t.editStyle(page, 'C', 'sound', 17);
    await page.click('#v2dl');
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('✗ '));
    assert.match(await t.message(page), /^✗ Line \d+: /);
    // Mend it and download once more: only that second click makes a file.
    await t.editStyle(page, 'C', 'sound', 2);
    const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#v2dl')]);
    assert.ok(fs.readFileSync(await dl.path(), 'utf8').includes('PlayAlertSound 2 300'));
    assert.equal(files, 1);
  }));

  test('copy writes the merged text unvalidated', () => withPage('en', {
    contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
  }, async (page) => {
    await t.editStyle(page, 'C', 'sound', 17);
    await page.click('#v2cp');
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent === '✓ copied');
    const clip = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(clip, await t.merged(page));
    assert.ok(clip.includes('PlayAlertSound 17 300'));
  }));

  test('copy without a clipboard interface does nothing visible', () => withPage('en', {
    init: () => {
      Object.defineProperty(Navigator.prototype, 'clipboard', {
        get: () => { window.__clipboardAsked = true; return undefined; },
      });
    },
  }, async (page, h) => {
    await page.click('#v2cp');
    // The press has looked for the interface and found none.
    await page.waitForFunction(() => window.__clipboardAsked === true);
    assert.equal(await t.message(page), '');
    assert.deepEqual(h.dialogs(), []);
  }));
});

describe('save', () => {
  test('saves the whole state as compact JSON; a reload loads it', (tc) => kept.keptCase(tc, () => withPage('en', {}, async (page, h) => {
    await kept.plantCanary(page);
    await t.setRate(page, 300);
    await t.chooseTier(page, 'Chaos Orb', 'S');
    await t.editStyle(page, 'B', 'font', 40);
    await page.click('#v2save');
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent === '✓ saved in this browser');
    const saved = await page.evaluate(() => localStorage.getItem('quorbel-filter-v2'));
    assert.equal(saved, JSON.stringify({ ...await t.state(page), applied: false, base: 'generated' }));
    await kept.reloadKept(h, ['quorbel-filter-v2']);
    await page.waitForSelector('#v2tiers .chip');
    const s = await t.state(page);
    assert.equal(s.rate, 300);
    assert.equal(s.manual['Chaos Orb'], 'S');
    assert.equal(s.style.B.font, 40);
    assert.equal(await page.inputValue('#v2rate'), '300');
  })));

  test('a storage failure shows the browser error and keeps the state', () => withPage('en', {
    init: () => {
      Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    },
  }, async (page) => {
    const before = await t.state(page);
    await page.click('#v2save');
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('✗ '));
    assert.equal(await t.message(page), '✗ Tier settings are not kept in this browser: The quota has been exceeded.');
    assert.deepEqual(await t.state(page), before);
  }));
});
