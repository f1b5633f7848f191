// The page kit and where the page stands, for the page scripts that still
// reach them as the page's globals.
import { PageKit } from './page-kit.js';
import { LOCAL_COPY } from './local-copy.js';

window.PageKit = PageKit;
window.LOCAL_COPY = LOCAL_COPY;
