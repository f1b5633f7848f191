// The words this page shows for the filter language's beam and minimap
// icon colours, icon sizes and shapes: the item answer and the tier editor's
// template show them, the filter keeps the English words. Every colour of
// the core's LINE_COLORS and every shape of its ICON_SHAPE_NAMES has a word
// here (tested).
//   gives: LOOK_WORDS { colors, shapes, sizes (0 largest), icon
//          '{size}{color}{shape}' template, temp (a beam that shows only
//          while the item drops) }
export const LOOK_WORDS = {
  colors: { Red: 'red', Purple: 'purple', Yellow: 'yellow', Orange: 'orange', Green: 'green', Blue: 'blue',
    Cyan: 'cyan', Pink: 'pink', White: 'white', Brown: 'brown', Grey: 'grey' },
  shapes: { Circle: 'circle', Diamond: 'diamond', Hexagon: 'hexagon', Square: 'square', Star: 'star',
    Triangle: 'triangle', Cross: 'cross', Moon: 'moon', Raindrop: 'raindrop', Kite: 'kite', Pentagon: 'pentagon',
    UpsideDownHouse: 'upside-down house' },
  sizes: ['large', 'medium', 'small'],
  icon: '{size} {color} {shape}',
  temp: ' (while it drops)'
};
