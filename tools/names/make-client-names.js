'use strict';
// Writes the names table each Chinese page carries: what its own game client
// shows for item classes, bases and the label words of a copied item text.
//
//   node tools/names/make-client-names.js <game-names-zh.json>
//
// The source is the datamine digest of both Chinese clients (English name ->
// zhCN / zhTW). Each page gets only its client's column, as
//   { "client": "zhCN",
//     "classes": { "<English class>": ["<class line word>", ...] },
//     "bases":   { "<English base>": "<client name>" },
//     "labels":  { "<English label>": ["<client word>", ...] } }
// where the first word of a list is the one the client writes and the rest are
// also accepted (the sources disagree on the Traditional word for Normal).
// Keys are sorted so that the same source gives the same bytes. Run it when the
// digest changes and commit what it writes; the build reads only pages/.
const fs = require('node:fs');
const path = require('node:path');

const PAGES = { zh: 'zhCN', 'zh-tw': 'zhTW' };
// Words a client may show besides the one the digest gives first.
const ALSO = { zhTW: { Normal: ['普通'] } };

function sorted(object) {
  const out = {};
  for (const key of Object.keys(object).sort()) out[key] = object[key];
  return out;
}

function words(value) {
  if (value == null) return [];
  return (Array.isArray(value) ? value : [value]).filter((w) => typeof w === 'string' && w !== '');
}

function tableFor(source, client) {
  const classes = {};
  for (const [english, names] of Object.entries(source.classes)) {
    const list = words(names[client]);
    if (list.length) classes[english] = list;
  }
  const bases = {};
  for (const [english, names] of Object.entries(source.bases)) {
    if (typeof names[client] === 'string' && names[client] !== '') bases[english] = names[client];
  }
  const labels = {};
  for (const [english, names] of Object.entries(source.labels.labels)) {
    const list = words(names[client]).concat((ALSO[client] || {})[english] || []);
    if (list.length) labels[english] = [...new Set(list)];
  }
  return { client, classes: sorted(classes), bases: sorted(bases), labels: sorted(labels) };
}

function main(argv) {
  if (argv.length !== 1) {
    process.stderr.write('usage: node tools/names/make-client-names.js <game-names-zh.json>\n');
    return 2;
  }
  const source = JSON.parse(fs.readFileSync(argv[0], 'utf8'));
  const pages = path.join(__dirname, '..', '..', 'pages');
  for (const [page, client] of Object.entries(PAGES)) {
    const file = path.join(pages, page, 'client-names.json');
    fs.writeFileSync(file, JSON.stringify(tableFor(source, client)) + '\n');
    process.stdout.write(file + '\n');
  }
  return 0;
}

if (require.main === module) process.exitCode = main(process.argv.slice(2));
module.exports = { tableFor };
