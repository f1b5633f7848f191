'use strict';
// Every language's texts have the same keys, so a text missing in one language
// fails here instead of showing "undefined" (or nothing) on that page. Covers
// the per-language JSON texts (pages/<lang>/text/*.json), the per-language
// script tables (pages/<lang>/*.js) and the tables in shared scripts that hold
// all three languages side by side ({ en: {...}, zh: {...}, tw: {...} }).
// Objects must have the same keys and lists the same number of entries, all
// the way down; the texts themselves may differ. Lists written once in shared
// scripts must find a label for each of their codes in every page's table.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Linter } = require('eslint');

const PAGES = path.resolve(__dirname, '..', '..', 'pages');
const LANGS = fs.readdirSync(PAGES, { withFileTypes: true })
  .filter((e) => e.isDirectory() && e.name !== 'common').map((e) => e.name).sort();
// How the shared scripts name the three languages.
const SIDE_BY_SIDE = ['en', 'zh', 'tw'];

// Tables whose keys differ by design; the code reads them with a fallback.
// WEAPON_LABELS: the English page shows the game's class names as they are.
// PACK_NAMES: a pack without a label of its own shows its code.
const OWN_KEYS = new Set(['WEAPON_LABELS', 'PACK_NAMES']);
// Texts a page leaves out on purpose: the Traditional Chinese page's related
// tools navigation has two links, not six.
const LEFT_OUT = {
  'zh-tw': { 'text/frame.json': ['frRelDps', 'frRelFarm', 'frRelRegex', 'frRelRes'] },
};

// ---- shapes: what must match, without the texts -------------------------------

function shapeOfValue(v) {
  if (Array.isArray(v)) return { kind: 'list', items: v.map(shapeOfValue) };
  if (v && typeof v === 'object') {
    return { kind: 'object', keys: new Map(Object.entries(v).map(([k, x]) => [k, shapeOfValue(x)])) };
  }
  return { kind: 'text' };
}

function keyName(prop) {
  if (prop.type !== 'Property' || prop.computed) return null;
  return prop.key.type === 'Identifier' ? prop.key.name : String(prop.key.value);
}

function shapeOfNode(node) {
  if (node && node.type === 'ArrayExpression') return { kind: 'list', items: node.elements.map(shapeOfNode) };
  if (node && node.type === 'ObjectExpression') {
    const keys = new Map();
    for (const p of node.properties) if (keyName(p) !== null) keys.set(keyName(p), shapeOfNode(p.value));
    return { kind: 'object', keys };
  }
  return { kind: 'text' };
}

function parse(file) {
  const linter = new Linter();
  const messages = linter.verify(fs.readFileSync(file, 'utf8'),
    [{ languageOptions: { ecmaVersion: 'latest', sourceType: 'module' } }], { filename: 'table.js' });
  const fatal = messages.find((m) => m.fatal);
  if (fatal) throw new Error(`${file}:${fatal.line}: ${fatal.message}`);
  return linter.getSourceCode().ast;
}

// A per-language script table file: its top-level variables (exported or
// not) as one object; imports and statements of other kinds hold no table.
function shapeOfTables(file) {
  const keys = new Map();
  for (const top of parse(file).body) {
    const stmt = top.type === 'ExportNamedDeclaration' && top.declaration ? top.declaration : top;
    if (stmt.type !== 'VariableDeclaration') continue;
    for (const d of stmt.declarations) keys.set(d.id.name, OWN_KEYS.has(d.id.name) ? { kind: 'own' } : shapeOfNode(d.init));
  }
  return { kind: 'object', keys };
}

