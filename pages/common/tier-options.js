// Price-tier editor, the switches of the tier settings, with what they
// speak of: the names of the snapshot that no game-released filter writes
// (left out unless the player includes them), the file sounds of an
// opened filter (written in the optional form unless the player keeps them
// as they are), and the colours of the tiered items (the tier's unless the
// player keeps the base filter's). All are kept with the tier settings and
// in the config.
//
//   TierOptions(kit, data, model, rules, view, hooks)
//   takes: kit { el, setText }; model { state, LANG, label, baseNow,
//          setUnseen, setSoftSounds, setKeepColors };
//          rules { unseenItems, baseSounds }; view { panel, pasteBox },
//          where its switches go ahead of the paste box; hooks { changed() }
//          of the controls, after a switch is set
//   gives: { renderTierOptions(), drawn with the base line }

function TierOptions(kit, data, model, rules, view, hooks) {
  var el = kit.el;
  var setText = kit.setText;
  var state = model.state;
  var label = model.label;
  var baseSounds = rules.baseSounds;

  var TIER_OPTION_TEXTS = {
    en: {
      unseen: function (n) { return 'Include the ' + n + ' names not yet seen in released filters'; },
      unseenWhy: 'The game refuses a whole filter for one name it does not have; left out, these items fall to the base filter\u2019s rules.',
      unseenList: 'Which names',
      sounds: function (n, files) {
        return 'The opened filter plays ' + n + ' sound ' + (n === 1 ? 'file' : 'files') + ' with CustomAlertSound: ' +
          files.join(', ') + '. The game refuses the whole filter when ' + (n === 1 ? 'it is' : 'one of them is') + ' missing.';
      },
      soft: 'Write them as CustomAlertSoundOptional (the file plays when it is there, the built-in sound otherwise)',
      keepColors: 'Tiers keep my colours: tiered items keep the base filter\u2019s colours (the Colours tab\u2019s) and take only size, sound, beam and icon from their tier'
    },
    zh: {
      unseen: function (n) { return '包含 ' + n + ' 个尚未在已发布过滤器中出现的名称'; },
      unseenWhy: '游戏遇到一个不认识的名称就会拒绝整个过滤器；不写入时，这些物品按基础过滤器的规则显示。',
      unseenList: '查看名单',
      sounds: function (n, files) {
        return '打开的过滤器用 CustomAlertSound 播放 ' + n + ' 个音效文件：' + files.join('、') + '。缺少其中任何一个，游戏都会拒绝整个过滤器。';
      },
      soft: '改写为 CustomAlertSoundOptional（文件存在时播放，否则使用内置音效）',
      keepColors: '分级保留我的颜色：分级物品沿用基础过滤器的颜色（颜色页签的设置），只从分级取字号、音效、光柱和小地图图标'
    },
    tw: {
      unseen: function (n) { return '包含 ' + n + ' 個尚未在已發布過濾器中出現的名稱'; },
      unseenWhy: '遊戲遇到一個不認識的名稱就會拒絕整個過濾器；不寫入時，這些物品按基礎過濾器的規則顯示。',
      unseenList: '查看名單',
      sounds: function (n, files) {
        return '開啟的過濾器用 CustomAlertSound 播放 ' + n + ' 個音效檔案：' + files.join('、') + '。缺少其中任何一個，遊戲都會拒絕整個過濾器。';
      },
      soft: '改寫為 CustomAlertSoundOptional（檔案存在時播放，否則使用內建音效）',
      keepColors: '分級保留我的顏色：分級物品沿用基礎過濾器的顏色（顏色頁籤的設定），只從分級取字級、音效、光柱和小地圖圖示'
    }
  };
  var TO = TIER_OPTION_TEXTS[model.LANG];

  var unseenBox = el('input', { type: 'checkbox', id: 'v2unseen' });
  var softBox = el('input', { type: 'checkbox', id: 'v2soft' });
  var keepBox = el('input', { type: 'checkbox', id: 'v2keepColors' });
  var soundsLine = el('p', { id: 'v2sounds', className: 'sub2', hidden: true });
  var softLine = el('label', { id: 'v2softL', className: 'ctl', hidden: true }, [softBox, ' ', TO.soft]);
  var unseenNames = rules.unseenItems();
  var optionsBox = el('div', { id: 'v2opts' }, [
    // The switch and the list it speaks of share a row until the list opens.
    el('style', { textContent: '.fmv2 #v2opts{display:flex;flex-wrap:wrap;align-items:baseline;gap:0 14px;' +
      'margin:0;font-size:12px;line-height:1.4;color:#9aa8bd}.fmv2 #v2opts input{margin:0 4px 0 0}' +
      '.fmv2 #v2opts label.ctl{flex-wrap:nowrap;align-items:center;min-height:32px}' +
      '.fmv2 #v2opts input[type=checkbox]{width:20px!important;height:20px;flex:none}.fmv2 #v2opts [hidden]{display:none}' +
      '.fmv2 #v2opts>details[open],.fmv2 #v2opts>p{flex-basis:100%}.fmv2 #v2opts summary{cursor:pointer}' +
      '.fmv2 #v2unseenList{columns:16em;column-gap:20px;margin:4px 0;padding-left:18px}' }),
    el('label', { className: 'ctl' }, [keepBox, ' ', TO.keepColors]),
    el('label', { className: 'ctl' }, [unseenBox, ' ', TO.unseen(unseenNames.length)]),
    el('details', null, [
      el('summary', null, [TO.unseenList + ' (' + unseenNames.length + ')']),
      el('p', null, [TO.unseenWhy]),
      el('ul', { id: 'v2unseenList' }, unseenNames.map(function (it) {
        // The English name is what the rule would match.
        var shown = label(it);
        return el('li', null, [shown === it[0] ? shown : shown + ' — ' + it[0]]);
      }))
    ]),
    soundsLine,
    softLine
  ]);
  view.panel.insertBefore(optionsBox, view.pasteBox);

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
    setText(soundsLine, files.length ? TO.sounds(files.length, files) : '');
  }

  return { renderTierOptions: renderTierOptions };
}
