// Voice packs and custom voices: the live map customVoice is owned here.
var customVoice = {};
function voiceUI() {}
function voiceRowsUI() {}
function wireVoice() {}
