'use strict';
// Price tiers onto any filter: an opened filter as the base of every output,
// the drop simulation showing the text a download gives, the applied state
// kept across reloads and config files, and hostile records that leave a
// clean state and a working export.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser, LANGS } = require('../support/browser');
const { downloadFrom } = require('../support/actions');
const t = require('./tier-actions');
const kept = require('../support/kept');

after(closeBrowser);

const { withPage } = t;

// A small strict endgame filter in the forms real filters use, saved the way
// editors on Windows save it: a byte order mark and CR LF line ends.
const FIXTURE_LINES = [
  '# strict endgame sample',
  'Show',
  '    Class "Currency"',
  '    BaseType == "Divine Orb" "Mirror of Kalandra"',
  '    SetFontSize 45',
  '    SetTextColor 255 0 0 255',
  '    SetBackgroundColor 255 255 255 255',
  '    PlayAlertSound 1 300',
  '    PlayEffect Red',
  '    MinimapIcon 0 Red Star',
  '',
  'Hide',
  '    Class "Currency"',
  '    BaseType == "Exalted Orb" "Chaos Orb"',
  '    AreaLevel >= 65',
  '',
  'Show',
  '    Rarity Unique',
  '    SetFontSize 40',
  '    SetTextColor 175 96 37 255',
  '',
  'Show',
  '    Rarity Rare',
  '    SetTextColor 240 240 100',
  '    Continue',
  '',
  'Show',
  '    Class == "Crossbows"',
  '    Rarity Rare',
  '    SetBorderColor 0 200 0 255',
  '',
  'Hide',
  '    Rarity Normal Magic',
  '    Class "Boots" "Bows"',
  '    AreaLevel >= 65',
  '',
  'Show',
  '    Class == "Waystones"',
  '    WaystoneTier >= 14',
  '    SetTextColor 20 20 200',
  '',
  'Hide',
  '    Class == "Waystones"',
  '    AreaLevel >= 65',
  '',
  'Hide',
  '    BaseType == "Gold"',
  '    StackSize < 50',
  '',
  'Show',
  '',
];
const FIXTURE = FIXTURE_LINES.join('\n');
const FIXTURE_FILE = { name: 'strict-endgame.filter', mimeType: 'text/plain', buffer: Buffer.from('\uFEFF' + FIXTURE_LINES.join('\r\n')) };

const BASE = {
  en: { gen: 'Base: the generated filter', opened: 'Base: opened: strict-endgame.filter' },
  zh: { gen: '基础：本页生成的过滤器', opened: '基础：已打开：strict-endgame.filter' },
  'zh-tw': { gen: '基礎：本頁產生的過濾器', opened: '基礎：已開啟：strict-endgame.filter' },
};

async function openFixture(page) {
  const before = await t.message(page);
  await page.setInputFiles('#v2file', FIXTURE_FILE);
  return t.newMessage(page, before);
}

// The chips as shown: hidden mark, text colour, border colour, background.
const chips = (page) => page.$$eval('#sim span', (list) => list.map((c) => [
  c.classList.contains('hide'), c.style.color, c.style.borderColor, c.style.backgroundColor,
]));

const bytes = (s) => Buffer.byteLength(s, 'utf8');

