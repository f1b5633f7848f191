'use strict';
// Tabs that agree: every start of the program opens another tab of the same
// pages, and all of them share one browser storage. A tab keeps only what it
// changed (a tab that has not yet seen another's change never undoes it),
// and every tab takes the others' changes into its controls. One reset puts
// every choice back to its default, in every tab, with an undo that stays in
// the bottom bar until the next change.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, pageWhole, closeBrowser, pageUrl, axeModerate } = require('../support/browser');
const act = require('./form-actions');
const colors = require('./colors-actions');
const t = require('./tier-actions');
const { writesDone } = require('../support/kept');

after(closeBrowser);

const KEY = 'quorbel-filter-form';
const TIER_KEY = 'quorbel-filter-v2';

// Opens the first tab with room for the others (pages of other languages
// are other files), runs the case, and closes them all whatever happened.
async function withTabs(lang, run, opts = {}) {
  const first = await openPage(lang, { allowFileRequests: true, ...opts });
  const problems = [];
  async function tab(other, deaf) {
    const page = await first.context.newPage();
    if (deaf) await page.addInitScript(deafen);
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => problems.push(`pageerror: ${e.message}`));
    await page.goto(pageUrl(other), { waitUntil: 'load' });
    await pageWhole(page);
    return page;
  }
  try {
    await first.page.waitForSelector('#v2tiers .chip');
    await run(first.page, tab);
    assert.deepEqual([...first.problems(), ...problems], []);
  } finally {
    await first.close();
  }
}

// Run before the page's scripts, so first of all storage listeners: the tab
// hears no other tab, as one that has not yet had their storage event. It
// still writes over whatever they wrote meanwhile.
function deafen() {
  window.addEventListener('storage', (e) => e.stopImmediatePropagation());
}

// Waits until the page shows what `read` gives as `want`: read again after
// every change the page keeps or takes in (its event "quorbel-kept").
async function until(page, read, want) {
  await page.evaluate(() => {
    if (window.__keptSeen !== undefined) return;
    window.__keptSeen = 0;
    document.addEventListener('quorbel-kept', () => { window.__keptSeen++; });
  });
  for (let i = 0; i < 20; i++) {
    const seen = await page.evaluate(() => window.__keptSeen);
    if (JSON.stringify(await read(page)) === JSON.stringify(want)) return;
    await page.waitForFunction((n) => window.__keptSeen > n, seen);
  }
  assert.deepEqual(await read(page), want);
}

// The two records as this browser holds them (text, or null).
// Read once the page's writes asked for so far are done.
const stored = async (page) => {
  await writesDone(page);
  return page.evaluate(([k1, k2]) => [localStorage.getItem(k1), localStorage.getItem(k2)], [KEY, TIER_KEY]);
};

const rowOf = (page, en) => page.$eval(`#v2tiers .chip[data-item="${en}"]`, (c) => c.closest('.trow').dataset.tier);

// [what, A's edit, B's edit, what a page shows of both, both kept]
const EDITS = [
  ['the form', (p) => act.pickStrictness(p, 'very'), (p) => act.typeNumber(p, 'gold', '250'),
    async (p) => { const c = await act.choices(p); return [c.strictness, c.gold]; }, ['very', '250']],
  // The save button too writes only what its tab changed.
  ['the tier settings', (p) => t.setRate(p, 300), async (p) => { await t.chooseTier(p, 'Chaos Orb', 'S'); await p.click('#v2save'); },
    async (p) => [await p.inputValue('#v2rate'), await rowOf(p, 'Chaos Orb')], ['300', 'S']],
  ['the tier styles and bounds', (p) => t.setThreshold(p, 'S', 900), (p) => t.editStyle(p, 'C', 'font', 44),
    async (p) => { const s = await t.state(p); return [s.th.S, s.style.C.font]; }, [900, 44]],
  ['the colors', (p) => colors.setPicker(p, 'divine', 'text', '#112233'), (p) => colors.setPicker(p, 'unique', 'bg', '#445566'),
    async (p) => { const v = await colors.pickerValues(p); return [v.divine.text, v.unique.bg]; }, ['#112233', '#445566']],
];

