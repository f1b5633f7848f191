// The form's texts on the Traditional Chinese page, gathered from this folder's tables
// for startForm (common/form.js), with the page's look words.
import { FORM_TX, WEAPON_LABELS, SIM_NAMES } from './form-text.js';
import {
  COLOR_VOICE_TX, CATEGORY_LABELS, THEME_LABELS, VOICE_LABELS, PACK_NAMES, VOICE_PREVIEW_DIR,
} from './colors-voice-text.js';
import { VOICE_PACK_TEXTS } from './voice-packs-text.js';
import { CONFIG_TX } from './config-text.js';
import { HELP_TX } from './help-text.js';
import { ITEM_TX } from './item-text.js';
import { NEXT_TX } from './next-steps-text.js';
import { lookWordsOf } from '../common/look-words.js';

export const FORM_TEXTS = {
  form: FORM_TX,
  weaponLabels: WEAPON_LABELS,
  simNames: SIM_NAMES,
  colorVoice: COLOR_VOICE_TX,
  categoryLabels: CATEGORY_LABELS,
  themeLabels: THEME_LABELS,
  voiceLabels: VOICE_LABELS,
  packNames: PACK_NAMES,
  voicePreviewDir: VOICE_PREVIEW_DIR,
  voicePacks: VOICE_PACK_TEXTS,
  config: CONFIG_TX,
  help: HELP_TX,
  item: ITEM_TX,
  nextSteps: NEXT_TX,
  look: lookWordsOf('zh-TW'),
};
