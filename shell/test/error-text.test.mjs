// Engine codes to messages, in node: the lookups need no document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chineseErrorText, errorKey, errorText } from '../error-text.js';
import { setCurrentLocale } from '../i18n.js';

const KEYS = Object.freeze({ invalidDate: 'errInvalidDate', invalidAmount: 'rmbErrAmount' });

test('errorKey gives the table\'s key for a code it lists, else errUnknown', () => {
  assert.equal(errorKey(KEYS, 'invalidDate'), 'errInvalidDate');
  for (const code of ['invalidDays', '', 'constructor', '__proto__', 'toString', null, undefined, 5]) {
    assert.equal(errorKey(KEYS, code), 'errUnknown', String(code));
  }
});

test('errorText words a code in the current language; chineseErrorText always in Chinese', (t) => {
  t.after(() => setCurrentLocale('zh'));
  const cases = [
    ['zh', 'invalidAmount', '请输入有效的金额数字', '请输入有效的金额数字'],
    ['zh', 'noSuchCode', '输入有误', '输入有误'],
    ['en', 'invalidAmount', 'Enter a valid amount', '请输入有效的金额数字'],
    ['en', 'invalidDate', 'Enter a valid date, e.g. 2026-06-12', '请输入有效日期，如 2026-06-12'],
    ['en', 'noSuchCode', 'Invalid input', '输入有误'],
  ];
  for (const [locale, code, shown, chinese] of cases) {
    setCurrentLocale(locale);
    assert.equal(errorText(KEYS, code), shown, `${locale} ${code}`);
    assert.equal(chineseErrorText(KEYS, code), chinese, `${locale} ${code}`);
  }
});
