// Message layer: the filter rule core writes its checker's messages in
// Simplified Chinese, the Simplified page's words. On every other page this
// script runs right after the core (and the English page's header layer) and
// puts wrappers in place of the core's checking functions (FilterCore.validate,
// its line-by-line twin and FilterCore.safeVoiceName) that call the core's
// own version and give the page's words instead. Every later script calls
// them through the core object at the moment of the call and so gets the
// page's words without knowing of this layer.
//
// How the words are kept: each message part has a key, its Simplified words
// in pages/zh/message-text.js (CHECK_TX: exactly what the core writes) and
// the page's words under the same key in pages/<lang>/message-text.js. A
// part may hold {n} (a line number), {range} (a range such as 0-255 that
// the core makes from its command table) and {name} (a base name, up to the
// closing bracket); everything else is literal, blanks at the ends included. A new message of the core needs its words in the
// three tables; the Node tests fail for a core text no key holds and for a
// key one page lacks, so no page shows another page's words.
(function () {
  'use strict';

  var CORE_TX = (function () {
//@include zh/message-text.js
    return CHECK_TX;
  })();
  var PAGE_TX = (function () {
//@include {lang}/message-text.js
    return CHECK_TX;
  })();

  var coreValidate = FilterCore.validate;
  var coreValidateLineByLine = FilterCore.validateLineByLine;
  var coreSafeVoiceName = FilterCore.safeVoiceName;

  var SLOTS = { n: '([0-9]+)', range: '([0-9]+-[0-9]+)', name: '([^）]*)' };

  // One replacement per key, longest core text first, so that no part is
  // taken for a piece of a longer one: [pattern, slot names, page words].
  var RULES = Object.keys(CORE_TX).sort(function (a, b) {
    return CORE_TX[b].length - CORE_TX[a].length;
  }).map(function (key) {
    var slots = [];
    var source = CORE_TX[key].split(/(\{\w+\})/).map(function (part) {
      var slot = /^\{(\w+)\}$/.exec(part);
      if (slot && SLOTS[slot[1]]) {
        slots.push(slot[1]);
        return SLOTS[slot[1]];
      }
      return part.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
    }).join('');
    return [new RegExp(source, 'g'), slots, PAGE_TX[key]];
  });

  function tr(message) {
    var s = String(message);
    for (var i = 0; i < RULES.length; i++) {
      var rule = RULES[i];
      s = s.replace(rule[0], function () {
        var found = arguments;
        var out = rule[2];
        rule[1].forEach(function (slot, k) { out = out.split('{' + slot + '}').join(found[k + 1]); });
        return out;
      });
    }
    return s;
  }

  // The messages are translated when they are read, one by one: a page shows
  // the first few, and a file with a million faults must not wait for the
  // translation of all of them. Everything that reads the list (length,
  // indexes, slice, join, iteration) sees the page's texts.
  function translatedOnRead(messages) {
    var done = [];
    return new Proxy(messages, {
      get: function (target, key, receiver) {
        if (typeof key === 'string' && key !== 'length' && key !== 'warnings' && !done[key] &&
          Object.prototype.hasOwnProperty.call(target, key)) {
          target[key] = tr(target[key]);
          done[key] = true;
        }
        return Reflect.get(target, key, receiver);
      },
    });
  }

  // The warnings beside the list are few: translated at once, in place.
  function translated(check) {
    return function (text) {
      var messages = check(text);
      var warnings = messages.warnings;
      if (warnings) for (var i = 0; i < warnings.length; i++) warnings[i] = tr(warnings[i]);
      return translatedOnRead(messages);
    };
  }

  function pageSafeVoiceName(fn) {
    var message = coreSafeVoiceName(fn);
    return message == null ? message : tr(message);
  }

  FilterCore.validate = translated(coreValidate);
  FilterCore.validateLineByLine = translated(coreValidateLineByLine);
  FilterCore.safeVoiceName = pageSafeVoiceName;
})();
