'use strict';
// What a player does on every page, shared by the action modules of the
// browser suites (tests/browser/*-actions.js) and the site suite: open a tab,
// pick a theme or voice pack, read the output box, download from a button.
// Each action goes through the real control and waits for the page to answer.
const fs = require('node:fs');

const PANELS = { options: 'panelOptions', colors: 'panelColors', voice: 'panelVoice', output: 'panelOutput', item: 'panelItem' };

async function openTab(page, name) {
  const panel = PANELS[name];
  await page.click(`.tabbar [aria-controls="${panel}"]`);
  await page.waitForSelector(`#${panel}.on`);
}

async function pickTheme(page, theme) {
  await openTab(page, 'options');
  await page.selectOption('#theme', theme);
}

async function pickVoice(page, code) {
  await openTab(page, 'options');
  await page.selectOption('#voice', code);
}

function outText(page) {
  return page.textContent('#out');
}

// Clicks the control and returns the file it makes: its suggested name and its text.
async function downloadFrom(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return { name: download.suggestedFilename(), text: fs.readFileSync(await download.path(), 'utf8') };
}

module.exports = { openTab, pickTheme, pickVoice, outText, downloadFrom };
