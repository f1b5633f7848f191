'use strict';
// Two builds of the packs give the same bytes: a second run of the pack maker
// in another folder, another time zone, another umask and one job at a time
// must reproduce every file and archive of the built site.
const { it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const S = require('./support/site');

let site;
let again;
before(() => {
  site = S.ensureSite();
  again = fs.mkdtempSync(path.join(os.tmpdir(), 'quorbel-site-again-'));
});
after(() => fs.rmSync(again, { recursive: true, force: true }));

function listing(root) {
  return ['filter-voice', 'downloads'].flatMap((dir) =>
    fs.readdirSync(path.join(root, dir)).sort().map((name) => `${dir}/${name}`));
}

it('a second build in other surroundings reproduces every pack file and archive byte for byte', () => {
  const tool = path.join(S.SOURCE_DIR, 'tools', 'voice', 'make-packs.js');
  execFileSync('sh', ['-c', 'umask 077 && exec "$0" "$@"', process.execPath, tool, '--site', again, '--jobs', '1'], {
    cwd: os.tmpdir(),
    env: { ...process.env, TZ: 'Pacific/Kiritimati', LANG: 'ja_JP.UTF-8' },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const files = listing(site);
  assert.deepEqual(listing(again), files);
  const differ = files.filter((f) => !fs.readFileSync(path.join(site, f)).equals(fs.readFileSync(path.join(again, f))));
  assert.deepEqual(differ, []);
});
