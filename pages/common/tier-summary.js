// Price-tier editor, summary of a filter: any filter text, opened from a
// file or pasted, summed up, then taken as the base of the tier rules.
//
//   TierSummary(kit, core, data, model, rules, view, hooks)
//   takes: kit { readChosenFile }; core (FilterCore: validate, deadBlocks);
//          data { texts }; model { own, KNOWN }; rules { asBase }; view
//          { msg, fileInput };
//          hooks { useBase(b) } of the controls
//   gives: { failure(errs, count) the first count errors as one message,
//            parseFilter(text, label) sums a filter up and uses it as the base,
//            openChosen() reads the file chosen in fileInput the same way }

export function TierSummary(kit, core, data, model, rules, view, hooks) {
  var readChosenFile = kit.readChosenFile;
  var own = model.own;
  var KNOWN = model.KNOWN;
  var texts = data.texts;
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
    function add(name) {
      if (!own(seen, name)) {
        seen[name] = true;
        names.push(name);
      }
    }
    var m;
    BASETYPE.lastIndex = 0;
    while ((m = BASETYPE.exec(text)) !== null) {
      var rest = m[1];
      var quoted = rest.match(QUOTED);
      if (quoted) {
        quoted.forEach(function (s) { add(s.slice(1, -1)); });
      } else {
        rest.trim().split(/\s+/).forEach(function (s) { if (s) add(s); });
      }
    }
    return names;
  }

  function failure(errs, count) {
    return '✗ ' + errs.slice(0, count).join('\n');
  }

  // Far larger than any released filter: a larger one is refused before
  // any work, by its size in bytes (a file) or characters (a paste).
  var FILTER_MAX = 2 * 1048576;
  // From this size on, the steps of reading a filter each run on their
  // own, with the progress said between them, so that the page answers
  // meanwhile; a smaller one is read at once.
  var SLICED_FROM = 256 * 1024;

  function tooBig(size, label) {
    if (size <= FILTER_MAX) return false;
    msg(texts.filterTooBig(label, FILTER_MAX / 1048576));
    return true;
  }

  // The steps of reading a filter, in order; each adds to what it is told.
  var READ_STEPS = [
    function (r) {
      r.shows = 0;
      r.hides = 0;
      r.text.split('\n').forEach(function (line) {
        if (SHOW.test(line)) r.shows++;
        else if (HIDE.test(line)) r.hides++;
      });
    },
    function (r) {
      var names = baseNames(r.text);
      r.names = names.length;
      r.known = names.filter(function (name) { return KNOWN[name] === true; }).length;
      r.dead = names.filter(function (name) { return DEAD.test(name); });
    },
    function (r) { r.errs = core.validate(r.text); },
    // Notes, not errors: the game loads such a filter, those rules just never act.
    function (r) { r.never = core.deadBlocks(r.text); },
    function (r) { r.base = asBase(r.text); }
  ];

  function summed(r) {
    var lines = [texts.parsed(r.label, r.shows, r.hides, r.names, r.known)];
    if (r.dead.length) lines.push(texts.deadNames + r.dead.join(', '));
    lines.push(r.errs.length ? failure(r.errs, 6) : texts.syntaxOk);
    r.never.slice(0, 6).forEach(function (d) { lines.push(texts.deadNote(d)); });
    if (r.never.length > 6) lines.push(texts.deadMore(r.never.length - 6));
    return lines.join('\n');
  }

  // The read under way; a new one stops the one before.
  var reading = 0;

  function parseFilter(text, label) {
    var r = { text: String(text), label: String(label) };
    if (tooBig(r.text.length, r.label)) return;
    var id = ++reading;
    var step = 0;
    function finish() {
      msg(summed(r));
      // What the player opened or pasted is the base from now on, until the
      // way back to the generated filter.
      hooks.useBase({ text: r.base, name: r.label });
    }
    function next() {
      if (id !== reading) return;
      READ_STEPS[step++](r);
      if (step === READ_STEPS.length) {
        finish();
        return;
      }
      msg(texts.reading(r.label, step, READ_STEPS.length));
      setTimeout(next, 0);
    }
    if (r.text.length >= SLICED_FROM) {
      msg(texts.reading(r.label, 0, READ_STEPS.length));
      setTimeout(next, 0);
      return;
    }
    READ_STEPS.forEach(function (s) { s(r); });
    finish();
  }

  function openChosen() {
    var file = fileInput.files && fileInput.files[0];
    if (!file || !tooBig(file.size, file.name)) {
      readChosenFile(fileInput, function (text, f) { parseFilter(text, f.name); });
    }
    // Cleared at once, so choosing the same file again reads it again.
    fileInput.value = '';
  }

  return { failure: failure, parseFilter: parseFilter, openChosen: openChosen };
}