// Appends to `out` where the shapes ({ lang: shape }) of one table differ.
function compare(shapes, at, out, leftOut = () => false) {
  const langs = Object.keys(shapes);
  const kinds = new Set(langs.map((l) => shapes[l].kind));
  if (kinds.size > 1) {
    out.push(`${at}: ${langs.map((l) => `${shapes[l].kind} in ${l}`).join(', ')}`);
    return;
  }
  const kind = [...kinds][0];
  if (kind === 'object') {
    const all = new Set(langs.flatMap((l) => [...shapes[l].keys.keys()]));
    for (const key of all) {
      const have = langs.filter((l) => shapes[l].keys.has(key));
      const lack = langs.filter((l) => !shapes[l].keys.has(key) && !leftOut(l, key));
      if (lack.length) out.push(`${at}${at ? '.' : ''}${key}: missing in ${lack.join(', ')} (has it: ${have.join(', ')})`);
      if (have.length > 1) compare(Object.fromEntries(have.map((l) => [l, shapes[l].keys.get(key)])), `${at}${at ? '.' : ''}${key}`, out);
    }
  } else if (kind === 'list') {
    const counts = langs.map((l) => shapes[l].items.length);
    if (new Set(counts).size > 1) {
      out.push(`${at}: ${langs.map((l, i) => `${counts[i]} entries in ${l}`).join(', ')}`);
      return;
    }
    for (let i = 0; i < counts[0]; i++) compare(Object.fromEntries(langs.map((l) => [l, shapes[l].items[i]])), `${at}[${i}]`, out);
  }
}

// Names of the files matching `test` in each language folder (or its `sub` folder).
function filesPerLang(sub, test) {
  const names = new Map();
  for (const lang of LANGS) {
    const dir = path.join(PAGES, lang, sub);
    if (!fs.existsSync(dir)) continue;
    for (const f of fs.readdirSync(dir).filter(test)) names.set(f, [...(names.get(f) || []), lang]);
  }
  return names;
}

function missingFiles(rel, langs, out) {
  const lack = LANGS.filter((l) => !langs.includes(l));
  if (lack.length) out.push(`pages/<lang>/${rel}: missing in ${lack.join(', ')}`);
}

test('the JSON texts of every page have the same keys', () => {
  const out = [];
  const files = filesPerLang('text', (f) => f.endsWith('.json'));
  assert.ok(files.size > 0);
  for (const [name, langs] of files) {
    const rel = `text/${name}`;
    missingFiles(rel, langs, out);
    const shapes = Object.fromEntries(langs.map((l) =>
      [l, shapeOfValue(JSON.parse(fs.readFileSync(path.join(PAGES, l, rel), 'utf8')))]));
    const found = [];
    compare(shapes, '', found, (lang, key) => (LEFT_OUT[lang]?.[rel] || []).includes(key));
    out.push(...found.map((p) => `pages/<lang>/${rel} ${p}`));
  }
  assert.deepEqual(out, []);
});

test('the script text tables of every page have the same keys', () => {
  const out = [];
  // A script only one language has is that page's own, not a table.
  const files = [...filesPerLang('', (f) => f.endsWith('.js'))].filter(([, langs]) => langs.length > 1);
  assert.ok(files.length > 0);
  for (const [name, langs] of files) {
    missingFiles(name, langs, out);
    const found = [];
    compare(Object.fromEntries(langs.map((l) => [l, shapeOfTables(path.join(PAGES, l, name))])), '', found);
    out.push(...found.map((p) => `pages/<lang>/${name} ${p}`));
  }
  assert.deepEqual(out, []);
});

function walk(node, visit) {
  if (!node || typeof node.type !== 'string') return;
  visit(node);
  for (const [k, v] of Object.entries(node)) {
    if (k === 'parent') continue;
    for (const child of Array.isArray(v) ? v : [v]) if (child && typeof child === 'object') walk(child, visit);
  }
}

