// Price-tier editor, rules: one Show block per tier that holds items, in the
// core's block layout, and the merge of those rules ahead of a base filter.

var TIER_HEADER = '# quorbel price tiers S/A/B/C/D/E | snapshot 2026-12-17/18 poe2way (GGG Currency Exchange) | D:E=';

// Values typed into the panel end up in filter lines; a line break in one
// would smuggle extra rule lines past the tier block.
function oneLine(v) {
  return String(v).replace(/[\r\n]+/g, ' ');
}

// "#rrggbb" as the filter's four numbers, opacity always 255.
function hexRGB(hex) {
  var h = String(hex).replace(/^#/, '');
  return [0, 2, 4].map(function (i) { return parseInt(h.substr(i, 2), 16); }).join(' ') + ' 255';
}

// The header names the prices the tiers stand on: the snapshot, or the
// price file in use.
function tierHeader() {
  if (!state.prices) return TIER_HEADER;
  return '# quorbel price tiers S/A/B/C/D/E | prices ' + oneLine(priceOrigin(state.prices, '')) + ' | D:E=';
}

function styleOf(t) {
  return isMap(state.style) && isMap(state.style[t]) ? state.style[t] : DEF.style[t];
}

function tierBlock(t, items) {
  var st = styleOf(t);
  var acts = [
    'SetFontSize ' + oneLine(st.font),
    'SetTextColor ' + hexRGB(st.text),
    'SetBorderColor ' + hexRGB(st.border),
    'SetBackgroundColor ' + hexRGB(st.bg)
  ];
  if (Number(st.sound) > 0) acts.push('PlayAlertSound ' + oneLine(st.sound) + ' 300');
  if (st.beam) acts.push('PlayEffect ' + oneLine(st.beam));
  if (st.icon) acts.push('MinimapIcon ' + (t === 'S' || t === 'A' ? 0 : 1) + ' ' + oneLine(st.icon));
  var names = items.map(function (it) { return '"' + it[0] + '"'; }).join(' ');
  return block(true, ['BaseType == ' + names], acts);
}

// The header, then each tier's block, an empty line between each two; ends
// with one line feed.
function tierBlocks() {
  var parts = [tierHeader() + oneLine(plainDecimal(state.rate)) + ' | not live prices\n'];
  TIERS.forEach(function (t) {
    var items = itemsOf(t);
    if (items.length) parts.push(tierBlock(t, items));
  });
  return parts.join('\n');
}

// An opened filter as a base: kept as the game reads it, byte for byte, but
// for a byte order mark and CR LF line ends.
function asBase(text) {
  var s = String(text);
  if (s.charCodeAt(0) === 0xfeff) s = s.slice(1);
  return s.replace(/\r\n/g, '\n');
}

// The tier rules, one line feed, then the base: one empty line between them.
function mergeOnto(tiers, base) {
  return tiers + '\n' + base;
}

// "S:4 A:21 ..." with empty tiers included.
function tierCounts() {
  return TIERS.map(function (t) { return t + ':' + itemsOf(t).length; }).join(' ');
}

