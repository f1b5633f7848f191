// Community voice packs listed in the voice tab: one row per entry, in this
// order, each with its key and its link; the words of each row are the
// page's own (VOICE_PACK_TEXTS in pages/<lang>/voice-packs-text.js, by key).
// Every link is a public board, index or search page of the site named in
// its source line; the packs themselves are found and downloaded there,
// never through us. To add or replace an entry, keep it to a real kind of
// pack and a page that exists for anyone without an account, and give it its
// words in every language's table.
//   gives: VOICE_PACK_LINKS [{ key, href }]

const TIEBA_BAR = 'https://tieba.baidu.com/f?kw=' + encodeURIComponent('流放之路2');

function tiebaSearch(words) {
  return 'https://tieba.baidu.com/f/search/res?ie=utf-8&qw=' + encodeURIComponent(words);
}

function bilibiliVideoSearch(words) {
  return 'https://search.bilibili.com/video?keyword=' + encodeURIComponent(words);
}

export const VOICE_PACK_LINKS = [
  { key: 'singing', href: tiebaSearch('流放之路2 唱歌 语音包') },
  { key: 'memeRemix', href: tiebaSearch('流放之路2 鬼畜 语音包') },
  { key: 'characters', href: tiebaSearch('流放之路2 角色 语音包') },
  { key: 'withFilters', href: tiebaSearch('流放之路2 过滤器 语音包') },
  { key: 'videoPreviews', href: bilibiliVideoSearch('流放之路2 语音包') },
  { key: 'barFrontPage', href: TIEBA_BAR },
  { key: 'officialForum', href: 'https://www.pathofexile.com/forum' },
  { key: 'barFeatured', href: TIEBA_BAR + '&tab=good' },
];
