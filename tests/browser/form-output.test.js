'use strict';
// The output tab: downloading and copying the filter, both guarded by the
// syntax check, the tier editor's merged text once applied, and reading JSON
// files through a chooser.
const { test, describe, after } = require('node:test');
const assert = require('node:assert/strict');
const { openPage, closeBrowser, LANGS } = require('../support/browser');
const act = require('./form-actions');

after(closeBrowser);

const TX = {
  en: {
    ok: 'Syntax OK · ', dlRefused: 'Syntax check failed; download blocked:', cpRefused: 'Syntax check failed:',
    copied: 'Copied to clipboard', json: 'JSON parse failed: ',
    reminder: 'Downloaded — remember to put the imported mp3 files with the .filter in Documents\\My Games\\Path of Exile 2',
  },
  zh: {
    ok: '语法校验通过 · ', dlRefused: '语法校验未通过，已拦截下载：', cpRefused: '语法校验未通过：',
    copied: '已复制到剪贴板', json: 'JSON 解析失败：',
    reminder: '已下载；记得把导入的 mp3 与 .filter 一起放进 文档\\My Games\\Path of Exile 2',
  },
  'zh-tw': {
    ok: '語法驗證通過 · ', dlRefused: '語法驗證未通過，已攔截下載：', cpRefused: '語法驗證未通過：',
    copied: '已複製到剪貼簿', json: 'JSON 解析失敗：',
    reminder: '已下載；記得把匯入的 mp3 與 .filter 一起放進 文件\\My Games\\Path of Exile 2',
  },
};

// Records object URLs: each one made, for what kind of blob, and whether it
// has been revoked.
function trackObjectURLs() {
  window.__urls = [];
  const create = URL.createObjectURL;
  const revoke = URL.revokeObjectURL;
  URL.createObjectURL = function (blob) {
    const url = create.call(URL, blob);
    window.__urls.push({ url, type: blob.type, revoked: false });
    return url;
  };
  URL.revokeObjectURL = function (url) {
    const entry = window.__urls.find((u) => u.url === url);
    if (entry) entry.revoked = true;
    return revoke.call(URL, url);
  };
}

async function withDialog(page, action) {
  const [dialog] = await Promise.all([page.waitForEvent('dialog'), action()]);
  return dialog.message();
}

// The refusal the page shows above its buttons: the heading line and one
// entry per problem.
function refusal(page) {
  return page.evaluate(() => {
    const box = document.getElementById('outProblems');
    if (box.hidden) return null;
    return [box.querySelector('p').textContent, ...[...box.querySelectorAll('li')].map((li) => li.textContent)];
  });
}

// The same problem on several lines is one entry naming them all; this reads
// the validator's own messages apart, by the line prefix of the page.
const LINE_PREFIX = { en: /^Line (\d+): /, zh: /^第(\d+)行: /, 'zh-tw': /^第(\d+)行: / };
const LINES_TEXT = {
  en: (problem, lines) => `${problem} — line${lines.length > 1 ? 's' : ''} ${lines.join(', ')}`,
  zh: (problem, lines) => `${problem}（第 ${lines.join('、')} 行）`,
  'zh-tw': (problem, lines) => `${problem}（第 ${lines.join('、')} 行）`,
};
function expectedEntries(lang, errs) {
  const byProblem = new Map();
  for (const e of errs) {
    const [prefix, line] = e.match(LINE_PREFIX[lang]);
    const problem = e.slice(prefix.length);
    byProblem.set(problem, [...(byProblem.get(problem) || []), line]);
  }
  return [...byProblem].map(([problem, lines]) => LINES_TEXT[lang](problem, lines));
}

// Two problems at once, each on its own line of the filter.
async function breakFilter(page) {
  await act.typeNumber(page, 'gold', '2000000');
  await act.typeNumber(page, 'volume', '301');
}

function pageErrors(page) {
  return page.evaluate(() => window.FilterCore.validate(document.getElementById('out').textContent));
}

