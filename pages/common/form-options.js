// Reading the options: opts() gathers the FilterOptions record from the
// controls afresh on every render. All form state but the colours (the
// colours' piece) and the voice files (the voices' piece) lives in the
// controls themselves.
//
//   FormOptions(kit, core, texts, pieces)
//   takes: kit { byId, el }; core { WEAPONS }; texts { WEAPON_LABELS } (the
//          weapon classes' names on this page, by English name); pieces
//          { watch { keptFor, showWatchNote, namesToWrite }, colors
//          { current }, voice { files } }
//   gives: { opts(), strictness(), weaponBoxes(), checkedWeapons(),
//          customVoiceFiles(), isChecked(id), buildWeapons() }

export function FormOptions(kit, core, texts, pieces) {
  var byId = kit.byId;
  var el = kit.el;
  var WEAPONS = core.WEAPONS;
  var WEAPON_LABELS = texts.WEAPON_LABELS;
  var watch = pieces.watch;
  var colors = pieces.colors;
  var voice = pieces.voice;

  // Number fields whose 0 means "use the default" rather than "off".
  var NUM_FALLBACK = { volume: 0, gemLevel: 18, waystoneTier: 11, quality: 0, unidTier: 0, gold: 0 };

  // The decimal reading of the field's text; bounds are hints only, so nothing
  // is clamped: the validator is the one gate before a download. The game
  // takes whole numbers only: a fraction is refused beside its box (the
  // notices' piece) and never written, the default stands for it.
  function numField(id) {
    var text = byId(id).value.trim();
    var value = text === '' ? NaN : Number(text);
    return isNaN(value) || value === 0 || !Number.isInteger(value) ? NUM_FALLBACK[id] : value;
  }

  function isChecked(id) { return byId(id).checked; }

  // The four radios are fixed markup: found once, not searched for in the whole
  // page on every keystroke.
  var strictRadios = null;

  function strictness() {
    strictRadios = strictRadios || Array.prototype.slice.call(document.getElementsByName('strict'));
    for (var i = 0; i < strictRadios.length; i++) if (strictRadios[i].checked) return strictRadios[i].value;
    return 'semi';
  }

  function weaponBoxes() { return byId('weapons').querySelectorAll('input[type="checkbox"]'); }

  function checkedWeapons() {
    var out = [];
    weaponBoxes().forEach(function (box) { if (box.checked) out.push(box.value); });
    return out;
  }

  // The watched bases, client names as their English ones, for the filter
  // and the config file (the box keeps what was typed). Names the
  // game would refuse or may not know stay in the list but never reach the
  // filter unless kept: the generator leaves them out, and the note under the
  // box (the watch list's piece) says which and why.
  function customBases() {
    var names = byId('custom').value.split('\n')
      .map(function (line) { return line.trim(); })
      .filter(function (line) { return line !== ''; });
    watch.showWatchNote(names);
    return watch.namesToWrite(names);
  }

  // File names only: previews are local object URLs that must never leave the page.
  function customVoiceFiles() {
    var files = voice.files();
    var out = {};
    Object.keys(files).forEach(function (name) { out[name] = files[name].file; });
    return out;
  }

  function opts() {
    var custom = customBases();
    return {
      strictness: strictness(),
      theme: byId('theme').value,
      sound: isChecked('sound'),
      volume: numField('volume'),
      voice: byId('voice').value,
      beam: isChecked('beam'),
      icon: isChecked('icon'),
      midCurrency: isChecked('midCurrency'),
      lowCurrency: isChecked('lowCurrency'),
      socketables: isChecked('socketables'),
      gems: isChecked('gems'),
      gemLevel: numField('gemLevel'),
      waystoneTier: numField('waystoneTier'),
      quality: numField('quality'),
      unidTier: numField('unidTier'),
      gold: numField('gold'),
      weapons: checkedWeapons(),
      custom: custom,
      colors: colors.current(),
      customVoice: customVoiceFiles(),
      keep: watch.keptFor(custom)
    };
  }

  function buildWeapons() {
    var box = byId('weapons');
    WEAPONS.forEach(function (name) {
      box.appendChild(el('label', { className: 'opt' }, [
        el('input', { type: 'checkbox', value: name, checked: name === 'Crossbows' || name === 'Bows' }),
        el('span', null, [Object.prototype.hasOwnProperty.call(WEAPON_LABELS, name) ? WEAPON_LABELS[name] : name])
      ]));
    });
  }

  return {
    opts: opts, strictness: strictness, weaponBoxes: weaponBoxes, checkedWeapons: checkedWeapons,
    customVoiceFiles: customVoiceFiles, isChecked: isChecked, buildWeapons: buildWeapons
  };
}
