'use strict';
// The published site as the media suites see it: the build tree's `site`
// target, which ctest builds once as the fixture test media.site-build
// before any media suite starts.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { requireOrSkip, requirePacks, onPath, BUILD_DIR, ROOT } = require('../../support/prereq');

// What the suites read the site with; the tools that make the packs are the
// build's own.
const TOOLS = ['unzip', 'ffprobe', 'ffmpeg'];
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

// The site folder, once the tools that read it are here and the site is built.
function ensureSite() {
  requirePacks();
  for (const tool of TOOLS) requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
  for (const entry of ['poe2-filter-maker.html', 'filter-voice', 'downloads']) {
    requireOrSkip(`built site ${path.join(SITE_DIR, entry)}`, fs.existsSync(path.join(SITE_DIR, entry)),
      'ctest -L media builds it first; by hand: cmake --build --preset default --target site');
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
