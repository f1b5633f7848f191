'use strict';
// User actions on the filter maker form, one helper each, and the few
// observations the form tests share. Every action goes through the real
// controls, so the page sees the same events as from a person. The actions
// of every page (tabs, theme, voice, output box) come from tests/support.
const { openTab, pickTheme, pickVoice, outText } = require('../support/actions');

async function pickStrictness(page, value) {
  await page.check(`input[name="strict"][value="${value}"]`);
}

async function setSwitch(page, id, on) {
  await page.setChecked('#' + id, on);
}

// Replaces the field's text; '' empties it.
async function typeNumber(page, id, text) {
  await page.fill('#' + id, String(text));
}

// Types keys one by one into an emptied field, as a person would, so that
// partial input such as a lone minus sign reaches the form.
async function typeKeys(page, id, keys) {
  await page.fill('#' + id, '');
  await page.type('#' + id, keys);
}

async function typeBases(page, text) {
  await page.fill('#custom', text);
}

async function setWeapon(page, name, on) {
  await page.setChecked(`#weapons input[value="${name}"]`, on);
}

// The options tab must be open for the option helpers; the output tab for these.
async function pressDownload(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  return download;
}

async function downloadedBytes(download) {
  const fs = require('node:fs');
  return fs.readFileSync(await download.path());
}

async function pressCopy(page) {
  await page.click('#copy');
}

// Records every FilterOptions record the form hands to the generator; the
// form calls it through the core's object at the moment of the call.
async function watchOptions(page) {
  await page.evaluate(() => {
    const real = window.FilterCore.generate;
    window.FilterCore.generate = function (o) {
      window.__seenOptions = JSON.parse(JSON.stringify(o));
      return real.apply(this, arguments);
    };
  });
}

function seenOptions(page) {
  return page.evaluate(() => window.__seenOptions);
}

function statusText(page) {
  return page.textContent('#status');
}

// The chips of the drop simulation as the user sees them.
function simChips(page) {
  return page.$$eval('#sim .drop', (chips) => chips.map((c) => ({
    text: c.textContent,
    hidden: c.classList.contains('hide'),
    border: c.style.borderColor,
    color: c.style.color,
    background: c.style.backgroundColor,
  })));
}

// Every control whose state is a choice of the first tab, as the player sees it.
function choices(page) {
  return page.evaluate(() => {
    const c = { strictness: document.querySelector('input[name="strict"]:checked').value };
    for (const id of ['sound', 'beam', 'icon', 'midCurrency', 'lowCurrency', 'socketables', 'gems']) {
      c[id] = document.getElementById(id).checked;
    }
    for (const id of ['volume', 'gemLevel', 'waystoneTier', 'quality', 'unidTier', 'gold', 'custom', 'voice', 'theme']) {
      c[id] = document.getElementById(id).value;
    }
    c.weapons = [...document.querySelectorAll('#weapons input:checked')].map((b) => b.value);
    return c;
  });
}

module.exports = {
  openTab, pickStrictness, setSwitch, typeNumber, typeKeys, typeBases, setWeapon, pickTheme, pickVoice,
  pressDownload, downloadedBytes, pressCopy, watchOptions, seenOptions, statusText, outText, simChips, choices,
};
