// Filter maker form script: one logic for all pages, each page's texts in its
// own tables. The assembler composes the included pieces into one script
// block; everything stays private inside this function.
(function () {
  'use strict';
//@include {lang}/form-text.js
//@include {lang}/colors-voice-text.js
//@include common/colors-voice-lists.js
//@include {lang}/config-text.js
//@include {lang}/help-text.js
//@include common/form-core.js
//@include common/form-colors.js
//@include common/form-voice.js
//@include common/form-config.js
//@include common/form-notices.js
//@include common/form-store.js
//@include common/form-start.js
})();
