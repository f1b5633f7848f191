// The Simplified Chinese page's scripts: the page's logic in this page's words.
import { startPage } from '../common/page.js';
import { CORE_TEXTS } from './core-text.js';
import { TIER_TEXTS } from './tier-text.js';
import { FORM_TEXTS } from './form-texts.js';

startPage({ core: CORE_TEXTS, tier: TIER_TEXTS, form: FORM_TEXTS });
