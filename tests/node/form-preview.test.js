'use strict';
// The form's preview on its own in Node, with the real rule core and a fake
// price-tier editor: what a render hands the editor and what it shows, and
// how often it asks the core to generate. Data goes one way: options,
// generated text, editor, shown text.
const test = require('node:test');
const assert = require('node:assert/strict');
const { piece } = require('./support/piece');
const { loadCore, defaultOptions } = require('./support/core');

const FormPreview = piece('form-preview.js');
const real = loadCore();

function node() {
  return { textContent: '', hidden: false, classList: { toggle() {} }, parentNode: { insertBefore() {} } };
}

// The page's few elements, the core with its generator and its check
// counted, and the preview made with them; `editor` null stands for a page
// without one; `inView` false, a status line not drawn yet.
function preview({ editor = null, lead = '', deadStatus = () => '', inView = true } = {}) {
  const nodes = {};
  const kit = {
    byId: (id) => (nodes[id] = nodes[id] || node()),
    el: node,
    setText: (n, t) => { n.textContent = t; },
    fillText: (t) => t,
    // The status line in view is drawn on every render.
    lateDraw: (where, draw) => (inView ? draw : () => {}),
  };
  const made = { generate: 0, validate: 0, rendered: 0, options: defaultOptions() };
  const core = {
    ...real,
    generate: (o) => { made.generate++; return real.generate(o); },
    validate: (t) => { made.validate++; return real.validate(t); },
  };
  const p = FormPreview(kit, core, { FORM_TX: { syntaxOk: 'OK ', syntaxFail: 'FAIL ', bytes: ' B' } }, {
    editor,
    options: { opts: () => ({ ...made.options }) },
    sim: { renderSim() {} },
    colors: { colorDupWarn() {}, ownColors: () => [] },
    item: { playerLead: () => lead, renderItem() {}, deadStatus, overrideList: () => (lead ? [{}] : []) },
  }, { rendered: () => { made.rendered++; } });
  return { p, made, out: () => nodes.out.textContent, status: () => nodes.status.textContent };
}

// A stand-in for the tier editor's side of the hand-over.
function fakeEditor() {
  const e = {
    applied: false, handed: [],
    useGenerated(text, lead) { e.handed.push([text, lead]); },
    output() {
      const [text, lead] = e.handed[e.handed.length - 1];
      return (e.applied ? '# tiers\n' : '') + (lead ? lead + '\n' + text : text);
    },
  };
  return e;
}

test('a render generates once per distinct options and hands the text on once', () => {
  const editor = fakeEditor();
  const { p, made, out } = preview({ editor, lead: '# lead' });
  const first = p.render();
  assert.equal(made.generate, 1);
  assert.deepEqual(first.errs, []);
  assert.equal(out(), first.text);
  assert.ok(first.text.startsWith('# lead\n'), 'the player\'s rules ahead of the generated text');
  // The input and the change event of one edit: the second finds the same options.
  p.render();
  assert.deepEqual([made.generate, editor.handed.length, made.rendered], [1, 1, 2]);
  made.options = { ...defaultOptions(), gold: 250 };
  const second = p.render();
  assert.deepEqual([made.generate, editor.handed.length], [2, 2]);
  assert.notEqual(second.text, first.text);
  assert.equal(p.lastOutput().text, second.text);
});

test('the editor\'s output shown again: no generate, unless the applied flag changed the header', () => {
  const editor = fakeEditor();
  const { p, made, out } = preview({ editor });
  p.render();
  p.fromEditor();
  assert.equal(made.generate, 1, 'a tier edit generates nothing');
  editor.applied = true;
  const r = p.fromEditor();
  assert.equal(made.generate, 2, 'the header now says the tier rules stand ahead');
  assert.ok(r.text.startsWith('# tiers\n'));
  assert.ok(editor.handed[1][0].includes(real.HEADER_TEXTS.zh.tiersOnGenerated), 'handed on with its new header');
  assert.equal(out(), r.text);
  assert.equal(made.rendered, 2, 'only the renders count as renders');
});

test('without an editor the form shows its own text, its header first, then the player\'s rules', () => {
  const { p, out } = preview({ lead: '# lead' });
  const r = p.render();
  const header = r.text.slice(0, r.text.indexOf('\n\n') + 2);
  assert.ok(header.split('\n').slice(0, -2).every((l) => l.startsWith('# quorbel') || l.startsWith('# ')), header);
  assert.ok(header.includes(real.HEADER_TEXTS.zh.overrideCount.replace('{n}', '1')), 'the header counts the player\'s rule');
  assert.ok(r.text.slice(header.length).startsWith(`# lead\n${real.HEADER_TEXTS.zh.rules}\nShow`), 'the player\'s rules right after the header');
  assert.equal(out(), r.text);
});

// A download or a copy reads the check of what it takes: worked out then,
// once, when no status line has asked for it yet.
test('the check of a text is worked out when first read, once, drawn or not', () => {
  const faulty = 'Show\n    SetFontSize 99\n';
  for (const inView of [true, false]) {
    const editor = { applied: false, useGenerated() {}, output: () => faulty };
    const { p, made, status } = preview({ editor, inView });
    const r = p.render();
    assert.equal(made.validate, inView ? 1 : 0, `checked before it is read, status line drawn: ${inView}`);
    assert.deepEqual(r.errs, real.validate(faulty));
    assert.ok(r.errs.length > 0);
    assert.deepEqual(p.lastOutput().errs, r.errs);
    p.render();
    assert.equal(made.validate, 1, 'the same text is not checked again');
    assert.equal(status().startsWith('FAIL '), inView);
  }
});

// The notes of the status line: a block of the form's own filter that the
// tier rules applied onto it take first is restyled by design and left out;
// one the player's rules take first, or one of an opened filter, is news.
test('the status line leaves out the form\'s own blocks its applied tier rules take first, and only those', () => {
  const tiers = '# tiers\nShow\n    BaseType == "Divine Orb"\n    SetFontSize 45\n';
  const chaos = 'Show\n    BaseType == "Chaos Orb"\n    SetFontSize 40\n';
  const cases = [
    // [the player's rules, what the editor says stands on the form's filter ('': an opened one), bases noted]
    ['', tiers, []],
    ['', '', ['Divine Orb']],
    [chaos, tiers, ['Chaos Orb']],
  ];
  for (const [lead, own, noted] of cases) {
    const editor = {
      applied: true, handed: [],
      useGenerated(text, l) { editor.handed.push([text, l]); },
      output() {
        const [text, l] = editor.handed[editor.handed.length - 1];
        return (l ? l + '\n' : '') + tiers + '\n' + text;
      },
      ownTierPart: () => own,
    };
    const { p, status } = preview({ editor, lead, deadStatus: (dead) => dead.map((d) => ' @' + d.line).join('') });
    const lines = p.render().text.split('\n');
    const bases = (status().match(/@\d+/g) || []).map((at) => /"([^"]+)"/.exec(lines[Number(at.slice(1))])[1]);
    assert.deepEqual(bases, noted, JSON.stringify([lead, own]));
  }
});
