'use strict';
// What the seven prepared voice packs say and play. make-packs.js turns these
// tables into "quorbel-" + voice name + "-" + code + ".mp3" files and one
// archive per pack; nothing here is recorded material, every sound is made by
// espeak-ng and sox from the text and numbers below.
//
// Spoken packs: `label` is what the page shows for that voice in its own
// language (English, Simplified and Traditional Chinese packs) and is what the
// voice says; `say` replaces it only where the synthesiser needs help (a slash
// it would read out, a character it gives the wrong tone).

// The eleven voice names in the page's order (preview buttons, import rows).
const VOICE_NAMES = [
  'divine', 'exalted', 'chaos', 'mirror', 'top-currency', 'mid-currency',
  'unique', 'socketable', 'gem', 'waystone', 'custom',
];

// Value tiers shared by the festive and melody packs: a player hears the
// tier before the phrase or the tune tells the item.
const TIER_OF = {
  mirror: 'top', divine: 'top', 'top-currency': 'top',
  exalted: 'mid', chaos: 'mid', unique: 'mid',
  'mid-currency': 'low', socketable: 'low', gem: 'low', waystone: 'low', custom: 'low',
};

// espeak-ng voice, words per minute and pitch (0-99) per spoken pack. The
// Mandarin voice reads Chinese characters, and pinyin with tone digits where
// a `say` needs it.
const SPOKEN = {
  en: {
    espeak: 'en-us', speed: 160, pitch: 45,
    lines: {
      divine: { label: 'Divine Orb' },
      exalted: { label: 'Exalted Orb' },
      chaos: { label: 'Chaos Orb' },
      mirror: { label: 'Mirror' },
      'top-currency': { label: 'Top currency' },
      'mid-currency': { label: 'Mid currency' },
      unique: { label: 'Unique item' },
      socketable: { label: 'Rune/Soul Core', say: 'Rune, Soul Core' },
      gem: { label: 'Uncut gem' },
      waystone: { label: 'Waystone' },
      custom: { label: 'Watched base' },
    },
  },
  zh: {
    espeak: 'cmn-latn-pinyin', speed: 170, pitch: 50,
    lines: {
      divine: { label: '神圣石' },
      exalted: { label: '崇高石' },
      chaos: { label: '混沌石' },
      mirror: { label: '魔镜' },
      'top-currency': { label: '顶级通货' },
      'mid-currency': { label: '中阶通货' },
      unique: { label: '传奇装备' },
      socketable: { label: '符文/灵魂核心', say: '符文，灵魂核心' },
      gem: { label: '未切割宝石', say: '未qie1割宝石' },
      waystone: { label: '引路石' },
      custom: { label: '关注底材' },
    },
  },
  tw: {
    espeak: 'cmn-latn-pinyin', speed: 165, pitch: 55,
    lines: {
      divine: { label: '神聖石' },
      exalted: { label: '崇高石' },
      chaos: { label: '混沌石' },
      mirror: { label: '魔鏡' },
      'top-currency': { label: '頂級通貨' },
      'mid-currency': { label: '中階通貨' },
      unique: { label: '傳奇裝備' },
      socketable: { label: '符文／靈魂核心', say: '符文，靈魂核心' },
      gem: { label: '未切割寶石', say: '未qie1割寶石' },
      waystone: { label: '換界石' },
      custom: { label: '關注基底' },
    },
  },
  // The Japanese voice reads kana only, so the callouts are written in kana,
  // a blank between words: it misreads long runs of kana.
  ja: {
    espeak: 'ja', speed: 165, pitch: 50,
    lines: {
      divine: { label: 'ディバイン オーブ' },
      exalted: { label: 'エグザルテッド オーブ' },
      chaos: { label: 'カオス オーブ' },
      mirror: { label: 'ミラー' },
      'top-currency': { label: 'こうかち つうか' },
      'mid-currency': { label: 'ちゅうきゅう つうか' },
      unique: { label: 'ユニーク アイテム' },
      socketable: { label: 'ルーン、ソウル コア' },
      gem: { label: 'アンカット ジェム' },
      waystone: { label: 'ウェイストーン' },
      custom: { label: 'ちゅうもく ベース' },
    },
  },
  ko: {
    espeak: 'ko', speed: 165, pitch: 50,
    lines: {
      divine: { label: '디바인 오브' },
      exalted: { label: '엑잘티드 오브' },
      chaos: { label: '카오스 오브' },
      mirror: { label: '거울' },
      'top-currency': { label: '최상급 화폐' },
      'mid-currency': { label: '중급 화폐' },
      unique: { label: '고유 아이템' },
      socketable: { label: '룬, 소울 코어' },
      gem: { label: '미가공 젬' },
      waystone: { label: '경로석' },
      custom: { label: '관심 베이스' },
    },
  },
};

