// Texts of the colors and voice tabs.
