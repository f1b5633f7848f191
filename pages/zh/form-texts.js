// The form's texts on the Simplified Chinese page: every table of this folder's text
// modules under its own name, and the page's look words, for startForm
// (common/form.js).
import * as formText from './form-text.js';
import * as colorsVoiceText from './colors-voice-text.js';
import * as voicePacksText from './voice-packs-text.js';
import * as configText from './config-text.js';
import * as helpText from './help-text.js';
import * as itemText from './item-text.js';
import * as nextStepsText from './next-steps-text.js';
import { LOOK_WORDS } from './look-words.js';

export const FORM_TEXTS = Object.assign({}, formText, colorsVoiceText, voicePacksText, configText, helpText, itemText,
  nextStepsText, { LOOK_WORDS: LOOK_WORDS });
