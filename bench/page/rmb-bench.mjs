// The uppercase writer and reader as the page calls them: through the page's engine
// module in Chromium, over 100 000 amounts of every length from fen to 兆 (the same
// mix as the native rmb benchmark).
//
//   TALLYFOLD_PAGE_ROOT=build/page-root node bench/page/rmb-bench.mjs [rounds]
//
// Prints the median time of one call over the rounds, in ns/op.
import { launchBrowser, startPageServer } from '../../tests/page/harness.mjs';
import { randomInts } from './fixed-random.mjs';

const amountCount = 100_000;
const rounds = Number(process.argv[2] ?? 7);

function amountTexts() {
  const next = randomInts(20260612);
  const texts = [];
  for (let i = 0; i < amountCount; i += 1) {
    const digits = next(16) + 1;
    let yuan = String(next(10));
    for (let d = 1; d < digits; d += 1) yuan += String(next(10));
    yuan = yuan.replace(/^0+(?=\d)/, '');
    const cents = String(next(100)).padStart(2, '0');
    texts.push(`${next(4) === 0 ? '-' : ''}${yuan}.${cents}`);
  }
  return texts;
}

// Runs in the page: one round is one pass over all texts; the result of each call is
// kept in a sink so no call can be skipped.
function measure({ amounts, rounds: roundCount }) {
  return import('/assets/shell/engine.js').then(({ engine }) => {
    const uppercase = amounts.map((amount) => `人民币${engine.rmbToUppercase(amount).text}`);
    const sink = [];
    const medianNs = (operation, texts) => {
      const times = [];
      for (let round = 0; round <= roundCount; round += 1) {
        const start = performance.now();
        for (const text of texts) sink.push(operation(text).ok);
        const elapsed = performance.now() - start;
        sink.length = 0;
        // Round 0 warms the engine up and is not counted.
        if (round > 0) times.push(elapsed);
      }
      times.sort((a, b) => a - b);
      return (times[Math.floor(times.length / 2)] * 1e6) / texts.length;
    };
    return {
      rmbToUppercase: medianNs((text) => engine.rmbToUppercase(text), amounts),
      rmbParseUppercase: medianNs((text) => engine.rmbParseUppercase(text), uppercase),
    };
  });
}

const server = await startPageServer();
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  const results = await page.evaluate(measure, { amounts: amountTexts(), rounds });
  for (const [name, ns] of Object.entries(results)) {
    console.log(`${name.padEnd(18)} page ${ns.toFixed(0).padStart(6)} ns/op  (${amountCount} amounts, median of ${rounds})`);
  }
} finally {
  await browser.close();
  await server.close();
}
