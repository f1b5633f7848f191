// The option tabs, once the form and the editor are made; the page kit is
// the one they registered their late parts with.
import { startTabs } from './tabs.js';

startTabs(window.PageKit);