// Every page's words live in its own folder: a shared script that holds the
// languages' tables side by side would put every page's words into each.
test('no shared script holds the languages\' words side by side', () => {
  const out = [];
  const dir = path.join(PAGES, 'common');
  const files = [];
  (function list(rel) {
    for (const e of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
      const r = rel ? `${rel}/${e.name}` : e.name;
      if (e.isDirectory()) list(r);
      else if (e.name.endsWith('.js')) files.push(r);
    }
  })('');
  for (const name of files.sort()) {
    walk(parse(path.join(dir, name)), (node) => {
      if (node.type !== 'ObjectExpression') return;
      const langs = node.properties.filter((p) => SIDE_BY_SIDE.includes(keyName(p)) || LANGS.includes(keyName(p)))
        .filter((p) => p.value.type === 'ObjectExpression' || p.value.type === 'ArrayExpression');
      if (langs.length >= 2) out.push(`pages/common/${name}:${node.loc.start.line}: ${langs.map(keyName).join(', ')}`);
    });
  }
  assert.deepEqual(out, []);
});

// The core's texts (pages/<lang>/core-text.js): the same keys on every page,
// each a text, and the header names every code of the core's lists; the core
// refuses texts that lack one (coreTextFaults), so every page's core is made.
test('the core\'s texts hold the same keys on every page, and the core is made from each', () => {
  const { coreTexts, makeFilterCore, plain } = require('./support/core');
  const { coreTextFaults } = require(path.join(PAGES, 'common', 'core', 'index.js'));
  const found = [];
  // The English page shows the game's class names as they are.
  const shapes = Object.fromEntries(LANGS.map((l) => {
    const texts = coreTexts(l);
    return [l, shapeOfValue({ ...texts, page: '', header: { ...texts.header, weaponNames: {} } })];
  }));
  compare(shapes, '', found);
  assert.deepEqual(found, []);
  for (const lang of LANGS) {
    assert.deepEqual(coreTextFaults(coreTexts(lang)), [], lang);
    assert.equal(makeFilterCore(coreTexts(lang)).HEADER_TEXTS[lang], coreTexts(lang).header, lang);
  }
  const weapons = plain(makeFilterCore(coreTexts('zh')).WEAPONS);
  for (const l of ['zh', 'zh-tw']) assert.deepEqual(Object.keys(coreTexts(l).header.weaponNames), weapons, l);
});

test('the core names what a page\'s texts lack, and is not made without it', () => {
  const { coreTexts, makeFilterCore } = require('./support/core');
  const { coreTextFaults } = require(path.join(PAGES, 'common', 'core', 'index.js'));
  const zh = coreTexts('zh');
  const without = (table, key) => Object.fromEntries(Object.entries(table).filter(([k]) => k !== key));
  const cases = [
    ['a message', { ...zh, messages: without(zh.messages, 'tooMany') }, ['zh messages: no text for tooMany']],
    ['a message the core does not write', { ...zh, messages: { ...zh.messages, spare: 'x' } },
      ['zh messages: texts for spare, which the core does not write']],
    ['a header line', { ...zh, header: without(zh.header, 'rules') }, ['zh header: no text for rules']],
    ['a category name', { ...zh, header: { ...zh.header, catNames: without(zh.header.catNames, 'gem') } },
      ['zh header.catNames: no text for gem']],
    ['a weapon name of a page that names them', { ...zh, header: { ...zh.header, weaponNames: without(zh.header.weaponNames, 'Bows') } },
      ['zh header.weaponNames: no text for Bows']],
    ['the messages', { ...zh, messages: undefined }, ['zh messages: no table']],
  ];
  for (const [name, texts, faults] of cases) {
    assert.deepEqual(coreTextFaults(texts), faults, name);
    assert.throws(() => makeFilterCore(texts), (e) => faults.every((f) => e.message.includes(f)), name);
  }
});