// Festive pack: a gong arpeggio over a drum, then a four-character lucky
// phrase in Mandarin. Top drops get more strikes and the full level; the phrase is the
// item's own, so it can be learnt like a name.
const FESTIVE = {
  espeak: 'cmn-latn-pinyin', speed: 185, pitch: 62,
  // Gong strikes: fundamental in Hz and start in seconds, rising.
  strikes: {
    top: [[196, 0], [262, 0.11], [330, 0.22], [392, 0.33]],
    mid: [[220, 0], [294, 0.12], [370, 0.24]],
    low: [[247, 0], [330, 0.13]],
  },
  // Drum beats under the gongs, in seconds.
  drums: {
    top: [0, 0.22, 0.33],
    mid: [0, 0.24],
    low: [0],
  },
  // Level of the whole file below full scale, in dB.
  levelDb: { top: -1, mid: -7, low: -13 },
  phrases: {
    mirror: '鸿运当头',
    divine: '大吉大利',
    'top-currency': '恭喜发财',
    exalted: '财源广进',
    chaos: '步步高升',
    unique: '好运连连',
    'mid-currency': '年年有余',
    socketable: '万事如意',
    gem: '心想事成',
    waystone: '一路顺风',
    custom: '吉星高照',
  },
  // Readings where the voice's dictionary slips (it doubles the 喜 of 恭喜).
  say: {
    'top-currency': 'gong1 xi3 fa1 cai2',
  },
};

