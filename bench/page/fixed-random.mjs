// A small fixed-seed generator, so every run of a page benchmark measures the same input.

/** A function giving whole numbers in [0, limit), the same sequence for the same seed. */
export function randomInts(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) % limit;
  };
}
