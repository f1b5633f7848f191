// Drop simulation: how a few sample drops of an endgame area (level 65+)
// would look on the ground, drawn from the text the page shows.
//
//   FormSim(kit, core, texts, items)
//   takes: kit { byId, el, setText }; core { firstMatch }; texts { FORM_TX,
//          SIM_NAMES } (the drops' names on this page); items, the sample
//          drops (SIM_ITEMS of sim-items.js), in the order of SIM_NAMES
//   gives: { renderSim(text) }

function FormSim(kit, core, texts, items) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var FORM_TX = texts.FORM_TX;
  var SIM_NAMES = texts.SIM_NAMES;
  var SIM_ITEMS = items;

  function rgbText(c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; }

  // The game's colour words as screen colours, for beams and icons.
  var SIM_HUES = {
    Red: '#ff4040', Green: '#40d860', Blue: '#4a86ff', Brown: '#b07040', White: '#ffffff', Yellow: '#ffe040',
    Cyan: '#40e8e8', Grey: '#a0a0a0', Orange: '#ff9830', Pink: '#ff70c8', Purple: '#b060ff'
  };
  // Minimap icon shapes as the glyph the chip shows before the name.
  var SIM_SHAPES = {
    Circle: '●', Diamond: '◆', Hexagon: '⬢', Square: '■', Star: '★', Triangle: '▲', Cross: '✚', Moon: '☾',
    Raindrop: '⬮', Kite: '⬥', Pentagon: '⬟', UpsideDownHouse: '⯆'
  };
  // The font size the game uses where no block sets one, and the chip's
  // text size for the smallest and largest font a filter may set.
  var SIM_FONT = { plain: 32, min: 18, max: 45, pxMin: 12, pxMax: 22 };

  function simPx(font) {
    var f = Math.min(SIM_FONT.max, Math.max(SIM_FONT.min, font));
    return Math.round(SIM_FONT.pxMin + (f - SIM_FONT.min) * (SIM_FONT.pxMax - SIM_FONT.pxMin) / (SIM_FONT.max - SIM_FONT.min));
  }

  // What a sound line plays: the built-in sound's number, or the file a
  // CustomAlertSound line names. The chip marks the file where a block has
  // both (the built-in sound plays only where the file is missing).
  function simSound(line) {
    if (!line) return '';
    var file = /"([^"]*)"/.exec(line);
    if (file) return file[1];
    var w = line.split(/\s+/);
    return w[1] || '';
  }

  // The chip's look from the block that decides it: its colours, font size
  // (scaled to the page), beam, minimap icon and sound; a block without
  // colours leaves the plain look of an item the filter does not paint.
  function simLook(match) {
    var st = match ? match.style : {};
    var font = typeof st.font === 'number' && isFinite(st.font) ? st.font : SIM_FONT.plain;
    var beam = st.effect ? st.effect.split(/\s+/)[0] : '';
    var icon = st.icon ? st.icon.split(/\s+/) : [];
    var hue = function (w) { return Object.prototype.hasOwnProperty.call(SIM_HUES, w) ? SIM_HUES[w] : '#ffffff'; };
    return {
      hidden: !!match && !match.show,
      data: { font: String(font), beam: beam, icon: st.icon || '', sound: simSound(st.soundFile || st.sound) },
      glyph: icon.length === 3 && Object.prototype.hasOwnProperty.call(SIM_SHAPES, icon[2]) ? SIM_SHAPES[icon[2]] : '',
      css: 'border-color:' + (st.border ? rgbText(st.border) : '#888') + ';color:' + (st.text ? rgbText(st.text) : '#ddd') +
        (st.bg ? ';background:' + rgbText(st.bg) : '') + ';font-size:' + simPx(font) + 'px' +
        (beam ? ';--beam:' + hue(beam) : '') + (icon.length === 3 ? ';--icon:' + hue(icon[1]) : '')
    };
  }

  // The chips are made once and changed only where they differ: every chip
  // made anew would have the browser lay out the tab again on each keystroke.
  // The icon glyph and the sound mark are drawn from data attributes, so the
  // chip's text stays the item's name.
  var simCss = [];

  function simChip(chip, i, text) {
    var look = simLook(core.firstMatch(text, SIM_ITEMS[i]));
    var cls = 'drop' + (look.hidden ? ' hide' : '') + (look.data.beam ? ' beam' : '');
    var label = SIM_NAMES[i] + (look.hidden ? FORM_TX.hiddenSuffix : '');
    if (chip.className !== cls) chip.className = cls;
    if (simCss[i] !== look.css) chip.style.cssText = simCss[i] = look.css;
    Object.keys(look.data).forEach(function (k) {
      if (chip.dataset[k] !== look.data[k]) chip.dataset[k] = look.data[k];
    });
    var mark = look.data.sound === '' ? '' : /\.mp3$/i.test(look.data.sound) ? '♫' : '♪' + look.data.sound;
    if (chip.dataset.glyph !== look.glyph) chip.dataset.glyph = look.glyph;
    if (chip.dataset.mark !== mark) chip.dataset.mark = mark;
    setText(chip, label);
  }

  // The chips follow the text alone: the same text again (a change event
  // after the input event of the same edit, a tier edit that leaves the
  // output as it was) draws nothing and matches nothing.
  var simFor = null;

  function renderSim(text) {
    var sim = byId('sim');
    if (sim.children.length !== SIM_ITEMS.length || simCss.length !== SIM_ITEMS.length) {
      sim.textContent = '';
      simCss = [];
      simFor = null;
      SIM_ITEMS.forEach(function () { sim.appendChild(el('span')); });
    }
    if (text === simFor) return;
    simFor = text;
    SIM_ITEMS.forEach(function (row, i) { simChip(sim.children[i], i, text); });
    setText(byId('simNote'), FORM_TX.simNote);
  }

  return { renderSim: renderSim };
}