describe('price tiers onto an opened filter', () => {
  for (const lang of LANGS) {
    test(`${lang}: the base line from the moment of opening, and the way back`, () => withPage(lang, {}, async (page) => {
      assert.equal(await page.textContent('#v2baseText'), BASE[lang].gen);
      await openFixture(page);
      assert.equal(await page.textContent('#v2baseText'), BASE[lang].opened);
      await page.click('#v2apply');
      await page.click('#v2useGen');
      assert.equal(await page.textContent('#v2baseText'), BASE[lang].gen);
      assert.equal(await page.locator('#v2useGen').isVisible(), false);
      assert.ok((await t.outText(page)).includes('# quorbel'), 'the generated filter follows the tier rules again');
    }));
  }

  test('every output is the tier part and the opened text, byte for byte', () => withPage('en', {
    contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
  }, async (page) => {
    await openFixture(page);
    await page.click('#v2apply');
    const text = await t.merged(page);
    assert.equal(text, t.tierPart(text) + '\n' + FIXTURE);
    assert.match(await t.message(page), /^✓ S:4 A:21 B:16 C:37 D:29 E:22 · 129 items · Syntax OK$/);
    assert.equal(await t.outText(page), text);
    assert.equal(await page.textContent('#status'), `Syntax OK · ${bytes(text)} bytes`);
    assert.equal((await downloadFrom(page, '#v2dl')).text, text);
    await page.click('#v2cp');
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent === '✓ copied');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text);
    // Form edits change nothing of it: the base is the opened filter.
    await page.check('input[name="strict"][value="loose"]');
    await t.openTab(page, 'output');
    assert.equal((await downloadFrom(page, '#download')).text, text);
  }));

  test('a pasted filter is the base the same way', () => withPage('en', {}, async (page) => {
    await t.parsePaste(page, FIXTURE);
    await page.click('#v2apply');
    assert.equal(await page.textContent('#v2baseText'), 'Base: opened: Paste');
    const text = await t.merged(page);
    assert.equal(t.afterTiers(text).slice(1), FIXTURE);
  }));
});

describe('an opened filter that plays sound files with CustomAlertSound', () => {
  const OPENED = '# opened\nShow\n\tBaseType == "Divine Orb"\n\tCustomAlertSound "divine.mp3" 300\n\nShow\n\tRarity Unique\n' +
    '\tPlayAlertSound 3 200\n\tCustomAlertSound "unique.mp3"\n';
  const SAID = {
    en: 'The opened filter plays 2 sound files with CustomAlertSound: divine.mp3, unique.mp3. ' +
      'The game refuses the whole filter when one of them is missing.',
    zh: '打开的过滤器用 CustomAlertSound 播放 2 个音效文件：divine.mp3、unique.mp3。缺少其中任何一个，游戏都会拒绝整个过滤器。',
    'zh-tw': '開啟的過濾器用 CustomAlertSound 播放 2 個音效檔案：divine.mp3、unique.mp3。缺少其中任何一個，遊戲都會拒絕整個過濾器。',
  };
  for (const lang of LANGS) {
    test(`${lang}: the panel names the files; the merge writes them in the optional form unless asked not to`, () =>
      withPage(lang, {}, async (page) => {
        assert.equal(await page.locator('#v2sounds').isVisible(), false);
        assert.equal(await page.locator('#v2soft').isVisible(), false, 'no switch while no file sound is there to write');
        await t.parsePaste(page, OPENED);
        assert.equal(await page.textContent('#v2sounds'), SAID[lang]);
        assert.equal(await page.isChecked('#v2soft'), true, 'on by default');
        await page.click('#v2apply');
        let text = await t.merged(page);
        assert.equal(t.afterTiers(text).slice(1), '# opened\nShow\n\tBaseType == "Divine Orb"\n\tPlayAlertSound 1 300\n' +
          '\tCustomAlertSoundOptional "divine.mp3" 300\n\nShow\n\tRarity Unique\n\tPlayAlertSound 3 200\n' +
          '\tCustomAlertSoundOptional "unique.mp3"\n');
        assert.equal((await downloadFrom(page, '#v2dl')).text, text);
        await page.uncheck('#v2soft');
        text = await t.merged(page);
        assert.equal(t.afterTiers(text).slice(1), OPENED);
        assert.equal((await t.state(page)).softSounds, false, 'kept with the tier settings');
      }));
  }
});

test('a warning stands apart from the status and blocks no download', () => withPage('en', {}, async (page) => {
  const opened = '# opened\nShow\n\tHasExplicitMod >=1 "of Nowhere"\n\tSetFontSize 40\n';
  await t.parsePaste(page, opened);
  await page.click('#v2apply');
  const text = await t.merged(page);
  await page.waitForFunction(() => document.getElementById('statusWarn') && !document.getElementById('statusWarn').hidden);
  assert.equal(await page.textContent('#statusWarn'),
    `Warnings (1), the download is not blocked: Line ${text.split('\n').indexOf('\tHasExplicitMod >=1 "of Nowhere"') + 1}: ` +
    'no game-released filter uses this mod name: of Nowhere');
  assert.equal(await page.textContent('#status'), `Syntax OK · ${bytes(text)} bytes`);
  assert.equal((await downloadFrom(page, '#download')).text, text);
  await page.click('#v2useGen');
  await page.waitForFunction(() => document.getElementById('statusWarn').hidden);
}));

