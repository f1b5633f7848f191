'use strict';
// Loaders for the filter rule core and the English message layer.
//
//   loadCore()            the core as Node loads it (module.exports, host from site.json)
//   pageScope(lang, opts) a fresh global scope holding the core, and after it on the English
//                         page its header layer, on every page but the Simplified one the
//                         message layer with its include lines expanded, all run as classic
//                         scripts the way the page runs them; the host placeholder is filled as the page
//                         assembler fills it (opts.host overrides the site value).
//   pageCore(lang, opts)  the core object (FilterCore) of such a scope: what the page's
//                         other scripts call.
//   plain(value)          a value from a page scope as this realm's own data (arrays and
//                         records made in the scope fail deepStrictEqual against ours).
//   defaultOptions(voice) the form's default FilterOptions record.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const CORE_FILE = path.join(ROOT, 'pages', 'common', 'filter-maker.js');
const NAMES_FILE = path.join(ROOT, 'pages', 'common', 'game-names.json');
const LAYER_FILE = path.join(ROOT, 'pages', 'en', 'english-layer.js');
const MESSAGE_LAYER_FILE = path.join(ROOT, 'pages', 'common', 'message-layer.js');
const SITE = JSON.parse(fs.readFileSync(path.join(ROOT, 'site.json'), 'utf8'));

function loadCore() {
  return require(CORE_FILE);
}

const ROOT_LANG = { zh: 'zh-CN', en: 'en', 'zh-tw': 'zh-TW' };

function pageScope(lang, opts = {}) {
  const host = opts.host || SITE.host;
  const scope = vm.createContext({});
  scope.window = scope;
  // The one thing of the page the core reads: its language.
  scope.document = { documentElement: { lang: ROOT_LANG[lang] || '' } };
  scope.GAME_NAMES = JSON.parse(fs.readFileSync(NAMES_FILE, 'utf8'));
  const core = fs.readFileSync(CORE_FILE, 'utf8').split('{{site.host}}').join(host);
  vm.runInContext(core, scope, { filename: CORE_FILE });
  if (lang === 'en') vm.runInContext(fs.readFileSync(LAYER_FILE, 'utf8'), scope, { filename: LAYER_FILE });
  if (lang !== 'zh') vm.runInContext(withIncludes(MESSAGE_LAYER_FILE, lang), scope, { filename: MESSAGE_LAYER_FILE });
  return scope;
}

// A page script's text with its include lines put in, as the assembler does.
function withIncludes(file, lang) {
  return fs.readFileSync(file, 'utf8').split('\n').map((line) => {
    const m = /^\s*\/\/@include\s+(\S+)\s*$/.exec(line);
    return m ? withIncludes(path.join(ROOT, 'pages', m[1].replace('{lang}', lang)), lang).replace(/\n$/, '') : line;
  }).join('\n');
}

function pageCore(lang, opts) {
  return pageScope(lang, opts).FilterCore;
}

function plain(value) {
  return value === undefined ? undefined : JSON.parse(JSON.stringify(value));
}

// Voice defaults per page: the page's own language pack.
const PAGE_VOICE = { en: 'en', zh: 'zh', 'zh-tw': 'tw' };

function defaultOptions(voice = 'en') {
  return {
    strictness: 'semi', theme: 'classic', sound: true, volume: 300, voice,
    beam: true, icon: true, midCurrency: true, lowCurrency: true, socketables: true, gems: true,
    gemLevel: 18, waystoneTier: 11, quality: 15, unidTier: 3, gold: 100,
    weapons: ['Crossbows', 'Bows'], custom: [],
  };
}

module.exports = { ROOT, SITE, loadCore, pageScope, pageCore, plain, defaultOptions, PAGE_VOICE, withIncludes };
