#include "calendar/holidays/holiday_notice.hpp"

#include <algorithm>
#include <set>
#include <variant>
#include <utility>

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
      case U'～': case U'~': case U'—': case U'–': case U'－': case U'-': out.push_back(U'至'); break;
      case U'号': out.push_back(U'日'); break;
      default: out.push_back(c);
    }
  }
  return out;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool contains(std::u32string_view text, std::u32string_view part) { return text.find(part) != text.npos; }

// The body of a numbered line ("二、春节：…" or "2.春节:…"), or none for any other line.
std::optional<std::u32string> numberedBody(const std::u32string& line) {
  static constexpr std::u32string_view numerals = U"一二三四五六七八九十";
  std::size_t end = 0;
  if (!line.empty() && numerals.find(line[0]) != numerals.npos) {
    while (end < line.size() && numerals.find(line[end]) != numerals.npos) ++end;
  } else {
    while (end < line.size() && end < 2 && isDigit(line[end])) ++end;
  }
  if (end == 0 || end >= line.size() || (line[end] != U'、' && line[end] != U'.')) return std::nullopt;
  return line.substr(end + 1);
}

std::optional<int> holidayNameDigit(std::u32string_view name) {
  static constexpr std::pair<std::u32string_view, int> names[] = {
      {U"元旦", 0},         {U"春节", 1},           {U"清明节", 2},         {U"劳动节", 3},
      {U"端午节", 4},       {U"中秋节", 5},         {U"国庆节", 6},         {U"国庆中秋", 7},
      {U"国庆节、中秋节", 7}, {U"中秋节、国庆节", 7}, {U"抗战胜利日", 8}};
  for (const auto& [text, digit] : names) {
    if (name == text) return digit;
  }
  // 2015's notice spells out the anniversary of the victory in full.
  if (contains(name, U"抗日战争") && contains(name, U"胜利")) return 8;
  return std::nullopt;
}

// The text with every parenthesised remark (weekday, lunar date) left out; none when
// the parentheses do not pair up.
std::optional<std::u32string> withoutRemarks(std::u32string_view text) {
  std::u32string out;
  int depth = 0;
  for (const char32_t c : text) {
    if (c == U'(') {
      ++depth;
    } else if (c == U')') {
      if (--depth < 0) return std::nullopt;
    } else if (depth == 0) {
      out.push_back(c);
    }
  }
  if (depth != 0) return std::nullopt;
  return out;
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

struct LineFailure {
  std::string_view reason;
};

// Reads the dates of one clause: "1月1日至3日", "2月14日、2月28日", "2023年12月30日至2024年1月1日".
class DateListReader {
 public:
  DateListReader(std::u32string_view text, int year, int nameDigit, std::optional<CivilDate>& carried)
      : text_(text), year_(year), nameDigit_(nameDigit), carried_(carried) {}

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
    while (pos_ < text_.size() && isDigit(text_[pos_]) && pos_ - start < 4) value = value * 10 + (text_[pos_++] - U'0');
    if (pos_ == start || (pos_ < text_.size() && isDigit(text_[pos_]))) return std::nullopt;
    return value;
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
    return result;
  }

  std::u32string_view text_;
  std::size_t pos_ = 0;
  int year_;
  int nameDigit_;
  std::optional<CivilDate>& carried_;
};