describe('the drop simulation shows the text a download gives', () => {
  const rgb = (r, g, b) => `rgb(${r}, ${g}, ${b})`;
  test('with tiers on the opened filter: tiered currency by its tier, tier E and the rest by the filter', () => withPage('en', {}, async (page) => {
    await openFixture(page);
    await page.click('#v2apply');
    const got = await chips(page);
    const expected = [
      [false, rgb(255, 45, 45), rgb(255, 45, 45), rgb(255, 255, 255)], // Divine Orb: tier A
      [true, rgb(221, 221, 221), rgb(136, 136, 136), ''], //             Exalted Orb: tier E, left to the filter's Hide
      [false, rgb(255, 255, 255), rgb(255, 140, 26), rgb(217, 106, 0)], // Chaos Orb: tier C
      [false, rgb(175, 96, 37), rgb(136, 136, 136), ''], //              unique block
      [false, rgb(240, 240, 100), rgb(0, 200, 0), ''], //                rare block, continued into crossbows
      [true, rgb(221, 221, 221), rgb(136, 136, 136), ''], //             Magic Bow hidden
      [true, rgb(221, 221, 221), rgb(136, 136, 136), ''], //             Normal Boots hidden
      [false, rgb(20, 20, 200), rgb(136, 136, 136), ''], //              T15 waystone shown
      [true, rgb(221, 221, 221), rgb(136, 136, 136), ''], //             T3 waystone hidden
      [true, rgb(221, 221, 221), rgb(136, 136, 136), ''], //             gold below 50 hidden
    ];
    assert.deepEqual(got, expected);
    // Back to the generated filter: the chips follow it.
    await page.click('#v2useGen');
    const back = await chips(page);
    assert.deepEqual(back[4][0], false);
    assert.notDeepEqual(back[4], expected[4]);
  }));

  test('a tier style edit shows on its chips at once, only once tiers are applied', () => withPage('en', {}, async (page) => {
    const divine = async () => (await chips(page))[0];
    const before = await divine();
    await t.editStyle(page, 'A', 'text', '#00ff00');
    assert.deepEqual(await divine(), before, 'not applied: the form\'s own look');
    await t.pressApply(page);
    assert.equal((await divine())[1], rgb(0, 255, 0));
  }));
});

describe('the applied state is kept', () => {
  test('kept and reloaded: still applied, and an opened base gives way to the generated filter, said so', (tc) => kept.keptCase(tc, () => withPage('en', {}, async (page, h) => {
    await kept.plantCanary(page);
    await openFixture(page);
    await page.click('#v2apply');
    const saved = JSON.parse((await kept.reloadKept(h, ['quorbel-filter-v2']))['quorbel-filter-v2']);
    assert.deepEqual([saved.applied, saved.base], [true, 'opened']);
    assert.ok(!JSON.stringify(saved).includes('strict endgame sample'), 'the opened text is not stored');
    await page.waitForSelector('#v2tiers .chip');
    assert.equal(await page.evaluate(() => window.tierEditor.applied), true);
    assert.equal(await page.textContent('#v2baseText'),
      'Base: the generated filter (an opened filter is not kept after a reload; open it again to use it)');
    const out = await t.outText(page);
    assert.ok(t.hasTierPart(out));
    assert.ok(t.afterTiers(out).startsWith('\n# quorbel'), 'the generated filter after the tier part');
    await t.openTab(page, 'output');
    assert.equal((await downloadFrom(page, '#download')).text, out);
  })));

  test('config round trip carries the flag; a config that says not applied takes it away', () => withPage('en', {}, async (page) => {
    await t.pressApply(page);
    await t.openTab(page, 'output');
    const file = JSON.parse((await downloadFrom(page, '#cfgExport')).text);
    assert.deepEqual([file.v2.applied, file.v2.base], [true, 'generated']);
    await withPage('en', {}, async (fresh) => {
      const importFile = async (j) => {
        await fresh.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(j)) });
        await fresh.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
      };
      await importFile(file);
      assert.equal(await fresh.evaluate(() => window.tierEditor.applied), true);
      assert.ok(t.hasTierPart(await t.outText(fresh)));
      await importFile({ ...file, v2: { ...file.v2, applied: false } });
      assert.equal(await fresh.evaluate(() => window.tierEditor.applied), false);
      assert.ok(!t.hasTierPart(await t.outText(fresh)));
    });
  }));
});

