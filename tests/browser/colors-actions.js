'use strict';
// User actions and page readings shared by the colors and voice suites: one
// helper per thing a player does, each waiting for the page to have answered.
// The actions of every page (tabs, theme, voice, output box, downloads) come
// from tests/support.
const { openTab, pickTheme, pickVoice, outText, downloadFrom } = require('../support/actions');

async function choosePreset(page, theme) {
  await openTab(page, 'colors');
  await page.click(`#palettes button[data-theme="${theme}"]`);
}

function pickerSelector(cat, part) {
  return `#colorGrid input[data-cat="${cat}"][data-part="${part}"]`;
}

async function setPicker(page, cat, part, hex) {
  await openTab(page, 'colors');
  await page.fill(pickerSelector(cat, part), hex);
}

// One intermediate color of a drag in the browser's picker: the input event
// alone, as the picker raises it while the pointer moves.
async function dragPickerTo(page, cat, part, hex) {
  await page.$eval(pickerSelector(cat, part), (el, value) => {
    el.value = value;
    el.dispatchEvent(new Event('input', { bubbles: true }));
  }, hex);
}

async function pressColorButton(page, id) {
  await openTab(page, 'colors');
  await page.click(`#${id}`);
}

// Chooses a file in a JSON chooser and waits until the page has read it (the
// chooser is emptied once the read is handled, whatever the outcome).
async function chooseJsonFile(page, selector, text, name = 'colors.json') {
  await page.setInputFiles(selector, { name, mimeType: 'application/json', buffer: Buffer.from(text) });
  await page.waitForFunction((sel) => document.querySelector(sel).files.length === 0, selector);
}

async function importColors(page, text, name) {
  await openTab(page, 'colors');
  await chooseJsonFile(page, '#colorImport', text, name);
}

async function exportColors(page) {
  await openTab(page, 'colors');
  return downloadFrom(page, '#colorExport');
}

// Every picker's value: { divine: { text: '#ff2d2d', ... }, ... }.
async function pickerValues(page) {
  return page.$$eval('#colorGrid input[type="color"]', (els) => {
    const out = {};
    for (const el of els) {
      const cat = el.getAttribute('data-cat');
      out[cat] = out[cat] || {};
      out[cat][el.getAttribute('data-part')] = el.value;
    }
    return out;
  });
}

async function textOf(page, selector) {
  return page.$eval(selector, (el) => el.textContent);
}

// The drop simulation's chips as the player sees them.
async function chips(page) {
  return page.$$eval('#sim .drop', (els) => els.map((el) => ({
    name: el.textContent,
    color: el.style.color,
    border: el.style.borderColor,
    background: el.style.backgroundColor,
    hidden: el.classList.contains('hide'),
  })));
}

// The colors tab's preview: each row's name drawn as its label, with the
// colors the browser paints it in and the room it takes.
async function previewLabels(page) {
  return page.$$eval('#colorGrid .crow .clabel', (els) => els.map((el) => {
    const cs = getComputedStyle(el);
    const box = el.getBoundingClientRect();
    return { cat: el.dataset.cat, name: el.textContent, text: cs.color, border: cs.borderTopColor,
      bg: cs.backgroundColor, shows: box.width > 0 && box.height > 0 };
  }));
}

function fileBuffers(names) {
  return names.map((name) => ({ name, mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') }));
}

async function chooseVoiceFile(page, voice, name) {
  await openTab(page, 'voice');
  await page.setInputFiles(`#voiceRows input[data-voice="${voice}"]`, fileBuffers([name]));
}

async function chooseVoiceBatch(page, names) {
  await openTab(page, 'voice');
  await page.setInputFiles('#voiceBatch', fileBuffers(names));
  await page.waitForFunction(() => document.getElementById('voiceBatch').files.length === 0);
}

// The import rows: { divine: { file, buttons: [...] }, ... }.
async function voiceRows(page) {
  return page.$$eval('#voiceRows .vrow', (rows) => {
    const out = {};
    for (const row of rows) {
      const voice = row.querySelector('input[type="file"]').getAttribute('data-voice');
      out[voice] = {
        label: row.querySelector('.vname').textContent,
        file: row.querySelector('.vfile').textContent,
        buttons: Array.from(row.querySelectorAll('button'), (b) => b.textContent),
      };
    }
    return out;
  });
}

module.exports = {
  openTab, pickTheme, pickVoice, choosePreset, setPicker, dragPickerTo, pressColorButton,
  chooseJsonFile, importColors, downloadFrom, exportColors, pickerValues, textOf, chips, outText,
  chooseVoiceFile, chooseVoiceBatch, voiceRows, pickerSelector, previewLabels,
};

