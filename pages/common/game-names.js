// Base type names as the game knows them at the patch named in the file:
// `exact` (names it matches with ==: released filters and the client data),
// `retired` (names earlier filters wrote that the game no longer has),
// `parts` (BaseType values written without ==), `exactInCommentsOnly`
// (names the authors had commented out) and `hasExplicitMod` (mod names). The assembler puts the JSON file in place of
// the include line; the brackets keep the file valid script on its own.
// The filter rule core reads them as GAME_NAMES; in Node it loads the same
// JSON file itself.
var GAME_NAMES = [
/*@include common/game-names.json*/
][0];