// Melody pack: tunes written for this pack. Each note is
// [start in beats, MIDI note, length in beats, level 0-1]; `bell` tunes ring
// with inharmonic partials, the others are plucked. Mirror and Divine run,
// trill and end on a chord; the lowest tiers are two plain notes.
const MELODY = {
  beat: 0.125, // seconds per beat
  tunes: {
    mirror: {
      bell: true,
      notes: [
        [0, 72, 1, 0.7], [1, 74, 1, 0.7], [2, 76, 1, 0.7], [3, 79, 1, 0.75], [4, 81, 1, 0.8],
        [5, 84, 1, 0.85], [6, 88, 0.5, 0.6], [6.5, 86, 0.5, 0.6], [7, 88, 0.5, 0.6],
        [7.5, 86, 0.5, 0.6], [8, 88, 0.5, 0.65], [8.5, 91, 1.5, 0.7],
        [10, 84, 6, 0.9], [10, 88, 6, 0.7], [10, 91, 6, 0.6], [10, 60, 6, 0.6],
      ],
    },
    divine: {
      bell: true,
      notes: [
        [0, 67, 1, 0.7], [1, 71, 1, 0.7], [2, 74, 1, 0.75], [3, 79, 1, 0.8], [4, 83, 1, 0.8],
        [5, 86, 1, 0.8], [6, 88, 0.5, 0.6], [6.5, 86, 0.5, 0.6], [7, 85, 0.5, 0.6],
        [7.5, 86, 1.5, 0.7], [9, 79, 6, 0.9], [9, 83, 6, 0.7], [9, 86, 6, 0.6], [9, 55, 6, 0.6],
      ],
    },
    'top-currency': {
      bell: true,
      notes: [
        [0, 65, 1, 0.8], [1, 69, 1, 0.8], [2, 72, 1, 0.8], [3, 77, 1, 0.85],
        [4, 81, 5, 0.9], [4, 84, 5, 0.7], [4, 53, 5, 0.6],
      ],
    },
    exalted: {
      bell: false,
      notes: [[0, 74, 1.5, 0.8], [1.5, 78, 1.5, 0.8], [3, 81, 1.5, 0.85], [4.5, 86, 4, 0.9], [4.5, 81, 4, 0.6]],
    },
    chaos: {
      bell: false,
      notes: [[0, 69, 1.5, 0.8], [1.5, 72, 1.5, 0.8], [3, 76, 1.5, 0.85], [4.5, 81, 4, 0.9]],
    },
    unique: {
      bell: false,
      notes: [[0, 72, 1.5, 0.8], [1.5, 79, 1.5, 0.8], [3, 76, 1.5, 0.8], [4.5, 84, 4, 0.9]],
    },
    'mid-currency': {
      bell: false,
      notes: [[0, 67, 2, 0.85], [2, 72, 2, 0.85], [4, 76, 4, 0.9]],
    },
    socketable: {
      bell: false,
      notes: [[0, 76, 2, 0.85], [2, 74, 2, 0.85], [4, 79, 4, 0.9]],
    },
    gem: {
      bell: false,
      notes: [[0, 69, 2, 0.9], [2, 76, 4, 0.9]],
    },
    waystone: {
      bell: false,
      notes: [[0, 74, 2, 0.9], [2, 69, 4, 0.9]],
    },
    custom: {
      bell: false,
      notes: [[0, 72, 2, 0.9], [3, 72, 3, 0.9]],
    },
  },
};

// Longest file of each pack in seconds, as the page promises; the build
// refuses a pack that runs longer.
const MAX_SECONDS = { spoken: 1.5, festive: 2.5, melody: 2.5 };

const CODES = ['zh', 'tw', 'en', 'ja', 'ko', 'festive', 'melody'];

function kindOf(code) {
  if (code === 'festive' || code === 'melody') return code;
  return 'spoken';
}

function fileName(voice, code) {
  return 'quorbel-' + voice + '-' + code + '.mp3';
}

function archiveName(code) {
  return 'voice-quorbel-' + code + '.zip';
}

// The text file inside each archive. Its name carries the code so that two
// packs unzipped into the same folder keep both texts.
function readmeName(code) {
  return 'quorbel-voice-' + code + '-readme.txt';
}

const FOLDER = 'Documents\\My Games\\Path of Exile 2';