describe('two tabs editing', () => {
  for (const [what, editA, editB, shows, both] of EDITS) {
    test(`${what}: each keeps its own change, and the other tab takes it in`, () => withTabs('en', async (a, tab) => {
      const b = await tab('en', true);
      await editA(a);
      await editB(b);
      // B never saw A's change and still kept only its own over it.
      const c = await tab('zh-tw');
      assert.deepEqual(await shows(c), both, 'a new tab shows both');
      await until(a, shows, both);
    }));
  }

  // Each tab reads, merges and writes the record as one step: of two writes
  // at the same moment, one used to be lost. The edits go through the
  // controls' own events, each in one step, so that both land at once.
  // Found and changed in one task: between the two steps of $eval another
  // tab's write may come in and draw the control anew.
  const set = (sel, value, events = ['input', 'change']) => (p) => p.evaluate(([s, v, evs]) => {
    const el = document.querySelector(s);
    if (el.type === 'radio' || el.type === 'checkbox') el.checked = v;
    else el.value = v;
    for (const e of evs) el.dispatchEvent(new Event(e, { bubbles: true }));
  }, [sel, value, events]);
  const strictAndGold = async (p) => { const c = await act.choices(p); return [c.strictness, c.gold]; };
  const rateAndChaos = async (p) => [await p.inputValue('#v2rate'), await rowOf(p, 'Chaos Orb')];
  const picker = (cat, part) => `#colorGrid input[data-cat="${cat}"][data-part="${part}"]`;
  const SAME_MOMENT = [
    ['the form', set('input[name="strict"][value="very"]', true), set('#gold', '250'), strictAndGold, ['very', '250']],
    ['the tier settings', set('#v2rate', '300', ['change']), set('#v2tiers select[data-sel="Chaos Orb"]', 'S', ['change']),
      rateAndChaos, ['300', 'S']],
    ['the tier bounds and styles', set('#v2ths input[data-th="S"]', '900', ['change']), set('#v2tpl [data-t="C"][data-k="font"]', '44', ['input']),
      async (p) => { const st = await t.state(p); return [st.th.S, st.style.C.font]; }, [900, 44]],
    ['the colors', set(picker('divine', 'text'), '#112233'), set(picker('unique', 'bg'), '#445566'),
      async (p) => { const v = await colors.pickerValues(p); return [v.divine.text, v.unique.bg]; }, ['#112233', '#445566']],
    ['the form and the tier settings', set('input[name="strict"][value="very"]', true), set('#v2rate', '300', ['change']),
      async (p) => [(await act.choices(p)).strictness, await p.inputValue('#v2rate')], ['very', '300']],
  ];
  // A browser without Web Locks: the page takes a short lock record in the
  // storage instead.
  test('without Web Locks, two tabs changing the form at the same moment both keep their change', () => withTabs('en', async (a, tab) => {
    const b = await tab('en');
    assert.equal(await b.evaluate(() => navigator.locks), undefined);
    const [, editA, editB, shows, both] = SAME_MOMENT[0];
    await Promise.all([editA(a), editB(b)]);
    await until(a, shows, both);
    await until(b, shows, both);
    const c = await tab('zh-tw');
    assert.deepEqual(await shows(c), both, 'a new tab shows both');
    assert.equal(await c.evaluate((k) => localStorage.getItem(k + ':lock'), KEY), null, 'no lock record stays');
  }, { init: () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }) }));

  for (const [what, editA, editB, shows, both] of SAME_MOMENT) {
    test(`${what}: two tabs changing it at the same moment both keep their change`, () => withTabs('en', async (a, tab) => {
      const b = await tab('en');
      await Promise.all([editA(a), editB(b)]);
      // Each tab shows both once the other's write has reached it, and a
      // write comes only after the event that asked for it.
      await until(a, shows, both);
      await until(b, shows, both);
      await Promise.all([writesDone(a), writesDone(b)]);
      const c = await tab('zh-tw');
      assert.deepEqual(await shows(c), both, 'a new tab shows both');
    }));
  }

  test('what one tab changes comes into the other\'s controls and its filter', () => withTabs('en', async (a, tab) => {
    const b = await tab('zh');
    await act.pickStrictness(a, 'very');
    await act.typeNumber(a, 'gold', '250');
    await colors.pickTheme(a, 'neon');
    await t.pressApply(a);
    await until(b, async (p) => {
      const c = await act.choices(p);
      return [c.strictness, c.gold, c.theme, await p.evaluate(() => window.tierEditor.applied)];
    }, ['very', '250', 'neon', true]);
    assert.match(await act.outText(b), /StackSize < 250/);
    assert.ok(t.hasTierPart(await act.outText(b)), 'the tiers applied there too');
    assert.deepEqual(await colors.pickerValues(b), await colors.pickerValues(a));
  }));

  // The Chinese page's own voice pack is zh, the English page's en: a voice
  // chosen on one page stays when the other writes its own changes.
  test('a page\'s own default voice leaves another page\'s choice alone', () => withTabs('zh', async (zh, tab) => {
    const en = await tab('en', true);
    await act.pickVoice(zh, 'ja');
    await act.pickStrictness(en, 'strict');
    assert.equal(await en.inputValue('#voice'), 'en');
    const tw = await tab('zh-tw');
    const c = await act.choices(tw);
    assert.deepEqual([c.voice, c.strictness], ['ja', 'strict']);
  }));
});

