/*
 * Reads the stored overrides from JSON text into the rest and work sets, and writes the sets back.
 * readStoredOverrides sends one JsonCursor through the text by way of readObject, which gives
 * known members to readKeyArray and passes over others with skipValue. A syntax error anywhere
 * drops the whole result and gives the unreadable state. Valid JSON of an unexpected shape only
 * raises the partial flag, and what could be used is kept.
 */
#include "calendar/holidays/stored_overrides.hpp"

#include <vector>

#include "common/utf8.hpp"

namespace tallyfold {
namespace {

// A reader of JSON text; every step reports failure rather than reading past an error.
class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : text_(text) {}

  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool atEnd() const { return pos_ == text_.size(); }
  // The '\0' at the end matches none of the characters callers test for, so they need no bounds
  // check of their own.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }

  // Decodes escapes while copying. After a failure the cursor stays where it stopped, so callers
  // give up the whole reading instead of trying something else.
  std::optional<std::string> readString() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (!atEnd()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      // The cast matters where char is signed: without it, bytes of multi-byte UTF-8 characters
      // would be negative and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (atEnd()) return std::nullopt;
      switch (text_[pos_++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          const auto unit = readHexUnit();
          if (!unit) return std::nullopt;
          appendUtf8(out, combineSurrogates(*unit));
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Skips one value of any depth without recursion, so deep nesting cannot exhaust the stack.
  bool skipValue() {
    // The closing marks still owed, innermost last. For {"a":[1,{}]} it grows to } and ], the
    // inner {} ends at once as a value, and then ] and } are taken off in turn.
    std::vector<char> closers;
    for (;;) {
      skipSpace();
      if (take('{')) {
        skipSpace();
        if (!take('}')) {
          closers.push_back('}');
          // The name and colon are consumed here, so the outer loop starts at a value in objects
          // and arrays alike.
          if (!skipMemberName()) return false;
          continue;
        }
      } else if (take('[')) {
        skipSpace();
        if (!take(']')) {
          closers.push_back(']');
          continue;
        }
      } else if (!skipScalar()) {
        return false;
      }
      // A value ended: close containers until one expects another value.
      for (;;) {
        if (closers.empty()) return true;
        skipSpace();
        if (take(',')) {
          // After a comma an object needs another name and an array goes straight to a value. A
          // trailing comma therefore fails, as no name or value can start with a closing mark.
          if (closers.back() == '}' && !skipMemberName()) return false;
          break;
        }
        if (!take(closers.back())) return false;
        closers.pop_back();
      }
    }
  }

 private:
  bool skipMemberName() {
    skipSpace();
    if (!readString()) return false;
    skipSpace();
    return take(':');
  }

  bool skipScalar() {
    if (peek() == '"') return readString().has_value();
    if (skipWord("true") || skipWord("false") || skipWord("null")) return true;
    return skipNumber();
  }

  bool skipWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool skipDigits() {
    const std::size_t start = pos_;
    while (peek() >= '0' && peek() <= '9') ++pos_;
    return pos_ > start;
  }

  bool skipNumber() {
    take('-');
    // A leading zero stands alone: "01" stops after the 0, and the caller then fails on the 1,
    // where it expects a comma or a closing mark.
    if (!take('0') && !skipDigits()) return false;
    if (take('.') && !skipDigits()) return false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!skipDigits()) return false;
    }
    return true;
  }

  std::optional<char32_t> readHexUnit() {
    // pos_ never passes the end of the text, so this subtraction cannot wrap around.
    if (text_.size() - pos_ < 4) return std::nullopt;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        return std::nullopt;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  // A high surrogate takes an escaped low one that follows; a lone half cannot be
  // held in UTF-8 and reads as U+FFFD.
  char32_t combineSurrogates(char32_t unit) {
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    if (unit <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
      const std::size_t mark = pos_;
      pos_ += 2;
      const auto low = readHexUnit();
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
      pos_ = mark;
    }
    return replacementCharacter;
  }

  // A view only, so the text must outlive the cursor.
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads a member value into a set: the string elements of an array. Anything else
// gives an empty set and marks the reading as partial.
bool readKeyArray(JsonCursor& cursor, OrderedKeySet& keys, bool& partial) {
  // Emptied first so that a repeated member replaces the earlier one: {"rest":["a"],"rest":["b"]}
  // leaves only "b".
  keys = OrderedKeySet{};
  if (!cursor.take('[')) {
    partial = true;
    return cursor.skipValue();
  }
  cursor.skipSpace();
  if (cursor.take(']')) return true;
  for (;;) {
    cursor.skipSpace();
    if (cursor.peek() == '"') {
      const auto key = cursor.readString();
      if (!key) return false;
      keys.add(*key);
    } else {
      // Only this element is left out; the strings around it are still added.
      partial = true;
      if (!cursor.skipValue()) return false;
    }
    cursor.skipSpace();
    if (cursor.take(']')) return true;
    if (!cursor.take(',')) return false;
  }
}

std::optional<StoredOverrides> readObject(JsonCursor& cursor) {
  StoredOverrides result{{}, StoredOverridesState::read};
  bool partial = false;
  bool seenRest = false;
  bool seenWork = false;
  cursor.skipSpace();
  if (!cursor.take('{')) return std::nullopt;
  cursor.skipSpace();
  if (!cursor.take('}')) {
    for (;;) {
      cursor.skipSpace();
      const auto name = cursor.readString();
      if (!name) return std::nullopt;
      cursor.skipSpace();
      if (!cursor.take(':')) return std::nullopt;
      cursor.skipSpace();
      bool ok;
      if (*name == "rest" || *name == "work") {
        bool& seen = *name == "rest" ? seenRest : seenWork;
        // A repeat makes the reading partial, because the keys of the earlier member are about to
        // be dropped.
        partial = partial || seen;
        seen = true;
        ok = readKeyArray(cursor, *name == "rest" ? result.overrides.rest : result.overrides.work, partial);
      } else {
        partial = true;
        ok = cursor.skipValue();
      }
      if (!ok) return std::nullopt;
      cursor.skipSpace();
      if (cursor.take('}')) break;
      if (!cursor.take(',')) return std::nullopt;
    }
  }
  cursor.skipSpace();
  // Anything but white space after the closing brace rejects the text, even though the sets are
  // already filled.
  if (!cursor.atEnd()) return std::nullopt;
  if (partial) result.state = StoredOverridesState::partlyRead;
  return result;
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out.push_back(hex[(c >> 4) & 0xF]);
          out.push_back(hex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void appendKeyArray(std::string& out, const OrderedKeySet& keys) {
  out.push_back('[');
  for (std::size_t i = 0; i < keys.keys().size(); ++i) {
    if (i > 0) out.push_back(',');
    appendJsonString(out, keys.keys()[i]);
  }
  out.push_back(']');
}

}  // namespace

std::string_view storedOverridesStateName(StoredOverridesState state) {
  switch (state) {
    case StoredOverridesState::absent: return "absent";
    case StoredOverridesState::read: return "read";
    case StoredOverridesState::partlyRead: return "partlyRead";
    case StoredOverridesState::unreadable: return "unreadable";
  }
  // Reached only by a value outside the enumerators. With no default in the switch, compilers can
  // warn when a new state is not handled.
  return "unreadable";
}

StoredOverrides readStoredOverrides(std::optional<std::string_view> storedText) {
  // An absent value differs from an empty text, which has no opening brace and is therefore
  // unreadable.
  if (!storedText) return {{}, StoredOverridesState::absent};
  JsonCursor cursor(*storedText);
  if (auto result = readObject(cursor)) return std::move(*result);
  return {{}, StoredOverridesState::unreadable};
}

// Both members are written even when empty, so no overrides give {"rest":[],"work":[]}, which
// reads back in the state read.
std::string storedOverridesText(const HolidayOverrides& overrides) {
  std::string out = "{\"rest\":";
  appendKeyArray(out, overrides.rest);
  out += ",\"work\":";
  appendKeyArray(out, overrides.work);
  out.push_back('}');
  return out;
}

}  // namespace tallyfold
