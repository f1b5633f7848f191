'use strict';
// The built site: the three pages at their own paths, byte for byte as the
// launcher embeds them, and the voice packs and archives: every file the filters can
// name is there and decodes as small mono MP3 within its pack's length limit,
// spoken packs are levelled, festive top drops are louder than the rest, and
// each archive holds exactly its pack plus a text in the pack's language.
const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { execFile, execFileSync } = require('node:child_process');
const S = require('./support/site');
const { PAGES_DIR } = require('../support/prereq');

let site;
let voiceDir;
let zipDir;
before(() => {
  site = S.ensureSite();
  voiceDir = path.join(site, 'filter-voice');
  zipDir = path.join(site, 'downloads');
});

const LIMIT_SECONDS = { festive: 2.5, melody: 2.5 };
const limitOf = (code) => LIMIT_SECONDS[code] || 1.5;
const MAX_BYTES = 40 * 1024;
const FESTIVE_TOP = ['mirror', 'divine', 'top-currency'];

function runTool(cmd, args) {
  return new Promise((resolve) => {
    execFile(cmd, args, { encoding: 'utf8', maxBuffer: 1 << 24 }, (err, stdout, stderr) => {
      resolve({ status: err ? err.code || 1 : 0, stdout, stderr });
    });
  });
}

// Runs fn over items, a few at a time: decoding 77 files one by one is slow.
async function eachLimited(items, fn, jobs = 8) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await fn(items[i]);
    }
  };
  await Promise.all(Array.from({ length: jobs }, worker));
  return results;
}

