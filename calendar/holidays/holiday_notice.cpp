#include "calendar/holidays/holiday_notice.hpp"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

#include "common/ascii_digit.hpp"
#include "common/utf8.hpp"
#include "common/white_space.hpp"

namespace tallyfold {
namespace {

// The notice's punctuation in one width, white space gone, so "１月１日（周四） 至3日"
// and "1月1日(周四)至3日" read alike.
std::u32string normalized(std::string_view line) {
  std::u32string out;
  for (const char32_t c : toCodePoints(line)) {
    if (isWhiteSpace(c)) continue;
    if (c >= U'０' && c <= U'９') {
      out.push_back(U'0' + (c - U'０'));
      continue;
    }
    switch (c) {
      case U'：': out.push_back(U':'); break;
      case U'，': out.push_back(U','); break;
      case U'；': out.push_back(U';'); break;
      case U'（': out.push_back(U'('); break;
      case U'）': out.push_back(U')'); break;
      case U'．': out.push_back(U'.'); break;
      case U'～':
      case U'~':
      case U'—':
      case U'–':
      case U'－':
      case U'-': out.push_back(U'至'); break;
      case U'号': out.push_back(U'日'); break;
      default: out.push_back(c);
    }
  }
  return out;
}

bool contains(std::u32string_view text, std::u32string_view part) { return text.find(part) != text.npos; }

// The body of a numbered line ("二、春节：…" or "2.春节:…"), or none for any other line.
std::optional<std::u32string> numberedBody(const std::u32string& line) {
  static constexpr std::u32string_view numerals = U"一二三四五六七八九十";
  std::size_t end = 0;
  if (!line.empty() && numerals.find(line[0]) != numerals.npos) {
    while (end < line.size() && numerals.find(line[end]) != numerals.npos) ++end;
  } else {
    while (end < line.size() && end < 2 && isAsciiDigit(line[end])) ++end;
  }
  if (end == 0 || end >= line.size() || (line[end] != U'、' && line[end] != U'.')) return std::nullopt;
  return line.substr(end + 1);
}

// Quotation marks around a name ("“五一”") are left out.
std::u32string_view unquoted(std::u32string_view name) {
  static constexpr std::u32string_view quotes = U"“”\"「」『』";
  while (!name.empty() && quotes.find(name.front()) != quotes.npos) name.remove_prefix(1);
  while (!name.empty() && quotes.find(name.back()) != quotes.npos) name.remove_suffix(1);
  return name;
}

std::optional<int> holidayNameDigit(std::u32string_view written) {
  // Notices before 2008 call 劳动节 and 国庆节 “五一” and “十一”.
  static constexpr std::pair<std::u32string_view, int> names[] = {
      {U"元旦", 0},           {U"春节", 1},           {U"清明节", 2},    {U"劳动节", 3}, {U"五一", 3},
      {U"端午节", 4},         {U"中秋节", 5},         {U"国庆节", 6},    {U"十一", 6},   {U"国庆中秋", 7},
      {U"国庆节、中秋节", 7}, {U"中秋节、国庆节", 7}, {U"抗战胜利日", 8}};
  const std::u32string_view name = unquoted(written);
  for (const auto& [text, digit] : names) {
    if (name == text) return digit;
  }
  // 2015's notice spells out the anniversary of the victory in full.
  if (contains(name, U"抗日战争") && contains(name, U"胜利")) return 8;
  return std::nullopt;
}

// Each parenthesised remark (weekday, lunar date) is taken out of the text and a mark
// left in its place, so that the remark's commas split nothing and the date before it
// can still be checked against the weekday it gives.
constexpr char32_t firstMark = U'\uE000';
constexpr std::size_t maxRemarks = 0x1000;

bool isMark(char32_t c) { return c >= firstMark && c < firstMark + maxRemarks; }

struct MarkedText {
  std::u32string text;
  std::vector<std::u32string> remarks;  // remarks[i] stands at firstMark + i
};

// None when the parentheses do not pair up.
std::optional<MarkedText> markRemarks(std::u32string_view text) {
  MarkedText out;
  int depth = 0;
  for (const char32_t c : text) {
    if (c == U'(') {
      if (depth++ == 0) {
        if (out.remarks.size() == maxRemarks) return std::nullopt;
        out.text.push_back(firstMark + static_cast<char32_t>(out.remarks.size()));
        out.remarks.emplace_back();
      }
    } else if (c == U')') {
      if (--depth < 0) return std::nullopt;
    } else if (depth > 0) {
      out.remarks.back().push_back(c);
    } else {
      // A pasted character that looks like a mark cannot be taken for one.
      out.text.push_back(isMark(c) ? replacementCharacter : c);
    }
  }
  if (depth != 0) return std::nullopt;
  return out;
}

std::u32string withoutMarks(std::u32string_view text) {
  std::u32string out;
  for (const char32_t c : text) {
    if (!isMark(c)) out.push_back(c);
  }
  return out;
}

// The weekday a remark gives ("星期六", "周日", "农历腊月二十八、周日"), 0 for Sunday.
std::optional<int> remarkWeekday(std::u32string_view remark) {
  static constexpr std::u32string_view days = U"日一二三四五六";
  for (const std::u32string_view word :
       {std::u32string_view(U"星期"), std::u32string_view(U"礼拜"), std::u32string_view(U"周")}) {
    const std::size_t at = remark.find(word);
    if (at == remark.npos || at + word.size() >= remark.size()) continue;
    const char32_t day = remark[at + word.size()];
    if (day == U'天') return 0;
    if (const std::size_t index = days.find(day); index != days.npos) return static_cast<int>(index);
  }
  return std::nullopt;
}

std::vector<std::u32string_view> split(std::u32string_view text, std::u32string_view separators) {
  std::vector<std::u32string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separators.find(text[i]) != separators.npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool startsWith(std::u32string_view text, std::u32string_view head) {
  return text.substr(0, head.size()) == head;
}

bool endsWith(std::u32string_view text, std::u32string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::u32string_view withoutPrefix(std::u32string_view text, std::u32string_view head) {
  return startsWith(text, head) ? text.substr(head.size()) : text;
}

std::u32string_view withoutSuffix(std::u32string_view text, std::u32string_view tail) {
  return endsWith(text, tail) ? text.substr(0, text.size() - tail.size()) : text;
}

struct LineFailure {
  std::string_view reason;
};

// Reads the dates of one clause: "1月1日至3日", "2月14日、2月28日", "2023年12月30日至2024年1月1日".
class DateListReader {
 public:
  DateListReader(std::u32string_view text, int year, int nameDigit, std::optional<CivilDate>& carried,
                 const MarkedText& marked, std::vector<WrittenWeekday>& weekdays)
      : text_(text),
        year_(year),
        nameDigit_(nameDigit),
        carried_(carried),
        marked_(marked),
        weekdays_(weekdays) {}

  // The days in the order written, or why the clause does not read.
  std::variant<std::vector<CivilDate>, LineFailure> read() {
    std::vector<CivilDate> days;
    if (text_.empty()) return LineFailure{"unreadable"};
    while (true) {
      auto first = date(std::nullopt);
      if (auto* failure = std::get_if<LineFailure>(&first)) return *failure;
      const CivilDate start = std::get<CivilDate>(first);
      CivilDate last = start;
      if (take(U'至')) {
        auto second = date(start);
        if (auto* failure = std::get_if<LineFailure>(&second)) return *failure;
        last = std::get<CivilDate>(second);
      }
      const DayNumber from = daysFromCivil(start);
      const DayNumber to = daysFromCivil(last);
      if (to < from || to - from > maxRunDays) return LineFailure{"invalidRange"};
      for (DayNumber serial = from; serial <= to; ++serial) days.push_back(civilFromDays(serial));
      if (pos_ == text_.size()) return days;
      if (!take(U'、') && !take(U'和') && !take(U'及')) return LineFailure{"unreadable"};
    }
  }

 private:
  // No published run of rest days comes near this; a longer one is a slip of the pen.
  static constexpr int maxRunDays = 31;

  bool take(char32_t c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  std::optional<int> number() {
    const std::size_t start = pos_;
    int value = 0;
    while (pos_ < text_.size() && isAsciiDigit(text_[pos_]) && pos_ - start < 4)
      value = value * 10 + (text_[pos_++] - U'0');
    if (pos_ == start || (pos_ < text_.size() && isAsciiDigit(text_[pos_]))) return std::nullopt;
    return value;
  }

  // The weekday of the remark right after a date, when it gives one.
  void remarkAfter(CivilDate day) {
    if (pos_ >= text_.size() || !isMark(text_[pos_])) return;
    const auto weekday = remarkWeekday(marked_.remarks[text_[pos_++] - firstMark]);
    if (weekday) weekdays_.push_back({day, *weekday});
  }

  // A written date; month and year left out are carried from the one before. A range's
  // end without a year that would fall before its start lies in the following year.
  std::variant<CivilDate, LineFailure> date(std::optional<CivilDate> rangeStart) {
    std::optional<int> year, month;
    auto value = number();
    if (!value) return LineFailure{"unreadable"};
    if (take(U'年')) {
      year = value;
      value = number();
      if (!value) return LineFailure{"unreadable"};
    }
    if (take(U'月')) {
      month = value;
      value = number();
      if (!value) return LineFailure{"unreadable"};
    } else if (year) {
      return LineFailure{"unreadable"};
    }
    if (!take(U'日')) return LineFailure{"unreadable"};
    CivilDate result{0, 0, *value};
    if (month) {
      result.month = *month;
      // 元旦's rest days and workdays in December belong to the year before.
      result.year = year ? *year : (nameDigit_ == 0 && *month == 12 ? year_ - 1 : year_);
    } else {
      if (!carried_) return LineFailure{"unreadable"};
      result.year = carried_->year;
      result.month = carried_->month;
    }
    if (!isValidCivilDate(result)) return LineFailure{"invalidDate"};
    if (rangeStart && month && !year && daysFromCivil(result) < daysFromCivil(*rangeStart)) {
      ++result.year;
      if (!isValidCivilDate(result)) return LineFailure{"invalidDate"};
    }
    carried_ = result;
    remarkAfter(result);
    return result;
  }

  std::u32string_view text_;
  std::size_t pos_ = 0;
  int year_;
  int nameDigit_;
  std::optional<CivilDate>& carried_;
  const MarkedText& marked_;
  std::vector<WrittenWeekday>& weekdays_;
};

// "共9天" gives 9.
std::optional<int> dayCount(std::u32string_view clause) {
  if (clause.size() < 3 || clause.front() != U'共' || clause.back() != U'天') return std::nullopt;
  int value = 0;
  for (const char32_t c : clause.substr(1, clause.size() - 2)) {
    if (!isAsciiDigit(c) || value > 99) return std::nullopt;
    value = value * 10 + (c - U'0');
  }
  return value;
}

std::u32string_view before(std::u32string_view text, std::u32string_view marker) {
  std::u32string_view head = text.substr(0, text.find(marker));
  if (head.ends_with(U"调休")) head.remove_suffix(2);
  return head;
}

struct NumberedLine {
  int line;
  std::string text;     // as pasted, trimmed; continuation lines joined with a space
  std::u32string body;  // normalized, number removed
};

// The weekend days next to the rest days, and between two of them, become rest days
// too: "6月2日放假，与周末连休" is 31 May – 2 June, and "4月5日放假，4月7日补休" takes in
// the Sunday between.
void joinWeekends(std::vector<CivilDate>& restDays) {
  std::set<DayNumber> days;
  for (const CivilDate day : restDays) days.insert(daysFromCivil(day));
  const std::vector<DayNumber> named(days.begin(), days.end());
  for (DayNumber day = named.front() - 1; isWeekendDay(day); --day) days.insert(day);
  for (DayNumber day = named.back() + 1; isWeekendDay(day); ++day) days.insert(day);
  for (std::size_t i = 1; i < named.size(); ++i) {
    bool weekendOnly = true;
    for (DayNumber day = named[i - 1] + 1; day < named[i] && weekendOnly; ++day)
      weekendOnly = isWeekendDay(day);
    if (!weekendOnly) continue;
    for (DayNumber day = named[i - 1] + 1; day < named[i]; ++day) days.insert(day);
  }
  restDays.clear();
  for (const DayNumber day : days) restDays.push_back(civilFromDays(day));
}

// What one clause of a holiday line says, old wording and new:
//   "2月15日至23日放假调休", "其中9月3日放假", "春节放假时间从1月24日至30日"  rest days
//   "1月29日、30日为法定假日", "2月4日照常公休", "4月7日补休"                 rest days
//   "将1月20日、21日的公休调至1月29日、30日"                                 rest days after 调至
//   "2月14日、28日上班"                                                      workdays
//   "共9天", "与周末连休", "按规定放假3天", "不调休"                           no days
class ClauseReader {
 public:
  ClauseReader(NoticeHoliday& holiday, int year, const MarkedText& marked)
      : holiday_(holiday), year_(year), marked_(marked) {}

  std::optional<LineFailure> readSentence(std::u32string_view sentence) {
    // Each sentence carries months from the line's first date: "1月29日至2月4日放假。
    // 其中，29日、30日、31日为法定假日" speaks of January again.
    carried_ = lineStart_;
    for (const std::u32string_view clause : split(sentence, U",;")) {
      if (auto failure = readClause(withoutPrefix(withoutPrefix(clause, U"其中"), U"同时"))) return failure;
    }
    return std::nullopt;
  }

  std::optional<int> statedCount() const { return statedCount_; }
  bool joinsWeekend() const { return joinsWeekend_; }

 private:
  std::optional<LineFailure> readClause(std::u32string_view clause) {
    if (contains(clause, U"调至")) {
      const std::size_t at = clause.find(U"调至");
      std::u32string_view from = withoutSuffix(withoutPrefix(clause.substr(0, at), U"将"), U"分别");
      // "…的公休" or "…两个公休日": the weekend days given up.
      if (const std::size_t tail = from.find(U"的公休"); tail != from.npos) {
        from = from.substr(0, tail);
      } else if (const std::size_t count = from.find(U"个公休日"); count != from.npos && count > 0) {
        from = from.substr(0, count - 1);
      }
      if (auto failure = days(from, nullptr)) return failure;
      return days(withoutSuffix(clause.substr(at + 2), U"休息"), &holiday_.restDays);
    }
    if (endsWith(clause, U"照常公休")) return days(withoutSuffix(clause, U"照常公休"), &holiday_.restDays);
    if (endsWith(clause, U"为法定假日"))
      return days(withoutSuffix(clause, U"为法定假日"), &holiday_.restDays);
    if (endsWith(clause, U"补休")) {
      joinsWeekend_ = true;
      return days(withoutSuffix(clause, U"补休"), &holiday_.restDays);
    }
    if (contains(clause, U"放假")) {
      if (const std::size_t at = clause.find(U"放假时间从"); at != clause.npos) {
        const std::u32string head = withoutMarks(clause.substr(0, at));
        if (!head.empty() && !holidayNameDigit(head)) return LineFailure{"unreadable"};
        return days(clause.substr(at + 5), &holiday_.restDays);
      }
      // The statutory days restated before the arrangement: "按规定放假3天".
      if (withoutMarks(before(clause, U"放假")) == U"按规定") return std::nullopt;
      return days(before(clause, U"放假"), &holiday_.restDays);
    }
    if (contains(clause, U"上班")) return days(before(clause, U"上班"), &holiday_.workDays);
    if (withoutMarks(clause) == U"与周末连休") joinsWeekend_ = true;
    if (const auto count = dayCount(withoutMarks(clause))) statedCount_ = *count;
    return std::nullopt;
  }

  // Reads a list of dates into `into`, or only checks it when `into` is null.
  std::optional<LineFailure> days(std::u32string_view text, std::vector<CivilDate>* into) {
    DateListReader reader(text, year_, holiday_.nameDigit, carried_, marked_, holiday_.writtenWeekdays);
    auto read = reader.read();
    if (auto* failure = std::get_if<LineFailure>(&read)) return *failure;
    const auto& list = std::get<std::vector<CivilDate>>(read);
    if (!lineStart_) lineStart_ = list.front();
    if (into) into->insert(into->end(), list.begin(), list.end());
    return std::nullopt;
  }

  NoticeHoliday& holiday_;
  int year_;
  const MarkedText& marked_;
  std::optional<CivilDate> lineStart_;
  std::optional<CivilDate> carried_;
  std::optional<int> statedCount_;
  bool joinsWeekend_ = false;
};

// "二、春节：…" names its holiday before the colon; "一、春节。按规定…" (2001) before a full stop.
std::optional<std::size_t> nameEnd(const std::u32string& body) {
  const std::size_t colon = body.find(U':');
  const std::size_t stop = body.find(U'。');
  if (stop != body.npos && stop < colon && holidayNameDigit(std::u32string_view(body).substr(0, stop)))
    return stop;
  if (colon == body.npos) return std::nullopt;
  return colon;
}

void sortUnique(std::vector<CivilDate>& days) {
  const auto byDate = [](CivilDate a, CivilDate b) { return daysFromCivil(a) < daysFromCivil(b); };
  std::sort(days.begin(), days.end(), byDate);
  days.erase(std::unique(days.begin(), days.end()), days.end());
}

std::variant<NoticeHoliday, LineFailure> readHolidayLine(const NumberedLine& line, int year) {
  const std::u32string& body = line.body;
  const auto end = nameEnd(body);
  if (!end) return LineFailure{"unreadable"};
  const auto digit = holidayNameDigit(std::u32string_view(body).substr(0, *end));
  if (!digit) return LineFailure{"unknownHoliday"};
  const auto marked = markRemarks(std::u32string_view(body).substr(*end + 1));
  if (!marked) return LineFailure{"unreadable"};
  NoticeHoliday holiday{line.line, line.text, *digit, {}, {}, {}};
  ClauseReader reader(holiday, year, *marked);
  for (const std::u32string_view sentence : split(marked->text, U"。.")) {
    // Sentences that neither give nor take days off ("鼓励各单位…") are advice, not dates.
    static constexpr std::u32string_view dayWords[] = {U"放假", U"上班", U"公休", U"法定假日", U"补休"};
    if (std::none_of(std::begin(dayWords), std::end(dayWords),
                     [&](std::u32string_view word) { return contains(sentence, word); })) {
      continue;
    }
    if (auto failure = reader.readSentence(sentence)) return *failure;
  }
  if (holiday.restDays.empty()) return LineFailure{"unreadable"};
  // Old notices explain the break clause by clause, naming a day more than once.
  sortUnique(holiday.restDays);
  sortUnique(holiday.workDays);
  if (reader.joinsWeekend()) joinWeekends(holiday.restDays);
  const auto count = reader.statedCount();
  if (count && *count != static_cast<int>(holiday.restDays.size())) return LineFailure{"dayCount"};
  return holiday;
}

// A numbered line wrapped by the paste goes on in the next line: while it has not ended
// its sentence and the next line speaks of days, or when the next line starts with a
// date of rest or work. The closing paragraph ("节假日期间，…") does neither.
bool continues(const NumberedLine& numbered, const std::u32string& next) {
  const bool restOrWork = contains(next, U"放假") || contains(next, U"上班");
  if (!numbered.body.ends_with(U'。') && !numbered.body.ends_with(U'.')) {
    return restOrWork || std::any_of(next.begin(), next.end(), [](char32_t c) { return isAsciiDigit(c); });
  }
  return !next.empty() && isAsciiDigit(next[0]) && restOrWork;
}

std::vector<NumberedLine> numberedLines(std::string_view text) {
  std::vector<NumberedLine> lines;
  bool inNumbered = false;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == text.npos) end = text.size();
    ++number;
    const std::string_view raw = trimWhiteSpace(text.substr(start, end - start));
    const std::u32string line = normalized(raw);
    if (!line.empty()) {
      if (auto body = numberedBody(line)) {
        lines.push_back({number, std::string(raw), std::move(*body)});
        inNumbered = true;
      } else if (inNumbered && continues(lines.back(), line)) {
        lines.back().text.append(" ").append(raw);
        lines.back().body += line;
      } else {
        inNumbered = false;
      }
    }
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// The year written after the marker ("关于2026年", "现将2026年"): none when there is no
// such year, an error when it is outside the years a notice may be for.
NoticeYear yearAfter(std::u32string_view line, std::u32string_view marker) {
  const std::size_t at = line.find(marker);
  if (at == line.npos) return {};
  const std::u32string_view rest = line.substr(at + marker.size());
  if (rest.size() < 5 || rest[4] != U'年' ||
      !std::all_of(rest.begin(), rest.begin() + 4, [](char32_t c) { return isAsciiDigit(c); }))
    return {};
  int year = 0;
  for (std::size_t i = 0; i < 4; ++i) year = year * 10 + (rest[i] - U'0');
  if (year < minNoticeYear || year > maxNoticeYear) return {std::nullopt, "yearOutOfRange"};
  return {year, {}};
}

NoticeYear titleYear(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == text.npos) end = text.size();
    const std::u32string line = normalized(text.substr(start, end - start));
    if (!numberedBody(line)) {
      if (contains(line, U"节假日")) {
        if (const NoticeYear year = yearAfter(line, U"关于"); year.year || !year.error.empty()) return year;
      }
      if (const NoticeYear year = yearAfter(line, U"现将"); year.year || !year.error.empty()) return year;
    }
    start = end + 1;
  }
  return {};
}

// The first date of the line written with a weekday that is not its own.
std::optional<WrittenWeekday> wrongWeekday(const NoticeHoliday& holiday) {
  for (const WrittenWeekday& written : holiday.writtenWeekdays) {
    if (weekdayFromDays(daysFromCivil(written.day)) != written.weekday) return written;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> noticeTitleYear(std::string_view text) { return titleYear(text).year; }

NoticeYear readNoticeYearField(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  if (trimmed.empty()) return {};
  if (trimmed.size() != 4 ||
      !std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {std::nullopt, "yearUnreadable"};
  }
  const int year =
      (trimmed[0] - '0') * 1000 + (trimmed[1] - '0') * 100 + (trimmed[2] - '0') * 10 + (trimmed[3] - '0');
  if (year < minNoticeYear || year > maxNoticeYear) return {std::nullopt, "yearOutOfRange"};
  return {year, {}};
}

std::optional<int> parseNoticeYear(std::string_view text) { return readNoticeYearField(text).year; }

HolidayNotice parseHolidayNotice(std::string_view text, std::optional<int> fieldYear) {
  return parseHolidayNotice(text, NoticeYear{fieldYear, {}});
}

HolidayNotice parseHolidayNotice(std::string_view text, const NoticeYear& field) {
  HolidayNotice notice;
  if (trimWhiteSpace(text).empty()) {
    notice.error = "emptyText";
    return notice;
  }
  const NoticeYear title = titleYear(text);
  const NoticeYear& chosen = title.year || !title.error.empty() ? title : field;
  if (!chosen.error.empty()) {
    notice.error = chosen.error;
    return notice;
  }
  if (!chosen.year) {
    notice.error = "noYear";
    return notice;
  }
  notice.year = *chosen.year;
  notice.yearFromTitle = title.year.has_value();
  const std::vector<NumberedLine> lines = numberedLines(text);
  if (lines.empty()) {
    notice.error = "noHolidays";
    return notice;
  }
  std::set<DayNumber> seen;
  for (const NumberedLine& line : lines) {
    auto read = readHolidayLine(line, notice.year);
    if (auto* failure = std::get_if<LineFailure>(&read)) {
      notice.errors.push_back({line.line, line.text, failure->reason});
      continue;
    }
    NoticeHoliday& holiday = std::get<NoticeHoliday>(read);
    bool duplicate = false;
    for (const auto* days : {&holiday.restDays, &holiday.workDays}) {
      for (const CivilDate day : *days) duplicate |= !seen.insert(daysFromCivil(day)).second;
    }
    if (duplicate) {
      notice.errors.push_back({line.line, line.text, "duplicateDay"});
      continue;
    }
    if (const auto wrong = wrongWeekday(holiday)) {
      notice.warnings.push_back({line.line, line.text, "weekdayMismatch", wrong->day,
                                 weekdayFromDays(daysFromCivil(wrong->day)), wrong->weekday});
    }
    notice.holidays.push_back(std::move(holiday));
  }
  if (!notice.errors.empty()) {
    notice.error = "lines";
    notice.holidays.clear();
    notice.warnings.clear();
  }
  return notice;
}

}  // namespace tallyfold
