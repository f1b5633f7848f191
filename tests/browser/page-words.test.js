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

// Every label and accessible name of a Chinese page, every tab opened, in the
// page's words: Latin letters only for the game's item names (the English
// names a filter holds), the filter language's words shown as code, file
// kinds, and the English voice pack's own name.
describe('the labels of the Chinese pages', () => {
  for (const lang of ['zh', 'zh-tw']) {
    it(`${lang}: every label and aria-label`, () => t.withPage(lang, {}, async (page) => {
      const { names, code, said } = await page.evaluate(() => {
        document.querySelectorAll('[role=tab]').forEach((tab) => tab.click());
        const out = [];
        document.querySelectorAll('[aria-label], label').forEach((e) => {
          out.push(e.tagName === 'LABEL' ? e.textContent : e.getAttribute('aria-label'));
          if (e.title) out.push(e.title);
        });
        return { names: window.FilterCore.KNOWN_NAMES.exact, code: Object.keys(window.FilterCore.LANGUAGE), said: out };
      });
      const known = new Set(names.concat(await page.evaluate(() => window.tierEditor.currencyNames.map((r) => r[0]))));
      const found = said.map((text) => {
        let rest = text.replace(/English voice/g, ' ');
        for (const w of code.sort((a, b) => b.length - a.length)) rest = rest.split(w).join(' ');
        // The longest item names first, so that no part of one is left over.
        for (const n of [...known].filter((n) => rest.includes(n)).sort((a, b) => b.length - a.length)) rest = rest.split(n).join(' ');
        return [text, latinWords(rest.replace(/\.filter\b/g, ' '))];
      }).filter(([, words]) => words.length);
      assert.deepEqual(found, []);
    }));
  }
});
