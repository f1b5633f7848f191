// Filter maker form script: one logic for all pages, each page's texts in its
// own tables. The assembler composes the included pieces into one script
// block; everything stays private inside this function. The small helpers
// they share with the price-tier editor (byId, el, setText, fillText...) are
// the page kit's, in the script before this one.
(function () {
  'use strict';
//@include {lang}/form-text.js
//@include {lang}/colors-voice-text.js
//@include common/colors-voice-lists.js
//@include {lang}/config-text.js
//@include {lang}/help-text.js
//@include {lang}/item-text.js
//@include common/form-options.js
//@include common/form-watch.js
//@include common/sim-items.js
//@include common/form-sim.js
//@include common/form-preview.js
//@include common/form-output.js
//@include common/form-colors.js
//@include common/form-voice.js
//@include common/form-config.js
//@include common/form-notices.js
//@include {lang}/next-steps-text.js
//@include common/form-next-steps.js
//@include common/form-item.js
//@include common/form-store.js
//@include common/form-reset.js
//@include common/form-start.js
})();
