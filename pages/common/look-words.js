// The words the pages show for the filter language's beam and minimap icon
// colours, icon sizes and shapes, in the three languages side by side: the
// item answer and the tier editor's template show them, the filter keeps the
// English words. Every colour of the core's LINE_COLORS and every shape of
// its ICON_SHAPE_NAMES has a word in each language (tested).
//   gives: LOOK_WORDS { en, zh, tw: { colors, shapes, sizes (0 largest),
//          icon '{size}{color}{shape}' template, temp (a beam that shows
//          only while the item drops) } }, lookWordsOf(rootLang)

var LOOK_WORDS = {
  en: {
    colors: { Red: 'red', Purple: 'purple', Yellow: 'yellow', Orange: 'orange', Green: 'green', Blue: 'blue',
      Cyan: 'cyan', Pink: 'pink', White: 'white', Brown: 'brown', Grey: 'grey' },
    shapes: { Circle: 'circle', Diamond: 'diamond', Hexagon: 'hexagon', Square: 'square', Star: 'star',
      Triangle: 'triangle', Cross: 'cross', Moon: 'moon', Raindrop: 'raindrop', Kite: 'kite', Pentagon: 'pentagon',
      UpsideDownHouse: 'upside-down house' },
    sizes: ['large', 'medium', 'small'],
    icon: '{size} {color} {shape}',
    temp: ' (while it drops)'
  },
  zh: {
    colors: { Red: '红色', Purple: '紫色', Yellow: '黄色', Orange: '橙色', Green: '绿色', Blue: '蓝色',
      Cyan: '青色', Pink: '粉色', White: '白色', Brown: '棕色', Grey: '灰色' },
    shapes: { Circle: '圆形', Diamond: '菱形', Hexagon: '六边形', Square: '方形', Star: '星形',
      Triangle: '三角形', Cross: '十字', Moon: '月亮', Raindrop: '雨滴', Kite: '风筝形', Pentagon: '五边形',
      UpsideDownHouse: '倒置房屋形' },
    sizes: ['大号', '中号', '小号'],
    icon: '{size}{color}{shape}',
    temp: '（仅掉落时）'
  },
  tw: {
    colors: { Red: '紅色', Purple: '紫色', Yellow: '黃色', Orange: '橙色', Green: '綠色', Blue: '藍色',
      Cyan: '青色', Pink: '粉色', White: '白色', Brown: '棕色', Grey: '灰色' },
    shapes: { Circle: '圓形', Diamond: '菱形', Hexagon: '六邊形', Square: '方形', Star: '星形',
      Triangle: '三角形', Cross: '十字', Moon: '月亮', Raindrop: '雨滴', Kite: '風箏形', Pentagon: '五邊形',
      UpsideDownHouse: '倒置房屋形' },
    sizes: ['大型', '中型', '小型'],
    icon: '{size}{color}{shape}',
    temp: '（僅掉落時）'
  }
};

// The words of a page whose root element has this lang, picked as the tier
// editor picks its texts.
export function lookWordsOf(rootLang) {
  var c = String(rootLang || 'zh');
  if (c.indexOf('en') === 0) return LOOK_WORDS.en;
  return /tw/i.test(c) ? LOOK_WORDS.tw : LOOK_WORDS.zh;
}