// A theme added to the core's table: the guards name every page's header
// name it lacks and every colour it lacks, until both are there.
test('adding a theme: the core names what is missing until the theme has its colours and every page its name', () => {
  const { coreTexts } = require('./support/core');
  const { coreTextFaults } = require(path.join(PAGES, 'common', 'core', 'index.js'));
  const { THEMES } = require(path.join(PAGES, 'common', 'core', 'themes.js'));
  const added = { ...THEMES.classic };
  delete added.gem;
  delete added.bg;
  THEMES.dusk = added;
  try {
    for (const lang of LANGS) {
      assert.deepEqual(coreTextFaults(coreTexts(lang)),
        [`${lang} header.themeNames: no text for dusk`, 'theme dusk: no colour for gem, bg'], lang);
    }
    added.gem = [1, 2, 3];
    added.bg = [0, 0, 300];
    assert.deepEqual(coreTextFaults(coreTexts('en')).slice(1), ['theme dusk: no colour for bg']);
    added.bg = [0, 0, 0];
    const named = (lang) => {
      const texts = coreTexts(lang);
      return { ...texts, header: { ...texts.header, themeNames: { ...texts.header.themeNames, dusk: 'Dusk' } } };
    };
    for (const lang of LANGS) assert.deepEqual(coreTextFaults(named(lang)), [], lang);
  } finally {
    delete THEMES.dusk;
  }
});

// The lists the form shows are written once: the core's CATS, THEMES and
// command table (the item builder's number fields), the voice names
// (common/colors-voice-lists.js), the sample drops (common/sim-items.js) and
// the community voice packs (common/form-voice-packs.js); each page only
// labels their codes in its own tables. What is missing or left over, by
// page, table and code; `core` is the rule core whose lists are labelled.
function labelFaults(core) {
  const common = (file) => require(path.join(PAGES, 'common', file));
  const numberConditions = Object.keys(core.LANGUAGE)
    .filter((c) => core.LANGUAGE[c].kind === 'condition' && core.LANGUAGE[c].shape === 'number');
  const out = [];
  for (const lang of LANGS) {
    const own = (file) => require(path.join(PAGES, lang, file));
    const tables = [
      ['colors-voice-text.js', 'CATEGORY_LABELS', core.CATS, own('colors-voice-text.js').CATEGORY_LABELS],
      ['colors-voice-text.js', 'THEME_LABELS', Object.keys(core.THEMES), own('colors-voice-text.js').THEME_LABELS],
      ['colors-voice-text.js', 'VOICE_LABELS', common('colors-voice-lists.js').VOICE_NAMES, own('colors-voice-text.js').VOICE_LABELS],
      ['form-text.js', 'SIM_NAMES', common('sim-items.js').SIM_ITEMS.map((d) => d.key), own('form-text.js').SIM_NAMES],
      ['voice-packs-text.js', 'VOICE_PACK_TEXTS', common('form-voice-packs.js').VOICE_PACK_LINKS.map((p) => p.key),
        own('voice-packs-text.js').VOICE_PACK_TEXTS],
      ['item-text.js', 'ITEM_TX.conditions', numberConditions, own('item-text.js').ITEM_TX.conditions],
    ];
    for (const [file, name, codes, labels] of tables) {
      const given = (c) => Object.prototype.hasOwnProperty.call(labels, c) && labels[c] !== '';
      const unlabelled = codes.filter((c) => !given(c));
      const unlisted = Object.keys(labels).filter((c) => !codes.includes(c));
      if (unlabelled.length) out.push(`pages/${lang}/${file} ${name}: no label for ${unlabelled.join(', ')}`);
      if (unlisted.length) out.push(`pages/${lang}/${file} ${name}: labels ${unlisted.join(', ')}, which no list has`);
    }
  }
  return out;
}

test('every category, theme, voice name, sample drop, voice pack and item field has a label on every page, and no label is for a code not listed', () => {
  assert.deepEqual(labelFaults(require('./support/core').loadCore()), []);
});

