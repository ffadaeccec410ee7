// How the style sheet draws what the views build, in Chromium: the room after the toggles,
// result lists whatever their markup, long values inside their card, and the success line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { showView, useApp } from './harness.mjs';

const app = useApp();

const openView = (t, viewId, { theme = 'dark', viewport } = {}) =>
  app.open(t, { view: viewId, storage: { 'tallyfold-theme': theme }, viewport });

// For every toggle row on screen: the pixels between it and the next thing below it.
const gapsBelowToggles = (page) => page.$$eval('.view.active .tabs', (rows) => rows
  .filter((row) => row.getClientRects().length > 0)
  .map((row) => {
    let next = row.nextElementSibling;
    while (next && next.getClientRects().length === 0) next = next.nextElementSibling;
    const below = next ?? row.parentElement.nextElementSibling;
    return {
      toggles: [...row.querySelectorAll('.tab')].map((tab) => Object.keys(tab.dataset)[0]).join(),
      gap: Math.round(below.getBoundingClientRect().top - row.getBoundingClientRect().bottom),
    };
  }));

test('every toggle row keeps the gap between fields to what follows it', async (t) => {
  // [view, tab to click first (to show its panel) or null]
  const cases = [
    ['tax', null], ['date-calc', null], ['date-calc', '[data-date-tab="due"]'], ['interest', null],
    ['loan', null], ['format', null], ['validate', null],
  ];
  // One load; each view is then reached as a user reaches it, through the sidebar.
  const page = await openView(t, cases[0][0]);
  for (const [viewId, tab] of cases) {
    await showView(page, viewId);
    if (tab) await page.click(tab);
    const rows = await gapsBelowToggles(page);
    assert.ok(rows.length > 0, viewId);
    for (const { toggles, gap } of rows) assert.ok(gap >= 12, `${viewId} ${toggles}: ${gap} px below`);
  }
});

// The label and value look of the first row of a result list.
const rowLook = (page, listId) => page.$eval(`#${listId} .meta-row`, (row) => {
  const look = (element) => {
    const style = getComputedStyle(element);
    return { color: style.color, weight: style.fontWeight };
  };
  return { label: look(row.firstElementChild), value: look(row.lastElementChild) };
});

test('result lists built from spans draw their labels like those built from dt and dd', async (t) => {
  const page = await openView(t, 'date-calc');
  await page.fill('#dateDiffStart', '2026-01-05');
  await page.fill('#dateDiffEnd', '2026-02-05');
  await page.click('#dateDiffCalc');
  const definitionList = await rowLook(page, 'dateDiffResultRows');
  assert.notDeepEqual(definitionList.label, definitionList.value);

  // Each list read while its view is the one shown.
  const spanLists = [
    ['tax', { taxAmount: '1130' }, 'taxCalc', 'taxResultRows'],
    ['iit', { iitGross: '15000' }, 'iitCalc', 'iitResultRows'],
  ];
  for (const [viewId, fields, calc, listId] of spanLists) {
    await showView(page, viewId);
    for (const [id, text] of Object.entries(fields)) await page.fill(`#${id}`, text);
    await page.click(`#${calc}`);
    assert.equal(await page.$eval(`#${listId}`, (list) => list.tagName), 'DIV');
    const look = await rowLook(page, listId);
    assert.deepEqual(look.label, definitionList.label, listId);
    assert.notDeepEqual(look.label, look.value, listId);
  }
});

test('a long typed amount wraps inside its result card and the main area never scrolls sideways', async (t) => {
  const page = await openView(t, 'tax', { viewport: { width: 880, height: 560 } });
  const typed = `${'1'.repeat(150)}.00`;
  await page.fill('#taxAmount', typed);
  await page.click('#taxCalc');
  const drawn = await page.evaluate(() => {
    const main = document.querySelector('.main');
    const card = document.getElementById('taxResultCard').getBoundingClientRect();
    const values = [...document.querySelectorAll('#taxResultRows .meta-value')];
    return {
      shown: values[0].textContent,
      // Against the one-line rate below it.
      lines: Math.round(values[0].getBoundingClientRect().height / values[1].getBoundingClientRect().height),
      sideways: main.scrollWidth - main.clientWidth,
      outside: values.filter((value) => value.getBoundingClientRect().right > card.right).length,
    };
  });
  assert.equal(drawn.shown, typed);
  assert.ok(drawn.lines > 1, `${drawn.lines} line(s)`);
  assert.deepEqual({ sideways: drawn.sideways, outside: drawn.outside }, { sideways: 0, outside: 0 });
});

test('the ID and bank card success lines are in the success colour in both themes', async (t) => {
  for (const theme of ['dark', 'light']) {
    const page = await openView(t, 'validate', { theme });
    await page.fill('#validateIdInput', '000000200001010013');
    await page.click('#validateIdBtn');
    await page.click('[data-val-tab="bank"]');
    await page.fill('#validateBankInput', '1234567812345670');
    await page.click('#validateBankBtn');
    const colours = await page.evaluate(() => {
      // The theme's success colour as the browser resolves it.
      const probe = document.createElement('span');
      probe.style.color = 'var(--success)';
      document.body.append(probe);
      const success = getComputedStyle(probe).color;
      probe.remove();
      const line = (id) => getComputedStyle(document.querySelector(`#${id} .val-ok-hint`)).color;
      return { success, id: line('validateIdRows'), bank: line('validateBankRows') };
    });
    assert.deepEqual({ id: colours.id, bank: colours.bank }, { id: colours.success, bank: colours.success }, theme);
  }
});
