'use strict';
// The figures every benchmark prints, from its samples.

// The middle sample; for an even count, the mean of the two middle ones.
function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

// The sample at fraction q (0 to 1) of the sorted samples, rounded to the nearest place.
function quantile(values, q) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * (s.length - 1) + 0.5))];
}

module.exports = { median, quantile };
