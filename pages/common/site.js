// The site's settings (site.json), filled into the page by the assembler.
// Node has no assembler: its loaders fill SITE from site.json before they
// make anything that reads it, so read SITE's members when they are used,
// not when a module is first evaluated.
export const SITE = {
  host: '{{site.host}}',
  voiceDownloadBase: '{{site.voiceDownloadBase}}',
  priceSourceHost: '{{site.priceSourceHost}}',
};