// A theme added to the core (in memory here: the core's themes and one more)
// shows in the menu and the presets by itself; the guard names each page
// whose tables lack its label, and so does a number condition the item
// builder would get without one.
test('a theme or a number condition added to the core without labels is named on every page', () => {
  const core = require('./support/core').loadCore();
  const grown = {
    ...core,
    THEMES: { ...core.THEMES, ember: core.THEMES.classic },
    LANGUAGE: { ...core.LANGUAGE, MapTier: { kind: 'condition', shape: 'number', item: 'mapTier' } },
  };
  assert.deepEqual(labelFaults(grown), LANGS.flatMap((lang) => [
    `pages/${lang}/colors-voice-text.js THEME_LABELS: no label for ember`,
    `pages/${lang}/item-text.js ITEM_TX.conditions: no label for MapTier`,
  ]));
});

// The look words (pages/<lang>/look-words.js) name every beam and icon colour and
// every icon shape of the filter language, in every language, and no other.
test('every colour, icon size and shape of the filter language has a word in each language', () => {
  const core = require('./support/core').loadCore();
  const words = Object.fromEntries(LANGS.map((lang) => [lang, require(path.join(PAGES, lang, 'look-words.js')).LOOK_WORDS]));
  const sizes = core.LANGUAGE.MinimapIcon.range[1] + 1;
  const out = [];
  for (const lang of LANGS) {
    const w = words[lang];
    for (const [name, codes] of [['colors', core.LINE_COLORS], ['shapes', core.ICON_SHAPE_NAMES]]) {
      const lack = codes.filter((c) => typeof w[name][c] !== 'string' || w[name][c] === '');
      const extra = Object.keys(w[name]).filter((c) => !codes.includes(c));
      if (lack.length || extra.length) out.push(`${lang}.${name}: no word for ${lack.join(', ')}; not in the core: ${extra.join(', ')}`);
    }
    if (w.sizes.length !== sizes) out.push(`${lang}.sizes: ${w.sizes.length} words for ${sizes} sizes`);
  }
  assert.deepEqual(out, []);
});

// A page's form texts are its text modules' tables gathered under their own
// names (pages/<lang>/form-texts.js): a name two modules export would leave
// one of them out.
test('the form text modules of a page export each name once, and the page gathers them all', () => {
  const out = [];
  for (const lang of LANGS) {
    const gathered = fs.readFileSync(path.join(PAGES, lang, 'form-texts.js'), 'utf8');
    const files = [...gathered.matchAll(/^import \* as \w+ from '\.\/([\w-]+\.js)';$/gm)].map((m) => m[1]);
    const seen = new Map();
    for (const file of files) {
      for (const name of Object.keys(require(path.join(PAGES, lang, file)))) {
        if (seen.has(name)) out.push(`pages/${lang}: ${name} in ${seen.get(name)} and ${file}`);
        seen.set(name, file);
      }
    }
    const texts = require(path.join(PAGES, lang, 'form-texts.js')).FORM_TEXTS;
    const lost = [...seen.keys()].filter((name) => !(name in texts));
    if (lost.length) out.push(`pages/${lang}/form-texts.js: ${lost.join(', ')} not gathered`);
    if (!files.length) out.push(`pages/${lang}/form-texts.js: no text module imported as a whole`);
  }
  assert.deepEqual(out, []);
});

// A markup text no block fills in any more is left behind by a change that
// now makes its control from a table; it would go on being translated for
// nothing.
test('every markup text is filled in somewhere', () => {
  const sources = [];
  (function list(dir) {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, e.name);
      if (e.isDirectory()) list(full);
      else if (/\.(html|js|json|css)$/.test(e.name)) sources.push(fs.readFileSync(full, 'utf8'));
    }
  })(PAGES);
  const all = sources.join('\n');
  const unused = [];
  for (const lang of LANGS) {
    const dir = path.join(PAGES, lang, 'text');
    for (const f of fs.readdirSync(dir).filter((n) => n.endsWith('.json'))) {
      for (const key of Object.keys(JSON.parse(fs.readFileSync(path.join(dir, f), 'utf8')))) {
        if (!all.includes(`{{t.${key}}}`)) unused.push(`pages/${lang}/text/${f} ${key}`);
      }
    }
  }
  assert.deepEqual(unused, []);
});
