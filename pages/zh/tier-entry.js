// The price-tier editor of this page, with this page's texts, for the page
// scripts that still reach it as the page's global (the form among them).
import { startTierEditor } from '../common/tier-editor.js';
import { TIER_TEXTS } from './tier-text.js';

window.tierEditor = startTierEditor(window.PageKit, window.FilterCore, TIER_TEXTS);
