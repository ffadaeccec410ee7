// The shape of the two string tables: what every view and tool relies on when it looks up a key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { zh } from '../strings-zh.js';
import { en } from '../strings-en.js';

const TABLES = { zh, en };
const placeholders = (text) => text.match(/\{\d+\}/g) ?? [];

// The keys of the holiday-notice import: its card in the settings, the imported years
// in the source line, and the date calculator's line about years no table covers.
const IMPORT_KEYS = [
  'settingsHolidaySourceImported', 'holidayListSeparator', 'settingsImportTitle', 'settingsImportHint',
  'settingsImportTextLabel', 'settingsImportTextPh', 'settingsImportYearLabel', 'settingsImportYearPh',
  'settingsImportPreview', 'settingsImportApply', 'settingsImportSummary', 'settingsImportColDate',
  'settingsImportColWeekday', 'settingsImportColKind', 'settingsImportColName', 'settingsImportColNote',
  'settingsImportWarnRestOnWeekend', 'settingsImportWarnWorkOnWeekday', 'settingsImportWarnHasRecord',
  'settingsImportConfirm', 'settingsImportConfirmApply', 'settingsImportCancel', 'settingsImportDone',
  'settingsImportErrNoYear', 'settingsImportErrNoHolidays', 'settingsImportErrLines', 'settingsImportErrLine',
  'settingsImportReasonUnreadable', 'settingsImportReasonInvalidDate', 'settingsImportReasonInvalidRange',
  'settingsImportReasonUnknownHoliday', 'settingsImportReasonDayCount', 'settingsImportReasonDuplicateDay',
  'settingsImportReasonFarFromFestival', 'dateHolidayUncovered',
];

test('both tables hold the same 416 product keys and the import\'s keys, camelCase, in the same order', () => {
  const productKeys = Object.keys(zh).filter((key) => !IMPORT_KEYS.includes(key));
  assert.equal(productKeys.length, 416);
  assert.deepEqual(Object.keys(zh).filter((key) => IMPORT_KEYS.includes(key)), IMPORT_KEYS);
  assert.deepEqual(Object.keys(en), Object.keys(zh));
  for (const key of Object.keys(zh)) assert.match(key, /^[a-z][a-zA-Z0-9]*$/);
  // The import's settings keys follow the settings view's own; its date key follows the data label.
  const keys = Object.keys(zh);
  assert.equal(keys.indexOf('settingsHolidaySourceImported'), keys.indexOf('settingsHolidayErrSave') + 1);
  assert.equal(keys.indexOf('dateHolidayUncovered'), keys.indexOf('dateHolidayVersionCustom') + 1);
});

test('nineteen keys carry placeholders, each at most once, the same ones in both languages', () => {
  const withPlaceholders = Object.keys(zh).filter((key) => placeholders(zh[key]).length > 0);
  assert.deepEqual(withPlaceholders, [
    'rmbRevMatchOk', 'rmbRevMismatchLeft', 'rmbRevMatchPair', 'rmbRevMismatchPair',
    'taxRateVersion', 'taxCopyAllText', 'iitRateVersion', 'iitCopyText', 'intCopyText',
    'deprCopyText', 'calReminderDays', 'calReminderOff', 'settingsHolidaySourceBuiltin',
    'settingsHolidaySourceImported', 'settingsImportSummary', 'settingsImportConfirm', 'settingsImportDone',
    'settingsImportErrLine', 'dateHolidayUncovered',
  ]);
  for (const key of Object.keys(zh)) {
    const own = placeholders(zh[key]);
    assert.equal(new Set(own).size, own.length, `${key} repeats a placeholder`);
    assert.deepEqual(placeholders(en[key]).sort(), [...own].sort(), key);
  }
});

test('only the licence text, the copied tax summary and the weights example hold line feeds', () => {
  for (const [locale, table] of Object.entries(TABLES)) {
    const multiLine = Object.keys(table).filter((key) => table[key].includes('\n'));
    assert.deepEqual(multiLine, ['licenseText', 'taxCopyAllText', 'allocWeightsPh'], locale);
  }
});

test('settingsHolidayIntro is the only markup: one link button to the calendar', () => {
  for (const [locale, table] of Object.entries(TABLES)) {
    // A bare "&" is text ("Day diff & due dates"); tags and entities are markup.
    const marked = Object.keys(table).filter((key) => /<|>|&#?\w+;/.test(table[key]));
    assert.deepEqual(marked, ['settingsHolidayIntro'], locale);
    const tags = table.settingsHolidayIntro.match(/<[^>]*>/g);
    assert.deepEqual(tags, ['<button type="button" class="link-btn" data-goto="calendar">', '</button>'], locale);
  }
});

test('the one empty text is licenseMetaAfter in Chinese; English closes the sentence', () => {
  assert.deepEqual(Object.keys(zh).filter((key) => zh[key] === ''), ['licenseMetaAfter']);
  assert.deepEqual(Object.keys(en).filter((key) => en[key] === ''), []);
  assert.equal(`${en.licenseMetaBefore} ${en.licenseMetaLink} ${en.licenseMetaAfter}`,
    'MIT License — see License for details');
});

test('the licence text: heading, holder, three paragraphs, no closing line feed', () => {
  const cases = [
    { locale: 'en', lines: 21, paragraphs: [6, 2, 7], width: 78 },
    { locale: 'zh', lines: 15, paragraphs: [4, 1, 4], width: 36 },
  ];
  for (const { locale, lines, paragraphs, width } of cases) {
    const text = TABLES[locale].licenseText;
    assert.ok(!text.endsWith('\n'), locale);
    const all = text.split('\n');
    assert.equal(all.length, lines, locale);
    assert.equal(all[1], '', locale);
    assert.match(all[2], /©.*Vormelt/, locale);
    assert.equal(all[3], '', locale);
    const blocks = all.slice(4).join('\n').split('\n\n').map((block) => block.split('\n'));
    assert.deepEqual(blocks.map((block) => block.length), paragraphs, locale);
    for (const line of blocks.flat()) {
      assert.ok(line.length > 0 && [...line].length <= width, `${locale}: ${line}`);
    }
  }
  assert.match(zh.licenseText, /「软件」/);
  assert.match(zh.licenseText, /按「原样」提供/);
  assert.match(en.licenseText, /"AS IS"/);
});
