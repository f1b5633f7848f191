// Texts of the colors and voice tabs, Simplified Chinese page. Templates fill
// {name} slots through fillText, so the word order of each language stays here.
// Labels by code: CATEGORY_LABELS for the core's categories (CATS), THEME_LABELS
// for its themes (the theme menu and the presets),
// VOICE_LABELS for the voice names; common/colors-voice-lists.js
// puts them in the order the tabs show them.
export const CATEGORY_LABELS = {
  divine: '神圣/魔镜', top: '顶级通货', mid: '中阶通货', low: '低阶通货',
  unique: '传奇', gem: '未切割宝石', socket: '符文/镶嵌物', way: '引路石',
  rare: '稀有', magic: '魔法', weapon: '所选武器（稀有）', custom: '关注底材',
};
export const THEME_LABELS = { classic: '经典金', neon: '霓虹', soft: '柔和' };
export const VOICE_LABELS = {
  divine: '神圣石', exalted: '崇高石', chaos: '混沌石', mirror: '魔镜',
  'top-currency': '顶级通货', 'mid-currency': '中阶通货', unique: '传奇装备',
  socketable: '符文/灵魂核心', gem: '未切割宝石', waystone: '引路石', custom: '关注底材',
};
// Codes missing here are shown in upper case.
export const PACK_NAMES = {
  festive: '喜庆版', melody: '旋律分级版', en: '英文', zh: '简体中文',
  tw: '繁体中文', ja: '日语', ko: '韩语',
};
// Beside the page: this page stands at the site's root.
export const VOICE_PREVIEW_DIR = 'filter-voice/';
export const COLOR_VOICE_TX = {
  partLabels: { text: '文字', border: '边框', bg: '背景' },
  pickerName: '{cat}{part}颜色',
  presetPrefix: '预设：',
  colorSame: '{a}与{b}文字色完全重复',
  colorClose: '{a}与{b}文字色太接近',
  colorWarnSep: '；',
  colorWarnLine: '⚠ 颜色提醒：{pairs}，掉落时容易分不清，建议换色。',
  colorFormatWrong: '配色 JSON 格式不对',
  colorsImported: '配色已导入',
  // A colors file (or a config file) over the size the import reads.
  colorsTooBig: '未导入：配色文件最大 {mb} MB，这个文件更大。没有做任何更改。',
  colorsSaved: '配色已保存到本浏览器',
  saveFailed: '保存失败：',
  noSavedColors: '本浏览器还没有保存过配色',
  savedColorsLoaded: '已读取保存的配色',
  voiceBoxCustom: '已选导入自己的语音包：在下方「导入自己的语音包」区按类型选 mp3，未分配类型回退内置音效。',
  voiceZipCustom: '—（用你自己的 mp3）',
  voiceBoxBuiltin: '当前使用游戏内置音效，无需下载语音包。',
  voiceZipBuiltin: '—',
  // 菜单下对所选语音包的说明（键为菜单的代码，'' 为游戏内置音效）。
  packHelp: {
    '': '游戏自带的掉落音效，无需下载。',
    en: '英文语音：合成语音按国际服英文名念出掉落物名称，共 11 个短 mp3。',
    zh: '简体中文语音：合成语音按国服译名念出掉落物名称（神圣石、崇高石…），共 11 个短 mp3。',
    tw: '繁体中文语音：合成语音按台服译名念出掉落物名称（神聖石、崇高石…），共 11 个短 mp3。',
    ja: '日语语音：合成语音用日语念出掉落物名称，共 11 个短 mp3。',
    ko: '韩语语音：合成语音用韩语念出掉落物名称，共 11 个短 mp3。',
    festive: '喜庆版：本站原创的锣鼓琶音加吉祥话播报，顶级掉落最响亮，每段不超过 2.5 秒。由本站合成，不含任何现有歌曲素材。',
    melody: '旋律分级版：按价值分级的原创旋律——魔镜/神圣最华丽，低阶最简单——听音就能分辨掉落贵贱。由本站合成，不含任何现有歌曲素材。',
    custom: '用你自己的 mp3，每类掉落一个。',
  },
  previewButton: '▶ {label}',
  zipLink: '下载{name}语音包（zip）',
  previewFailed: '⚠ 这段声音无法播放',
  rowNoPreview: '（已记文件名，重新选文件可试听）',
  rowUnassigned: '未分配（回退内置音效）',
  rowChoose: '为{label}选择 mp3',
  rowPreview: '▶ 试听',
  rowClear: '清除',
  voiceRefused: '⚠ {file}：{msg}。未分配，请改名后重新选择。',
  batchResult: '批量导入：成功匹配 {count} 个',
  batchLeftOver: '；未匹配/被拦截：{names}（文件名含 divine/mirror/unique 等关键词可自动匹配，也可逐个分配）',
  batchNameSep: '、',
};
