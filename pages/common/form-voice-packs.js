// Community voice packs listed in the voice tab: one row per entry, all three
// languages side by side, so an entry is updated in one place. Every link is
// a public board, index or search page of the site named in its source line;
// the packs themselves are found and downloaded there, never through us.
// To add or replace an entry, keep it to a real kind of pack and a page that
// exists for anyone without an account.
var TIEBA_BAR = 'https://tieba.baidu.com/f?kw=' + encodeURIComponent('流放之路2');

function tiebaSearch(words) {
  return 'https://tieba.baidu.com/f/search/res?ie=utf-8&qw=' + encodeURIComponent(words);
}

function bilibiliVideoSearch(words) {
  return 'https://search.bilibili.com/video?keyword=' + encodeURIComponent(words);
}

var EXTERNAL_VOICE_PACKS = [
  {
    href: tiebaSearch('流放之路2 唱歌 语音包'),
    en: {
      title: 'Singing drop callouts',
      style: 'Short sung lines for Divine Orbs, Mirrors and top currency: loud, cheerful, impossible to miss.',
      source: 'Shared by players · Baidu Tieba, search “流放之路2 唱歌 语音包”',
    },
    zh: {
      title: '唱歌播报语音包',
      style: '神圣石、魔镜和顶级通货掉落时来一句短歌：响亮、喜庆，不会错过。',
      source: '玩家分享 · 百度贴吧，搜索“流放之路2 唱歌 语音包”',
    },
    tw: {
      title: '唱歌播報語音包',
      style: '神聖石、魔鏡和頂級通貨掉落時來一句短歌：響亮、喜慶，不會錯過。',
      source: '玩家分享 · 百度貼吧，搜尋「流放之路2 唱歌 语音包」',
    },
  },
  {
    href: tiebaSearch('流放之路2 鬼畜 语音包'),
    en: {
      title: 'Meme remix callouts',
      style: 'Internet catchphrases and remixed sound bites on valuable drops; funny, not for everyone.',
      source: 'Shared by players · Baidu Tieba, search “流放之路2 鬼畜 语音包”',
    },
    zh: {
      title: '鬼畜/梗语音包',
      style: '高价值掉落配网络热梗和鬼畜音效，图个乐子，口味因人而异。',
      source: '玩家分享 · 百度贴吧，搜索“流放之路2 鬼畜 语音包”',
    },
    tw: {
      title: '鬼畜／迷因語音包',
      style: '高價值掉落配網路熱梗和鬼畜音效，圖個樂子，口味因人而異。',
      source: '玩家分享 · 百度貼吧，搜尋「流放之路2 鬼畜 语音包」',
    },
  },
  {
    href: tiebaSearch('流放之路2 角色 语音包'),
    en: {
      title: 'Character voice packs',
      style: 'Each drop type announced in the voice of a game or anime character.',
      source: 'Shared by players · Baidu Tieba, search “流放之路2 角色 语音包”',
    },
    zh: {
      title: '角色配音语音包',
      style: '用游戏或动漫角色的声音播报各类掉落。',
      source: '玩家分享 · 百度贴吧，搜索“流放之路2 角色 语音包”',
    },
    tw: {
      title: '角色配音語音包',
      style: '用遊戲或動漫角色的聲音播報各類掉落。',
      source: '玩家分享 · 百度貼吧，搜尋「流放之路2 角色 语音包」',
    },
  },
  {
    href: tiebaSearch('流放之路2 过滤器 语音包'),
    en: {
      title: 'Voice packs bundled with community filters',
      style: 'Filter makers often ship their own mp3 callouts beside the .filter; the sounds work with any filter.',
      source: 'Filter authors · Baidu Tieba, search “流放之路2 过滤器 语音包”',
    },
    zh: {
      title: '随社区过滤器发布的语音包',
      style: '不少过滤器作者会把自制 mp3 播报和 .filter 一起发布，音效也能配合其他过滤器使用。',
      source: '过滤器作者 · 百度贴吧，搜索“流放之路2 过滤器 语音包”',
    },
    tw: {
      title: '隨社群過濾器發布的語音包',
      style: '不少過濾器作者會把自製 mp3 播報和 .filter 一起發布，音效也能搭配其他過濾器使用。',
      source: '過濾器作者 · 百度貼吧，搜尋「流放之路2 过滤器 语音包」',
    },
  },
  {
    href: bilibiliVideoSearch('流放之路2 语音包'),
    en: {
      title: 'Video previews of voice packs',
      style: 'Hear a pack before you download it: creators play every callout; the download is usually linked below the video.',
      source: 'Video creators · Bilibili, video search “流放之路2 语音包”',
    },
    zh: {
      title: '语音包试听视频',
      style: '下载前先听效果：作者在视频里逐条播放，下载地址一般在简介或评论区。',
      source: 'UP 主 · 哔哩哔哩，视频搜索“流放之路2 语音包”',
    },
    tw: {
      title: '語音包試聽影片',
      style: '下載前先聽效果：作者在影片裡逐條播放，下載位址一般在簡介或留言區。',
      source: 'UP 主 · 嗶哩嗶哩，影片搜尋「流放之路2 语音包」',
    },
  },
  {
    href: TIEBA_BAR,
    en: {
      title: 'Newest packs on the bar’s front page',
      style: 'Fresh uploads after each patch, from spoken callouts to music stings.',
      source: 'Posted by players · Baidu Tieba, the 流放之路2 bar',
    },
    zh: {
      title: '贴吧首页的最新语音包',
      style: '每次更新后的新作，从人声播报到音乐提示都有。',
      source: '玩家发帖 · 百度贴吧，流放之路2吧',
    },
    tw: {
      title: '貼吧首頁的最新語音包',
      style: '每次改版後的新作，從人聲播報到音樂提示都有。',
      source: '玩家發文 · 百度貼吧，流放之路2吧',
    },
  },
  {
    href: 'https://www.pathofexile.com/forum',
    en: {
      title: 'Custom drop sounds on the official forum',
      style: 'English-language filter threads in which players share their own alert sounds.',
      source: 'Posted by players · Path of Exile official forum',
    },
    zh: {
      title: '官方论坛的自制掉落音效',
      style: '英文过滤器讨论帖里，玩家分享的自制提示音。',
      source: '玩家发帖 · Path of Exile 官方论坛（英文）',
    },
    tw: {
      title: '官方論壇的自製掉落音效',
      style: '英文過濾器討論串裡，玩家分享的自製提示音。',
      source: '玩家發文 · Path of Exile 官方論壇（英文）',
    },
  },
  {
    href: TIEBA_BAR + '&tab=good',
    en: {
      title: 'Featured posts of the bar: popular filter voices',
      style: 'The posts the bar’s moderators picked out, where the long-lived popular packs collect.',
      source: 'Picked by the moderators · Baidu Tieba, 流放之路2 bar, featured posts',
    },
    zh: {
      title: '贴吧精品区：热门过滤器语音',
      style: '吧务加精的帖子，经久流行的语音包多半在这里。',
      source: '吧务精选 · 百度贴吧，流放之路2吧精品区',
    },
    tw: {
      title: '貼吧精品區：熱門過濾器語音',
      style: '吧務加精的貼文，歷久流行的語音包多半在這裡。',
      source: '吧務精選 · 百度貼吧，流放之路2吧精品區',
    },
  },
];
