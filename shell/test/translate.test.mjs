// translate and the string tables, in node: lookups need no document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { translate, setCurrentLocale, getLocale } from '../i18n.js';
import { zh } from '../strings-zh.js';
import { en } from '../strings-en.js';

test('both tables hold the same keys in the same order, every value text', () => {
  assert.deepEqual(Object.keys(en), Object.keys(zh));
  for (const table of [zh, en]) {
    for (const value of Object.values(table)) assert.equal(typeof value, 'string');
  }
});

test('translate looks up the current language, then Chinese, then gives the key', (t) => {
  t.after(() => setCurrentLocale('zh'));
  setCurrentLocale('en');
  assert.equal(getLocale(), 'en');
  assert.equal(translate('toastCopied'), 'Copied to clipboard');
  assert.equal(translate('noSuchKey'), 'noSuchKey');
  // Prototype names are not keys.
  assert.equal(translate('constructor'), 'constructor');
  assert.equal(translate('__proto__'), '__proto__');
  setCurrentLocale('zh');
  assert.equal(translate('toastCopied'), '已复制到剪贴板');
});

test('setCurrentLocale takes exactly "en" as English and anything else as Chinese', (t) => {
  t.after(() => setCurrentLocale('zh'));
  for (const [given, expected] of [['en', 'en'], ['zh', 'zh'], ['EN', 'zh'], ['fr', 'zh'], [undefined, 'zh']]) {
    setCurrentLocale(given);
    assert.equal(getLocale(), expected, String(given));
  }
});

test('translate fills placeholders by position, once each, literally', async (t) => {
  // The placeholder rules need templates; translate falls back to the key, so a key can be one.
  const cases = [
    ['共 {0} 天', [], '共 {0} 天'],
    ['共 {0} 天', [5], '共 5 天'],
    ['{0} / {1}', ['a'], 'a / {1}'],
    ['{1} then {0}', ['x', 'y'], 'y then x'],
    ['{0} and {0}', ['once'], 'once and {0}'],
    ['{0}', ['$& $1 $$'], '$& $1 $$'],
    ['{0} {1}', ['{1}', 'z'], '{1} z'],
    ['{0}', [-0], '0'],
    ['{0}', [4.2], '4.2'],
    ['{0}', [1e21], '1e+21'],
    ['{00} {0}', [7], '{00} 7'],
  ];
  for (const [template, args, expected] of cases) {
    await t.test(`${template} with ${JSON.stringify(args)}`, () => {
      assert.equal(translate(template, ...args), expected);
    });
  }
});
