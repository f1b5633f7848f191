// Config file export and import.
function wireConfig() {}
