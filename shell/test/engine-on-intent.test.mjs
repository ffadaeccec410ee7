// The engine loads when the user heads for a tool, not at start-up: which signs start it,
// which do not, and a tool opened while it loads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();

const ENGINE_FILE = '**/assets/engine/tallyfold-engine.wasm';

// The app loaded and ready, counting the engine's fetches; with `fresh` on a page of its
// own, which no pointer has been over yet.
async function openIdle(t, { fresh = false } = {}) {
  let fetches = 0;
  const page = await app.open(t, {
    fresh,
    prepare: (page) => page.route(ENGINE_FILE, (route) => {
      fetches += 1;
      return route.continue();
    }),
  });
  page.engineFetches = () => fetches;
  return page;
}

const engineCheck = (page) => page.evaluate(() => document.documentElement.dataset.engineCheck ?? null);
const waitForEngine = (page) => page.waitForFunction(() => document.documentElement.dataset.engineCheck === '0.30000000000000004');
// Two frames: anything a sign started has had its chance to fetch.
const settle = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

async function centre(page, selector) {
  const box = await page.locator(selector).first().boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

test('the home view is ready and interactive without the engine', async (t) => {
  const page = await openIdle(t);
  await settle(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), '1');
  assert.equal(await engineCheck(page), null);
  assert.equal(page.engineFetches(), 0);
  assert.equal(await page.$eval('.view.active', (view) => view.id), 'view-home');
  assert.deepEqual(page.errors, []);
});

test('the pointer moving over the navigation or a tool card, the focus there, or any key starts the engine', async (t) => {
  const signs = {
    'pointer over the sidebar': async (page) => {
      const at = await centre(page, '.sidebar [data-view="loan"]');
      await page.mouse.move(at.x, at.y + 6);
      await page.mouse.move(at.x, at.y);
    },
    'pointer over a tool card': async (page) => {
      const at = await centre(page, '#view-home [data-goto="tax"]');
      await page.mouse.move(at.x - 10, at.y);
      await page.mouse.move(at.x, at.y);
    },
    'focus on a sidebar entry': (page) => page.focus('.sidebar [data-view="rmb"]'),
    'a key': (page) => page.keyboard.press('Shift'),
  };
  for (const [sign, give] of Object.entries(signs)) {
    const page = await openIdle(t);
    // Nothing left of the last sign (the pointer where it was) has started it already.
    await settle(page);
    assert.deepEqual({ check: await engineCheck(page), fetches: page.engineFetches() }, { check: null, fetches: 0 }, sign);
    await give(page);
    await waitForEngine(page);
    assert.equal(page.engineFetches(), 1, sign);
    assert.deepEqual(page.errors, [], sign);
  }
});

test('a pointer at rest where the window opens, or moving over the view, does not start the engine', async (t) => {
  const page = await openIdle(t, { fresh: true });
  const card = await centre(page, '#view-home [data-goto="rmb"]');
  // Its first position: where it happened to be when the window came up.
  await page.mouse.move(card.x, card.y);
  const title = await centre(page, '#view-home .view-title');
  await page.mouse.move(title.x, title.y);
  await page.mouse.move(title.x + 20, title.y);
  await settle(page);
  assert.equal(await engineCheck(page), null);
  assert.equal(page.engineFetches(), 0);
});

// The app with the engine's file held back until `release()` is called.
async function openWithEngineHeld(t) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  const page = await app.open(t, {
    prepare: (shared) => shared.route(ENGINE_FILE, async (route) => {
      await held;
      await route.continue();
    }),
  });
  return { page, release };
}

test('a tool opened while the engine loads says so, and what was typed meanwhile gets its result', async (t) => {
  const { page, release } = await openWithEngineHeld(t);
  await page.evaluate(() => document.querySelector('.sidebar [data-view="rmb-reverse"]').click());
  assert.equal(await page.$eval('#view-rmb-reverse', (view) => view.getAttribute('aria-busy')), 'true');
  await page.fill('#rmbRevInput', '壹拾圆伍角');
  assert.equal(await page.textContent('#rmbRevResult'), '');
  release();
  await page.evaluate(async () => (await import('/assets/shell/views.js')).ensureToolLoaded('rmb-reverse'));
  assert.equal(await page.$eval('#view-rmb-reverse', (view) => view.getAttribute('aria-busy')), null);
  assert.deepEqual({ typed: await page.inputValue('#rmbRevInput'), result: await page.textContent('#rmbRevResult') },
    { typed: '壹拾圆伍角', result: '10.50' });
  assert.deepEqual(page.errors, []);
});

test('a button pressed or Enter typed while the engine loads is answered once the tool is bound; Print is not pressed twice', async (t) => {
  const cases = [
    { name: 'Convert pressed', act: (page) => page.click('#formatCalc') },
    { name: 'Enter in the field', act: (page) => page.press('#formatInput', 'Enter') },
  ];
  for (const { name, act } of cases) {
    const { page, release } = await openWithEngineHeld(t);
    await page.evaluate(() => {
      window.printed = 0;
      window.print = () => { window.printed += 1; };
      document.querySelector('.sidebar [data-view="format"]').click();
    });
    // The strip tab, then the amount and the request, in the order pressed: stripped, not
    // grouped (1,234.50), so the tab was pressed first.
    await page.click('[data-format-mode="strip"]');
    await page.fill('#formatInput', '1,234.50');
    await act(page);
    await page.click('#view-format [data-print]');
    assert.equal(await page.textContent('#formatResult'), '', name);
    release();
    await page.evaluate(async () => (await import('/assets/shell/views.js')).ensureToolLoaded('format'));
    assert.deepEqual({ result: await page.textContent('#formatResult'), printed: await page.evaluate(() => window.printed) },
      { result: '1234.5', printed: 1 }, name);
    assert.deepEqual(page.errors, []);
  }
});
