// The FAQ strip's script, right after the strip: its cards in this page's words.
import { startFaqStrip } from '../common/faq.js';
import { FAQ_ENTRIES } from './faq-entries.js';

startFaqStrip(FAQ_ENTRIES);
