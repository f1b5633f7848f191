// The filter rule core in this page's words, for the page scripts, the
// tests and the console that reach it as the page's FilterCore.
import { makeFilterCore } from '../common/core/index.js';
import { CORE_TEXTS } from './core-text.js';

window.FilterCore = makeFilterCore(CORE_TEXTS);
