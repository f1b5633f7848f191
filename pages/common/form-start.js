// Start-up of the form, in the order the pieces depend on each other: the
// weapon boxes exist before anything reads the form, the colors and voices
// before the first render; the price-tier editor exists already (its script
// runs first) and is handed the first filter the form makes.
buildWeapons();
buildPalettes();

wireVoice();

// Before the colors' own theme handler: it must see the colors about to go.
wireThemeUndo();
wireColors();
wireConfig();
wireItem();

buildColorGrid();

// The choices of the last visit, before anything is drawn from the form.
restoreChoices();

// One listener each: every control raises change or input, so any click or
// keystroke anywhere in the form regenerates, revalidates and redraws it all.
// The price-tier editor says when the text it would merge has changed.
document.addEventListener('change', render);
document.addEventListener('input', render);
// interim: editor hand-over
if (window.__fmv2) window.__fmv2.onOutput(renderTiers);

render();

wireOutput();
wireNotices();
wireNextSteps();
wireChoicesStore();
wireReset();
