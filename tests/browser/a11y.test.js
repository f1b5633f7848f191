'use strict';
// The whole page, every tab open in turn: axe-core finds no serious or
// critical violation anywhere, frame, tier editor and form together.
const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, axeSerious } = require('../support/browser');

after(closeBrowser);

const TABS = ['tabOptions', 'tabColors', 'tabVoice', 'tabOutput'];

for (const lang of LANGS) {
  test(`${lang}: no serious or critical violation with any tab open`, async () => {
    // Reduced motion: the FAQ strip's fade would otherwise catch cards half drawn.
    const { page, problems, close } = await openPage(lang, { reducedMotion: 'reduce' });
    for (const tab of TABS) {
      await page.click('#' + tab);
      assert.deepEqual(await axeSerious(page), [], `${lang} ${tab}`);
    }
    assert.deepEqual(problems(), []);
    await close();
  });
}
