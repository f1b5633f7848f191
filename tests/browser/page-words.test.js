'use strict';
// Every word the Chinese pages say in their own language: the tier editor's
// lines after reading a filter and after applying, its threshold line, the
// pack archive link and the help line for every pack, the next steps after a
// download, the offline copy's site link and heading. What may stay in Latin
// letters: file and folder names, the Esc key, the game's item names a
// filter holds, the tier letters and the words of the filter language that
// the pages show as code.
const { describe, it, after } = require('node:test');
const assert = require('node:assert/strict');
const { closeBrowser } = require('../support/browser');
const { downloadFrom, pickVoice } = require('../support/actions');
const t = require('./tier-actions');

after(closeBrowser);

const PACKS = ['', 'zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody', 'custom'];
// A filter with a dead 1.0.0c name and one the game knows.
const PASTE = 'Show\n    BaseType == "Crimson Silver" "Divine Orb"\nHide\n';

// Latin words left once file names, paths and allowed words are taken out.
function latinWords(text) {
  return (text
    .replace(/[\w.-]+\.(mp3|filter|zip)\b/g, ' ')
    .replace(/My Games\\Path of Exile 2/g, ' ')
    .replace(/\b(quorbel-filter|Esc|mp3|zip|BaseType|Crimson Silver)\b/g, ' ')
    .match(/[A-Za-z]{2,}/g)) || [];
}

describe('no English word in the Chinese pages', () => {
  for (const lang of ['zh', 'zh-tw']) {
    it(`${lang}: tier editor lines, archive link and pack help, next steps, the offline copy's link and heading`, () => t.withPage(lang, {}, async (page) => {
      const said = [];
      said.push(['read', await t.parsePaste(page, PASTE)]);
      said.push(['applied', await t.pressApply(page)]);
      said.push(['thresholds', await page.textContent('#v2ths')]);
      for (const code of PACKS) {
        await pickVoice(page, code);
        said.push([`pack ${code || 'built-in'}`, (await page.textContent('#voiceHelp')) + ' ' + (await page.textContent('#voiceZip'))]);
      }
      await pickVoice(page, lang === 'zh' ? 'zh' : 'tw');
      await downloadFrom(page, '#download');
      said.push(['next steps', await page.innerText('#nextSteps')]);
      said.push(['site link', await page.innerText('.site-link')]);
      said.push(['heading', await page.innerText('#fm > h1')]);
      const found = said.map(([where, text]) => [where, latinWords(text)]).filter(([, words]) => words.length);
      assert.deepEqual(found, [], JSON.stringify(said, null, 1));
    }));
  }
});
