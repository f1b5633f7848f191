// The form's choices kept in this browser: every change is written at once
// (whatever made it: a control, a config import, a preset, an undo), the
// next visit starts from them, and another tab's changes come into this one
// (kept-record.js). A storage that refuses (full, off, not allowed) costs the
// player only the keeping, never the page: the form goes on working and
// says once, above the options, that nothing is kept.
//
//   FormStore(kit, core, texts, pieces, hooks)
//   takes: kit { byId, setText, errorText, keptRecord, isPlainMap }; core
//          { THEMES }; texts { HELP_TX, COLOR_VOICE_TX }; pieces { options
//          { strictness, checkedWeapons, weaponBoxes, customVoiceFiles,
//          isChecked }, watch { keptNames, setKeptNames, namesFault,
//          setNamesText }, colors { selectedTheme, current, putColors,
//          buildColorGrid }, voice { setFileNames, redraw }, config
//          { SWITCHES, NUMBERS, strictRadio, voiceFiles }, notices
//          { refreshFieldRanges }, item { overrideList, setOverrides,
//          cleanOverrides } }; hooks { render() }
//   gives: { restore() the kept choices into the form, before its first
//          render; keep() after every render; reset() every choice back to
//          a fresh page's, giving its undo; wire() }

export function FormStore(kit, core, texts, pieces, hooks) {
  var byId = kit.byId;
  var setText = kit.setText;
  var errorText = kit.errorText;
  var keptRecord = kit.keptRecord;
  var isPlainMap = kit.isPlainMap;
  var THEMES = core.THEMES;
  var HELP_TX = texts.HELP_TX;
  var COLOR_VOICE_TX = texts.COLOR_VOICE_TX;
  var options = pieces.options;
  var watch = pieces.watch;
  var colors = pieces.colors;
  var voice = pieces.voice;
  var config = pieces.config;
  var notices = pieces.notices;
  var item = pieces.item;
  var strictness = options.strictness;
  var checkedWeapons = options.checkedWeapons;
  var weaponBoxes = options.weaponBoxes;
  var customVoiceFiles = options.customVoiceFiles;
  var isChecked = options.isChecked;
  var keptNames = watch.keptNames;
  var setKeptNames = watch.setKeptNames;
  var selectedTheme = colors.selectedTheme;
  var strictRadio = config.strictRadio;
  var overrideList = item.overrideList;
  var setOverrides = item.setOverrides;
  var cleanOverrides = item.cleanOverrides;
  var render = hooks.render;

  var CHOICES_STORAGE_KEY = 'quorbel-filter-form';

  // The voice pack this page offers first; each language's page has its own.
  function pageVoice() {
    var list = byId('voice').options;
    for (var i = 0; i < list.length; i++) if (list[i].defaultSelected) return list[i].value;
    return '';
  }

  function hasOption(select, value) {
    return Array.prototype.some.call(select.options, function (option) { return option.value === value; });
  }

  // All three pages share the record; the voice pack is in it only when the
  // player chose another than the page's own, so that one language's default
  // never replaces another's, and a record without one gives each page its own.
  function keptVoice() {
    var code = byId('voice').value;
    return code === pageVoice() ? undefined : code;
  }

  function putVoice(v) {
    if (v === undefined) byId('voice').value = pageVoice();
    else if (typeof v === 'string' && hasOption(byId('voice'), v)) byId('voice').value = v;
  }

  function putStrictness(v) {
    var radio = strictRadio(v);
    if (radio) radio.checked = true;
  }

  function putTheme(v) {
    if (typeof v === 'string' && Object.prototype.hasOwnProperty.call(THEMES, v)) byId('theme').value = v;
  }

  function putWeapons(v) {
    if (!Array.isArray(v)) return;
    weaponBoxes().forEach(function (box) { box.checked = v.indexOf(box.value) >= 0; });
  }

  function customText() {
    return byId('custom').value;
  }

  // A list beyond the watch list's limits (kept by an older page) is not taken.
  function putCustom(v) {
    if (typeof v === 'string' && !watch.namesFault(v)) watch.setNamesText(v);
  }

  // Voice files by name only, as in a config; names the game would refuse
  // are left out.
  function putVoiceFiles(v) {
    if (isPlainMap(v)) voice.setFileNames(config.voiceFiles(v));
  }

  // Laid over the theme now shown (the theme comes first in the table).
  function putColors(v) {
    if (isPlainMap(v)) colors.putColors(v);
  }

  // The members of the record: how each is read from the form, how a stored
  // value is put back, and whether it is kept key by key. A put takes the value only when it has the shape this
  // page writes; anything else (an older page's record, a hand edit) leaves
  // that control as it is. The members are put back in this order. Fields'
  // text is kept as typed, not opts()'s reading: an emptied field comes back
  // empty, not as its default.
  var KEPT_CHOICES = {
    strictness: { read: strictness, put: putStrictness },
    theme: { read: selectedTheme, put: putTheme },
    weapons: { read: checkedWeapons, put: putWeapons },
    custom: { read: customText, put: putCustom },
    keep: { read: keptNames, put: function (v) { if (Array.isArray(v)) setKeptNames(v); } },
    voice: { read: keptVoice, put: putVoice },
    customVoice: { read: customVoiceFiles, put: putVoiceFiles, byKey: true },
    colors: { read: colors.current, put: putColors, byKey: true },
    overrides: { read: overrideList, put: function (v) { if (Array.isArray(v)) setOverrides(cleanOverrides(v)); } }
  };
  // The switches and numbers kept are those a config file holds.
  config.SWITCHES.forEach(function (id) {
    KEPT_CHOICES[id] = { read: function () { return isChecked(id); }, put: function (v) {
      if (typeof v === 'boolean') byId(id).checked = v;
    } };
  });
  config.NUMBERS.forEach(function (id) {
    KEPT_CHOICES[id] = { read: function () { return byId(id).value; }, put: function (v) {
      if (typeof v === 'string') byId(id).value = v;
    } };
  });

  function currentChoices() {
    var choices = {};
    Object.keys(KEPT_CHOICES).forEach(function (name) {
      // A copy, so that what is noted as kept never changes under the note.
      var value = KEPT_CHOICES[name].read();
      choices[name] = value === undefined ? undefined : JSON.parse(JSON.stringify(value));
    });
    return choices;
  }

  // Puts the named members back and draws everything they touch.
  function takeChoices(choices, names) {
    Object.keys(KEPT_CHOICES).forEach(function (name) {
      if (names.indexOf(name) >= 0) KEPT_CHOICES[name].put(choices[name]);
    });
    voice.redraw();
    colors.buildColorGrid();
  }

  function showChoicesMsg(text) {
    setText(byId('choicesMsg'), text);
  }

  var keptChoices = keptRecord({
    key: CHOICES_STORAGE_KEY,
    current: currentChoices,
    take: function (choices, names) {
      takeChoices(choices, names);
      notices.refreshFieldRanges();
      render();
    },
    byKey: Object.keys(KEPT_CHOICES).filter(function (name) { return KEPT_CHOICES[name].byKey; }),
    failed: function (e) {
      showChoicesMsg(e ? HELP_TX.choicesNotKept + COLOR_VOICE_TX.saveFailed + errorText(e) : '');
    }
  });

  // The choices of a page that read nothing, taken as the page starts.
  var freshChoices = null;
  // Stored members the page took only in part, written back as it took them.
  var repaired = [];

  function restore() {
    freshChoices = currentChoices();
    var kept = keptChoices.read();
    if (!kept) return;
    takeChoices(kept, Object.keys(kept));
    // A rule the item tab would refuse (an older page's, a hand edit) is
    // left out, and the record loses it: the rest of it stays as stored.
    if (Array.isArray(kept.overrides) && JSON.stringify(overrideList()) !== JSON.stringify(kept.overrides)) repaired.push('overrides');
  }

  // Every change of the form ends in a render, those that come without an
  // event too (a config import, a preset, clearing a voice file, an undo),
  // and the choices are kept right then.
  function keep() {
    keptChoices.keep();
  }

  function wire() {
    // What was read back counts as kept; nothing is written until it changes.
    keptChoices.start(freshChoices, repaired);
  }

  return { restore: restore, keep: keep, reset: keptChoices.reset, wire: wire };
}