// Where to put the files, in the pack's language; festive and melody have no
// language of their own and carry Simplified Chinese and English.
const README = {
  en: [
    'QUORBEL Filter - English voice pack',
    '',
    'Put the eleven mp3 files of this archive next to your .filter file in',
    '  ' + FOLDER,
    '(unzip the archive straight into that folder).',
    '',
    'In the filter maker, choose the English voice pack before you download the',
    'filter: its sound lines name these files (quorbel-<drop>-en.mp3). Keep the',
    'file names as they are; the game does not load a filter whose sound file',
    'is missing.',
  ],
  zh: [
    'QUORBEL 过滤器 · 简体中文语音包',
    '',
    '把本压缩包里的 11 个 mp3 文件和 .filter 文件放在同一个文件夹：',
    '  文档\\My Games\\Path of Exile 2',
    '（直接解压到这个文件夹即可）。',
    '',
    '在过滤器制作页的语音包里选“简体中文语音”，再下载过滤器：过滤器的音效行',
    '引用的正是这些文件（quorbel-类型-zh.mp3）。请不要改文件名；缺少音效文件时，',
    '游戏无法加载过滤器。',
  ],
  tw: [
    'QUORBEL 過濾器 · 繁體中文語音包',
    '',
    '把本壓縮檔裡的 11 個 mp3 檔案和 .filter 檔案放在同一個資料夾：',
    '  文件\\My Games\\Path of Exile 2',
    '（直接解壓縮到這個資料夾即可）。',
    '',
    '在過濾器製作頁的語音包裡選「繁體中文語音」，再下載過濾器：過濾器的音效行',
    '引用的正是這些檔案（quorbel-類型-tw.mp3）。請不要改檔名；缺少音效檔案時，',
    '遊戲無法載入過濾器。',
  ],
  ja: [
    'QUORBEL Filter・日本語ボイスパック',
    '',
    'このアーカイブの mp3 ファイル 11 個を、.filter ファイルと同じフォルダーに',
    '置いてください：',
    '  ドキュメント\\My Games\\Path of Exile 2',
    '（そのフォルダーに直接展開すれば完了です）。',
    '',
    'フィルターメーカーでボイスパック「日本語ボイス」を選んでからフィルターを',
    'ダウンロードしてください。フィルターのサウンド行はこれらのファイル',
    '（quorbel-種類-ja.mp3）を指しています。ファイル名は変えないでください。',
    'サウンドファイルが見つからないと、ゲームはフィルターを読み込みません。',
  ],
  ko: [
    'QUORBEL Filter · 한국어 음성 팩',
    '',
    '이 압축 파일의 mp3 파일 11개를 .filter 파일과 같은 폴더에 넣으세요:',
    '  문서\\My Games\\Path of Exile 2',
    '(그 폴더에 바로 압축을 풀면 됩니다).',
    '',
    '필터 메이커에서 음성 팩 "한국어 음성"을 고른 뒤 필터를 내려받으세요.',
    '필터의 사운드 줄이 이 파일들(quorbel-종류-ko.mp3)을 가리킵니다.',
    '파일 이름은 바꾸지 마세요. 사운드 파일이 없으면 게임이 필터를 불러오지',
    '않습니다.',
  ],
  festive: [
    'QUORBEL 过滤器 · 喜庆版（锣鼓+吉祥话）',
    '',
    '把本压缩包里的 11 个 mp3 文件和 .filter 文件放在同一个文件夹：',
    '  文档\\My Games\\Path of Exile 2',
    '（直接解压到这个文件夹即可），并在过滤器制作页的语音包里选“喜庆版”。',
    '锣声越多、越响，掉落越值钱；每种掉落有自己的吉祥话：',
    ...VOICE_NAMES.map((v) => '  ' + FESTIVE.phrases[v] + '  ' + SPOKEN.zh.lines[v].label),
    '',
    'QUORBEL Filter - Festive pack (gongs and lucky phrases)',
    'Put the eleven mp3 files next to your .filter file in',
    '  ' + FOLDER,
    'and choose "Festive" as the voice pack in the filter maker. More and',
    'louder gong strikes mean a more valuable drop.',
  ],
  melody: [
    'QUORBEL 过滤器 · 旋律分级版',
    '',
    '把本压缩包里的 11 个 mp3 文件和 .filter 文件放在同一个文件夹：',
    '  文档\\My Games\\Path of Exile 2',
    '（直接解压到这个文件夹即可），并在过滤器制作页的语音包里选“旋律分级版”。',
    '旋律越华丽，掉落越值钱：魔镜、神圣石最华丽，低阶只有两个音。',
    '',
    'QUORBEL Filter - Melody tiers pack',
    'Put the eleven mp3 files next to your .filter file in',
    '  ' + FOLDER,
    'and choose "Melody tiers" as the voice pack in the filter maker. The more',
    'ornate the tune, the more valuable the drop: Mirror and Divine run and',
    'ring, the lowest tiers play two plain notes.',
  ],
};

module.exports = {
  VOICE_NAMES, TIER_OF, SPOKEN, FESTIVE, MELODY, MAX_SECONDS, CODES, README,
  kindOf, fileName, archiveName, readmeName,
};
