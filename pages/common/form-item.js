// Item panel: which block of the text a download gives decides one item, the
// player's own rules that go ahead of everything, and the blocks of that
// text that never apply.
//
//   FormItem(kit, core, texts, pieces, hooks)
//   takes: kit { byId, el, setText, fillText, clientNames, late, watchSeen }; core { parseItemText,
//          firstMatch, blockParts, block, nameList, validate, mergeColors,
//          rgb, baseNameFault, KNOWN_NAMES, EXACT_CLASS_NAMES, ITEM_TEXT_MAX,
//          LANGUAGE (the command table: the builder has a field for each
//          number condition) }; texts { ITEM_TX (with its conditions: a label
//          for each number condition) }; pieces { editor, the price-tier
//          editor or null: its tierLook(t) and currencyNames; options { opts,
//          isChecked }; words (FormItemWords) { labelChip, lookText,
//          shownItemName, clientWord } }; hooks { render() } after the
//          rules changed
//   gives: { playerLead(o), the rules' text ahead of every download;
//          renderItem(out), the answer, the rules list and the
//          never-applying list for the text the page shows; deadStatus(dead),
//          the status line's note; overrideList(), cleanOverrides(list) and
//          setOverrides(list) for the kept choices and the config file;
//          wire() }

export function FormItem(kit, core, texts, pieces, hooks) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var fillText = kit.fillText;
  var EXACT_CLASS_NAMES = core.EXACT_CLASS_NAMES;
  var ITEM_TX = texts.ITEM_TX;
  var editor = pieces.editor;
  var options = pieces.options;
  var isChecked = options.isChecked;
  var labelChip = pieces.words.labelChip;
  var lookText = pieces.words.lookText;
  var shownItemName = pieces.words.shownItemName;
  var clientWord = pieces.words.clientWord;

  var RULE_ACTS = ['show', 'hide', 'tier'];
  var RULE_TIERS = ['S', 'A', 'B', 'C', 'D', 'E'];
  var RULE_RARITIES = ['Normal', 'Magic', 'Rare', 'Unique'];
  var RULES_MAX = 200;
  var RULE_NAME_MAX = 120;
  // Far longer than any item the game copies (a few KB), and as far as the
  // core reads: a longer text is not read, and the builder keeps what it holds.
  var ITEM_TEXT_MAX = core.ITEM_TEXT_MAX;

  // The builder's number fields: one for each number condition of the
  // core's command table, in its order, filling the item member the
  // condition tests. The fields the builder has always had keep their ids;
  // their bounds are hints for the player, the evaluator takes any number.
  var FIELD_IDS = {
    ItemLevel: 'itemLevel', AreaLevel: 'itemArea', Quality: 'itemQuality', WaystoneTier: 'itemWaystone',
    Sockets: 'itemSockets', GemLevel: 'itemGem', StackSize: 'itemStack'
  };
  var FIELD_BOUNDS = {
    ItemLevel: { min: 1, max: 100 }, AreaLevel: { min: 1, max: 100 }, DropLevel: { min: 1, max: 100 },
    Quality: { min: 0, max: 30 }, WaystoneTier: { min: 1, max: 16 }, UnidentifiedItemTier: { min: 1, max: 5 },
    Sockets: { min: 0, max: 6 }, GemLevel: { min: 1, max: 21 }, StackSize: { min: 1 }
  };
  // The fields a player needs first, in the order the builder shows them:
  // the conditions the page's own filter tests. The others (drop level,
  // size, base defences) wait under "more conditions".
  var FIRST_FIELDS = ['ItemLevel', 'StackSize', 'Quality', 'Sockets', 'WaystoneTier', 'GemLevel',
    'UnidentifiedItemTier', 'AreaLevel'];
  // A copied item never says where it dropped: its area stays as set.
  var AREA_CONDITION = 'AreaLevel';
  var AREA_DEFAULT = '80';
  var NUMBER_FIELDS = Object.keys(core.LANGUAGE).filter(function (command) {
    return core.LANGUAGE[command].kind === 'condition' && core.LANGUAGE[command].shape === 'number';
  }).map(function (command) {
    return { command: command, id: FIELD_IDS[command] || 'item' + command, member: core.LANGUAGE[command].item };
  });

  // Newest first: the rule chosen last decides when two take the same item.
  var overrides = [];
  // What an item text said that the builder has no field for: the members
  // of the item the evaluator takes besides the builder's.
  var itemExtra = {};
  // What the last pasted text was read as: null when none is pasted, else
  // { notItem: true } or { notItem: false, missing, guessed, others, mods,
  // item } (item: the class and base it was read as; see parseItemText).
  var pasted = null;
  var ITEM_EXTRA = ['mirrored', 'twiceCorrupted', 'explicitMods', 'unknownMods'];

  function currencyRows() {
    return editor && Array.isArray(editor.currencyNames) ? editor.currencyNames : null;
  }

  // ---- the player's rules -------------------------------------------------------

  function ruleName(v) {
    if (typeof v !== 'string') return null;
    var name = v.trim();
    return name !== '' && name.length <= RULE_NAME_MAX && core.baseNameFault(name) === null ? name : null;
  }

  // A rule as the page writes it, or null: the shape the buttons make.
  function shapedOverride(rule) {
    if (!rule || typeof rule !== 'object' || Array.isArray(rule) || RULE_ACTS.indexOf(rule.act) < 0) return null;
    var itemClass = ruleName(rule.itemClass);
    if (itemClass === null) return null;
    var out = { act: rule.act, itemClass: itemClass };
    if (rule.act === 'tier') {
      if (RULE_TIERS.indexOf(rule.tier) < 0) return null;
      out.tier = rule.tier;
    }
    // A rarity the page cannot read refuses the rule: dropping it would
    // make the rule take every rarity, wider than asked.
    if (rule.rarity !== undefined && RULE_RARITIES.indexOf(rule.rarity) < 0) return null;
    // So does a base that is there but unreadable, for the same reason.
    var baseType = ruleName(rule.baseType);
    if (baseType === null && (rule.baseType !== undefined || rule.rarity === undefined)) return null;
    if (baseType !== null) out.baseType = baseType;
    if (rule.rarity !== undefined) out.rarity = rule.rarity;
    return out;
  }

  // The checker's message without its line number: the line is one of the
  // rule's own block, which the player never sees alone.
  var LINE_PREFIX = /^(?:Line \d+|第\s*\d+\s*行)\s*[:：]\s*/;

  function firstFault(errs) {
    return errs.length ? String(errs[0]).replace(LINE_PREFIX, '') : '';
  }

  // What the game would say of the rule's conditions (its class, base or
  // rarity), or '' when it takes them. Its look is checked where it is
  // written: a tier's look can change after the rule was made.
  function conditionFault(rule) {
    return firstFault(core.validate(core.block(rule.act !== 'hide', ruleConditions(rule), ['SetFontSize 18'])));
  }

  // A rule from a config file or a kept record, taken only as the buttons
  // would have made it: in the shape they write, with conditions the game
  // takes. What is refused goes to `refused` (when given) with the reason.
  function cleanOverride(rule, refused) {
    var out = shapedOverride(rule);
    var fault = out ? conditionFault(out) : ITEM_TX.notRule;
    if (!fault) return out;
    if (refused) refused.push({ rule: out ? ruleText(out) : '', fault: fault });
    return null;
  }

  // One rule per class, base and rarity: a rule for the magic ones of a base
  // and one for all of them are two rules, the newer deciding first.
  function ruleKey(rule) {
    return rule.itemClass + '\n' + (rule.baseType !== undefined ? 'b' + rule.baseType : '') + '\n' + (rule.rarity || '');
  }

  // The rules a list holds, each item's first one only; null for no list.
  // The rules refused, with why, go to `refused` when it is given.
  function cleanOverrides(list, refused) {
    if (!Array.isArray(list)) return null;
    var seen = Object.create(null);
    var out = [];
    for (var i = 0; i < list.length && out.length < RULES_MAX; i++) {
      var rule = cleanOverride(list[i], refused);
      if (rule && !seen[ruleKey(rule)]) {
        seen[ruleKey(rule)] = true;
        out.push(rule);
      }
    }
    return out;
  }

  function overrideList() {
    return overrides.map(function (rule) { return Object.assign({}, rule); });
  }

  function setOverrides(list) {
    overrides = list;
    renderOverrides();
  }

  function ruleConditions(rule) {
    var conds = [core.nameList('Class', [rule.itemClass])];
    if (rule.baseType !== undefined) conds.push(core.nameList('BaseType', [rule.baseType]));
    if (rule.rarity !== undefined) conds.push('Rarity ' + rule.rarity);
    return conds;
  }

  // "Always show" gives the look of the watched bases; a tier rule the tier's
  // look as the tier editor writes it.
  function ruleActions(rule, o) {
    if (rule.act === 'hide') return ['SetFontSize 18'];
    if (rule.act === 'tier' && editor && typeof editor.tierLook === 'function') return editor.tierLook(rule.tier);
    var watched = core.mergeColors(o.theme, o.colors).custom;
    return ['SetFontSize 45', 'SetTextColor ' + core.rgb(watched.text), 'SetBorderColor ' + core.rgb(watched.border),
      'SetBackgroundColor ' + core.rgb(watched.bg)];
  }

  function ruleBlock(rule, o) {
    return core.block(rule.act !== 'hide', ruleConditions(rule), ruleActions(rule, o));
  }

  // The blocks checked last, by their text: most renders write the same ones.
  var blockFaults = new Map();

  function blockFault(text) {
    if (!blockFaults.has(text)) {
      if (blockFaults.size > 4 * RULES_MAX) blockFaults.clear();
      blockFaults.set(text, firstFault(core.validate(text)));
    }
    return blockFaults.get(text);
  }

  // What keeps a rule out of the downloads now, by its key: a rule whose
  // block the game would refuse (a tier's look edited out of the game's
  // range) is left out and says why in the list, never written.
  var ruleFaults = Object.create(null);

  function playerLead(o) {
    var blocks = [];
    var faults = Object.create(null);
    overrides.forEach(function (rule) {
      var text = ruleBlock(rule, o);
      var fault = blockFault(text);
      if (fault) faults[ruleKey(rule)] = fault;
      else blocks.push(text);
    });
    if (JSON.stringify(faults) !== JSON.stringify(ruleFaults)) {
      ruleFaults = faults;
      renderOverrides();
    }
    if (!blocks.length) return '';
    return ITEM_TX.rulesHeader + '\n' + blocks.join('\n');
  }

  // ---- the item -----------------------------------------------------------------

  var knownBases = null;

  function isKnownBase(name) {
    if (!knownBases) {
      var known = core.KNOWN_NAMES;
      knownBases = new Set(known && Array.isArray(known.exact) ? known.exact : []);
      (currencyRows() || []).forEach(function (row) { knownBases.add(row[0]); });
    }
    return knownBases.has(name);
  }

  function readItem() {
    var it = {};
    var cls = byId('itemClass').value.trim();
    var base = byId('itemBase').value.trim();
    if (cls) it.itemClass = cls;
    if (base) it.baseType = base;
    if (byId('itemRarity').value) it.rarity = byId('itemRarity').value;
    NUMBER_FIELDS.forEach(function (field) {
      var text = byId(field.id).value.trim();
      var value = text === '' ? NaN : Number(text);
      if (isFinite(value)) it[field.member] = value;
    });
    it.corrupted = isChecked('itemCorrupted');
    it.identified = isChecked('itemIdentified');
    ITEM_EXTRA.forEach(function (k) {
      if (itemExtra[k] !== undefined) it[k] = itemExtra[k];
    });
    // A normal item has no explicit mods; of others only a text tells.
    if (it.explicitMods === undefined && it.rarity === 'Normal') it.explicitMods = [];
    return it;
  }

  // The names an item text is read with (the game's and the page client's)
  // are set up once, when the box first takes the focus, ahead of a paste:
  // a one-line copy is read to that end.
  function warmItemText() {
    core.parseItemText('Rarity: Normal', currencyRows(), kit.clientNames());
  }

  // A pasted item fills the builder, so the player sees what was read and can
  // change it; what could not be read is said under the box.
  function onItemText() {
    var text = byId('itemText').value;
    if (text.length > ITEM_TEXT_MAX) {
      setText(byId('itemUnread'), fillText(ITEM_TX.tooLong, { n: ITEM_TEXT_MAX }));
      return;
    }
    // The page's client names, read on the first paste (none on the English page).
    var read = core.parseItemText(text, currencyRows(), kit.clientNames());
    var it = read.item;
    if (text.trim() === '') {
      pasted = null;
    } else if (read.notItem) {
      // Not an item: said in the answer, and nothing else changes.
      pasted = { notItem: true };
      setText(byId('itemUnread'), '');
      return;
    } else {
      pasted = { notItem: false, guessed: read.guessed, others: read.others, mods: read.mods, item: { itemClass: it.itemClass, baseType: it.baseType },
        missing: ['itemClass', 'baseType'].filter(function (k) { return it[k] === undefined; }) };
    }
    byId('itemClass').value = it.itemClass || '';
    byId('itemBase').value = it.baseType || '';
    byId('itemRarity').value = it.rarity || '';
    NUMBER_FIELDS.forEach(function (field) {
      if (field.command !== AREA_CONDITION) byId(field.id).value = typeof it[field.member] === 'number' ? String(it[field.member]) : '';
    });
    byId('itemCorrupted').checked = it.corrupted === true;
    byId('itemIdentified').checked = it.identified !== false;
    itemExtra = {};
    ITEM_EXTRA.forEach(function (k) {
      if (it[k] !== undefined) itemExtra[k] = it[k];
    });
    // A new item starts with a rule as narrow as itself.
    byId('itemAnyRarity').checked = false;
    var unread = read.unread.map(function (u) { return u.line + ': ' + u.text; });
    setText(byId('itemUnread'), text.trim() === '' ? '' : unread.length ? ITEM_TX.unread + unread.join(ITEM_TX.listSep)
      : ITEM_TX.unreadNone);
  }

  // ---- the answer ---------------------------------------------------------------

  function answerKids(text, it, match) {
    var name = shownItemName(it);
    var kids = [el('p', { className: 'verdict' }, [
      el('strong', null, [match && !match.show ? ITEM_TX.hidden : ITEM_TX.shown]), ' ', labelChip(match, name)
    ])];
    if (!match) {
      kids.push(el('p', null, [ITEM_TX.noBlock]));
      return kids;
    }
    var parts = core.blockParts(text, match.line);
    kids.push(el('p', null, [fillText(ITEM_TX.decidedBy, { line: match.line })]));
    kids.push(el('pre', { className: 'itemblock' }, [parts.map(function (p) { return p.line + '  ' + p.text; }).join('\n')]));
    var conds = parts.filter(function (p) { return p.kind === 'condition'; }).map(function (p) { return p.text.trim(); });
    kids.push(el('p', null, [ITEM_TX.matched + (conds.length ? conds.join(ITEM_TX.listSep) : ITEM_TX.takesAll)]));
    kids.push(el('p', null, [match.continued.length ? ITEM_TX.passed + match.continued.join(', ') : ITEM_TX.nonePassed]));
    kids.push(el('p', null, [lookText(match.style)]));
    return kids;
  }

  function fieldNames(list) {
    return list.map(function (k) { return ITEM_TX.field[k]; }).join(ITEM_TX.fieldJoin);
  }

  // The blocks listed as depending on mods, the most shown.
  var DEPENDS_SHOWN = 8;

  // What the pasted text told of the item's mods, what was guessed (while
  // the builder still holds it), and the blocks that would take the item
  // first with certain mods, each with its mod lines.
  function modKids(text, it, depends) {
    var kids = [];
    if (depends.length) {
      kids.push(el('p', { className: 'depends' }, [ITEM_TX.depends]));
      var list = el('ul', { className: 'depends' });
      depends.slice(0, DEPENDS_SHOWN).forEach(function (line) {
        var mods = core.blockParts(text, line).filter(function (p) {
          return p.kind === 'condition' && /^HasExplicitMod\b/.test(p.text.trim());
        }).map(function (p) { return p.text.trim(); });
        list.appendChild(el('li', null, [fillText(ITEM_TX.dependsLine, { line: line, mods: mods.join(ITEM_TX.listSep) })]));
      });
      if (depends.length > DEPENDS_SHOWN) {
        list.appendChild(el('li', null, [fillText(ITEM_TX.dependsMore, { n: depends.length - DEPENDS_SHOWN })]));
      }
      kids.push(list);
      kids.push(el('p', null, [ITEM_TX.dependsHow]));
    }
    var mods = pasted && pasted.mods;
    if (mods) {
      var shown = function (n) { return n === null ? ITEM_TX.modNoName : n; };
      kids.push(el('p', null, [mods.read.length ? fillText(ITEM_TX.modsRead, { names: mods.read.map(shown).join(ITEM_TX.listSep) })
        : ITEM_TX.modsNone]));
      if (mods.unmapped.length) {
        kids.push(el('p', null, [fillText(ITEM_TX.modsUnmapped, { names: mods.unmapped.map(shown).join(ITEM_TX.listSep) })]));
      }
    }
    var guessed = pasted && pasted.guessed ? pasted.guessed.filter(function (k) { return it[k] === pasted.item[k]; }) : [];
    if (guessed.length) {
      // "base type (or Embellished Gloves)": what else the client's word may be.
      var what = guessed.map(function (k) {
        var or = pasted.others[k];
        return ITEM_TX.field[k] + (or ? fillText(ITEM_TX.guessedOr, { names: or.join(ITEM_TX.listSep) }) : '');
      }).join(ITEM_TX.fieldJoin);
      kids.push(el('p', null, [fillText(ITEM_TX.guessed, { what: what })]));
    }
    return kids;
  }

  var lastAnswer = null;
  // The item and the text last answered for: the same pair again (the change
  // event after the input event of one edit) is not matched again.
  var askedFor = { text: null, item: null };

  function renderAnswer(text) {
    var it = readItem();
    var asked = JSON.stringify([it, pasted]);
    if (text === askedFor.text && asked === askedFor.item) return;
    askedFor = { text: text, item: asked };
    var box = byId('itemResult');
    var any = it.itemClass !== undefined || it.baseType !== undefined;
    var depends = [];
    var match = any ? core.firstMatch(text, it, depends) : null;
    // Drawn again only when the answer itself changed: most keystrokes of the
    // form leave it as it was.
    var key = JSON.stringify([any ? [it, match, depends] : '', pasted]);
    if (key === lastAnswer) return;
    lastAnswer = key;
    box.textContent = '';
    box.dataset.depends = depends.join(',');
    box.dataset.read = pasted ? pasted.notItem ? 'none' : any ? 'item' : 'missing' : '';
    // A pasted text that is no item, or lacks what the answer needs, says so
    // in place of the prompt.
    var missing = pasted && !pasted.notItem ? pasted.missing.filter(function (k) { return it[k] === undefined; }) : [];
    var note = pasted && pasted.notItem ? ITEM_TX.notItem
      : missing.length ? fillText(ITEM_TX.missing, { what: fieldNames(missing) }) : null;
    if (note !== null) box.appendChild(el('p', { className: 'sub' }, [note]));
    if (!any) {
      box.dataset.shown = '';
      box.dataset.line = '';
      setText(byId('itemVerdict'), note || '');
      if (note === null) box.appendChild(el('p', { className: 'sub' }, [ITEM_TX.empty]));
      else modKids(text, it, depends).forEach(function (k) { box.appendChild(k); });
      return;
    }
    box.dataset.shown = match && !match.show ? 'false' : 'true';
    box.dataset.line = match ? String(match.line) : '';
    // The short answer is what a screen reader says when it changes; the
    // whole block stays to be read on demand.
    var shown = match && !match.show ? ITEM_TX.hidden : ITEM_TX.shown;
    setText(byId('itemVerdict'), (note !== null ? note + ' ' : '') +
      fillText(match ? ITEM_TX.verdict : ITEM_TX.verdictNone, { shown: shown, line: match ? match.line : '' }));
    answerKids(text, it, match).forEach(function (k) { box.appendChild(k); });
    modKids(text, it, depends).forEach(function (k) { box.appendChild(k); });
  }

  // ---- rules that never apply -----------------------------------------------------

  function deadText(d) {
    return fillText(d.duplicate ? ITEM_TX.dupNote : ITEM_TX.deadNote, d);
  }

  function deadStatus(dead) {
    if (!dead || !dead.length) return '';
    return ITEM_TX.statusNote + deadText(dead[0]) + (dead.length > 1 ? fillText(ITEM_TX.statusMore, { n: dead.length - 1 }) : '');
  }

  var deadShown = null;

  // Drawn again only when the list differs: a keystroke gives a new text, but
  // mostly the same (empty) list.
  function renderDead(dead) {
    var key = dead.map(function (d) { return d.line + ' ' + d.by + (d.duplicate ? '=' : ''); }).join(',');
    if (key === deadShown) return;
    deadShown = key;
    var list = byId('deadList');
    list.textContent = '';
    if (!dead.length) list.appendChild(el('li', { className: 'none' }, [ITEM_TX.deadNone]));
    dead.forEach(function (d) {
      list.appendChild(el('li', { data: { line: String(d.line), by: String(d.by) } }, [deadText(d)]));
    });
  }

  // ---- the rules list and the buttons -----------------------------------------------

  // A rule's whole scope: its class, its base (or every base) and its
  // rarity (or every rarity).
  function scopeText(rule) {
    return [clientWord('classes', rule.itemClass), rule.baseType !== undefined ? clientWord('bases', rule.baseType) : ITEM_TX.anyBase,
      rule.rarity !== undefined ? ITEM_TX.rarities[rule.rarity] : ITEM_TX.anyRarity].join(' · ');
  }

  function ruleText(rule) {
    var act = fillText(ITEM_TX.rule[rule.act], { t: rule.tier || '' });
    return fillText(ITEM_TX.ruleOf, { act: act, what: scopeText(rule) });
  }

  function renderOverrides() {
    var list = byId('overrides');
    list.textContent = '';
    if (!overrides.length) list.appendChild(el('li', { className: 'none' }, [ITEM_TX.noRules]));
    overrides.forEach(function (rule, i) {
      var text = ruleText(rule);
      var remove = el('button', { type: 'button', className: 'ghost small', data: { rule: String(i) },
        attrs: { 'aria-label': fillText(ITEM_TX.removeLabel, { rule: text }) } }, [ITEM_TX.remove]);
      var kids = [el('span', null, [text]), ' ', remove];
      var fault = ruleFaults[ruleKey(rule)];
      if (fault) kids.push(el('div', { className: 'sub rulefault' }, [ITEM_TX.notWritten.trim() + ' ' + fault]));
      list.appendChild(el('li', null, kids));
    });
  }

  // The render keeps the choices, the rules among them.
  function rulesChanged() {
    renderOverrides();
    hooks.render();
  }

  // What the buttons make a rule for: the item's class, its base when the
  // page knows it, and its rarity, unless the player widens the rule to
  // every rarity of that base; gear of a base the page does not know goes
  // by class and rarity.
  function scopeOf(it) {
    var rule = { itemClass: it.itemClass };
    var known = it.baseType !== undefined && isKnownBase(it.baseType);
    if (known) rule.baseType = it.baseType;
    if (it.rarity !== undefined && !(known && isChecked('itemAnyRarity'))) rule.rarity = it.rarity;
    return rule;
  }

  // Why no rule can be made for the item, or '' when one can.
  function scopeFault(it, rule) {
    if (it.itemClass === undefined) return ITEM_TX.needsClass;
    return shapedOverride(Object.assign({ act: 'show' }, rule)) ? '' : ITEM_TX.needsBase;
  }

  // Beside the buttons: what a rule made now would take, and the choice to
  // widen it, open only to an item that has both a known base and a rarity.
  function renderScope() {
    var line = byId('itemRuleScope');
    var widen = byId('itemAnyRarity');
    if (!line || !widen) return;
    var it = readItem();
    var rule = scopeOf(it);
    widen.disabled = rule.baseType === undefined || it.rarity === undefined;
    var fault = scopeFault(it, rule);
    setText(line, it.itemClass === undefined && it.baseType === undefined ? ''
      : fault || fillText(ITEM_TX.scope, { what: scopeText(rule) }));
  }

  function addRule(act, tier) {
    var msg = byId('itemRuleMsg');
    var it = readItem();
    var scope = scopeOf(it);
    var fault = scopeFault(it, scope);
    if (fault) {
      setText(msg, fault);
      return;
    }
    var clean = shapedOverride(Object.assign({ act: act, tier: tier }, scope));
    if (!clean) return;
    var errs = core.validate(ruleBlock(clean, options.opts()));
    if (errs.length) {
      setText(msg, ITEM_TX.refused + errs[0]);
      return;
    }
    overrides = [clean].concat(overrides.filter(function (o) { return ruleKey(o) !== ruleKey(clean); })).slice(0, RULES_MAX);
    setText(msg, ITEM_TX.added);
    rulesChanged();
  }

  // The answer and the list are the item tab's: worked out for the text
  // last shown when the tab is about to show and while it is on screen,
  // never while it is closed.
  var itemSeen = false;
  var toRender = null;

  function renderItem(out) {
    toRender = out;
    if (!itemSeen) return;
    renderAnswer(out.text);
    renderScope();
    renderDead(out.dead);
  }

  // The number fields: the first ones between the rarity and the item's
  // flags, the rest after the flags, folded.
  function buildNumberFields() {
    var first = byId('itemNumbers');
    var more = byId('itemNumbersMore');
    NUMBER_FIELDS.slice().sort(function (a, b) { return firstPlace(a) - firstPlace(b); }).forEach(function (field) {
      var bounds = FIELD_BOUNDS[field.command] || { min: 0 };
      var input = el('input', { type: 'number', id: field.id, attrs: bounds });
      if (field.command === AREA_CONDITION) input.value = input.defaultValue = AREA_DEFAULT;
      var box = FIRST_FIELDS.indexOf(field.command) < 0 ? more : first;
      box.appendChild(el('label', { className: 'opt' }, [el('span', null, [ITEM_TX.conditions[field.command]]), input]));
    });
  }

  // A field's place among the first ones; the others keep the core's order after them.
  function firstPlace(field) {
    var at = FIRST_FIELDS.indexOf(field.command);
    return at < 0 ? FIRST_FIELDS.length : at;
  }

  function wire() {
    buildNumberFields();
    var result = byId('itemResult');
    kit.watchSeen(result.closest('.tabpanel') || result, function (seen) {
      itemSeen = seen;
      if (seen && toRender) renderItem(toRender);
    });
    kit.late(byId('itemClasses'), function () {
      var classes = byId('itemClasses');
      EXACT_CLASS_NAMES.forEach(function (name) { classes.appendChild(el('option', { value: name })); });
    });
    // On the box itself, so the builder is filled before the form's render
    // (a listener on the document) reads it.
    byId('itemText').addEventListener('input', onItemText);
    byId('itemText').addEventListener('focus', warmItemText, { once: true });
    byId('itemAlwaysShow').addEventListener('click', function () { addRule('show'); });
    byId('itemAlwaysHide').addEventListener('click', function () { addRule('hide'); });
    byId('itemTierApply').addEventListener('click', function () { addRule('tier', byId('itemTier').value); });
    byId('overrides').addEventListener('click', function (e) {
      var button = e.target.closest('button[data-rule]');
      if (!button) return;
      overrides.splice(Number(button.dataset.rule), 1);
      rulesChanged();
      // The list is drawn anew: the focus goes to the list's heading region.
      var next = byId('overrides').querySelector('button') || byId('itemAlwaysShow');
      next.focus();
    });
    renderOverrides();
  }

  return {
    playerLead: playerLead, renderItem: renderItem, deadStatus: deadStatus, overrideList: overrideList,
    cleanOverrides: cleanOverrides, setOverrides: setOverrides, wire: wire
  };
}
