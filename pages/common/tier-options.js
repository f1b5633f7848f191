// Price-tier editor, the switches of the tier settings, with what they
// speak of: the names of the snapshot that no game-released filter writes
// (left out unless the player includes them), the file sounds of an
// opened filter (written in the optional form unless the player keeps them
// as they are), and the colours of the tiered items (the tier's unless the
// player keeps the base filter's). All are kept with the tier settings and
// in the config.
//
//   TierOptions(kit, data, model, rules, view, hooks)
//   takes: kit { el, setText, late }; data { texts (its options) }; model { state,
//          label, baseNow, setUnseen, setSoftSounds, setKeepColors };
//          rules { unseenItems, baseSounds }; view { panel, pasteBox },
//          where its switches go ahead of the paste box; hooks { changed() }
//          of the controls, after a switch is set
//   gives: { renderTierOptions(), drawn with the base line }

export function TierOptions(kit, data, model, rules, view, hooks) {
  var el = kit.el;
  var setText = kit.setText;
  var state = model.state;
  var label = model.label;
  var baseSounds = rules.baseSounds;

  var optionTexts = data.texts.options;

  var unseenBox = el('input', { type: 'checkbox', id: 'v2unseen' });
  var softBox = el('input', { type: 'checkbox', id: 'v2soft' });
  var keepBox = el('input', { type: 'checkbox', id: 'v2keepColors' });
  var soundsLine = el('p', { id: 'v2sounds', className: 'sub2', hidden: true });
  var softLine = el('label', { id: 'v2softL', className: 'ctl', hidden: true }, [softBox, ' ', optionTexts.soft]);
  // The names the snapshot has and released filters do not stand in the
  // panel further down, their count in two lines and the names in a closed
  // list: written late (kit.late), when the switches first come near or in
  // idle time.
  var unseenLabel = el('span');
  var unseenSummary = el('summary');
  var unseenList = el('ul', { id: 'v2unseenList' });
  var writeUnseen = function () {
    var unseenNames = rules.unseenItems();
    unseenLabel.textContent = optionTexts.unseen(unseenNames.length);
    unseenSummary.textContent = optionTexts.unseenList + ' (' + unseenNames.length + ')';
    unseenNames.forEach(function (it) {
      // The English name is what the rule would match.
      var shown = label(it);
      unseenList.appendChild(el('li', null, [shown === it.name ? shown : shown + ' — ' + it.name]));
    });
  };
  var optionsBox = el('div', { id: 'v2opts' }, [
    el('label', { className: 'ctl' }, [keepBox, ' ', optionTexts.keepColors]),
    el('label', { className: 'ctl' }, [unseenBox, ' ', unseenLabel]),
    el('details', null, [
      unseenSummary,
      el('p', null, [optionTexts.unseenWhy]),
      unseenList
    ]),
    soundsLine,
    softLine
  ]);
  view.panel.insertBefore(optionsBox, view.pasteBox);
  kit.late(optionsBox, writeUnseen);

  unseenBox.addEventListener('change', function () {
    model.setUnseen(unseenBox.checked);
    hooks.changed();
  });
  keepBox.addEventListener('change', function () {
    model.setKeepColors(keepBox.checked);
    hooks.changed();
  });
  softBox.addEventListener('change', function () {
    model.setSoftSounds(softBox.checked);
    hooks.changed();
  });

  // The opened filter in use says which sound files it names.
  function renderTierOptions() {
    unseenBox.checked = state.unseen === true;
    softBox.checked = state.softSounds !== false;
    keepBox.checked = state.keepColors === true;
    var open = model.baseNow().open;
    var files = open ? baseSounds(open.text).files : [];
    soundsLine.hidden = softLine.hidden = !files.length;
    setText(soundsLine, files.length ? optionTexts.sounds(files.length, files) : '');
  }

  return { renderTierOptions: renderTierOptions };
}
