// English message layer: the filter rule core writes its messages in
// Simplified Chinese. This script runs right after the core on the English
// page, gives the core the English texts of its header, and puts wrappers
// in place of the core's checking functions (FilterCore.validate, its
// line-by-line twin and FilterCore.safeVoiceName) that call the core's own version and translate
// the result. Every later script calls them through the core object at the
// moment of the call and so gets English without knowing of this layer.
(function () {
  'use strict';

  var coreValidate = FilterCore.validate;
  var coreValidateLineByLine = FilterCore.validateLineByLine;
  var coreSafeVoiceName = FilterCore.safeVoiceName;

  // The header's lines in English: the core writes them from this table on
  // this page (it picks its header table by the page's language), so no
  // watched name or other line of the filter is ever rewritten.
  FilterCore.HEADER_TEXTS.en = {
    title: '# quorbel loot filter — generated at ', titleOffline: '# quorbel loot filter — made with the offline copy on this computer',
    strictness: '# Strictness: ',
    strictnessEnd: ' | For: Path of Exile 2 1.0 | Rules apply top-down, first match wins',
    strictnessNames: { loose: 'loose', semi: 'semi-strict', strict: 'strict', very: 'very strict' },
    on: 'on', off: 'off', none: 'none', sep: ' · ', listSep: ', ',
    weapons: '# Weapons: ',
    weaponNames: {},
    currency: '# Currency: ', midCurrency: 'mid-tier currency ', lowCurrency: 'low-tier currency ', socketables: 'socketables ',
    gems: 'uncut gems ', gemLevel: ' (level ≥ {n})', waystoneTier: 'waystones tier ≥ {n}', quality: 'quality ≥ {n}%',
    unidTier: 'unidentified tier ≥ {n}', gold: 'gold piles < {n} hidden',
    qualityOff: 'high quality off', unidTierOff: 'unidentified tier off', goldOff: 'no gold piles hidden',
    colors: '# Colours: ', themeNames: { classic: 'Classic Gold', neon: 'Neon', soft: 'Soft' },
    colorEdits: '; your own colours: ', colorNoEdits: '; no colour changed',
    catNames: {
      divine: 'Divine/Mirror', top: 'top currency', mid: 'mid currency', low: 'low currency', unique: 'unique', gem: 'uncut gems',
      socket: 'runes/socketables', way: 'waystones', rare: 'rare', magic: 'magic', weapon: 'chosen weapons', custom: 'watched bases',
    },
    partNames: { text: ' text', border: ' border', bg: ' background' },
    sound: '# Sound: ', volume: 'volume {n}', beam: 'beams ', icon: 'minimap icons ',
    voice: '# Voice pack: ', voiceBuiltIn: 'none (the game\'s own sounds)', voiceOff: 'none (sound off)', voiceCustom: 'your own mp3 files',
    voiceFiles: '; mp3 files needed: ', voiceNoFiles: '; no mp3 files named',
    packNames: { zh: 'Simplified Chinese', tw: 'Traditional Chinese', en: 'English', ja: 'Japanese', ko: 'Korean', festive: 'Festive', melody: 'Melody tiers' },
    tiers: '# Price tiers: ', tiersOff: 'not applied', tiersOnGenerated: 'applied, onto the generated filter',
    overrides: '# Player rules: ', overrideCount: '{n} (ahead of everything)',
    rules: '# quorbel rules made from the choices above',
  };

  // Applied in this order, every occurrence; the blanks at the ends belong to
  // the texts. The line prefix and the ranges (the core makes them from its
  // command table) are the variable parts.
  var ERR = [
    [/第([0-9]+)行: /g, 'Line $1: '],
    ['Show/Hide 后不应有参数', 'Show/Hide must not have parameters'],
    ['指令不在 Show/Hide 块内: ', 'command outside a Show/Hide block: '],
    ['未知指令 ', 'unknown command '],
    ['未知物品类别 ', 'unknown item class '],
    ['未知稀有度 ', 'unknown rarity '],
    [' 数值非法', ' has an invalid value'],
    [' 需 3-4 个数值', ' needs 3-4 values'],
    [/颜色值须为 ([0-9]+-[0-9]+) 整数 /g, 'color values must be integers $1: '],
    [/字号须 ([0-9]+-[0-9]+) 整数/g, 'font size must be an integer $1'],
    [' 参数过多', ' has too many parameters'],
    [/音效编号须 ([0-9]+-[0-9]+)/g, 'sound id must be $1'],
    [/音量须 ([0-9]+-[0-9]+) 整数/g, 'volume must be an integer $1'],
    ['未知光柱颜色 ', 'unknown beam color '],
    [/小地图图标尺寸须 ([0-9]+-[0-9]+)/g, 'minimap icon size must be $1'],
    ['未知图标颜色 ', 'unknown icon color '],
    ['未知图标形状 ', 'unknown icon shape '],
    [' 参数非法 ', ' has an invalid parameter '],
    [' 缺少值', ' has no value'],
    ['引号内不能有 #（# 起注释，会截断此行）', 'a # inside quotes starts a comment and cuts the line'],
    ['引号未闭合', 'unclosed quote'],
    ['引号须包住整个值 ', 'quotes must enclose a whole value: '],
    ['不能含控制字符 ', 'control character not allowed: '],
    ['不能含特殊空白或不可见字符 ', 'only ASCII spaces and tabs may separate words, not: '],
    ['Import 须写在所有 Show/Hide 块之前', 'Import must stand before the first Show/Hide block'],
    ['词缀名未见于游戏发布的过滤器 ', 'no game-released filter uses this mod name: '],
    // base type names the game does not have (now)
    ['游戏已改名或移除此物品，会拒绝整个过滤器 ', 'the game renamed or removed this base type and refuses the whole filter for it: '],
    [/（现名 ([^）]*)）/g, ' (now called $1)'],
    ['游戏不认识此物品名，会拒绝整个过滤器（名单可能落后于游戏） ',
      'not a base type the game knows; it refuses the whole filter for a name it does not know (this list may lag the game): '],
    ['没有游戏认识的物品名含有此值，游戏会拒绝整个过滤器（名单可能落后于游戏） ',
      'no base type the game knows contains this; it refuses the whole filter for a value that matches none (this list may lag the game): '],
  ];

  var FN = {
    '文件名为空': 'Filename is empty',
    '文件名过长（须≤80字符）': 'Filename too long (max 80 characters)',
    '文件名不能含路径分隔符，请只放文件名本身': 'Filename must not contain path separators — filename only',
    '文件名不能含 ..': 'Filename must not contain ..',
    '文件名须为英文/数字/._- 组成的 .mp3（中文、空格等字符游戏可能无法加载，请改名）':
      'Filename must be an .mp3 of English letters/digits/._- (spaces or non-English characters may not load in game — please rename)',
    '文件名只能含一个扩展名点': 'Filename must contain exactly one extension dot',
  };

  function tr(message) {
    var s = String(message);
    for (var i = 0; i < ERR.length; i++) {
      var from = ERR[i][0];
      s = typeof from === 'string' ? s.split(from).join(ERR[i][1]) : s.replace(from, ERR[i][1]);
    }
    return s;
  }

  // The messages are translated when they are read, one by one: a page shows
  // the first few, and a file with a million faults must not wait for the
  // translation of all of them. Everything that reads the list (length,
  // indexes, slice, join, iteration) sees the English texts.
  function translatedOnRead(messages) {
    var done = [];
    return new Proxy(messages, {
      get: function (target, key, receiver) {
        if (typeof key === 'string' && key !== 'length' && key !== 'warnings' && !done[key] &&
          Object.prototype.hasOwnProperty.call(target, key)) {
          target[key] = tr(target[key]);
          done[key] = true;
        }
        return Reflect.get(target, key, receiver);
      },
    });
  }

  // The warnings beside the list are few: translated at once, in place.
  function translated(check) {
    return function (text) {
      var messages = check(text);
      var warnings = messages.warnings;
      if (warnings) for (var i = 0; i < warnings.length; i++) warnings[i] = tr(warnings[i]);
      return translatedOnRead(messages);
    };
  }

  function englishSafeVoiceName(fn) {
    var message = coreSafeVoiceName(fn);
    if (message == null) return message;
    return Object.prototype.hasOwnProperty.call(FN, message) ? FN[message] : message;
  }

  FilterCore.validate = translated(coreValidate);
  FilterCore.validateLineByLine = translated(coreValidateLineByLine);
  FilterCore.safeVoiceName = englishSafeVoiceName;
})();
