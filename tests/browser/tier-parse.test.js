'use strict';
// Price-tier editor: the summary of a pasted or opened filter text.
const { describe, test, after } = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser } = require('../support/browser');
const t = require('./tier-actions');

after(closeBrowser);

const { withPage } = t;

const firstLine = (m) => m.split('\n')[0];

describe('paste and parse', () => {
  // pasted text -> the first line of the summary
  const counts = [
    ['Show and Hide in the first column only; a comment after the keyword still counts',
      'Show\n  Show\n\tHide\nShow # note\nShowy\nShow_1\nHide\nHide#x\n#Show\nshow\n',
      'Paste: Show blocks 2 · Hide blocks 2 · base names 0 · known currencies 0'],
    ['CRLF line ends',
      'Show\r\n    BaseType "Chaos Orb"\r\nHide\r\n',
      'Paste: Show blocks 1 · Hide blocks 1 · base names 1 · known currencies 1'],
    ['names are counted once; quoted names of several lines',
      'Show\n    BaseType == "Chaos Orb" "Exalted Orb"\nShow\n    BaseType == "Chaos Orb"\n',
      'Paste: Show blocks 2 · Hide blocks 0 · base names 2 · known currencies 2'],
    ['a name that is also an object key is counted once too',
      'Show\n    BaseType == "__proto__" "constructor"\nShow\n    BaseType == "__proto__"\n',
      'Paste: Show blocks 2 · Hide blocks 0 · base names 2 · known currencies 0'],
    ['case matters and only exact snapshot names are recognised',
      'Show\n    BaseType == "chaos orb" "Chaos Orb" "Chaos"\n',
      'Paste: Show blocks 1 · Hide blocks 0 · base names 3 · known currencies 1'],
    ['unquoted names split at blanks; other operators count as names',
      'Show\n  BaseType Divine Orb\n  BaseType >= Foo\n',
      'Paste: Show blocks 1 · Hide blocks 0 · base names 4 · known currencies 0'],
    ['a quoted line ignores its unquoted rest; a comment ends the names',
      'Show\n BaseType == "Divine Orb" Stray # "Regal Orb"\n',
      'Paste: Show blocks 1 · Hide blocks 0 · base names 1 · known currencies 1'],
    ['the names may start on the next line',
      'Show\n BaseType ==\n   "Regal Orb"\n',
      'Paste: Show blocks 1 · Hide blocks 0 · base names 1 · known currencies 1'],
  ];
  test('counts', () => withPage('en', {}, async (page) => {
    for (const [what, text, want] of counts) {
      assert.equal(firstLine(await t.parsePaste(page, text)), want, what);
    }
  }));

  test('dead 1.0.0c names are listed in the order met; unquoted parts are not one name', () => withPage('en', {}, async (page) => {
    let m = await t.parsePaste(page, 'Show\n BaseType "Crimson Silver"\n BaseType "Crimson Copper" "Crimson Iron" "Crimson Silver"\n');
    assert.deepEqual(m.split('\n'), [
      'Paste: Show blocks 1 · Hide blocks 0 · base names 3 · known currencies 1',
      '⚠ dead 1.0.0c names: Crimson Silver, Crimson Copper',
      '✓ Syntax OK',
    ]);
    m = await t.parsePaste(page, 'Show\n BaseType Crimson Copper\n');
    assert.deepEqual(m.split('\n'), [
      'Paste: Show blocks 1 · Hide blocks 0 · base names 2 · known currencies 0',
      '✓ Syntax OK',
    ]);
  }));

  test('errors: the first 6 in the page language', async () => {
    const text = 'Show\n' + Array.from({ length: 9 }, () => '    SetFontSize 5\n').join('');
    for (const [lang, line] of [['zh', /^第\d+行: 字号须 18-45 整数$/], ['en', /^Line \d+: /]]) {
      await withPage(lang, {}, async (page) => {
        const lines = (await t.parsePaste(page, text)).split('\n');
        assert.equal(lines.length, 7);
        assert.ok(lines[1].startsWith('✗ '));
        assert.ok(lines.slice(1).every((l) => line.test(l.replace(/^✗ /, ''))), lines.join('\n'));
      });
    }
  });

  test('the paste box opens and closes', () => withPage('en', {}, async (page) => {
    assert.ok(await page.locator('#v2pasteBox').isHidden());
    await page.click('#v2pasteBtn');
    assert.ok(await page.locator('#v2pasteBox').isVisible());
    await page.click('#v2pasteBtn');
    assert.ok(await page.locator('#v2pasteBox').isHidden());
  }));

});

describe('open a filter file', () => {
  test('the chosen file is read and summed up under its name, again when chosen again', () => withPage('zh', {}, async (page) => {
    const file = {
      name: '我的过滤器.filter',
      mimeType: 'text/plain',
      buffer: Buffer.from('Show\n    BaseType == "Divine Orb" "Mirror of Kalandra"\n    SetFontSize 45\nHide\n'),
    };
    await page.setInputFiles('#v2file', file);
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('我的过滤器.filter'));
    assert.deepEqual((await t.message(page)).split('\n'), [
      '我的过滤器.filter：显示块 1 / 隐藏块 1 · 基底名 2 · 识别的通货 2',
      '✓ 语法校验通过',
    ]);
    assert.equal(await page.inputValue('#v2file'), '', 'the chooser is cleared');
    await page.evaluate(() => { document.getElementById('fmv2msg').textContent = ''; });
    await page.setInputFiles('#v2file', file);
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('我的过滤器.filter'));
  }));

  // Read from a file, as the game reads it: a paste box would turn every
  // lone carriage return into a line feed.
  test('lines end at line feeds only: a lone CR or U+2028 starts no BaseType line', () => withPage('en', {}, async (page) => {
    const text = 'Show\r    BaseType "Chaos Orb"\nShow\u2028BaseType "Exalted Orb"\nShow\n \r BaseType "Regal Orb"\r\n';
    await page.setInputFiles('#v2file', { name: 'ends.filter', mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('ends.filter'));
    assert.equal(firstLine(await t.message(page)), 'ends.filter: Show blocks 3 · Hide blocks 0 · base names 1 · known currencies 1');
  }));

  // A careless pattern backtracks over runs of empty lines for minutes;
  // this file would outlast the wait below by far.
  test('a file of long runs of empty lines is summed up all the same', () => withPage('en', {}, async (page) => {
    const text = 'Show\n' + '\n'.repeat(300000) + '  BaseType' + '\n'.repeat(300000) + '#\n' + ' \n'.repeat(100000);
    await page.setInputFiles('#v2file', { name: 'blank.filter', mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('blank.filter'));
    assert.equal(firstLine(await t.message(page)), 'blank.filter: Show blocks 1 · Hide blocks 0 · base names 0 · known currencies 0');
  }));

  test('the open button opens the chooser for .filter and .txt', () => withPage('en', {}, async (page) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#v2open')]);
    assert.equal(await chooser.element().evaluate((e) => e.accept), '.filter,.txt');
    await chooser.setFiles({ name: 'x.txt', mimeType: 'text/plain', buffer: Buffer.from('BaseType "Chaos Orb"\n') });
    await page.waitForFunction(() => document.getElementById('fmv2msg').textContent.startsWith('x.txt: '));
    assert.match(await t.message(page), /^x\.txt: Show blocks 0 · Hide blocks 0 · base names 1 · known currencies 1\n✗ Line 1: /);
  }));
});
