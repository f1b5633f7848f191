// 配置文件导出与导入的文本（简体中文）。
var CFG_TX = {
  exportFailed: '配置导出失败：',
  exported: '配置已导出（语音只记文件名，mp3 需另行拷贝）',
  notConfig: '不是 quorbel 过滤器配置文件',
  imported: '配置已导入',
  voiceSuffix: '；导入语音需重新选 mp3 才能试听，记得与 .filter 同放',
  // rules left out of an import
  retiredRules: '；已略去游戏已改名或移除的底材的规则（游戏会拒绝整个过滤器）：'
};
