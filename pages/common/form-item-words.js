// The item panel's words for what it answers: the label as the game draws
// it, the look of a block in the page's words (beam and icon colours, icon
// sizes and shapes, sounds), and names of items and classes as the page's
// game client shows them beside the English ones.
//
//   FormItemWords(kit, texts)
//   takes: kit { el, fillText, clientNames }; texts { ITEM_TX, LOOK_WORDS } (the
//          page's look words, LOOK_WORDS of pages/<lang>/look-words.js)
//   gives: { labelChip(match, name), lookText(style), shownItemName(item),
//          clientWord(kind, english) }

export function FormItemWords(kit, texts) {
  var el = kit.el;
  var fillText = kit.fillText;
  var ITEM_TX = texts.ITEM_TX;
  var LOOK = texts.LOOK_WORDS;

  function cssRGB(rgb) {
    return 'rgb(' + rgb[0] + ',' + rgb[1] + ',' + rgb[2] + ')';
  }

  // The label: the game's font sizes run from 18 to 45, drawn here at half
  // again as many pixels as the game's size over two.
  function labelChip(match, name) {
    var style = match ? match.style : {};
    var chip = el('span', { className: match && !match.show ? 'drop hide' : 'drop' }, [name]);
    var css = 'border-color:' + (style.border ? cssRGB(style.border) : '#888') + ';color:' + (style.text ? cssRGB(style.text) : '#ddd') +
      (style.bg ? ';background:' + cssRGB(style.bg) : '');
    if (typeof style.font === 'number' && style.font > 0) css += ';font-size:' + Math.round(Math.min(45, Math.max(18, style.font)) * 0.6) + 'px';
    chip.style.cssText = css;
    return chip;
  }

  function colorText(rgb) {
    return rgb ? rgb.slice(0, 3).join(' ') : ITEM_TX.plainColor;
  }

  // A beam ("Yellow", "Yellow Temp") and an icon ("1 Yellow Diamond") in the
  // page's words; a word the page has none for stays as the filter writes it.
  function wordOf(table, word) {
    return Object.prototype.hasOwnProperty.call(table, word) ? table[word] : word;
  }

  function beamWords(args) {
    var words = String(args).split(' ');
    return wordOf(LOOK.colors, words[0]) + (words[1] === 'Temp' ? LOOK.temp : '');
  }

  function iconWords(args) {
    var words = String(args).split(' ');
    if (words.length !== 3) return String(args);
    return fillText(LOOK.icon, { size: wordOf(LOOK.sizes, words[0]), color: wordOf(LOOK.colors, words[1]),
      shape: wordOf(LOOK.shapes, words[2]) });
  }

  // A sound line in the page's words: the built-in sound's number or the
  // file's name, and the volume where the line gives one; a line of another
  // shape stays as the filter writes it.
  function soundWords(line) {
    var volume = function (n) { return n ? fillText(ITEM_TX.soundVolume, { n: n }) : ''; };
    var builtIn = /^PlayAlertSound(?:Positional)?\s+(\S+)(?:\s+(\d+))?\s*$/.exec(line);
    if (builtIn) return fillText(ITEM_TX.soundBuiltIn, { id: builtIn[1] }) + volume(builtIn[2]);
    var file = /^CustomAlertSound(?:Optional)?\s+(?:"([^"]*)"|(\S+))(?:\s+(\d+))?\s*$/.exec(line);
    if (file) return fillText(ITEM_TX.soundFile, { file: file[1] !== undefined ? file[1] : file[2] }) + volume(file[3]);
    return line;
  }

  function lookText(style) {
    var parts = [style.font ? fillText(ITEM_TX.font, { n: style.font }) : ITEM_TX.plainFont,
      fillText(ITEM_TX.colors, { text: colorText(style.text), border: colorText(style.border), bg: colorText(style.bg) })];
    if (style.effect) parts.push(fillText(ITEM_TX.beam, { x: beamWords(style.effect) }));
    if (style.icon) parts.push(fillText(ITEM_TX.icon, { x: iconWords(style.icon) }));
    // Both sounds of a block: the built-in one and the file that plays instead where it is there.
    var sounds = [style.sound, style.soundFile].filter(Boolean);
    if (sounds.length) parts.push(fillText(ITEM_TX.sound, { x: sounds.map(soundWords).join(ITEM_TX.soundJoin) }));
    return ITEM_TX.look + parts.join(ITEM_TX.listSep);
  }

  // The item as the page's client names it, with the English name the
  // filter matches beside it; the English page, and a name the client data
  // lacks, show the English name alone.
  function shownItemName(item) {
    if (!item.baseType && !item.itemClass) return ITEM_TX.sample;
    return item.baseType ? clientWord('bases', item.baseType) : clientWord('classes', item.itemClass);
  }

  // An English base ('bases') or class ('classes') with the page's client
  // name before it, where the client data has one.
  function clientWord(kind, english) {
    var table = kit.clientNames();
    var client = table && Object.prototype.hasOwnProperty.call(table[kind], english) ? table[kind][english] : null;
    if (kind === 'classes') client = (client || [])[0];
    return typeof client === 'string' && client !== '' && client !== english ? client + ' ' + english : english;
  }

  return { labelChip: labelChip, lookText: lookText, shownItemName: shownItemName, clientWord: clientWord };
}
