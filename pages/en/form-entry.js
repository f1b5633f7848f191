// The form on this page, until the page has one entry: the kit, the core and
// the tier editor come from the page's other scripts.
import { startForm } from '../common/form.js';
import { FORM_TEXTS } from './form-texts.js';

startForm(window.PageKit, window.FilterCore, window.tierEditor || null, { localCopy: window.LOCAL_COPY }, FORM_TEXTS);
