// The words this page shows for the filter language's beam and minimap
// icon colours, icon sizes and shapes: the item answer and the tier editor's
// template show them, the filter keeps the English words. Every colour of
// the core's LINE_COLORS and every shape of its ICON_SHAPE_NAMES has a word
// here (tested).
//   gives: LOOK_WORDS { colors, shapes, sizes (0 largest), icon
//          '{size}{color}{shape}' template, temp (a beam that shows only
//          while the item drops) }
export const LOOK_WORDS = {
  colors: { Red: '红色', Purple: '紫色', Yellow: '黄色', Orange: '橙色', Green: '绿色', Blue: '蓝色',
    Cyan: '青色', Pink: '粉色', White: '白色', Brown: '棕色', Grey: '灰色' },
  shapes: { Circle: '圆形', Diamond: '菱形', Hexagon: '六边形', Square: '方形', Star: '星形',
    Triangle: '三角形', Cross: '十字', Moon: '月亮', Raindrop: '雨滴', Kite: '风筝形', Pentagon: '五边形',
    UpsideDownHouse: '倒置房屋形' },
  sizes: ['大号', '中号', '小号'],
  icon: '{size}{color}{shape}',
  temp: '（仅掉落时）'
};
