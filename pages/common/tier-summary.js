// Price-tier editor, summary of a filter: any filter text, opened from a
// file or pasted, summed up, then taken as the base of the tier rules.
//
//   TierSummary(kit, core, model, rules, view, hooks)
//   takes: kit { readChosenFile }; core (FilterCore: validate, deadBlocks);
//          model { own, KNOWN, L }; rules { asBase }; view { msg, fileInput };
//          hooks { useBase(b) } of the controls
//   gives: { failure(errs, n) the first n errors as one message,
//            parseFilter(text, label) sums a filter up and uses it as the base,
//            openChosen() reads the file chosen in fileInput the same way }

function TierSummary(kit, core, model, rules, view, hooks) {
  var readChosenFile = kit.readChosenFile;
  var own = model.own;
  var KNOWN = model.KNOWN;
  var L = model.L;
  var asBase = rules.asBase;
  var msg = view.msg;
  var fileInput = view.fileInput;

  // Lines end at line feeds only: a carriage return before one is white space,
  // and neither a lone carriage return nor U+2028 ends a line, here as in the
  // checker. So no pattern below uses the multiline flag, whose ^ would start
  // a line after either of them.
  var SHOW = /^Show(?![A-Za-z0-9_])/;
  var HIDE = /^Hide(?![A-Za-z0-9_])/;
  // Written so that runs of empty lines cannot make it backtrack without
  // end: the leading white space stops at the line feed (a match that began
  // on an earlier empty line would find the same names), and the white
  // space around an optional "==" is one run, not two adjacent ones.
  var BASETYPE = /(?:^|\n)[^\S\n]*BaseType\s*(?:==\s*)?([^\n#]+)/g;
  var QUOTED = /"([^"]+)"/g;
  var DEAD = /Crimson (?:Copper|Leather|Silver)/;

  function baseNames(text) {
    var names = [];
    // Without a prototype, so that a name such as "__proto__" is a key too.
    var seen = Object.create(null);
    function add(n) {
      if (!own(seen, n)) {
        seen[n] = true;
        names.push(n);
      }
    }
    var m;
    BASETYPE.lastIndex = 0;
    while ((m = BASETYPE.exec(text)) !== null) {
      var rest = m[1];
      var q = rest.match(QUOTED);
      if (q) {
        q.forEach(function (s) { add(s.slice(1, -1)); });
      } else {
        rest.trim().split(/\s+/).forEach(function (s) { if (s) add(s); });
      }
    }
    return names;
  }

  function failure(errs, n) {
    return '✗ ' + errs.slice(0, n).join('\n');
  }

  function parseFilter(text, label) {
    text = String(text);
    var shows = 0;
    var hides = 0;
    text.split('\n').forEach(function (line) {
      if (SHOW.test(line)) shows++;
      else if (HIDE.test(line)) hides++;
    });
    var names = baseNames(text);
    var known = names.filter(function (n) { return KNOWN[n] === true; }).length;
    var dead = names.filter(function (n) { return DEAD.test(n); });
    var errs = core.validate(text);
    var lines = [L.parsed(label, shows, hides, names.length, known)];
    if (dead.length) lines.push(L.deadNames + dead.join(', '));
    lines.push(errs.length ? failure(errs, 6) : L.syntaxOk);
    // Notes, not errors: the game loads such a filter, those rules just never act.
    var never = core.deadBlocks(text);
    never.slice(0, 6).forEach(function (d) { lines.push(L.deadNote(d)); });
    if (never.length > 6) lines.push(L.deadMore(never.length - 6));
    msg(lines.join('\n'));
    // What the player opened or pasted is the base from now on, until the
    // way back to the generated filter.
    hooks.useBase({ text: asBase(text), name: String(label) });
  }

  function openChosen() {
    readChosenFile(fileInput, function (text, file) { parseFilter(text, file.name); });
    // Cleared at once, so choosing the same file again reads it again.
    fileInput.value = '';
  }

  return { failure: failure, parseFilter: parseFilter, openChosen: openChosen };
}
