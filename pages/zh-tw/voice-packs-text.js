// The community voice packs the voice tab lists, in the words of the Traditional Chinese page:
// each pack (by its key in common/form-voice-packs.js) with its title, what
// it sounds like and where it is found.
export const VOICE_PACK_TEXTS = {
  singing: {
    title: '唱歌播報語音包',
    style: '神聖石、魔鏡和頂級通貨掉落時來一句短歌：響亮、喜慶，不會錯過。',
    source: '玩家分享 · 百度貼吧，搜尋「流放之路2 唱歌 语音包」',
  },
  memeRemix: {
    title: '鬼畜／迷因語音包',
    style: '高價值掉落配網路熱梗和鬼畜音效，圖個樂子，口味因人而異。',
    source: '玩家分享 · 百度貼吧，搜尋「流放之路2 鬼畜 语音包」',
  },
  characters: {
    title: '角色配音語音包',
    style: '用遊戲或動漫角色的聲音播報各類掉落。',
    source: '玩家分享 · 百度貼吧，搜尋「流放之路2 角色 语音包」',
  },
  withFilters: {
    title: '隨社群過濾器發布的語音包',
    style: '不少過濾器作者會把自製 mp3 播報和 .filter 一起發布，音效也能搭配其他過濾器使用。',
    source: '過濾器作者 · 百度貼吧，搜尋「流放之路2 过滤器 语音包」',
  },
  videoPreviews: {
    title: '語音包試聽影片',
    style: '下載前先聽效果：作者在影片裡逐條播放，下載位址一般在簡介或留言區。',
    source: 'UP 主 · 嗶哩嗶哩，影片搜尋「流放之路2 语音包」',
  },
  barFrontPage: {
    title: '貼吧首頁的最新語音包',
    style: '每次改版後的新作，從人聲播報到音樂提示都有。',
    source: '玩家發文 · 百度貼吧，流放之路2吧',
  },
  officialForum: {
    title: '官方論壇的自製掉落音效',
    style: '英文過濾器討論串裡，玩家分享的自製提示音。',
    source: '玩家發文 · Path of Exile 官方論壇（英文）',
  },
  barFeatured: {
    title: '貼吧精品區：熱門過濾器語音',
    style: '吧務加精的貼文，歷久流行的語音包多半在這裡。',
    source: '吧務精選 · 百度貼吧，流放之路2吧精品區',
  },
};
