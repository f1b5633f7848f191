#!/usr/bin/env node
'use strict';
// Makes the seven prepared voice packs and their archives from the tables in
// packs.js, with espeak-ng (speech), sox (synthesis, levels), lame (MP3) and
// zip. Run by the `site` build target:
//
//   node make-packs.js --site DIR [--work DIR] [--jobs N]
//       writes DIR/filter-voice/quorbel-<voice>-<code>.mp3 (77 files) and
//       DIR/downloads/voice-quorbel-<code>.zip (7 archives)
//   node make-packs.js --list
//       prints those paths relative to DIR, one a line (the build's outputs)
//
// The same sources give the same bytes: sox runs repeatable and undithered,
// lame writes no tags beyond its frame header, and the archives carry fixed
// times, modes and order. Fails naming the step when a tool is missing, a
// tool fails, or a file runs longer than its pack allows.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFile } = require('node:child_process');
const P = require('./packs');

const RATE = 44100;
// Constant bit rate keeps every frame alike for the game's player; the music
// packs get more bits than speech.
const KBPS = { spoken: 64, festive: 96, melody: 96 };
// Speech is tightened to this length before padding, so it stays inside the
// pack's limit once the MP3 encoder adds its frames.
const SPEECH_SECONDS = 1.3;
const LEAD_IN = 0.02;
const TAIL = 0.05;
// Spoken callouts are levelled to one loudness, then limited below clipping.
const SPEECH_RMS_DB = -15;
// Archive entries carry this time (UTC) whatever the clock says.
const ARCHIVE_TIME = new Date(Date.UTC(2026, 0, 1, 0, 0, 0));
const TOOLS = ['espeak-ng', 'sox', 'lame', 'zip'];
const SOX = ['-R', '-D', '-V1'];

function fail(step, detail) {
  const err = new Error(step + (detail ? ': ' + detail : ''));
  err.step = step;
  throw err;
}

function run(cmd, args, opts = {}) {
  return new Promise((resolve, reject) => {
    execFile(cmd, args, {
      cwd: opts.cwd,
      env: { ...process.env, LC_ALL: 'C.UTF-8', TZ: 'UTC', ...(opts.env || {}) },
      maxBuffer: 16 * 1024 * 1024,
    }, (err, stdout, stderr) => {
      if (err) {
        reject(new Error(`${opts.step || cmd} failed: ${cmd} ${args.join(' ')}\n${stderr || err.message}`));
      } else {
        resolve({ stdout, stderr });
      }
    });
  });
}

function sox(args, step) {
  return run('sox', [...SOX, ...args], { step });
}

