// Config file export and import.
