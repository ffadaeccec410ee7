// The shape of the two string tables: what every view and tool relies on when it looks up a key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { zh } from '../strings-zh.js';
import { en } from '../strings-en.js';

const TABLES = { zh, en };
const placeholders = (text) => text.match(/\{\d+\}/g) ?? [];

// Where the page names its texts: the document's bound attributes, its modules, and the
// engine sources that hand the page a key (the VAT rates' descriptions, failure codes).
const root = path.resolve(import.meta.dirname, '../..');
const sourceFolders = ['page', 'shell', 'tools', 'calendar', 'common', 'wasm'];
const sources = sourceFolders.flatMap((folder) => readdirSync(path.join(root, folder), { recursive: true })
  .map((file) => path.join(folder, file))
  .filter((file) => /\.(html|js|cpp|hpp)$/.test(file))
  .filter((file) => !/(^|\/)(test|gen)\//.test(file) && !/strings-(zh|en)\.js$/.test(file)))
  .map((file) => ({ file, text: readFileSync(path.join(root, file), 'utf8') }));

// The keys the document binds: data-i18n, data-i18n-html, -placeholder, -title, -aria.
const boundKeys = sources.filter(({ file }) => file.endsWith('.html'))
  .flatMap(({ file, text }) => [...text.matchAll(/data-i18n(?:-[a-z]+)?="([^"]*)"/g)].map((match) => [file, match[1]]));

// The keys the modules look up by name: the quoted texts a translate(…) call's first
// argument can be, so translate(mode === 'x' ? 'a' : 'b') names 'a' and 'b'.
const withoutComments = (text) => text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '');
// translateCount(oneKey, otherKey, count) names both of its keys the same way.
const lookedUpKeys = sources.filter(({ file }) => file.endsWith('.js'))
  .flatMap(({ file, text }) => [
    ...withoutComments(text).matchAll(/\btranslate\(([^(),]*)/g),
    ...[...withoutComments(text).matchAll(/\btranslateCount\(([^(),]*),([^(),]*)/g)].flatMap((call) => [[, call[1]], [, call[2]]]),
  ].flatMap((call) => [...call[1].matchAll(/(?:^|[?:])\s*(?:'([^']*)'|"([^"]*)")/g)]
    .map((quoted) => [file, quoted[1] ?? quoted[2]])));

const quotedAnywhere = (key) => sources.some(({ text }) => text.includes(`'${key}'`) || text.includes(`"${key}"`)
  || text.includes(`\`${key}\``));

test('both tables hold the same keys in the same order, each camelCase', () => {
  assert.deepEqual(Object.keys(en), Object.keys(zh));
  for (const key of Object.keys(zh)) assert.match(key, /^[a-z][a-zA-Z0-9]*$/);
});

test('every key the document binds and the modules look up is in both tables', () => {
  assert.ok(boundKeys.length > 0 && lookedUpKeys.length > 0, 'the scan found the page\'s keys');
  for (const [file, key] of [...boundKeys, ...lookedUpKeys]) {
    for (const [locale, table] of Object.entries(TABLES)) assert.ok(Object.hasOwn(table, key), `${file}: ${key} (${locale})`);
  }
});

test('every key of the tables is used by the page', () => {
  const unused = Object.keys(zh).filter((key) => !quotedAnywhere(key));
  assert.deepEqual(unused, []);
});

test('every text carries the same placeholders in both languages, each at most once', () => {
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
