// The script of the page's head: before anything is laid out, a page opened
// from a file folds the site's frame away and holds its first drawing until
// it is whole (see offline-mark.js).
import { markOffline } from './offline-mark.js';

markOffline();
