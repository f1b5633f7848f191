'use strict';
// Config file export and import: round trips, each member's own test, refusals,
// hostile values, and a fuzz run of random and mutated config files.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { LANGS, openPage, closeBrowser } = require('../support/browser');
const { outText } = require('../support/actions');

after(closeBrowser);

const TX = {
  en: {
    exported: 'Config exported (voice filenames only — copy the mp3 files separately)',
    imported: 'Config imported',
    suffix: '; re-select imported voice mp3 files to preview, and keep them next to the .filter',
    notConfig: 'Not a quorbel filter config file',
    jsonFail: 'JSON parse failed: ',
    noPreview: ' (filename saved; re-select the file to preview)',
    retired: '; left out the rules for bases the game renamed or removed (it would refuse the whole filter): ',
    syntaxOk: 'Syntax OK · ',
  },
  zh: {
    exported: '配置已导出（语音只记文件名，mp3 需另行拷贝）',
    imported: '配置已导入',
    suffix: '；导入语音需重新选 mp3 才能试听，记得与 .filter 同放',
    notConfig: '不是 quorbel 过滤器配置文件',
    jsonFail: 'JSON 解析失败：',
    noPreview: '（已记文件名，重新选文件可试听）',
    retired: '；已略去游戏已改名或移除的底材的规则（游戏会拒绝整个过滤器）：',
    syntaxOk: '语法校验通过 · ',
  },
  'zh-tw': {
    exported: '設定已匯出（語音只記檔名，mp3 需另行複製）',
    imported: '設定已匯入',
    suffix: '；匯入語音需重新選 mp3 才能試聽，記得與 .filter 同放',
    notConfig: '不是 quorbel 過濾器設定檔',
    jsonFail: 'JSON 解析失敗：',
    noPreview: '（已記檔名，重新選檔案可試聽）',
    retired: '；已略去遊戲已改名或移除的基底的規則（遊戲會拒絕整個過濾器）：',
    syntaxOk: '語法驗證通過 · ',
  },
};

const TYPE = 'quorbel-filter-config';
const SWITCHES = ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems'];
const NUMBERS = ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold'];

// --- user actions and read-backs

// Sets controls as a player would: value or checked, then the events the
// browser raises for that control.
async function setControls(page, changes) {
  await page.evaluate((ch) => {
    const fire = (el) => {
      el.dispatchEvent(new Event('input', { bubbles: true }));
      el.dispatchEvent(new Event('change', { bubbles: true }));
    };
    for (const [id, v] of Object.entries(ch.fields || {})) {
      const el = document.getElementById(id);
      if (typeof v === 'boolean') el.checked = v; else el.value = v;
      fire(el);
    }
    if (ch.strictness) {
      const r = document.querySelector(`input[name="strict"][value="${ch.strictness}"]`);
      r.checked = true;
      fire(r);
    }
    for (const [name, on] of Object.entries(ch.weapons || {})) {
      const box = document.querySelector(`#weapons input[value="${name}"]`);
      box.checked = on;
      fire(box);
    }
  }, changes);
}

async function controls(page) {
  return page.evaluate(({ switches, numbers }) => {
    const v = (id) => document.getElementById(id);
    const out = {
      strictness: (document.querySelector('input[name="strict"]:checked') || {}).value,
      theme: v('theme').value,
      voice: v('voice').value,
      voiceIndex: v('voice').selectedIndex,
      custom: v('custom').value,
      weapons: [...document.querySelectorAll('#weapons input:checked')].map((b) => b.value),
    };
    for (const id of switches) out[id] = v(id).checked;
    for (const id of numbers) out[id] = v(id).value;
    return out;
  }, { switches: SWITCHES, numbers: NUMBERS });
}

const pickers = (page) => page.$$eval('#colorGrid input[type="color"]', (els) => els.map((e) => e.value));
const tierState = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.tierEditor.state)));
const voiceRowTexts = (page) => page.$$eval('#voiceRows .vfile', (els) => els.map((e) => e.textContent));

async function exportConfig(page) {
  const [dl] = await Promise.all([
    page.waitForEvent('download'),
    page.evaluate(() => document.getElementById('cfgExport').click()),
  ]);
  assert.equal(dl.suggestedFilename(), 'quorbel-filter-config.json');
  return fs.readFileSync(await dl.path(), 'utf8');
}

