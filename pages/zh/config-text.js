// 配置文件导出与导入的文本（简体中文）。
export const CONFIG_TX = {
  exportFailed: '配置导出失败：',
  exported: '配置已导出（语音只记文件名，mp3 需另行拷贝）',
  notConfig: '不是 quorbel 过滤器配置文件',
  imported: '配置已导入',
  // What an import did not take, and the size a config file may have.
  skipped: '；以下项不是本页写出的格式，保持原样：',
  rulesRefused: '；{n} 条物品规则未导入（物品页会拒绝）：',
  more: '（另有 {n} 条）',
  listSep: '；',
  tooBig: '未导入：配置文件最大 {mb} MB，这个文件更大。没有做任何更改。',
  voiceSuffix: '；导入语音需重新选 mp3 才能试听，记得与 .filter 同放',
  // rules left out of an import
  retiredRules: '；已略去游戏已改名或移除的底材的规则（游戏会拒绝整个过滤器）：'
};
