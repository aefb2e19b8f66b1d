#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vornell/tokens/span.hpp"

namespace vornell::tokens {

enum class Spacing : std::uint8_t { Alone, Joint };
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class TokenKind : std::uint8_t { Group, Ident, Punct, Literal };

class TokenTree;
class TokenStreamBuilder;

namespace detail {

// One record per token, and two per group (open and close, each naming its partner), in one
// flat vector. A stream is a range of records in a shared buffer, so copying a stream or taking
// a group's contents copies no tokens.
enum class RecordKind : std::uint8_t { Ident, RawIdent, Punct, Literal, Open, Close };

struct Record {
  RecordKind kind;
  std::uint8_t flag;   // Spacing of a punct, Delimiter of an open/close record
  char ch;             // the punct character
  std::uint8_t unused = 0;
  std::uint32_t a;     // text offset (ident, literal) or partner index (open, close)
  std::uint32_t b;     // text length (ident, literal)
  Span span;           // the token's span; an open record holds the open span, a close the close span
};
static_assert(sizeof(Record) == 20, "token records are kept small: the lexer writes one per token");

struct Buffer {
  std::vector<Record> records;
  std::string text;

  std::string_view text_of(const Record& r) const { return std::string_view(text).substr(r.a, r.b); }
};

}  // namespace detail

// An immutable sequence of token trees. Cheap to copy: copies share the token buffer.
class TokenStream {
 public:
  TokenStream() = default;

  bool empty() const noexcept { return begin_ == end_; }
  // Number of top-level token trees (walks the stream).
  std::size_t size() const noexcept;

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TokenTree;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TokenTree;

    iterator() = default;
    TokenTree operator*() const;
    iterator& operator++();
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

   private:
    friend class TokenStream;
    iterator(const TokenStream* stream, std::uint32_t index) : stream_(stream), index_(index) {}
    const TokenStream* stream_ = nullptr;
    std::uint32_t index_ = 0;
  };

  iterator begin() const { return iterator(this, begin_); }
  iterator end() const { return iterator(this, end_); }

  // The underlying records, for the cursor, the printer and the bridge.
  const detail::Buffer* buffer() const noexcept { return buffer_.get(); }
  const std::shared_ptr<const detail::Buffer>& shared_buffer() const noexcept { return buffer_; }
  std::uint32_t begin_index() const noexcept { return begin_; }
  std::uint32_t end_index() const noexcept { return end_; }

  // A view of records [begin, end) of `buffer`; the range must hold whole trees.
  TokenStream(std::shared_ptr<const detail::Buffer> buffer, std::uint32_t begin, std::uint32_t end)
      : buffer_(std::move(buffer)), begin_(begin), end_(end) {}

  // The tree whose first record is `index` (which must lie in this stream).
  TokenTree tree_at(std::uint32_t index) const;
  // The index after the tree that starts at `index`.
  std::uint32_t next_index(std::uint32_t index) const noexcept;

 private:
  std::shared_ptr<const detail::Buffer> buffer_;
  std::uint32_t begin_ = 0;
  std::uint32_t end_ = 0;
};

class Ident {
 public:
  Ident(std::string text, Span span = Span::call_site()) : text_(std::move(text)), span_(span) {}
  // `r#text`: the text is kept without the prefix.
  static Ident new_raw(std::string text, Span span = Span::call_site()) {
    Ident id(std::move(text), span);
    id.raw_ = true;
    return id;
  }

  std::string_view text() const noexcept { return text_; }
  bool is_raw() const noexcept { return raw_; }
  Span span() const noexcept { return span_; }
  void set_span(Span span) noexcept { span_ = span; }
  // The identifier as written, `r#` included.
  std::string to_string() const { return raw_ ? "r#" + text_ : text_; }

  // Identifiers compare by text and raw flag; spans never matter for identity.
  friend bool operator==(const Ident& a, const Ident& b) { return a.raw_ == b.raw_ && a.text_ == b.text_; }
  friend bool operator==(const Ident& a, std::string_view text) { return a.text_ == text; }

 private:
  std::string text_;
  Span span_;
  bool raw_ = false;
};

class Punct {
 public:
  Punct(char ch, Spacing spacing = Spacing::Alone, Span span = Span::call_site())
      : ch_(ch), spacing_(spacing), span_(span) {}

  char as_char() const noexcept { return ch_; }
  Spacing spacing() const noexcept { return spacing_; }
  Span span() const noexcept { return span_; }
  void set_span(Span span) noexcept { span_ = span; }

  // The characters a punct may hold.
  static bool is_punct_char(char ch) noexcept;

 private:
  char ch_;
  Spacing spacing_;
  Span span_;
};

class Literal {
 public:
  // A literal from its exact source text (`"a\n"`, `1u8`, `b'x'`, `r#"raw"#`, ...).
  explicit Literal(std::string text, Span span = Span::call_site()) : text_(std::move(text)), span_(span) {}

