/*
 * Turns JSON text into a tree of values by recursive descent, and gives checked access to that
 * tree. One parser object serves one text: its methods share a byte position that moves forward as
 * input is consumed, and the first problem throws with that position. The value parser picks a
 * method from the next character, and arrays and objects call it again one level deeper.
 * Line-by-line reading runs a fresh parser on each non-blank line and puts the file and line
 * before the message.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "vornell/testing/json.hpp"
#include "vornell/tokens/utf8.hpp"

namespace vornell::testing {
namespace {

// Indexed by the enum value, so the names must stay in the order of Json::Type, which in turn must
// match the order of the variant's alternatives.
const char* type_name(Json::Type type) {
  static const char* const kNames[] = {"null", "bool", "number", "string", "array", "object"};
  return kNames[static_cast<int>(type)];
}

// Nesting deeper than this is refused rather than recursed into.
constexpr int kMaxDepth = 256;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Json parse_document() {
    Json value = parse_value(0);
    skip_space();
    // Without this check `1 2` would pass as 1; it fails at byte 2 instead.
    if (pos_ != text_.size()) error("unexpected text after the value");
    return value;
  }

 private:
  [[noreturn]] void error(const std::string& what) const {
    throw JsonError("JSON error at byte " + std::to_string(pos_) + ": " + what);
  }

  void skip_space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // The end of the text reads as a zero byte, which no caller accepts, so truncated input falls
  // into the ordinary error branches.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void expect_word(std::string_view word) {
    // substr shortens at the end of the text, so `tru` compares unequal instead of reading too
    // far.
    if (text_.substr(pos_, word.size()) != word) error("expected " + std::string(word));
    pos_ += word.size();
  }

  Json parse_value(int depth) {
    // The outermost value has depth 0, and scalars count too: 257 nested arrays parse if the
    // innermost is empty, but an element inside it is refused.
    if (depth > kMaxDepth) error("nesting too deep");
    skip_space();
    switch (peek()) {
      case '{': return parse_object(depth);
      case '[': return parse_array(depth);
      case '"': return Json(parse_string());
      case 't': expect_word("true"); return Json(true);
      case 'f': expect_word("false"); return Json(false);
      case 'n': expect_word("null"); return Json();
      default: return parse_number();
    }
  }

  Json parse_object(int depth) {
    Json::Object members;
    ++pos_;
    skip_space();
    if (peek() == '}') {
      ++pos_;
      return Json(std::move(members));
    }
    // After a comma the loop demands another member name, which rejects a trailing comma.
    // Duplicate names are all kept.
    for (;;) {
      skip_space();
      if (peek() != '"') error("expected a member name");
      std::string key = parse_string();
      skip_space();
      if (peek() != ':') error("expected `:`");
      ++pos_;
      members.emplace_back(std::move(key), parse_value(depth + 1));
      skip_space();
      if (peek() == ',') {
        ++pos_;
      } else if (peek() == '}') {
        ++pos_;
        return Json(std::move(members));
      } else {
        error("expected `,` or `}`");
      }
    }
  }

  Json parse_array(int depth) {
    Json::Array items;
    ++pos_;
    skip_space();
    if (peek() == ']') {
      ++pos_;
      return Json(std::move(items));
    }
    for (;;) {
      // In `[1,]` this call meets the bracket, falls through to parse_number and fails there for
      // want of a digit.
      items.push_back(parse_value(depth + 1));
      skip_space();
      if (peek() == ',') {
        ++pos_;
      } else if (peek() == ']') {
        ++pos_;
        return Json(std::move(items));
      } else {
        error("expected `,` or `]`");
      }
    }
  }

  Json parse_number() {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    // At least one digit is required wherever this is called, so `-`, `1.` and `1e` are errors.
    const auto digits = [&] {
      const std::size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      if (pos_ == from) error("expected a digit");
    };
    // A leading zero ends the integer part: `01` yields 0 and leaves the 1 for the caller to
    // reject.
    if (peek() == '0') {
      ++pos_;
    } else {
      digits();
    }
    if (peek() == '.') {
      ++pos_;
      digits();
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      digits();
    }
    // strtod needs a terminated string, which a view into the text is not; the same copy becomes
    // the number's exact text.
    std::string number(text_.substr(start, pos_ - start));
    return Json(Json::Number{std::strtod(number.c_str(), nullptr), number});
  }

  unsigned hex4() {
    // Checked once for all four digits, so the loop can read without testing for the end.
    if (pos_ + 4 > text_.size()) error("short \\u escape");
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      value <<= 4;
      if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
      else error("bad hex digit in \\u escape");
    }
    return value;
  }

  // A \u escape, joining a surrogate pair into one code point.
  unsigned unicode_escape() {
    unsigned c = hex4();
    if (c >= 0xDC00 && c <= 0xDFFF) error("lone low surrogate");
    if (c < 0xD800 || c > 0xDBFF) return c;
    if (text_.substr(pos_, 2) != "\\u") error("high surrogate without a low one");
    pos_ += 2;
    const unsigned low = hex4();
    if (low < 0xDC00 || low > 0xDFFF) error("high surrogate without a low one");
    return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
  }

  std::string parse_string() {
    std::string out;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) error("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
      // negative there and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) error("control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) error("unterminated string");
      switch (text_[pos_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': tokens::utf8::append_utf8(out, unicode_escape()); break;
        // Steps back so that the reported offset is that of the unknown escape letter.
        default: --pos_; error("unknown escape");
      }
    }
  }

  std::string_view text_;
  // Never passes text_.size(); the substr calls rely on this, since they throw for a start beyond
  // the end.
  std::size_t pos_ = 0;
};

}  // namespace

bool Json::as_bool() const {
  if (!is_bool()) throw JsonError(std::string("expected bool, found ") + type_name(type()));
  return std::get<bool>(value_);
}

double Json::as_number() const {
  if (!is_number()) throw JsonError(std::string("expected number, found ") + type_name(type()));
  return std::get<Number>(value_).value;
}

std::int64_t Json::as_int() const {
  if (!is_number()) throw JsonError(std::string("expected number, found ") + type_name(type()));
  const Number& n = std::get<Number>(value_);
  // The text decides, not the value: `1e3` is refused although it is whole. Digits are converted
  // directly, so integers beyond a double's 53 bits stay exact.
  if (n.text.find_first_of(".eE") != std::string::npos) throw JsonError("expected an integer, found " + n.text);
  return std::strtoll(n.text.c_str(), nullptr, 10);
}

const std::string& Json::as_string() const {
  if (!is_string()) throw JsonError(std::string("expected string, found ") + type_name(type()));
  return std::get<std::string>(value_);
}

const Json::Array& Json::as_array() const {
  if (!is_array()) throw JsonError(std::string("expected array, found ") + type_name(type()));
  return std::get<Array>(value_);
}

const Json::Object& Json::as_object() const {
  if (!is_object()) throw JsonError(std::string("expected object, found ") + type_name(type()));
  return std::get<Object>(value_);
}

const Json* Json::find(std::string_view key) const noexcept {
  if (!is_object()) return nullptr;
  // A linear scan in file order, so the first of several members with the same name wins. The
  // pointer refers into this object.
  for (const auto& [name, value] : std::get<Object>(value_)) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = find(key);
  if (value == nullptr) throw JsonError("no member `" + std::string(key) + "`");
  return *value;
}

const Json& Json::operator[](std::size_t index) const {
  const Array& items = as_array();
  if (index >= items.size()) throw JsonError("index " + std::to_string(index) + " out of range");
  return items[index];
}

Json parse_json(std::string_view text) { return Parser(text).parse_document(); }

std::vector<Json> read_json_lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw JsonError("cannot read " + path.string());
  std::vector<Json> values;
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    // Blank lines still advance the line number. The carriage return is listed because binary mode
    // can leave one at the end of a line.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      values.push_back(parse_json(line));
    } catch (const JsonError& e) {
      // The byte offset inside the message counts from the start of this line, not of the file.
      throw JsonError(path.string() + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return values;
}

}  // namespace vornell::testing
