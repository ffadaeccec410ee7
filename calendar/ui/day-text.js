// What a day is called in the interface's language: its date and weekday, its lunar
// date, and the names of its holiday, festival and solar term. The engine writes these
// in Chinese; the Chinese interface shows its texts as they are, the English one its
// own words with the Chinese name beside them where the name is what people know.
import { getLocale, translate } from '/assets/shell/helpers.js';
import { zh } from '/assets/shell/strings-zh.js';
import { getHolidayDays, parseYmd } from '/assets/calendar/holidays/holidays.js';

/** Weekday labels from Sunday, as the grids' header shows them. */
export const ENGLISH_WEEKDAYS = Object.freeze(['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']);
export const CHINESE_WEEKDAYS = Object.freeze(['日', '一', '二', '三', '四', '五', '六']);

// The names' keys: each key's Chinese text is the engine's name for it.
const NAME_KEYS = Object.freeze([
  'calNameNewYear', 'calNameSpringFestival', 'calNameQingming', 'calNameLabourDay', 'calNameDragonBoat',
  'calNameMidAutumn', 'calNameNationalDay', 'calNameNationalMidAutumn', 'calNameVictoryDay',
  'calNameWomensDay', 'calNameArborDay', 'calNameYouthDay', 'calNameChildrensDay', 'calNamePartyDay',
  'calNameArmyDay', 'calNameTeachersDay',
  'calTermWinterSolstice', 'calTermMinorCold', 'calTermMajorCold', 'calTermStartOfSpring', 'calTermRainWater',
  'calTermAwakeningOfInsects', 'calTermSpringEquinox', 'calTermPureBrightness', 'calTermGrainRain',
  'calTermStartOfSummer', 'calTermGrainBuds', 'calTermGrainInEar', 'calTermSummerSolstice', 'calTermMinorHeat',
  'calTermMajorHeat', 'calTermStartOfAutumn', 'calTermEndOfHeat', 'calTermWhiteDew', 'calTermAutumnEquinox',
  'calTermColdDew', 'calTermFrostsDescent', 'calTermStartOfWinter', 'calTermMinorSnow', 'calTermMajorSnow',
]);
const keyOfName = new Map(NAME_KEYS.map((key) => [zh[key], key]));

// UTC throughout, so no name shifts with the machine's time zone. Only the names are
// taken from these dates: days, weekdays and years come from the engine.
const monthNames = (style) => {
  const format = new Intl.DateTimeFormat('en', { month: style, timeZone: 'UTC' });
  return Array.from({ length: 12 }, (unused, index) => format.format(Date.UTC(2001, index, 1)));
};
const weekdayNames = (style) => {
  const format = new Intl.DateTimeFormat('en', { weekday: style, timeZone: 'UTC' });
  // 7 January 2001 was a Sunday.
  return Array.from({ length: 7 }, (unused, index) => format.format(Date.UTC(2001, 0, 7 + index)));
};
const ENGLISH_MONTHS_SHORT = Object.freeze(monthNames('short'));
const ENGLISH_WEEKDAYS_LONG = Object.freeze(weekdayNames('long'));

const inEnglish = () => getLocale() === 'en';

/**
 * A holiday, festival or solar-term name: dayName('春节') → "春节" in Chinese,
 * "Spring Festival 春节" in English, or "Spring Festival" with { withChinese: false }.
 * A name without an English one is shown as it is.
 */
export function dayName(chinese, { withChinese = true } = {}) {
  if (!inEnglish() || !keyOfName.has(chinese)) return chinese;
  const english = translate(keyOfName.get(chinese));
  return withChinese ? `${english} ${chinese}` : english;
}

/**
 * A day with its weekday (0 = Sunday), as the engine gives them:
 * dayDateText({ year: 2026, month: 12, day: 15, weekday: 2 }) → "Tue 15 Dec 2026",
 * in Chinese "2026年12月15日 星期二".
 */
export function dayDateText({ year, month, day, weekday }) {
  return inEnglish()
    ? translate('calDayText', year, ENGLISH_MONTHS_SHORT[month - 1], day, ENGLISH_WEEKDAYS[weekday])
    : translate('calDayText', year, month, day, CHINESE_WEEKDAYS[weekday]);
}

/**
 * A date key with its weekday: dateKeyText('2026-06-19') → "Fri 19 Jun 2026", in Chinese
 * "2026年6月19日 星期五"; a key that names no day is given back as it is.
 */
export function dateKeyText(ymd) {
  const parts = parseYmd(ymd);
  const [described] = parts ? getHolidayDays(parts.year, parts.month, parts.day, 1) : [];
  return described ? dayDateText({ ...parts, weekday: described.weekday }) : ymd;
}

/**
 * A day's holiday as the details show it: its name (a user's mark has none) and whether
 * it is a day off or a workday: "春节 · 休", "Spring Festival 春节 · Off".
 */
export function holidayText(holiday) {
  const name = holiday.custom
    ? translate(holiday.isWork ? 'calCustomWorkday' : 'calCustomRest')
    : dayName(holiday.name);
  return `${name} · ${translate(holiday.isWork ? 'calBadgeWork' : 'calBadgeRest')}`;
}

/** A weekday (0 = Sunday) named in full: "Saturday", "星期六". */
export function weekdayName(weekday) {
  return translate('calWeekdayName', inEnglish() ? ENGLISH_WEEKDAYS_LONG[weekday] : CHINESE_WEEKDAYS[weekday]);
}

/** The weekday row of the details: "Tuesday", in Chinese the engine's "二". */
export function weekdayText(record) {
  return inEnglish() ? ENGLISH_WEEKDAYS_LONG[record.weekIndex] : record.weekName;
}

/** The solar date row of the details: "Tue 15 Dec 2026", in Chinese the engine's "2026年12月15日". */
export function solarDateText(record) {
  return inEnglish()
    ? dayDateText({ year: record.year, month: record.month, day: record.day, weekday: record.weekIndex })
    : record.solarLabel;
}

// Lunar months are signed: -6 is the leap sixth month.
const lunarMonthNumber = (record) => Math.abs(record.lunarMonth);

/**
 * The lunar date row of the details: in Chinese the engine's "农历丙午年四月廿七", in
 * English "Month 4, day 27 · 农历丙午年四月廿七".
 */
export function lunarDateText(record) {
  if (!inEnglish() || !record.lunarFull) return record.lunarFull ?? '';
  const key = record.isLeap ? 'calLunarLeapDate' : 'calLunarDate';
  return `${translate(key, lunarMonthNumber(record), record.lunarDay)} · ${record.lunarFull}`;
}

/**
 * The lunar line of a grid cell: the engine's "廿七" (and "初一") in Chinese; in English
 * the day's number, or on the first day of a month the month ("Mo 5", "Leap 6").
 */
export function lunarCellText(record) {
  if (!inEnglish() || !record.lunarDay) return record.lunarShort ?? '';
  if (record.lunarDay !== 1) return String(record.lunarDay);
  return translate(record.isLeap ? 'calLunarCellLeapMonth' : 'calLunarCellMonth', lunarMonthNumber(record));
}