  // Literals built from values, escaped as Rust source needs them.
  static Literal string(std::string_view value, Span span = Span::call_site());
  static Literal character(char32_t value, Span span = Span::call_site());
  static Literal byte_string(std::string_view bytes, Span span = Span::call_site());
  static Literal u64_unsuffixed(std::uint64_t value, Span span = Span::call_site());
  static Literal i64_unsuffixed(std::int64_t value, Span span = Span::call_site());
  // `suffix` is the type name, e.g. "usize": 3usize.
  static Literal u64_suffixed(std::uint64_t value, std::string_view suffix, Span span = Span::call_site());
  static Literal i64_suffixed(std::int64_t value, std::string_view suffix, Span span = Span::call_site());
  // Always lexes back as a float: 1.0, 2.5, 1e300.
  static Literal f64_unsuffixed(double value, Span span = Span::call_site());

  std::string_view text() const noexcept { return text_; }
  Span span() const noexcept { return span_; }
  void set_span(Span span) noexcept { span_ = span; }

 private:
  std::string text_;
  Span span_;
};

class Group {
 public:
  Group(Delimiter delimiter, TokenStream stream, Span span = Span::call_site())
      : delimiter_(delimiter), stream_(std::move(stream)), span_(span), open_(span), close_(span) {}
  Group(Delimiter delimiter, TokenStream stream, Span open, Span close)
      : delimiter_(delimiter), stream_(std::move(stream)), span_(open.join(close)), open_(open), close_(close) {}

  Delimiter delimiter() const noexcept { return delimiter_; }
  const TokenStream& stream() const noexcept { return stream_; }
  Span span() const noexcept { return span_; }
  Span span_open() const noexcept { return open_; }
  Span span_close() const noexcept { return close_; }
  // Sets all three spans, as the compiler's interface does.
  void set_span(Span span) noexcept { span_ = open_ = close_ = span; }

 private:
  Delimiter delimiter_;
  TokenStream stream_;
  Span span_;
  Span open_;
  Span close_;
};

class TokenTree {
 public:
  TokenTree(Group g) : value_(std::move(g)) {}
  TokenTree(Ident i) : value_(std::move(i)) {}
  TokenTree(Punct p) : value_(p) {}
  TokenTree(Literal l) : value_(std::move(l)) {}

  TokenKind kind() const noexcept { return static_cast<TokenKind>(value_.index()); }
  bool is_group() const noexcept { return kind() == TokenKind::Group; }
  bool is_ident() const noexcept { return kind() == TokenKind::Ident; }
  bool is_punct() const noexcept { return kind() == TokenKind::Punct; }
  bool is_literal() const noexcept { return kind() == TokenKind::Literal; }

  // Each of these requires the matching kind.
  const Group& group() const { return std::get<Group>(value_); }
  const Ident& ident() const { return std::get<Ident>(value_); }
  const Punct& punct() const { return std::get<Punct>(value_); }
  const Literal& literal() const { return std::get<Literal>(value_); }

  Span span() const noexcept;
  void set_span(Span span) noexcept;

 private:
  std::variant<Group, Ident, Punct, Literal> value_;
};

// Appends trees and streams; `build` hands out the finished, immutable stream.
class TokenStreamBuilder {
 public:
  TokenStreamBuilder();
  explicit TokenStreamBuilder(std::size_t expected_records);

  TokenStreamBuilder& push(const TokenTree& tree);
  TokenStreamBuilder& push(const Ident& ident);
  TokenStreamBuilder& push(const Punct& punct);
  TokenStreamBuilder& push(const Literal& literal);
  TokenStreamBuilder& push(const Group& group);
  TokenStreamBuilder& extend(const TokenStream& stream);

  // Groups written in place: everything pushed between open and close lands inside the group.
  TokenStreamBuilder& open_group(Delimiter delimiter, Span open = Span::call_site());
  TokenStreamBuilder& close_group(Span close = Span::call_site());

  // Room for `records` more token records and `text_bytes` more identifier and literal text,
  // for callers that know the size of what they emit.
  void reserve(std::size_t records, std::size_t text_bytes = 0);

  bool empty() const noexcept;
  TokenStream build() &&;

 private:
  std::shared_ptr<detail::Buffer> buffer_;
  std::vector<std::uint32_t> open_groups_;
};

// The same trees, with every span located at the call site (delimiters included) resolved at
// the mixed site; the other spans are kept.
TokenStream call_site_at_mixed_site(const TokenStream& stream);

// Structural equality: same kinds, texts, raw flags, spacing and delimiters. Spans are compared
// only when `compare_spans` is set.
bool tokens_equal(const TokenStream& a, const TokenStream& b, bool compare_spans = false);

}  // namespace vornell::tokens
