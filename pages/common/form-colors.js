// Custom colors: the live set customColors is owned here.
var customColors = defaultColors('classic');
function buildColorGrid() {}
function applyColors() {}
function buildPalettes() {}
function wireColors() {}
function colorDupWarn() {}
