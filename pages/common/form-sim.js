// Drop simulation: how a few sample drops of an endgame area (level 65+)
// would look on the ground, drawn from the text the page shows.
//
//   FormSim(kit, core, texts, drops)
//   takes: kit { byId, el, setText, lateDraw }; core { firstMatch }; texts { FORM_TX,
//          SIM_NAMES } (the drops' names on this page, by key); drops, the
//          sample drops [{ key, item }] (SIM_ITEMS of sim-items.js)
//   gives: { renderSim(text) }

export function FormSim(kit, core, texts, drops) {
  var byId = kit.byId;
  var el = kit.el;
  var setText = kit.setText;
  var FORM_TX = texts.FORM_TX;
  var SIM_NAMES = texts.SIM_NAMES;
  var SIM_ITEMS = drops;

  function rgbText(rgb) { return 'rgb(' + rgb[0] + ',' + rgb[1] + ',' + rgb[2] + ')'; }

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
    var size = Math.min(SIM_FONT.max, Math.max(SIM_FONT.min, font));
    return Math.round(SIM_FONT.pxMin + (size - SIM_FONT.min) * (SIM_FONT.pxMax - SIM_FONT.pxMin) / (SIM_FONT.max - SIM_FONT.min));
  }

  // What a sound line plays: the built-in sound's number, or the file a
  // CustomAlertSound line names. The chip marks the file where a block has
  // both (the built-in sound plays only where the file is missing).
  function simSound(line) {
    if (!line) return '';
    var file = /"([^"]*)"/.exec(line);
    if (file) return file[1];
    var words = line.split(/\s+/);
    return words[1] || '';
  }

  // The chip's look from the block that decides it: its colours, font size
  // (scaled to the page), beam, minimap icon and sound; a block without
  // colours leaves the plain look of an item the filter does not paint.
  function simLook(match) {
    var style = match ? match.style : {};
    var font = typeof style.font === 'number' && isFinite(style.font) ? style.font : SIM_FONT.plain;
    var beam = style.effect ? style.effect.split(/\s+/)[0] : '';
    var icon = style.icon ? style.icon.split(/\s+/) : [];
    var hue = function (word) { return Object.prototype.hasOwnProperty.call(SIM_HUES, word) ? SIM_HUES[word] : '#ffffff'; };
    return {
      hidden: !!match && !match.show,
      data: { font: String(font), beam: beam, icon: style.icon || '', sound: simSound(style.soundFile || style.sound) },
      glyph: icon.length === 3 && Object.prototype.hasOwnProperty.call(SIM_SHAPES, icon[2]) ? SIM_SHAPES[icon[2]] : '',
      css: 'border-color:' + (style.border ? rgbText(style.border) : '#888') + ';color:' + (style.text ? rgbText(style.text) : '#ddd') +
        (style.bg ? ';background:' + rgbText(style.bg) : '') + ';font-size:' + simPx(font) + 'px' +
        (beam ? ';--beam:' + hue(beam) : '') + (icon.length === 3 ? ';--icon:' + hue(icon[1]) : '')
    };
  }

  // The chips are made once and changed only where they differ: every chip
  // made anew would have the browser lay out the tab again on each keystroke.
  // The icon glyph and the sound mark are drawn from data attributes, so the
  // chip's text stays the item's name.
  var simCss = [];

  function simChip(chip, i, text) {
    var look = simLook(core.firstMatch(text, SIM_ITEMS[i].item));
    var cls = 'drop' + (look.hidden ? ' hide' : '') + (look.data.beam ? ' beam' : '');
    var label = SIM_NAMES[SIM_ITEMS[i].key] + (look.hidden ? FORM_TX.hiddenSuffix : '');
    if (chip.className !== cls) chip.className = cls;
    if (simCss[i] !== look.css) chip.style.cssText = simCss[i] = look.css;
    Object.keys(look.data).forEach(function (name) {
      if (chip.dataset[name] !== look.data[name]) chip.dataset[name] = look.data[name];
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

  function drawSim(text) {
    var sim = byId('sim');
    if (sim.children.length !== SIM_ITEMS.length || simCss.length !== SIM_ITEMS.length) {
      sim.textContent = '';
      simCss = [];
      simFor = null;
      SIM_ITEMS.forEach(function () { sim.appendChild(el('span')); });
    }
    if (text === simFor) return;
    simFor = text;
    SIM_ITEMS.forEach(function (drop, i) { simChip(sim.children[i], i, text); });
    setText(byId('simNote'), FORM_TX.simNote);
  }

  // The chips are a late part (kit.lateDraw): made before the first paint
  // when the page opens with them in reach, else when they come near or in
  // idle time, from the last text handed in.
  var lastText = null;
  var drawLate = kit.lateDraw(byId('sim'), function () {
    if (lastText !== null) drawSim(lastText);
  });

  function renderSim(text) {
    lastText = text;
    drawLate();
  }

  return { renderSim: renderSim };
}
