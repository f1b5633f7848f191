// Takes: the page's address. Gives: the class `offline` on the root element
// when the page is opened from a file: address (the copy the launcher
// writes). It runs before the frame is parsed, so the content adaptation sheet
// folds the site's frame away before anything is laid out; served from the
// site, nothing changes.
if (location.protocol === 'file:') document.documentElement.classList.add('offline');