describe('download', () => {
  for (const lang of LANGS) {
    test(`${lang}: the file holds exactly the shown text, UTF-8 without BOM`, async () => {
      const p = await openPage(lang);
      await act.openTab(p.page, 'output');
      const dl = await act.pressDownload(p.page);
      assert.equal(dl.suggestedFilename(), 'quorbel-filter.filter');
      const bytes = await act.downloadedBytes(dl);
      const out = await act.outText(p.page);
      assert.ok(!bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])), 'no byte order mark');
      assert.ok(bytes.equals(Buffer.from(out, 'utf8')));
      assert.ok((await act.statusText(p.page)).includes(` ${bytes.length} `), 'status names the file size');
      assert.deepEqual(p.problems(), []);
      await p.close();
    });
  }

  // A URL revoked before the browser has read it gives a failed download; one
  // never revoked holds the text for as long as the page lives.
  test('two quick downloads: two whole files, each from its own URL, and both URLs revoked', async () => {
    const p = await openPage('en', { init: trackObjectURLs });
    await act.openTab(p.page, 'output');
    const a = await act.pressDownload(p.page);
    const b = await act.pressDownload(p.page);
    assert.ok((await act.downloadedBytes(a)).equals(await act.downloadedBytes(b)));
    assert.ok((await act.downloadedBytes(a)).equals(Buffer.from(await act.outText(p.page), 'utf8')));
    await p.page.waitForFunction(() => window.__urls.filter((u) => u.type === 'text/plain' && u.revoked).length === 2);
    const urls = await p.page.evaluate(() => window.__urls.filter((u) => u.type === 'text/plain'));
    assert.equal(urls.length, 2);
    assert.notEqual(urls[0].url, urls[1].url);
    await p.close();
  });

  // Every file the page saves, not only the filter, hands its URL back.
  test('the editor download and the JSON exports save whole files and revoke their URLs too', async () => {
    const p = await openPage('en', { init: trackObjectURLs });
    const saved = [];
    for (const id of ['v2dl', 'cfgExport', 'colorExport']) {
      const [dl] = await Promise.all([p.page.waitForEvent('download'),
        p.page.evaluate((button) => document.getElementById(button).click(), id)]);
      assert.equal(await dl.failure(), null, id);
      saved.push([dl.suggestedFilename(), (await act.downloadedBytes(dl)).length > 0]);
    }
    assert.deepEqual(saved, [['quorbel-filter.filter', true], ['quorbel-filter-config.json', true],
      ['quorbel-filter-colors.json', true]]);
    await p.page.waitForFunction(() => window.__urls.length === 3 && window.__urls.every((u) => u.revoked));
    await p.close();
  });

  test('custom voice without assignments gives no reminder', async () => {
    const p = await openPage('en');
    await act.pickVoice(p.page, 'custom');
    await act.openTab(p.page, 'output');
    await act.pressDownload(p.page);
    assert.ok((await act.statusText(p.page)).startsWith(TX.en.ok));
    await p.close();
  });

  for (const lang of LANGS) {
    test(`${lang}: custom voice files bring the reminder, but only while the voice is custom`, async () => {
      const p = await openPage(lang);
      const row = await p.page.$('#voiceRows input[type="file"]');
      assert.ok(row, 'the voice tab has no import row');
      await act.openTab(p.page, 'voice');
      await row.setInputFiles({ name: 'divine.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') });
      await act.openTab(p.page, 'output');
      await act.pressDownload(p.page);
      assert.equal(await act.statusText(p.page), TX[lang].reminder);
      assert.equal(await p.page.getAttribute('#status', 'class'), 'ok');
      await act.openTab(p.page, 'options');
      await act.pickVoice(p.page, VOICE_OF[lang]);
      await act.openTab(p.page, 'output');
      await act.pressDownload(p.page);
      assert.ok((await act.statusText(p.page)).startsWith(TX[lang].ok));
      await p.close();
    });
  }
});

const VOICE_OF = { en: 'en', zh: 'zh', 'zh-tw': 'tw' };

describe('download and copy refuse a filter with problems', () => {
  for (const lang of LANGS) {
    test(`${lang}: the page lists each problem once with its lines; no dialog, no file, clipboard untouched`, async () => {
      const p = await openPage(lang);
      await p.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await p.page.evaluate(() => navigator.clipboard.writeText('before'));
      const files = [];
      p.page.on('download', (d) => files.push(d));
      await breakFilter(p.page);
      const errs = await pageErrors(p.page);
      const entries = expectedEntries(lang, errs);
      assert.ok(errs.length > entries.length && entries.length === 2, 'the volume is wrong on many lines, gold on one');
      assert.equal(await refusal(p.page), null);

      await p.page.click('#download');
      assert.deepEqual(await refusal(p.page), [TX[lang].dlRefused, ...entries]);
      await act.pressCopy(p.page);
      assert.deepEqual(await refusal(p.page), [TX[lang].cpRefused, ...entries]);
      assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()), 'before');

      // The list follows the edits and closes once the file would be accepted.
      await act.typeNumber(p.page, 'volume', '300');
      assert.deepEqual(await refusal(p.page), [TX[lang].cpRefused, entries[1]]);
      await act.typeNumber(p.page, 'gold', '100');
      assert.equal(await refusal(p.page), null);
      // A file made by the refused click would have arrived before this one.
      await act.pressDownload(p.page);
      assert.equal(files.length, 1);
      assert.deepEqual(p.dialogs(), []);
      await p.close();
    });
  }
});