// "共9天" gives 9.
std::optional<int> dayCount(std::u32string_view clause) {
  if (clause.size() < 3 || clause.front() != U'共' || clause.back() != U'天') return std::nullopt;
  int value = 0;
  for (const char32_t c : clause.substr(1, clause.size() - 2)) {
    if (!isDigit(c) || value > 99) return std::nullopt;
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

std::variant<NoticeHoliday, LineFailure> readHolidayLine(const NumberedLine& line, int year) {
  const std::u32string& body = line.body;
  const std::size_t colon = body.find(U':');
  if (colon == body.npos) return LineFailure{"unreadable"};
  const auto digit = holidayNameDigit(std::u32string_view(body).substr(0, colon));
  if (!digit) return LineFailure{"unknownHoliday"};
  const auto text = withoutRemarks(std::u32string_view(body).substr(colon + 1));
  if (!text) return LineFailure{"unreadable"};
  NoticeHoliday holiday{line.line, line.text, *digit, {}, {}};
  std::optional<int> statedCount;
  std::optional<CivilDate> carried;
  for (const std::u32string_view sentence : split(*text, U"。.")) {
    // Sentences that neither give nor take days off ("鼓励各单位…") are advice, not dates.
    if (!contains(sentence, U"放假") && !contains(sentence, U"上班")) continue;
    for (const std::u32string_view clause : split(sentence, U",;")) {
      const bool rest = contains(clause, U"放假");
      if (!rest && !contains(clause, U"上班")) {
        if (const auto count = dayCount(clause)) statedCount = *count;
        continue;
      }
      DateListReader reader(before(clause, rest ? U"放假" : U"上班"), year, *digit, carried);
      auto days = reader.read();
      if (auto* failure = std::get_if<LineFailure>(&days)) return *failure;
      auto& into = rest ? holiday.restDays : holiday.workDays;
      const auto& read = std::get<std::vector<CivilDate>>(days);
      into.insert(into.end(), read.begin(), read.end());
    }
  }
  if (holiday.restDays.empty()) return LineFailure{"unreadable"};
  if (statedCount && *statedCount != static_cast<int>(holiday.restDays.size())) return LineFailure{"dayCount"};
  const auto byDate = [](CivilDate a, CivilDate b) { return daysFromCivil(a) < daysFromCivil(b); };
  std::sort(holiday.restDays.begin(), holiday.restDays.end(), byDate);
  std::sort(holiday.workDays.begin(), holiday.workDays.end(), byDate);
  return holiday;
}

// A numbered line wrapped by the paste goes on in the next line: while it has not ended
// its sentence and the next line speaks of days, or when the next line starts with a
// date of rest or work. The closing paragraph ("节假日期间，…") does neither.
bool continues(const NumberedLine& numbered, const std::u32string& next) {
  const bool restOrWork = contains(next, U"放假") || contains(next, U"上班");
  if (!numbered.body.ends_with(U'。') && !numbered.body.ends_with(U'.')) {
    return restOrWork || std::any_of(next.begin(), next.end(), isDigit);
  }
  return !next.empty() && isDigit(next[0]) && restOrWork;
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

std::optional<int> yearAfter(std::u32string_view line, std::u32string_view marker) {
  const std::size_t at = line.find(marker);
  if (at == line.npos) return std::nullopt;
  const std::u32string_view rest = line.substr(at + marker.size());
  if (rest.size() < 5 || rest[4] != U'年' || !std::all_of(rest.begin(), rest.begin() + 4, isDigit)) return std::nullopt;
  int year = 0;
  for (std::size_t i = 0; i < 4; ++i) year = year * 10 + (rest[i] - U'0');
  if (year < minNoticeYear || year > maxNoticeYear) return std::nullopt;
  return year;
}

}  // namespace

std::optional<int> noticeTitleYear(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == text.npos) end = text.size();
    const std::u32string line = normalized(text.substr(start, end - start));
    if (!numberedBody(line)) {
      if (contains(line, U"节假日")) {
        if (const auto year = yearAfter(line, U"关于")) return year;
      }
      if (const auto year = yearAfter(line, U"现将")) return year;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<int> parseNoticeYear(std::string_view text) {
  const std::string_view trimmed = trimWhiteSpace(text);
  if (trimmed.size() != 4 || !std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int year = (trimmed[0] - '0') * 1000 + (trimmed[1] - '0') * 100 + (trimmed[2] - '0') * 10 + (trimmed[3] - '0');
  if (year < minNoticeYear || year > maxNoticeYear) return std::nullopt;
  return year;
}

HolidayNotice parseHolidayNotice(std::string_view text, std::optional<int> fieldYear) {
  HolidayNotice notice;
  const auto titleYear = noticeTitleYear(text);
  if (!titleYear && !fieldYear) {
    notice.error = "noYear";
    return notice;
  }
  notice.year = titleYear ? *titleYear : *fieldYear;
  notice.yearFromTitle = titleYear.has_value();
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
    notice.holidays.push_back(std::move(holiday));
  }
  if (!notice.errors.empty()) {
    notice.error = "lines";
    notice.holidays.clear();
  }
  return notice;
}

}  // namespace tallyfold