describe('hostile records', () => {
  const DEEP = '{"a":'.repeat(10000) + '1' + '}'.repeat(10000);
  // [what, the tier record as JSON text, what the clean state shows]
  const cases = [
    ['deep nesting', `{"th":{"S":900,"x":${DEEP}},"rate":300,"manual":{"Chaos Orb":"S","y":${DEEP}},"style":{"S":{"font":40,"z":${DEEP}}},"w":${DEEP}}`,
      (s) => s.th.S === 900 && s.rate === 300 && s.manual['Chaos Orb'] === 'S' && s.style.S.font === 40],
    ['stray words', JSON.stringify({ th: {}, rate: 249, style: { S: { font: '45 SetFontSize 18', sound: '6 300', beam: 'Red Hide', icon: 'Red Star\nHide' } } }),
      (s) => s.style.S.font === 45 && s.style.S.sound === 6 && s.style.S.beam === 'Red' && s.style.S.icon === 'Red Star'],
    ['wrong types', JSON.stringify({ th: { S: '1' }, rate: '2', manual: { 'Chaos Orb': 5, 'Not An Item': 'S' }, style: { A: { text: 255, font: [30] } } }),
      (s) => s.th.S !== '1' && typeof s.rate === 'number' && !('Chaos Orb' in s.manual) && !('Not An Item' in s.manual) && s.style.A.text === '#ff2d2d'],
    ['rate 0', JSON.stringify({ th: {}, rate: 0 }), (s) => s.rate === 249],
    ['rate below 0', JSON.stringify({ th: {}, rate: -249 }), (s) => s.rate === 249],
  ];
  const clean = (s) => Object.keys(s).join() === 'th,rate,manual,restyle,style,unseen,softSounds,keepColors' &&
    Object.keys(s.style).join() === 'S,A,B,C,D,E' && Object.values(s.style).every((st) => Object.keys(st).join() === 'text,bg,border,font,beam,sound,icon');

  for (const [what, record, holds] of cases) {
    test(`${what}: stored or imported, a clean state and a working export`, async () => {
      const check = async (page, h) => {
        const s = await t.state(page);
        assert.ok(clean(s), JSON.stringify(s).slice(0, 300));
        assert.ok(holds(s), JSON.stringify(s).slice(0, 300));
        await t.openTab(page, 'output');
        const file = JSON.parse((await downloadFrom(page, '#cfgExport')).text);
        assert.deepEqual(file.v2, { ...s, applied: false, base: 'generated' });
        assert.match(await t.pressApply(page), /Syntax OK$/);
        assert.deepEqual(h.dialogs(), []);
      };
      await withPage('en', { stored: record }, check);
      await withPage('en', {}, async (page, h) => {
        const config = `{"type":"quorbel-filter-config","strictness":"very","v2":${record}}`;
        await page.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(config) });
        await page.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
        await check(page, h);
      });
    });
  }

  test('a config whose watched bases are nested too deep applies all of itself and shows the new filter', () => withPage('en', {}, async (page, h) => {
    const deep = '['.repeat(10000) + '"x"' + ']'.repeat(10000);
    const config = `{"type":"quorbel-filter-config","strictness":"very","gold":500,"custom":["Siege Crossbow",${deep}],"v2":{"rate":300}}`;
    await page.setInputFiles('#cfgImport', { name: 'c.json', mimeType: 'application/json', buffer: Buffer.from(config) });
    await page.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
    assert.deepEqual(h.dialogs(), []);
    assert.equal(await page.textContent('#cfgStatus'), 'Config imported');
    assert.equal(await page.inputValue('#custom'), 'Siege Crossbow');
    const out = await t.outText(page);
    assert.match(out, /^# Strictness: very /m);
    assert.match(out, /StackSize < 500/);
    assert.equal((await t.state(page)).rate, 300);
  }));
});
