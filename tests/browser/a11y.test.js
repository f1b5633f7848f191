'use strict';
// The whole page, every tab open in turn, on the desktop and on a phone:
// axe-core, its best practices included (landmarks, regions), finds nothing
// of moderate impact or above anywhere, frame, tier editor and form together.
const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { LANGS, openPage, closeBrowser, axeModerate } = require('../support/browser');

after(closeBrowser);

const TABS = ['tabOptions', 'tabColors', 'tabVoice', 'tabOutput', 'tabItem'];
const SCREENS = [{ width: 1280, height: 800 }, { width: 390, height: 844 }];

for (const lang of LANGS) {
  for (const viewport of SCREENS) {
    test(`${lang} at ${viewport.width} px: nothing of moderate impact or above with any tab open`, async () => {
      // Reduced motion: the FAQ strip's fade would otherwise catch cards half drawn.
      const { page, problems, close } = await openPage(lang, { viewport, reducedMotion: 'reduce' });
      for (const tab of TABS) {
        await page.click('#' + tab);
        assert.deepEqual(await axeModerate(page), [], `${lang} ${tab}`);
      }
      // What the page folds away (the builder's further conditions among it) is checked open too.
      await page.evaluate(() => document.querySelectorAll('details').forEach((d) => { d.open = true; }));
      assert.deepEqual(await axeModerate(page), [], `${lang} folded parts open`);
      assert.deepEqual(problems(), []);
      await close();
    });
  }
}
