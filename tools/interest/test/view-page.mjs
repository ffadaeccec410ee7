// Shared steps of the interest, loan, depreciation and allocation view tests.

/** The app on a paused clock (toasts stay until time is run) with `viewId` shown and bound. */
export const openTool = (app, t, viewId) => app.open(t, { view: viewId, today: '2026-01-05T09:00:00', clock: 'paused' });

/** Types each { id: text } into its field, replacing what was there. */
export async function fillFields(page, values) {
  for (const [id, text] of Object.entries(values)) await page.fill(`#${id}`, text);
}

export const toastTexts = (page) =>
  page.$$eval('#toastStack .toast', (toasts) => toasts.map((toast) => toast.textContent));

export const clipboardText = (page) => page.evaluate(() => navigator.clipboard.readText());

export const writeClipboard = (page, text) => page.evaluate((value) => navigator.clipboard.writeText(value), text);

/** The error line's text while shown, otherwise null. */
export const shownError = (page, id) =>
  page.$eval(`#${id}`, (line) => (line.hidden ? null : line.textContent));

/** A meta-row list as [label, value] pairs, the value marked with "*" when emphasised. */
export const metaRows = (page, id) => page.$$eval(`#${id} .meta-row`, (rows) => rows.map((row) => {
  const value = row.querySelector('.meta-value');
  return [row.querySelector('.meta-label').textContent,
    value.textContent + (value.classList.contains('tf-highlight') ? '*' : '')];
}));

/** A table body's rows as arrays of cell texts. */
export const bodyRows = (page, tableId) => page.$$eval(`#${tableId} tbody tr`, (rows) =>
  rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

export const isHidden = (page, id) => page.$eval(`#${id}`, (element) => element.hidden);

/** Switches the language through the sidebar's select. */
export const switchLanguage = (page, locale) => page.selectOption('#localeSelect', locale);

/**
 * Clicks a copy button with nothing held: nothing may reach the clipboard, and the
 * no-result toast says why.
 */
export async function assertCopiesNothing(assert, page, buttonId) {
  await writeClipboard(page, 'untouched');
  const before = await toastTexts(page);
  await page.click(`#${buttonId}`);
  assert.equal(await clipboardText(page), 'untouched');
  const after = await toastTexts(page);
  assert.deepEqual(after.slice(before.length), [await page.evaluate(() => document.documentElement.lang.startsWith('en')
    ? 'No results yet' : '暂无结果')]);
}

/** A chart's text alternative: [title, description], or null when nothing is drawn. */
export const chartText = (page, containerId) => page.$eval(`#${containerId}`, (container) => {
  const svg = container.querySelector('svg[role="img"]');
  return svg && svg.getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent);
});
