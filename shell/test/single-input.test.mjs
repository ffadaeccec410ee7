// bindSingleInputTool in Chromium, on a small fixture bound with a recording compute step.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useApp } from '../../tests/page/harness.mjs';

const app = useApp();

async function openFixture(t, { errorLine = true, buttons = true, clock } = {}) {
  const page = await app.open(t, { clock });
  await page.evaluate(async ([withErrorLine, withButtons]) => {
    const fixture = document.createElement('div');
    const add = (tag, id) => {
      const element = document.createElement(tag);
      element.id = id;
      fixture.append(element);
      return element;
    };
    add('input', 'fxInput');
    add('div', 'fxResult');
    if (withErrorLine) add('p', 'fxError').hidden = true;
    if (withButtons) {
      add('button', 'fxCopy').textContent = 'copy';
      add('button', 'fxClear').textContent = 'clear';
    }
    document.querySelector('#view-home').append(fixture);
    const { bindSingleInputTool } = await import('/assets/shell/helpers.js');
    window.computed = [];
    window.succeeded = [];
    window.tool = bindSingleInputTool({
      inputId: 'fxInput',
      resultId: 'fxResult',
      errorId: withErrorLine ? 'fxError' : undefined,
      compute(text) {
        window.computed.push(text);
        if (text.startsWith('bad')) return { ok: false, error: `rejected ${text}` };
        return { ok: true, text: `[${text}]`, detail: text.length };
      },
      onSuccess: (result) => window.succeeded.push(result.detail),
      copyBtnId: withButtons ? 'fxCopy' : undefined,
      clearBtnId: withButtons ? 'fxClear' : undefined,
    });
  }, [errorLine, buttons]);
  return page;
}

const state = (page) => page.evaluate(() => ({
  field: document.getElementById('fxInput').value,
  result: document.getElementById('fxResult').textContent,
  ok: document.getElementById('fxResult').classList.contains('tallyfold-result-ok'),
  error: document.getElementById('fxError')?.textContent,
  errorShown: document.getElementById('fxError') ? !document.getElementById('fxError').hidden : undefined,
  computed: window.computed,
  succeeded: window.succeeded,
}));

test('Enter computes; Shift+Enter and typing do not', async (t) => {
  const page = await openFixture(t);
  await page.fill('#fxInput', '12');
  await page.press('#fxInput', 'Shift+Enter');
  assert.deepEqual((await state(page)).computed, []);
  await page.press('#fxInput', 'Enter');
  assert.deepEqual(await state(page), {
    field: '12', result: '[12]', ok: true, error: '', errorShown: false, computed: ['12'], succeeded: [2],
  });
});

test('Enter while an input method is composing belongs to the input method', async (t) => {
  const page = await openFixture(t);
  await page.fill('#fxInput', 'yi');
  await page.dispatchEvent('#fxInput', 'keydown', { key: 'Enter', isComposing: true });
  await page.dispatchEvent('#fxInput', 'keydown', { key: 'Escape', isComposing: true });
  assert.deepEqual(await state(page).then(({ field, computed }) => ({ field, computed })), { field: 'yi', computed: [] });
});

test('a failure empties the result, drops the mark and shows the error; success hides it again', async (t) => {
  const page = await openFixture(t);
  await page.fill('#fxInput', 'good');
  await page.press('#fxInput', 'Enter');
  await page.fill('#fxInput', 'bad one');
  assert.equal(await page.evaluate(() => window.tool.run()), undefined);
  assert.deepEqual(await state(page), {
    field: 'bad one', result: '', ok: false, error: 'rejected bad one', errorShown: true,
    computed: ['good', 'bad one'], succeeded: [4],
  });
  await page.fill('#fxInput', 'fine');
  assert.deepEqual(await page.evaluate(() => window.tool.run()), { ok: true, text: '[fine]', detail: 4 });
  const after = await state(page);
  assert.deepEqual([after.result, after.ok, after.error, after.errorShown], ['[fine]', true, '', false]);
});

test('Escape empties the field and the result and hides the error line', async (t) => {
  const page = await openFixture(t);
  await page.fill('#fxInput', 'bad');
  await page.press('#fxInput', 'Enter');
  await page.press('#fxInput', 'Escape');
  const afterError = await state(page);
  assert.deepEqual([afterError.field, afterError.result, afterError.errorShown], ['', '', false]);
  await page.fill('#fxInput', '7');
  await page.press('#fxInput', 'Enter');
  await page.press('#fxInput', 'Escape');
  const afterResult = await state(page);
  assert.deepEqual([afterResult.field, afterResult.result, afterResult.ok], ['', '', false]);
});

test('Clear empties everything and puts the focus back into the field', async (t) => {
  const page = await openFixture(t);
  await page.fill('#fxInput', '9');
  await page.press('#fxInput', 'Enter');
  await page.click('#fxClear');
  const cleared = await state(page);
  assert.deepEqual([cleared.field, cleared.result, cleared.ok, cleared.errorShown], ['', '', false, false]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'fxInput');
});

test('Copy copies the shown result, or reports that there is nothing to copy', async (t) => {
  // Paused, so that the first toast is still there when the second comes, however slow the machine.
  const page = await openFixture(t, { clock: 'paused' });
  await page.click('#fxCopy');
  assert.deepEqual(await page.$$eval('.toast', (toasts) => toasts.map((toast) => toast.textContent)), ['没有可复制的内容']);
  await page.fill('#fxInput', '42');
  await page.press('#fxInput', 'Enter');
  await page.click('#fxCopy');
  await page.waitForFunction(() => document.querySelectorAll('.toast').length === 2);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '[42]');
  assert.equal(await page.$eval('.toast:last-child', (toast) => toast.textContent), '已复制到剪贴板');
});

test('results and errors are shown as text, never as markup', async (t) => {
  const page = await openFixture(t);
  const typed = '<img src=x onerror=alert(1)>';
  await page.fill('#fxInput', typed);
  await page.press('#fxInput', 'Enter');
  assert.equal((await state(page)).result, `[${typed}]`);
  await page.fill('#fxInput', `bad${typed}`);
  await page.press('#fxInput', 'Enter');
  assert.equal((await state(page)).error, `rejected bad${typed}`);
  assert.equal(await page.$$eval('#view-home img', (images) => images.length), 0);
});

test('without an error line or buttons the binding still computes and fails quietly', async (t) => {
  const page = await openFixture(t, { errorLine: false, buttons: false });
  await page.fill('#fxInput', 'bad');
  await page.press('#fxInput', 'Enter');
  await page.fill('#fxInput', '3');
  await page.press('#fxInput', 'Enter');
  const shown = await state(page);
  assert.deepEqual([shown.result, shown.computed], ['[3]', ['bad', '3']]);
  assert.deepEqual(page.errors, []);
});