// 10,000 levels of nesting: JSON.parse reads it, JSON.stringify cannot write it back.
const DEEP = '{"a":'.repeat(10000) + '1' + '}'.repeat(10000);

describe('what another tab writes that the page did not', () => {
  const RECORDS = [
    ['members of the wrong kind', JSON.stringify({ strictness: 'nope', gold: 7, weapons: 'Bows', colors: [1], customVoice: { __proto__: 'x.mp3', divine: 'bad name.mp3' } }),
      JSON.stringify({ th: { S: 'high' }, rate: -4, manual: { 'Chaos Orb': 'Z' }, style: 'big', applied: 'yes' })],
    ['nesting too deep to write back', `{"strictness":"strict","colors":{"rare":${DEEP}},"custom":${DEEP}}`,
      `{"th":{"S":900},"rate":300,"manual":{"Chaos Orb":"S","x":${DEEP}},"style":{"A":${DEEP}},"extra":${DEEP}}`],
    ['not JSON', '{"strictness":', null],
  ];
  for (const [what, form, tiers] of RECORDS) {
    test(`${what}: the page takes what it can and goes on keeping`, () => withTabs('en', async (a, tab) => {
      await act.pickStrictness(a, 'strict');
      const b = await tab('en');
      // Heard after the page's own listener has handled the same event.
      await a.evaluate(() => {
        window.__heard = [];
        window.addEventListener('storage', (e) => window.__heard.push(e.key));
      });
      await b.evaluate(([f, tr]) => {
        localStorage.setItem('quorbel-filter-form', f);
        if (tr !== null) localStorage.setItem('quorbel-filter-v2', tr);
      }, [form, tiers]);
      await a.waitForFunction((n) => window.__heard.length === n, tiers === null ? 1 : 2);
      const s = await t.state(a);
      assert.deepEqual([Object.keys(s.th).length, s.manual['Bloodstone of Sevira']], [5, 'B'], 'bounds and entries as at the start');
      await act.typeNumber(a, 'gold', '321');
      await t.setRate(a, 280);
      const [f, tr] = (await stored(a)).map((x) => JSON.parse(x));
      assert.equal(f.gold, '321');
      assert.equal(tr.rate, 280);
      assert.match(await act.outText(a), /StackSize < 321/);
      const c = await act.choices(a);
      assert.deepEqual([c.strictness, c.weapons], ['strict', ['Crossbows', 'Bows']], 'what does not fit changes nothing');
    }));
  }

  // Under heavy load the browser has been seen to drop the whole storage of
  // file: pages; a tab that hears of it writes back what it shows.
  test('a storage cleared under the page: the page writes its choices back', () => withTabs('en', async (a, tab) => {
    await act.pickStrictness(a, 'very');
    await t.setRate(a, 290);
    const before = await stored(a);
    const b = await tab('en');
    await b.evaluate(() => localStorage.clear());
    await b.waitForFunction(() => localStorage.getItem('quorbel-filter-v2') !== null && localStorage.getItem('quorbel-filter-form') !== null);
    assert.deepEqual(await stored(b), before);
  }));
});

