'use strict';
// One fresh Wine prefix for a whole suite: TMP is a folder whose name has
// Chinese characters and a blank, and a recorder program of ours is the .html
// "open" handler, so the suite sees the path the shell was handed. The
// cross-built helper programs come from the build tree.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { requireOrSkip, onPath, BUILD_DIR } = require('./prereq');

const EXE_DIR = path.join(BUILD_DIR, 'launcher', 'win32');
const WINE_TOOLS = ['wine', 'wineserver', 'wineboot'];

// Skips (or in CI fails) the suite unless Wine, these tools and these
// cross-built programs are here.
function requireWine(programs, tools = []) {
  for (const tool of [...WINE_TOOLS, ...tools]) requireOrSkip(tool, onPath(tool), 'scripts/install-test-deps.sh');
  for (const program of programs) {
    const file = path.join(EXE_DIR, program + '.exe');
    requireOrSkip(`cross-built ${file}`, fs.existsSync(file), 'needs g++-mingw-w64-x86-64-win32, then a build');
  }
}

const hex = (text) => Buffer.from(text, 'utf8').toString('hex');

class WinePrefix {
  constructor(scratch) {
    this.prefix = path.join(scratch, 'prefix');
    this.driveC = path.join(this.prefix, 'drive_c');
    const tempName = '临时 文件夹';
    this.winTemp = `C:\\${tempName}`;
    this.tempDir = path.join(this.driveC, tempName);
    this.pageDir = path.join(this.tempDir, 'quorbel-filter');
    this.winPageDir = `${this.winTemp}\\quorbel-filter`;
    // The helper programs (and the launcher, where a suite puts it there).
    this.bin = 'C:\\quorbel';
    this.binDir = path.join(this.driveC, 'quorbel');
    this.openedLog = path.join(this.binDir, 'opened.log');
    this.env = { ...process.env, WINEPREFIX: this.prefix, WINEDEBUG: '-all', LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8',
      // No menu entries or file associations written into the user's home.
      WINEDLLOVERRIDES: 'winemenubuilder.exe=d' };
    delete this.env.DISPLAY;
    delete this.env.WAYLAND_DISPLAY;
  }

  // Calls that may start the wine server or its services get no pipes: those
  // processes outlive the call and would hold the pipes open.
  run(cmd, args, { timeout = 30000, quiet = false } = {}) {
    const r = spawnSync(cmd, args, { env: this.env, timeout, encoding: 'utf8', stdio: quiet ? 'ignore' : 'pipe' });
    if (r.error) throw new Error(`${cmd} ${args.join(' ')}: ${r.error.message}`);
    return r;
  }

  wine(args, opts) {
    return this.run('wine', args, opts);
  }

  // Makes the prefix with no display (no installer prompts) and stops its
  // server again, so that the next one may start on a display of the suite's.
  boot() {
    fs.mkdirSync(this.binDir, { recursive: true });
    const r = this.run('wineboot', ['-i'], { timeout: 180000, quiet: true });
    assert.equal(r.status, 0, 'wineboot failed');
    this.run('wineserver', ['-k'], { quiet: true });
    this.run('wineserver', ['-w'], { quiet: true });
  }

  // Starts a persistent server (each later wine call is then cheap) with these
  // variables added (a display), copies the programs into C:\quorbel, makes
  // the temp folder and registers TMP and the recorder.
  start(programs, extraEnv = {}) {
    Object.assign(this.env, extraEnv);
    this.run('wineserver', ['-p'], { quiet: true });
    for (const program of programs) {
      fs.copyFileSync(path.join(EXE_DIR, program + '.exe'), path.join(this.binDir, program + '.exe'));
    }
    fs.mkdirSync(this.tempDir);
    fs.writeFileSync(path.join(this.binDir, 'setup.reg'), this.registryScript());
    // Quiet: the first call starts the desktop and services, which keep
    // whatever pipes they inherit.
    this.importRegistry();
  }

  // One registry script for the whole set-up: TMP, and the recorder as the
  // handler of .html files (wine 8 reads only HKCR for it).
  registryScript() {
    const esc = (s) => s.replace(/\\/g, '\\\\').replace(/"/g, '\\"');
    const text = [
      'Windows Registry Editor Version 5.00', '',
      '[HKEY_CURRENT_USER\\Environment]', `"TMP"="${esc(this.winTemp)}"`, '',
      '[HKEY_CLASSES_ROOT\\.html]', '@="htmlfile"', '',
      '[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]',
      `@="${esc(`"${this.bin}\\recorder.exe" "${this.bin}\\opened.log" "%1"`)}"`, '', '',
    ].join('\r\n');
    return Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]);
  }

  importRegistry() {
    const r = this.wine(['regedit', '/S', `${this.bin}\\setup.reg`], { quiet: true });
    assert.equal(r.status, 0, `regedit: ${r.stderr}`);
  }

  // What the shell handed the recorder since the last call: the handler runs
  // on its own after the launcher exits, so wait until no recorder is left.
  takeOpened() {
    const r = this.wine([`${this.bin}\\procwait.exe`, 'recorder.exe', '15']);
    assert.equal(r.status, 0, 'the .html handler did not finish');
    if (!fs.existsSync(this.openedLog)) return [];
    const lines = fs.readFileSync(this.openedLog, 'utf8').split('\n').filter(Boolean);
    fs.rmSync(this.openedLog);
    return lines;
  }

  stop() {
    this.run('wineserver', ['-k'], { timeout: 20000, quiet: true });
    this.run('wineserver', ['-w'], { timeout: 20000, quiet: true });
  }
}

module.exports = { EXE_DIR, requireWine, hex, WinePrefix };
