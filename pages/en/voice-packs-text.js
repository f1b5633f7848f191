// The community voice packs the voice tab lists, in the words of the English page:
// each pack (by its key in common/form-voice-packs.js) with its title, what
// it sounds like and where it is found.
export const VOICE_PACK_TEXTS = {
  singing: {
    title: 'Singing drop callouts',
    style: 'Short sung lines for Divine Orbs, Mirrors and top currency: loud, cheerful, impossible to miss.',
    source: 'Shared by players · Baidu Tieba, search “流放之路2 唱歌 语音包”',
  },
  memeRemix: {
    title: 'Meme remix callouts',
    style: 'Internet catchphrases and remixed sound bites on valuable drops; funny, not for everyone.',
    source: 'Shared by players · Baidu Tieba, search “流放之路2 鬼畜 语音包”',
  },
  characters: {
    title: 'Character voice packs',
    style: 'Each drop type announced in the voice of a game or anime character.',
    source: 'Shared by players · Baidu Tieba, search “流放之路2 角色 语音包”',
  },
  withFilters: {
    title: 'Voice packs bundled with community filters',
    style: 'Filter makers often ship their own mp3 callouts beside the .filter; the sounds work with any filter.',
    source: 'Filter authors · Baidu Tieba, search “流放之路2 过滤器 语音包”',
  },
  videoPreviews: {
    title: 'Video previews of voice packs',
    style: 'Hear a pack before you download it: creators play every callout; the download is usually linked below the video.',
    source: 'Video creators · Bilibili, video search “流放之路2 语音包”',
  },
  barFrontPage: {
    title: 'Newest packs on the bar’s front page',
    style: 'Fresh uploads after each patch, from spoken callouts to music stings.',
    source: 'Posted by players · Baidu Tieba, the 流放之路2 bar',
  },
  officialForum: {
    title: 'Custom drop sounds on the official forum',
    style: 'English-language filter threads in which players share their own alert sounds.',
    source: 'Posted by players · Path of Exile official forum',
  },
  barFeatured: {
    title: 'Featured posts of the bar: popular filter voices',
    style: 'The posts the bar’s moderators picked out, where the long-lived popular packs collect.',
    source: 'Picked by the moderators · Baidu Tieba, 流放之路2 bar, featured posts',
  },
};