// Everything a reset touches, as a page shows it.
async function everything(page) {
  return {
    choices: await act.choices(page),
    pickers: await colors.pickerValues(page),
    tiers: await t.state(page),
    rate: await page.inputValue('#v2rate'),
    applied: await page.evaluate(() => window.tierEditor.applied),
  };
}

async function changeEverything(page) {
  await act.pickStrictness(page, 'very');
  await act.setWeapon(page, 'Wands', true);
  await act.typeBases(page, 'Siege Crossbow');
  await colors.pickTheme(page, 'soft');
  await colors.setPicker(page, 'rare', 'text', '#abcdef');
  await colors.chooseVoiceFile(page, 'divine', 'my-divine.mp3');
  await t.setRate(page, 320);
  await t.setThreshold(page, 'A', 150);
  await t.chooseTier(page, 'Regal Orb', 'B');
  await t.pressApply(page);
}

const undoLine = (page) => page.$$eval('#undoBar > *', (els) => els.map((e) => e.textContent));

const RESET = {
  en: ['Reset to defaults', 'Every choice is back to its default.', 'Undo', 'Undone.'],
  zh: ['恢复默认设置', '所有选择已恢复默认。', '撤销', '已撤销。'],
  'zh-tw': ['恢復預設設定', '所有選擇已恢復預設。', '復原', '已復原。'],
};

describe('reset to defaults', () => {
  for (const lang of LANGS) {
    test(`${lang}: everything back to the defaults in every tab, and an undo until the next change`, () => withTabs(lang, async (a, tab) => {
      const fresh = await everything(a);
      const b = await tab(lang === 'en' ? 'zh' : 'en');
      const bFresh = await everything(b);
      await changeEverything(a);
      const changed = await everything(a);
      await until(b, async (p) => (await act.choices(p)).strictness, 'very');

      await act.openTab(a, 'output');
      assert.equal(await a.textContent('#resetAll'), RESET[lang][0]);
      await a.click('#resetAll');
      assert.deepEqual(await everything(a), fresh);
      assert.deepEqual(await stored(a), [null, null], 'this browser\'s copy is cleared');
      assert.deepEqual(await undoLine(a), RESET[lang].slice(1, 3));
      await until(b, everything, bFresh);

      // Looking around changes nothing, so the undo stays.
      await act.openTab(a, 'colors');
      await act.openTab(a, 'options');
      assert.deepEqual(await undoLine(a), RESET[lang].slice(1, 3));
      await a.click('#undoBar button');
      const back = await everything(a);
      assert.deepEqual({ ...back, choices: { ...back.choices, voice: changed.choices.voice } }, changed);
      assert.equal(back.choices.voice, 'custom');
      assert.equal((await colors.voiceRows(a)).divine.buttons.length, 1, 'the voice file by name, to clear');
      // The reset button is in another tab: the focus stays in the bar.
      assert.deepEqual(await undoLine(a), [RESET[lang][3]]);
      assert.equal(await a.evaluate(() => document.activeElement.id), 'undoBar');
      const [form, tiers] = (await stored(a)).map((s) => JSON.parse(s));
      assert.deepEqual([form.strictness, form.theme, form.colors.rare.text, tiers.rate, tiers.applied],
        ['very', 'soft', [171, 205, 239], 320, true], 'kept again');
      await until(b, async (p) => (await act.choices(p)).strictness, 'very');

      // The next change closes the offer; where the reset button is on
      // screen, the undo gives it the focus back.
      await act.openTab(a, 'output');
      await a.click('#resetAll');
      await a.click('#undoBar button');
      assert.equal(await a.evaluate(() => document.activeElement.id), 'resetAll');
      await a.click('#resetAll');
      await act.openTab(a, 'options');
      await act.pickStrictness(a, 'loose');
      // Closed once the change is kept, right after its event.
      await a.waitForSelector('#undoBar:empty', { state: 'attached' });
      assert.deepEqual(await undoLine(a), []);
    }));
  }

  test('the reset and its undo are in order for axe-core', () => withTabs('zh-tw', async (a) => {
    await act.pickStrictness(a, 'very');
    await act.openTab(a, 'output');
    await a.click('#resetAll');
    assert.deepEqual(await axeModerate(a, { include: [['.option-tabs']] }), []);
  }));
});
