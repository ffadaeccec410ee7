// Lists every solar term of the term years 1900-2100 and every new moon of the
// civil years 1900-2100 with its instant in UTC+8, computed by the npm package
// astronomy-engine (an independent ephemeris), into
// calendar/astro/test/data/reference-events-1900-2100.txt. Dev-time only:
//   node calendar/astro/gen/list-reference-events.mjs
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { MakeTime, SearchMoonPhase, SearchSunLongitude } from 'astronomy-engine';
import { packageVersion } from './package-version.mjs';

const FIRST_YEAR = 1900;
const LAST_YEAR = 2100;
const UTC8 = 8 * 3600 * 1000;
const DAY = 86400 * 1000;
const outPath = join(dirname(fileURLToPath(import.meta.url)), '..', 'test', 'data', 'reference-events-1900-2100.txt');

// UTC+8 civil date and time of the instant, to the millisecond.
function beijing(time) {
  const local = new Date(time.date.getTime() + UTC8);
  const iso = local.toISOString();  // 1999-12-22T15:43:59.123Z
  return { day: iso.slice(0, 10), clock: iso.slice(11, 23) };
}

function required(time, what) {
  if (!time) throw new Error(`no ${what} found`);
  return time;
}

const lines = [
  '# Solar terms and new moons in China Standard Time (UTC+8), from the npm package',
  `# ${packageVersion('astronomy-engine')}, written by calendar/astro/gen/list-reference-events.mjs.`,
  '# term <term year> <index 0 = 冬至 .. 23 = 大雪> <date> <time>',
  '# moon <date> <time>',
];

for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
  for (let index = 0; index < 24; ++index) {
    const longitude = (270 + 15 * index) % 360;
    // The 冬至 opening term year Y falls about 21 December of Y - 1.
    const estimate = Date.UTC(year - 1, 11, 21) + index * 15.2184 * DAY;
    const time = required(SearchSunLongitude(longitude, MakeTime(new Date(estimate - 10 * DAY)), 20), `term ${year}/${index}`);
    const { day, clock } = beijing(time);
    lines.push(`term ${year} ${index} ${day} ${clock}`);
  }
}

let cursor = MakeTime(new Date(Date.UTC(FIRST_YEAR - 1, 11, 1)));
for (;;) {
  const time = required(SearchMoonPhase(0, cursor, 40), 'new moon');
  const { day, clock } = beijing(time);
  const year = Number(day.slice(0, 4));
  if (year > LAST_YEAR) break;
  if (year >= FIRST_YEAR) lines.push(`moon ${day} ${clock}`);
  cursor = time.AddDays(1);
}

writeFileSync(outPath, lines.join('\n') + '\n');
console.log(`wrote ${lines.length - 4} events to ${outPath}`);