// Chooses a file in the config import; resolves once the read has completed
// (the chooser is cleared after every completed read).
async function importConfig(page, value) {
  const text = typeof value === 'string' ? value : JSON.stringify(value);
  await page.setInputFiles('#cfgImport', {
    name: 'config.json', mimeType: 'application/json', buffer: Buffer.from(text),
  });
  await page.waitForFunction(() => document.getElementById('cfgImport').files.length === 0);
}

// A page whose controls all differ from the defaults, so that "left as it
// was" and "reset" can be told apart.
async function editedPage(lang) {
  const p = await openPage(lang);
  await setControls(p.page, {
    strictness: 'strict',
    fields: { theme: 'neon', sound: false, volume: '150', beam: false, icon: false,
      midCurrency: false, lowCurrency: false, socketables: false, gems: false,
      gemLevel: '12', waystoneTier: '5', quality: '0', unidTier: '0', gold: '0',
      custom: 'Siege Crossbow\nExpert Bombard Crossbow', voice: 'festive' },
    weapons: { Crossbows: false, Wands: true },
  });
  return p;
}

describe('round trip', () => {
  for (const lang of LANGS) {
    test(`${lang}: export then import on a fresh page restores the whole setup`, async () => {
      const a = await editedPage(lang);
      // One picker dragged, one voice file assigned, one tier setting changed.
      await a.page.evaluate(() => {
        const p = document.querySelector('#colorGrid input[type="color"]');
        p.value = '#123456';
        p.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await a.page.setInputFiles('#voiceRows input[data-voice="divine"]', {
        name: 'my-divine.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3'),
      });
      await a.page.evaluate(() => {
        const r = document.getElementById('v2rate');
        r.value = '300';
        r.dispatchEvent(new Event('input', { bubbles: true }));
        r.dispatchEvent(new Event('change', { bubbles: true }));
      });
      const file = await exportConfig(a.page);
      assert.equal(await a.page.textContent('#cfgStatus'), TX[lang].exported);
      const j = JSON.parse(file);
      assert.deepEqual(Object.keys(j).slice(-4), ['v2', 'overrides', 'type', 'version']);
      assert.equal(j.type, TYPE);
      assert.equal(j.version, 1);
      assert.deepEqual(j.customVoice, { divine: 'my-divine.mp3' });
      assert.equal(j.v2.rate, 300);
      const want = {
        controls: await controls(a.page), pickers: await pickers(a.page),
        out: await outText(a.page), tiers: await tierState(a.page),
      };
      assert.deepEqual(a.problems(), []);
      await a.close();

      const b = await openPage(lang);
      await importConfig(b.page, file);
      assert.deepEqual(b.dialogs(), []);
      assert.deepEqual(await controls(b.page), want.controls);
      assert.deepEqual(await pickers(b.page), want.pickers);
      assert.deepEqual(await tierState(b.page), want.tiers);
      assert.equal(await outText(b.page), want.out);
      assert.ok((await voiceRowTexts(b.page)).includes('my-divine.mp3' + TX[lang].noPreview));
      assert.equal(await b.page.textContent('#cfgStatus'), TX[lang].imported + TX[lang].suffix);
      assert.deepEqual(b.problems(), []);
      await b.close();
    });
  }

  test('v2 null leaves the tier state alone; version 2 imports like version 1', async () => {
    const { page, close } = await openPage('en');
    const file = JSON.parse(await exportConfig(page));
    await page.evaluate(() => {
      const r = document.getElementById('v2rate');
      r.value = '400';
      r.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await importConfig(page, { ...file, v2: null, version: 2, gold: 77 });
    assert.equal((await tierState(page)).rate, 400);
    assert.equal((await controls(page)).gold, '77');
    assert.equal(await page.textContent('#cfgStatus'), 'Config imported');
    await close();
  });
});

describe('members', () => {
  // Each case: the members of a config taken from a fresh export, less or
  // changed as given, imported on an edited page; then what the page shows.
  const cases = [
    ['without weapons the weapons stay', { drop: 'weapons' },
      (c) => assert.deepEqual(c.weapons, ['Bows', 'Wands'])],
    ['without custom the watched bases stay', { drop: 'custom' },
      (c) => assert.equal(c.custom, 'Siege Crossbow\nExpert Bombard Crossbow')],
    ['without strictness it stays', { drop: 'strictness' }, (c) => assert.equal(c.strictness, 'strict')],
    ['without theme it stays', { drop: 'theme' }, (c) => assert.equal(c.theme, 'neon')],
    ['without a switch it stays', { drop: 'beam' }, (c) => assert.equal(c.beam, false)],
    ['without a number it stays', { drop: 'volume' }, (c) => assert.equal(c.volume, '150')],
    ['without voice it stays', { drop: 'voice' }, (c) => assert.equal(c.voice, 'festive')],
    ['an unknown theme leaves the theme', { set: { theme: 'rainbow' } }, (c) => assert.equal(c.theme, 'neon')],
    ['sound as a string leaves the checkbox', { set: { sound: 'yes' } }, (c) => assert.equal(c.sound, false)],
    ['a voice matching no option leaves the voice', { set: { voice: 'klingon' } },
      (c) => { assert.equal(c.voice, 'festive'); }],
  ];
  for (const [name, change, check] of cases) {
    test(name, async () => {
      const fresh = await openPage('en');
      const base = JSON.parse(await exportConfig(fresh.page));
      await fresh.close();
      const { page, problems, close } = await editedPage('en');
      const j = { ...base, ...(change.set || {}) };
      if (change.drop) delete j[change.drop];
      await importConfig(page, j);
      check(await controls(page));
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('colors: missing leaves them, unknown theme merges onto the unchanged one', async () => {
    const { page, close } = await editedPage('en'); // theme neon
    const neon = await pickers(page);
    await page.evaluate(() => {
      const p = document.querySelector('#colorGrid input[type="color"]');
      p.value = '#010203';
      p.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const edited = await pickers(page);
    await importConfig(page, { type: TYPE });
    assert.deepEqual(await pickers(page), edited);
    await importConfig(page, { type: TYPE, theme: 'rainbow', colors: { divine: { text: [1, 2, 3] } } });
    const got = await pickers(page);
    assert.equal(got[0], '#010203');
    assert.deepEqual(got.slice(1), neon.slice(1));
    await close();
  });

  test('numbers: gemLevel 0, volume of letters (left, and named), gold 5000 (in the form\'s range, so accepted)', async () => {
    const { page, close } = await openPage('en');
    await importConfig(page, { type: TYPE, gemLevel: 0, volume: 'loud', gold: 5000 });
    const c = await controls(page);
    assert.equal(c.gemLevel, '0');
    assert.equal(c.volume, '300');
    assert.equal(c.gold, '5000');
    assert.equal(await page.textContent('#cfgStatus'), 'Config imported; left as they were (not as this page writes them): volume');
    const o = JSON.parse(await exportConfig(page));
    assert.equal(o.gemLevel, 18);
    assert.equal(o.volume, 300);
    assert.match(await page.textContent('#status'), /^Syntax OK · /);
    await close();
  });

  for (const lang of LANGS) {
    test(`${lang}: a voice file name with a blank is dropped beside a good one`, async () => {
      const { page, close } = await openPage(lang);
      await importConfig(page, { type: TYPE, voice: 'custom', customVoice: { divine: 'my divine.mp3', chaos: 'chaos.mp3' } });
      const rows = await voiceRowTexts(page);
      assert.ok(rows.includes('chaos.mp3' + TX[lang].noPreview));
      assert.ok(!rows.some((r) => r.includes('my divine')));
      assert.equal(await page.textContent('#cfgStatus'), TX[lang].imported + TX[lang].suffix);
      assert.match(await outText(page), /CustomAlertSoundOptional "chaos\.mp3"/);
      assert.doesNotMatch(await outText(page), /my divine/);
      await close();
    });
  }
});

// An import changes only what the file names, and only what passes its test;
// what it does not take is named in the import's message.
describe('what an import changes', () => {
  const rulesShown = (page) => page.$$eval('#overrides li', (lis) => lis.map((li) => li.textContent));
  const all = async (page) => ({
    controls: await controls(page), pickers: await pickers(page), tiers: await tierState(page), rules: await rulesShown(page),
  });
  // 200,000 levels of an array: JSON.parse reads it, nothing may walk it.
  const deep = '['.repeat(200000) + ']'.repeat(200000);
  const SKIPPED = 'Config imported; left as they were (not as this page writes them): ';
  const GOOD_RULE = { act: 'hide', itemClass: 'Bows', rarity: 'Normal' };
  // [case, the file's text, what the page shows after it (from what it showed before), the message]
  const CASES = [
    ['only the type', { type: TYPE }, (b) => b, 'Config imported'],
    ['members of the wrong kind', {
      type: TYPE, strictness: 'nope', weapons: 'Bows', custom: { a: 1 }, customVoice: 'x.mp3', colors: [1], overrides: 'all', v2: [1],
    }, (b) => b, SKIPPED + 'strictness, weapons, custom, customVoice, colors, overrides, v2'],
    ['a tier record of one member', { type: TYPE, v2: { rate: 300 } },
      (b) => ({ ...b, tiers: { ...b.tiers, rate: 300 } }), 'Config imported'],
    ['nesting 200,000 deep', `{"type":"${TYPE}","v2":${deep},"custom":["Siege Crossbow",${deep}],"colors":${deep},"gold":"77"}`,
      (b) => ({ ...b, controls: { ...b.controls, gold: '77', custom: 'Siege Crossbow' } }), SKIPPED + 'colors, v2'],
    ['a watch list beyond its limits', { type: TYPE, custom: Array.from({ length: 1001 }, (_, i) => `Name ${i}`) }, (b) => b,
      SKIPPED + 'custom'],
  ];
  for (const [name, file, after, message] of CASES) {
    test(name, async () => {
      const { page, problems, close } = await editedPage('en');
      await page.selectOption('#v2tiers select[data-sel="Chaos Orb"]', 'S');
      const before = await all(page);
      await importConfig(page, file);
      assert.deepEqual(await all(page), after(before));
      assert.equal(await page.textContent('#cfgStatus'), message);
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('rules the item tab would refuse are named and never written; the others are taken', async () => {
    const { page, problems, close } = await openPage('en');
    await importConfig(page, {
      type: TYPE,
      overrides: [
        { act: 'show', itemClass: 'Not A Class', rarity: 'Rare' },
        { act: 'show', itemClass: '__proto__', rarity: 'Rare' },
        { act: 'tier', tier: 'S', itemClass: 'Stackable Currency', baseType: 'Chaos\u200bOrb' },
        { act: 'show', itemClass: 'Bows' },
        GOOD_RULE,
      ],
    });
    const msg = await page.textContent('#cfgStatus');
    assert.ok(msg.startsWith('Config imported; 4 item rule(s) not taken (the item tab would refuse them): Always show: Not A Class · every base · Rare: unknown item class Not A Class; '), msg);
    assert.match(msg, /Not A Class/);
    assert.match(msg, / \(\+1 more\)$/);
    assert.deepEqual(await rulesShown(page), ['Always hide: Bows · every base · Normal Remove']);
    assert.match(await page.textContent('#status'), /^Syntax OK · /);
    assert.match(await outText(page), /^# quorbel player rules/m);
    assert.deepEqual(problems(), []);
    await close();
  });

  test('a file over 2 MB is refused unread: nothing changes', async () => {
    const { page, problems, close } = await editedPage('en');
    const before = await all(page);
    const big = JSON.stringify({ type: TYPE, strictness: 'very', pad: 'x'.repeat(2 * 1048576) });
    await importConfig(page, big);
    assert.deepEqual(await all(page), before);
    assert.equal(await page.textContent('#cfgStatus'), 'Not imported: a config file is 2 MB at most, and this one is larger. Nothing was changed.');
    assert.deepEqual(problems(), []);
    await close();
  });
});

describe('refusals', () => {
  for (const lang of LANGS) {
    test(`${lang}: a colors file, a config of no type and a file that is not JSON change nothing`, async () => {
      const { page, dialogs, close } = await editedPage(lang);
      const before = { c: await controls(page), p: await pickers(page) };
      await importConfig(page, { type: 'quorbel-filter-colors', colors: { divine: { text: [1, 2, 3] } } });
      await importConfig(page, { strictness: 'loose' });
      await importConfig(page, 'null');
      await importConfig(page, '{"type": "quorbel-filter-config",');
      const d = dialogs().map((x) => x.message);
      assert.deepEqual(d.slice(0, 3), [TX[lang].notConfig, TX[lang].notConfig, TX[lang].notConfig]);
      assert.ok(d[3].startsWith(TX[lang].jsonFail), d[3]);
      assert.equal(d.length, 4);
      assert.deepEqual(await controls(page), before.c);
      assert.deepEqual(await pickers(page), before.p);
      await close();
    });
  }

  for (const lang of LANGS) {
    test(`${lang}: a rule naming a base the game renamed or removed is left out with a note, nothing else`, async () => {
      const { page, problems, close } = await openPage(lang);
      await importConfig(page, { type: TYPE, strictness: 'strict', overrides: [
        { act: 'hide', itemClass: 'Bows', baseType: 'Expert Zealot Bow' },
        { act: 'show', itemClass: 'Bows', baseType: 'Zealot Bow' },
        { act: 'hide', itemClass: 'Rings', rarity: 'Magic' },
      ] });
      assert.equal(await page.textContent('#cfgStatus'), TX[lang].imported + TX[lang].retired + 'Expert Zealot Bow');
      assert.equal((await controls(page)).strictness, 'strict');
      const out = await outText(page);
      assert.match(out, /\n {4}BaseType == "Zealot Bow"\n/);
      assert.match(out, /\n {4}Class == "Rings"\n {4}Rarity Magic\n/);
      assert.doesNotMatch(out, /Expert Zealot Bow/);
      assert.ok((await page.textContent('#status')).startsWith(TX[lang].syntaxOk));
      assert.deepEqual(problems(), []);
      await close();
    });
  }

  test('a config file is accepted by the color import and gives its colors', async () => {
    const { page, dialogs, close } = await openPage('en');
    await page.setInputFiles('#colorImport', {
      name: 'config.json', mimeType: 'application/json',
      buffer: Buffer.from(JSON.stringify({ type: TYPE, colors: { divine: { text: [1, 2, 3] } } })),
    });
    await page.waitForFunction(() => document.querySelector('#colorGrid input[type="color"]').value === '#010203');
    assert.deepEqual(dialogs(), []);
    await close();
  });
});

describe('hostile and damaged files', () => {
  test('markup in watched bases, voice names and tier records adds no element', async () => {
    const { page, problems, close } = await openPage('en');
    // Elements the markup would create, and event-handler attributes anywhere.
    const count = () => page.evaluate(() => document.querySelectorAll('img').length +
      [...document.querySelectorAll('*')].filter((e) => [...e.attributes].some((a) => a.name.startsWith('on'))).length);
    const before = await count();
    const evil = '<img src=x onerror="window.__pwned=1">';
    await importConfig(page, {
      type: TYPE, custom: [evil], voice: 'custom',
      customVoice: { divine: evil + '.mp3', [evil]: 'ok.mp3' },
      v2: { manual: { [evil]: 'S' }, style: { S: { text: evil, font: evil } }, th: { S: evil } },
    });
    assert.equal(await count(), before);
    assert.equal(await page.evaluate(() => window.__pwned), undefined);
    assert.equal((await controls(page)).custom, evil);
    assert.deepEqual(problems(), []);
    await close();
  });

  // Random and mutated config files: after each, no uncaught exception, and
  // the form still answers a change with a fresh status line.
  test('fuzz: a few hundred random and mutated configs leave the page working', async () => {
    const SEED = 20261221;
    const RUNS = 300;
    let s = SEED;
    const rnd = () => { s = (s * 1103515245 + 12345) % 2147483648; return s / 2147483648; };
    const pick = (a) => a[Math.floor(rnd() * a.length)];
    const atoms = [null, true, false, 0, -1, 1.5, 1e308, '', 'x', 'semi', 'custom', 'classic', '<b>', '__proto__', [], {}, [1, 2, 3], { a: 1 }];
    const value = (depth) => {
      const r = rnd();
      if (depth > 2 || r < 0.6) return pick(atoms);
      if (r < 0.8) return Array.from({ length: Math.floor(rnd() * 4) }, () => value(depth + 1));
      const o = {};
      for (let i = 0; i < 3; i++) o[pick(['divine', 'text', 'S', 'th', 'rate', 'manual', 'style', 'x', '__proto__'])] = value(depth + 1);
      return o;
    };
    const { page, problems, close } = await openPage('en');
    const base = JSON.parse(await exportConfig(page));
    const keys = Object.keys(base);
    for (let i = 0; i < RUNS; i++) {
      const j = rnd() < 0.5 ? { ...base } : { type: TYPE };
      const n = 1 + Math.floor(rnd() * 4);
      for (let k = 0; k < n; k++) j[pick(keys)] = value(0);
      j.type = rnd() < 0.9 ? TYPE : value(0);
      let text = JSON.stringify(j);
      if (rnd() < 0.1) text = text.slice(0, Math.floor(rnd() * text.length));
      await importConfig(page, text);
    }
    await setControls(page, { fields: { gold: '0', volume: '300', sound: true }, strictness: 'semi' });
    assert.match(await page.textContent('#status'), /^Syntax OK · \d+ bytes$/);
    assert.deepEqual(problems(), [], `seed ${SEED}, ${RUNS} runs`);
    await close();
  });
});
