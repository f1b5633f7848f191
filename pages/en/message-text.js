// The filter checker's messages in English: the same keys as the Simplified
// page's table (pages/zh/message-text.js, the words the rule core writes);
// the message layer (common/message-layer.js) puts these in their place.
// {n} is the line number, {range} the range of values.
var CHECK_TX = {
  line: 'Line {n}: ',
  showParams: 'Show/Hide must not have parameters',
  outside: 'command outside a Show/Hide block: ',
  unknownCommand: 'unknown command ',
  unknownClass: 'unknown item class ',
  unknownRarity: 'unknown rarity ',
  badNumber: ' has an invalid value',
  colorCount: ' needs 3-4 values',
  colorRange: 'color values must be integers {range}: ',
  fontRange: 'font size must be an integer {range}',
  tooMany: ' has too many parameters',
  soundRange: 'sound id must be {range}',
  volumeRange: 'volume must be an integer {range}',
  unknownBeam: 'unknown beam color ',
  iconSize: 'minimap icon size must be {range}',
  unknownIconColor: 'unknown icon color ',
  unknownShape: 'unknown icon shape ',
  badParam: ' has an invalid parameter ',
  noValue: ' has no value',
  hashInQuotes: 'a # inside quotes starts a comment and cuts the line',
  openQuote: 'unclosed quote',
  wholeQuote: 'quotes must enclose a whole value: ',
  control: 'control character not allowed: ',
  oddSpace: 'only ASCII spaces and tabs may separate words, not: ',
  importFirst: 'Import must stand before the first Show/Hide block',
  unknownMod: 'no game-released filter uses this mod name: ',
  fileEmpty: 'Filename is empty',
  fileLong: 'Filename too long (max 80 characters)',
  fileSeparator: 'Filename must not contain path separators — filename only',
  fileDots: 'Filename must not contain ..',
  fileChars: 'Filename must be an .mp3 of English letters/digits/._- (spaces or non-English characters may not load in game — please rename)',
  fileDot: 'Filename must contain exactly one extension dot'
};
