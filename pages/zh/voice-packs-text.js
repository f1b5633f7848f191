// The community voice packs the voice tab lists, in the words of the Simplified Chinese page:
// each pack (by its key in common/form-voice-packs.js) with its title, what
// it sounds like and where it is found.
export const VOICE_PACK_TEXTS = {
  singing: {
    title: '唱歌播报语音包',
    style: '神圣石、魔镜和顶级通货掉落时来一句短歌：响亮、喜庆，不会错过。',
    source: '玩家分享 · 百度贴吧，搜索“流放之路2 唱歌 语音包”',
  },
  memeRemix: {
    title: '鬼畜/梗语音包',
    style: '高价值掉落配网络热梗和鬼畜音效，图个乐子，口味因人而异。',
    source: '玩家分享 · 百度贴吧，搜索“流放之路2 鬼畜 语音包”',
  },
  characters: {
    title: '角色配音语音包',
    style: '用游戏或动漫角色的声音播报各类掉落。',
    source: '玩家分享 · 百度贴吧，搜索“流放之路2 角色 语音包”',
  },
  withFilters: {
    title: '随社区过滤器发布的语音包',
    style: '不少过滤器作者会把自制 mp3 播报和 .filter 一起发布，音效也能配合其他过滤器使用。',
    source: '过滤器作者 · 百度贴吧，搜索“流放之路2 过滤器 语音包”',
  },
  videoPreviews: {
    title: '语音包试听视频',
    style: '下载前先听效果：作者在视频里逐条播放，下载地址一般在简介或评论区。',
    source: 'UP 主 · 哔哩哔哩，视频搜索“流放之路2 语音包”',
  },
  barFrontPage: {
    title: '贴吧首页的最新语音包',
    style: '每次更新后的新作，从人声播报到音乐提示都有。',
    source: '玩家发帖 · 百度贴吧，流放之路2吧',
  },
  officialForum: {
    title: '官方论坛的自制掉落音效',
    style: '英文过滤器讨论帖里，玩家分享的自制提示音。',
    source: '玩家发帖 · Path of Exile 官方论坛（英文）',
  },
  barFeatured: {
    title: '贴吧精品区：热门过滤器语音',
    style: '吧务加精的帖子，经久流行的语音包多半在这里。',
    source: '吧务精选 · 百度贴吧，流放之路2吧精品区',
  },
};