function onPath(cmd) {
  return (process.env.PATH || '').split(path.delimiter).some((dir) => {
    try {
      fs.accessSync(path.join(dir, cmd), fs.constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

async function seconds(file) {
  const { stdout } = await run('sox', ['--i', '-D', file], { step: 'measure ' + path.basename(file) });
  return Number(stdout.trim());
}

async function rmsDb(file) {
  const { stderr } = await sox([file, '-n', 'stats'], 'measure ' + path.basename(file));
  const m = /RMS lev dB\s+(-?[\d.]+)/.exec(stderr);
  if (!m) fail('measure ' + path.basename(file), 'no RMS level in sox stats');
  return Number(m[1]);
}

const fixed = (x) => x.toFixed(4);
// Drops the inaudible end of a ring-out and leaves a short pause.
const CUT_TAIL = ['reverse', 'silence', '1', '0.005', '-66d', 'reverse', 'pad', '0', String(TAIL)];

// --- speech --------------------------------------------------------------

// One callout: synthesised, silence cut from both ends, squeezed when long,
// levelled to SPEECH_RMS_DB and padded.
async function speak(voice, text, tmp, name) {
  // A character the voice cannot read comes out as a letter name spoken in
  // English; refuse that rather than publish it.
  if (!voice.espeak.startsWith('en')) {
    const { stdout } = await run('espeak-ng', ['-q', '-x', '-b', '1', '-v', voice.espeak, text], { step: 'read ' + name });
    if (stdout.includes('(en)')) fail('read ' + name, `espeak-ng ${voice.espeak} cannot read "${text}": ${stdout.trim()}`);
  }
  const raw = path.join(tmp, name + '-raw.wav');
  const cut = path.join(tmp, name + '-cut.wav');
  const out = path.join(tmp, name + '-say.wav');
  await run('espeak-ng', ['-b', '1', '-v', voice.espeak, '-s', String(voice.speed),
    '-p', String(voice.pitch), '-w', raw, text], { step: 'speak ' + name });
  await sox([raw, '-r', String(RATE), '-b', '16', cut,
    'highpass', '70',
    'silence', '1', '0.01', '-45d', 'reverse', 'silence', '1', '0.01', '-45d', 'reverse'],
  'trim ' + name);
  const length = await seconds(cut);
  const squeeze = length > SPEECH_SECONDS ? ['tempo', '-s', fixed(length / SPEECH_SECONDS)] : [];
  const squeezed = path.join(tmp, name + '-sq.wav');
  await sox([cut, squeezed, ...squeeze,
    'compand', '0.002,0.08', '-70,-70,-45,-30,-24,-14,0,-6', '0', '-90', '0.01'], 'shape ' + name);
  const gain = SPEECH_RMS_DB - (await rmsDb(squeezed));
  await sox([squeezed, out, 'gain', '-l', fixed(gain), 'pad', String(LEAD_IN), String(TAIL)],
    'level ' + name);
  return out;
}

function renderSpoken(code, voiceName, tmp) {
  const pack = P.SPOKEN[code];
  const line = pack.lines[voiceName];
  return speak(pack, line.say || line.label, tmp, code + '-' + voiceName);
}

// --- festive ---------------------------------------------------------------

// Partials of a gong strike (ratio to the fundamental, level): inharmonic,
// with a pair a few hertz apart so the metal beats as it rings. Each partial
// sinks a little in pitch as it rings out, as a struck gong does.
const GONG_PARTIALS = [[1, 0.5], [1.006, 0.25], [1.483, 0.35], [2.137, 0.3], [2.907, 0.2], [3.62, 0.12], [4.41, 0.08]];
const GONG_SINK = 0.985;

async function gongStrike(freq, start, tmp, name) {
  const ring = 1.6;
  const body = path.join(tmp, name + '-body.wav');
  const tones = GONG_PARTIALS.flatMap(([ratio]) => ['sine', `${fixed(freq * ratio)}:${fixed(freq * ratio * GONG_SINK)}`]);
  const mix = GONG_PARTIALS.map(([, level], i) => (i + 1) + 'v' + level).join(',');
  await sox(['-r', String(RATE), '-c', String(GONG_PARTIALS.length), '-n', '-b', '16', body,
    'synth', String(ring), ...tones, 'remix', mix, 'norm', '-1',
    'fade', 'l', '0.005', String(ring), fixed(ring - 0.01)], 'gong ' + name);
  // The mallet's hit: a short burst of noise around the gong's upper partials.
  // sox seeds its noise generator with a fixed value in repeatable mode.
  const hit = path.join(tmp, name + '-hit.wav');
  await sox(['-r', String(RATE), '-n', '-b', '16', '-c', '1', hit,
    'synth', '0.08', 'pinknoise', 'bandpass', fixed(freq * 3), '1.5o', 'norm', '-1',
    'fade', 'p', '0.001', '0.08', '0.075'], 'gong hit ' + name);
  const out = path.join(tmp, name + '.wav');
  await sox(['-m', '-v', '0.8', body, '-v', '0.2', hit, '-b', '16', out, 'pad', fixed(start)], 'gong mix ' + name);
  return out;
}

// A drum beat: a low tone that falls as it dies away, with a soft thud.
async function drumBeat(start, tmp, name) {
  const out = path.join(tmp, name + '.wav');
  await sox(['-r', String(RATE), '-n', '-b', '16', '-c', '1', out,
    'synth', '0.3', 'sine', '120:48', 'fade', 'p', '0.002', '0.3', '0.28', 'norm', '-1',
    'pad', fixed(start)], 'drum ' + name);
  return out;
}

async function renderFestive(voiceName, tmp) {
  const tier = P.TIER_OF[voiceName];
  const name = 'festive-' + voiceName;
  const strikes = P.FESTIVE.strikes[tier];
  const gongs = [];
  for (let i = 0; i < strikes.length; i++) {
    gongs.push(await gongStrike(strikes[i][0], strikes[i][1], tmp, name + '-gong' + i));
  }
  const drums = [];
  for (let i = 0; i < P.FESTIVE.drums[tier].length; i++) {
    drums.push(await drumBeat(P.FESTIVE.drums[tier][i], tmp, name + '-drum' + i));
  }
  const lastStrike = strikes[strikes.length - 1][1];
  const phrase = await speak(P.FESTIVE, P.FESTIVE.say[voiceName] || P.FESTIVE.phrases[voiceName], tmp, name);
  const phraseAt = path.join(tmp, name + '-phrase.wav');
  await sox([phrase, phraseAt, 'pad', fixed(lastStrike + 0.3)], 'place ' + name);
  // The gongs and drums sit under the phrase; the phrase carries the item.
  // Input levels sum to at most one so the mix never clips before levelling.
  const mixArgs = ['-m'];
  for (const gong of gongs) mixArgs.push('-v', '0.1', gong);
  for (const drum of drums) mixArgs.push('-v', '0.08', drum);
  mixArgs.push('-v', '0.36', phraseAt);
  const limit = P.MAX_SECONDS.festive - 0.15;
  const out = path.join(tmp, name + '.wav');
  await sox([...mixArgs, '-b', '16', out,
    'trim', '0', fixed(limit), 'fade', 't', '0', fixed(limit), '0.3', ...CUT_TAIL,
    'norm', String(P.FESTIVE.levelDb[tier])], 'mix ' + name);
  return out;
}

// --- melody ----------------------------------------------------------------

function midiHz(note) {
  return 440 * Math.pow(2, (note - 69) / 12);
}

// A bell rings with inharmonic partials and a long tail; a pluck is a plain
// string with a short one. Every note lasts at least its ring so the tunes end
// softly instead of cutting off.
async function note(freq, start, length, level, bell, tmp, name) {
  const out = path.join(tmp, name + '.wav');
  const ring = Math.max(length, bell ? 0.5 : 0.3);
  const voice = bell
    ? ['-c', '3', '-n', '-b', '16', out, 'synth', fixed(ring), 'sine', fixed(freq),
      'sine', fixed(freq * 2.01), 'sine', fixed(freq * 3.42), 'remix', '1v0.6,2v0.25,3v0.1']
    : ['-n', '-b', '16', '-c', '1', out, 'synth', fixed(ring), 'pluck', fixed(freq)];
  await sox(['-r', String(RATE), ...voice,
    'fade', 'l', '0.004', fixed(ring), fixed(ring * 0.8),
    'vol', fixed(level), 'pad', fixed(start)], 'note ' + name);
  return out;
}

async function renderMelody(voiceName, tmp) {
  const tune = P.MELODY.tunes[voiceName];
  const name = 'melody-' + voiceName;
  const beat = P.MELODY.beat;
  const parts = [];
  for (let i = 0; i < tune.notes.length; i++) {
    const [at, midi, beats, level] = tune.notes[i];
    parts.push(await note(midiHz(midi), at * beat, beats * beat, level, tune.bell, tmp, name + '-n' + i));
  }
  const out = path.join(tmp, name + '.wav');
  const limit = P.MAX_SECONDS.melody - 0.15;
  // Each note enters at 1/N so chords cannot clip; norm restores the level.
  const share = fixed(1 / parts.length);
  const inputs = parts.length > 1 ? ['-m', ...parts.flatMap((p) => ['-v', share, p])] : parts;
  await sox([...inputs, '-b', '16', out,
    'pad', String(LEAD_IN), '0', 'trim', '0', fixed(limit), ...CUT_TAIL, 'norm', '-1'], 'mix ' + name);
  return out;
}

// --- files and archives ------------------------------------------------------

function render(code, voiceName, tmp) {
  const kind = P.kindOf(code);
  if (kind === 'festive') return renderFestive(voiceName, tmp);
  if (kind === 'melody') return renderMelody(voiceName, tmp);
  return renderSpoken(code, voiceName, tmp);
}

async function makeFile(code, voiceName, tmp, voiceDir) {
  const kind = P.kindOf(code);
  const wav = await render(code, voiceName, tmp);
  const length = await seconds(wav);
  const name = P.fileName(voiceName, code);
  if (length > P.MAX_SECONDS[kind] - 0.1) {
    fail('length of ' + name, `${length.toFixed(3)} s, the ${code} pack allows ${P.MAX_SECONDS[kind]} s`);
  }
  const mp3 = path.join(voiceDir, name);
  // -t: no Info frame, so the file is plain MP3 frames; --noreplaygain: no
  // analysis block. No ID3 tag is written without tag options.
  await run('lame', ['--quiet', '--noreplaygain', '-t', '-m', 'm', '--cbr', '-b', String(KBPS[kind]),
    '-q', '2', wav, mp3], { step: 'encode ' + name });
  return mp3;
}

function readmeText(code) {
  // Windows line ends: players open this in Notepad next to the game files.
  return P.README[code].join('\r\n') + '\r\n';
}

async function makeArchive(code, voiceDir, zipDir, tmp) {
  const stage = path.join(tmp, 'zip-' + code);
  fs.mkdirSync(stage, { recursive: true });
  const entries = [P.readmeName(code), ...P.VOICE_NAMES.map((v) => P.fileName(v, code))];
  fs.writeFileSync(path.join(stage, entries[0]), readmeText(code));
  for (const entry of entries.slice(1)) fs.copyFileSync(path.join(voiceDir, entry), path.join(stage, entry));
  for (const entry of entries) {
    const file = path.join(stage, entry);
    fs.chmodSync(file, 0o644);
    fs.utimesSync(file, ARCHIVE_TIME, ARCHIVE_TIME);
  }
  const archive = path.join(zipDir, P.archiveName(code));
  // zip adds to an existing archive; start from nothing.
  fs.rmSync(archive, { force: true });
  // -X: no owner ids or extra time fields; -D: no folder entries.
  await run('zip', ['-q', '-X', '-D', '-9', archive, ...entries], { cwd: stage, step: 'archive ' + code });
  return archive;
}

async function pool(tasks, jobs) {
  const results = new Array(tasks.length);
  let next = 0;
  async function worker() {
    while (next < tasks.length) {
      const i = next++;
      results[i] = await tasks[i]();
    }
  }
  await Promise.all(Array.from({ length: Math.min(jobs, tasks.length) }, worker));
  return results;
}

function outputs() {
  const files = [];
  for (const code of P.CODES) {
    for (const v of P.VOICE_NAMES) files.push('filter-voice/' + P.fileName(v, code));
  }
  for (const code of P.CODES) files.push('downloads/' + P.archiveName(code));
  return files;
}

function parseArgs(argv) {
  const args = { jobs: Math.max(1, Math.min(8, os.cpus().length)) };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--list') args.list = true;
    else if (a === '--site') args.site = argv[++i];
    else if (a === '--work') args.work = argv[++i];
    else if (a === '--jobs') args.jobs = Math.max(1, Number(argv[++i]) || 1);
    else fail('arguments', 'unknown argument ' + a);
  }
  if (!args.list && !args.site) fail('arguments', 'give --site DIR or --list');
  return args;
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  if (args.list) {
    process.stdout.write(outputs().join('\n') + '\n');
    return;
  }
  const missing = TOOLS.filter((t) => !onPath(t));
  if (missing.length) fail('tools', 'missing ' + missing.join(', ') + ' (Debian packages espeak-ng sox lame zip)');

  const site = path.resolve(args.site);
  const voiceDir = path.join(site, 'filter-voice');
  const zipDir = path.join(site, 'downloads');
  const tmp = path.resolve(args.work || fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-voice-')));
  fs.rmSync(tmp, { recursive: true, force: true });
  fs.mkdirSync(tmp, { recursive: true });
  // Both folders hold nothing but what this run writes, so a renamed or
  // dropped file cannot linger in the published site.
  for (const dir of [voiceDir, zipDir]) {
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
  }

  const tasks = [];
  for (const code of P.CODES) {
    for (const v of P.VOICE_NAMES) tasks.push(() => makeFile(code, v, tmp, voiceDir));
  }
  await pool(tasks, args.jobs);
  await pool(P.CODES.map((code) => () => makeArchive(code, voiceDir, zipDir, tmp)), args.jobs);
  if (!args.work) fs.rmSync(tmp, { recursive: true, force: true });
}

if (require.main === module) {
  main().catch((err) => {
    process.stderr.write('make-packs: ' + err.message + '\n');
    process.exit(1);
  });
}

module.exports = { outputs, readmeText };
