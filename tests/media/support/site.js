'use strict';
// The published site as the media suites see it: built (or brought up to
// date) through the build tree's `site` target, once per suite.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { requireOrSkip, onPath, BUILD_DIR, ROOT } = require('../../support/prereq');
const { buildTarget } = require('../../support/build');

const TOOLS = ['cmake', 'espeak-ng', 'sox', 'lame', 'zip', 'unzip', 'ffprobe', 'ffmpeg'];
const SITE_DIR = path.join(BUILD_DIR, 'site');
const SOURCE_DIR = process.env.SOURCE_DIR || ROOT;

// The product's voice names and pack codes, written out here rather than
// read from the generator's tables, so a table that lost an entry is caught.
const VOICE_NAMES = ['divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency',
  'unique', 'socketable', 'gem', 'waystone', 'custom'];
const CODES = ['zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody'];
const SPOKEN = ['zh', 'tw', 'en', 'ja', 'ko'];

const packFile = (voice, code) => `quorbel-${voice}-${code}.mp3`;
const archiveFile = (code) => `voice-quorbel-${code}.zip`;

function requireTools() {
  for (const tool of TOOLS) requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
  requireOrSkip(`configured build tree ${BUILD_DIR}`, fs.existsSync(path.join(BUILD_DIR, 'CMakeCache.txt')),
    'cmake --preset default');
}

let built = false;
function ensureSite() {
  requireTools();
  if (!built) {
    buildTarget('site');
    built = true;
  }
  return SITE_DIR;
}

function siteSettings() {
  return JSON.parse(fs.readFileSync(path.join(SOURCE_DIR, 'site.json'), 'utf8'));
}

// Names of the entries of a zip archive, in archive order.
function archiveEntries(file) {
  return execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).split('\n').filter(Boolean);
}

module.exports = {
  SITE_DIR, SOURCE_DIR, VOICE_NAMES, CODES, SPOKEN, packFile, archiveFile,
  ensureSite, siteSettings, archiveEntries,
};