describe('copy', () => {
  for (const lang of LANGS) {
    test(`${lang}: writes the shown text and says so until the next edit`, async () => {
      const p = await openPage(lang);
      await p.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await act.openTab(p.page, 'output');
      await act.pressCopy(p.page);
      await p.page.waitForFunction((t) => document.getElementById('status').textContent === t, TX[lang].copied);
      assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()), await act.outText(p.page));
      await act.openTab(p.page, 'options');
      await act.setSwitch(p.page, 'beam', false);
      assert.ok((await act.statusText(p.page)).startsWith(TX[lang].ok));
      await p.close();
    });
  }

  test('without a clipboard interface nothing visible happens', async () => {
    const p = await openPage('en', {
      init: () => Object.defineProperty(Navigator.prototype, 'clipboard', {
        get: () => { window.__clipboardAsked = true; return undefined; },
      }),
    });
    await act.openTab(p.page, 'output');
    const before = await act.statusText(p.page);
    await act.pressCopy(p.page);
    // The press has looked for the interface and found none.
    await p.page.waitForFunction(() => window.__clipboardAsked === true);
    assert.equal(await act.statusText(p.page), before);
    assert.deepEqual(p.dialogs(), []);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });

  test('a refused clipboard write shows nothing and raises nothing', async () => {
    // The refusal notes when the page's own handling of it has run.
    const p = await openPage('en', {
      init: () => {
        navigator.clipboard.writeText = () => {
          const refused = Promise.reject(new Error('denied'));
          const then = refused.then;
          refused.then = function (onDone, onRefused) {
            return then.call(this, onDone, (err) => {
              try {
                if (!onRefused) throw err;
                return onRefused(err);
              } finally {
                window.__refusalHandled = true;
              }
            });
          };
          return refused;
        };
      },
    });
    await act.openTab(p.page, 'output');
    const before = await act.statusText(p.page);
    await act.pressCopy(p.page);
    await p.page.waitForFunction(() => window.__refusalHandled === true);
    assert.equal(await act.statusText(p.page), before);
    assert.deepEqual(p.problems(), []);
    await p.close();
  });
});

describe('with tier rules applied', () => {
  async function applied(lang) {
    const p = await openPage(lang);
    const apply = await p.page.$('#v2apply');
    assert.ok(apply, 'the tier editor is part of the page');
    await apply.click();
    await p.page.waitForFunction(() => window.tierEditor.applied === true);
    return p;
  }

  test('download and copy hand out the merged text', async () => {
    const p = await applied('en');
    await p.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await act.openTab(p.page, 'output');
    const bytes = await act.downloadedBytes(await act.pressDownload(p.page));
    const merged = await p.page.evaluate(() => window.tierEditor.merged());
    const head = merged.slice(0, merged.indexOf('\n\n') + 2);
    assert.match(head, /^# quorbel loot filter .*\n(# .*\n)+\n$/, 'the header of the player\'s choices first');
    assert.match(merged.slice(head.length), /^# quorbel price tiers/, 'then the tier rules');
    assert.equal(merged, await act.outText(p.page), 'the page shows what the download gives');
    assert.ok(bytes.equals(Buffer.from(merged, 'utf8')));
    await act.pressCopy(p.page);
    await p.page.waitForFunction((t) => document.getElementById('status').textContent === t, TX.en.copied);
    assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()), merged);
    await p.close();
  });

  // The game refuses a filter with a bad line whoever wrote it, so the
  // merged text is checked like the form's own.
  test('a merged text with problems is refused with its own problems listed', async () => {
    const p = await applied('zh');
    await breakFilter(p.page);
    await act.openTab(p.page, 'output');
    const files = [];
    p.page.on('download', (d) => files.push(d));
    await p.page.click('#download');
    const errs = await p.page.evaluate(() => window.FilterCore.validate(window.tierEditor.merged()));
    assert.ok(errs.length >= 2);
    assert.deepEqual(await refusal(p.page), [TX.zh.dlRefused, ...expectedEntries('zh', errs)]);
    assert.equal(files.length, 0);
    assert.deepEqual(p.dialogs(), []);
    await p.close();
  });
});

describe('reading a JSON file from a chooser', () => {
  for (const lang of LANGS) {
    test(`${lang}: not JSON is reported; the chooser is cleared after every read`, async () => {
      const p = await openPage(lang);
      const chooser = await p.page.$('#colorImport');
      assert.ok(chooser, 'the colors tab has no JSON chooser');
      await act.openTab(p.page, 'colors');
      const bad = { name: 'broken.json', mimeType: 'application/json', buffer: Buffer.from('{"colors": [1,') };
      const cleared = () => p.page.waitForFunction(() => document.getElementById('colorImport').files.length === 0);
      for (let round = 0; round < 2; round++) {
        const msg = await withDialog(p.page, () => chooser.setInputFiles(bad));
        assert.ok(msg.startsWith(TX[lang].json) && msg.length > TX[lang].json.length, msg);
        await cleared();
      }
      const good = { name: '配色.json', mimeType: 'application/json', buffer: Buffer.from('\ufeff{"colors": {}}') };
      await chooser.setInputFiles(good);
      await cleared();
      assert.equal(p.dialogs().length, 2, 'a valid file (BOM and all) raises no alert');
      await p.close();
    });
  }
});
