// Threshold guard of the price-tier editor: keeps the tier bounds falling
// from S to D. It listens in the capture phase, so it runs before the
// threshold box's own handler and still sees the change events that the
// editor's panel stops from bubbling out.
(function () {
  'use strict';
  var ORDER = ['S', 'A', 'B', 'C', 'D'];

  function num(box) {
    return !box || box.value === '' ? NaN : Number(box.value);
  }

  document.addEventListener('change', function (e) {
    var line = document.getElementById('v2ths');
    if (!line || !(e.target instanceof Node) || !line.contains(e.target)) return;
    var boxes = ORDER.map(function (t) { return line.querySelector('input[data-th="' + t + '"]'); });
    for (var i = 1; i < boxes.length; i++) {
      var prev = num(boxes[i - 1]);
      var cur = num(boxes[i]);
      // An empty box takes part in no comparison, neither its own nor the next.
      if (isNaN(prev) || isNaN(cur) || cur < prev) continue;
      boxes[i].value = String(Math.max(0, prev - 1));
    }
  }, true);
})();