async function probe(file) {
  const run = await runTool('ffprobe', ['-v', 'error', '-show_format', '-show_streams', '-of', 'json', file]);
  assert.equal(run.status, 0, `ffprobe failed on ${path.basename(file)}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

// Integrated loudness (EBU R 128) in LUFS, decoded by ffmpeg.
async function integrated(file) {
  const run = await runTool('ffmpeg', ['-nostats', '-hide_banner', '-i', file, '-af', 'ebur128', '-f', 'null', '-']);
  assert.equal(run.status, 0, `ffmpeg failed on ${path.basename(file)}: ${run.stderr.slice(-400)}`);
  const summary = run.stderr.slice(run.stderr.lastIndexOf('Summary:'));
  const m = /Integrated loudness:\s+I:\s+(-?[\d.]+) LUFS/.exec(summary);
  assert.ok(m, `no loudness for ${path.basename(file)}`);
  return Number(m[1]);
}

const levelsOf = (code) => eachLimited(S.VOICE_NAMES, (v) => integrated(path.join(voiceDir, S.packFile(v, code))));

function allFiles() {
  return S.CODES.flatMap((code) => S.VOICE_NAMES.map((voice) => ({ code, voice, name: S.packFile(voice, code) })));
}

describe('site layout', () => {
  const PAGES = [['filter-zh.html', 'poe2-filter-maker.html'], ['filter-en.html', 'en/poe2-filter-maker.html'],
    ['filter-zh-tw.html', 'zh-tw/poe2-filter-maker.html']];

  it('each page stands at its own path with the bytes of the page set', () => {
    for (const [built, published] of PAGES) {
      const a = fs.readFileSync(path.join(PAGES_DIR, built));
      assert.ok(a.equals(fs.readFileSync(path.join(site, published))), `${published} is not ${built}`);
    }
  });

  it('the site holds the pages, the preview folder and the archives, nothing else', () => {
    assert.deepEqual(fs.readdirSync(site).sort(), ['downloads', 'en', 'filter-voice', 'poe2-filter-maker.html', 'zh-tw']);
    assert.deepEqual(fs.readdirSync(path.join(site, 'en')), ['poe2-filter-maker.html']);
    assert.deepEqual(fs.readdirSync(path.join(site, 'zh-tw')), ['poe2-filter-maker.html']);
  });
});

describe('pack files', () => {
  it('the preview folder holds exactly the 77 files the filters can name', () => {
    const expected = allFiles().map((f) => f.name).sort();
    assert.deepEqual(fs.readdirSync(voiceDir).sort(), expected);
  });

  it('every file decodes as small mono MP3 without tags, within its pack limit', async () => {
    const faults = [];
    const files = allFiles();
    const infos = await eachLimited(files, (f) => probe(path.join(voiceDir, f.name)));
    files.forEach(({ code, name }, i) => {
      const info = infos[i];
      const audio = info.streams.filter((s) => s.codec_type === 'audio');
      const duration = Number(info.format.duration);
      const size = fs.statSync(path.join(voiceDir, name)).size;
      if (info.format.format_name !== 'mp3' || audio.length !== 1 || audio[0].codec_name !== 'mp3') {
        faults.push(`${name}: not plain MP3 (${info.format.format_name})`);
        return;
      }
      if (audio[0].channels !== 1) faults.push(`${name}: ${audio[0].channels} channels`);
      if (Number(audio[0].sample_rate) !== 44100) faults.push(`${name}: ${audio[0].sample_rate} Hz`);
      if (!(duration > 0.3 && duration <= limitOf(code))) faults.push(`${name}: ${duration} s`);
      if (size > MAX_BYTES) faults.push(`${name}: ${size} bytes`);
      if (info.format.tags) faults.push(`${name}: tags ${JSON.stringify(info.format.tags)}`);
    });
    assert.deepEqual(faults, []);
  });

  it('no two files are the same sound', () => {
    const seen = new Map();
    for (const { name } of allFiles()) {
      const sum = crypto.createHash('sha256').update(fs.readFileSync(path.join(voiceDir, name))).digest('hex');
      assert.ok(!seen.has(sum), `${name} is the same file as ${seen.get(sum)}`);
      seen.set(sum, name);
    }
  });
});

describe('pack levels', () => {
  it('each spoken pack is levelled: callouts within 3 LU of each other, clear at game volume', async () => {
    for (const code of S.SPOKEN) {
      const levels = await levelsOf(code);
      const spread = Math.max(...levels) - Math.min(...levels);
      assert.ok(spread <= 3, `${code}: loudness spread ${spread.toFixed(1)} LU (${levels.join(', ')})`);
      assert.ok(Math.min(...levels) >= -20, `${code}: a callout quieter than -20 LUFS (${levels.join(', ')})`);
    }
  });

  it('festive: mirror, divine and top currency are louder than every lower drop', async () => {
    const levels = await levelsOf('festive');
    const level = Object.fromEntries(S.VOICE_NAMES.map((v, i) => [v, levels[i]]));
    const quietestTop = Math.min(...FESTIVE_TOP.map((v) => level[v]));
    for (const v of S.VOICE_NAMES.filter((n) => !FESTIVE_TOP.includes(n))) {
      assert.ok(level[v] + 3 <= quietestTop, `festive ${v} at ${level[v]} LUFS is not clearly below the top drops (${quietestTop})`);
    }
  });
});

// How each pack's text names the game's filter folder, in its own language.
const FOLDER_WORDS = {
  en: ['Documents\\My Games\\Path of Exile 2'],
  zh: ['文档\\My Games\\Path of Exile 2'],
  tw: ['文件\\My Games\\Path of Exile 2'],
  ja: ['ドキュメント\\My Games\\Path of Exile 2'],
  ko: ['문서\\My Games\\Path of Exile 2'],
  festive: ['文档\\My Games\\Path of Exile 2', 'Documents\\My Games\\Path of Exile 2'],
  melody: ['文档\\My Games\\Path of Exile 2', 'Documents\\My Games\\Path of Exile 2'],
};

describe('pack archives', () => {
  it('the downloads folder holds one archive per pack and nothing else', () => {
    assert.deepEqual(fs.readdirSync(zipDir).sort(), S.CODES.map(S.archiveFile).sort());
  });

  for (const code of S.CODES) {
    it(`${S.archiveFile(code)}: the eleven files at the root, as published, plus a text saying where they go`, () => {
      const archive = path.join(zipDir, S.archiveFile(code));
      execFileSync('unzip', ['-tq', archive]);
      const entries = S.archiveEntries(archive);
      const texts = entries.filter((e) => !e.endsWith('.mp3'));
      assert.equal(texts.length, 1, `entries: ${entries.join(', ')}`);
      assert.match(texts[0], /^[\w.-]+\.txt$/);
      assert.deepEqual(entries.filter((e) => e.endsWith('.mp3')).sort(),
        S.VOICE_NAMES.map((v) => S.packFile(v, code)).sort());
      for (const v of S.VOICE_NAMES) {
        const inside = execFileSync('unzip', ['-p', archive, S.packFile(v, code)], { maxBuffer: 1 << 24 });
        assert.ok(inside.equals(fs.readFileSync(path.join(voiceDir, S.packFile(v, code)))), `${S.packFile(v, code)} differs`);
      }
      const text = new TextDecoder('utf-8', { fatal: true }).decode(execFileSync('unzip', ['-p', archive, texts[0]]));
      for (const words of FOLDER_WORDS[code]) assert.ok(text.includes(words), `${code} text lacks ${words}`);
      assert.ok(text.includes('.filter'));
    });
  }
});
