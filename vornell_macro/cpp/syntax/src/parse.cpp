/*
 * Walks a flat buffer of token records with a position and an end, and turns the records into
 * identifiers, literals, operators and groups. An open record holds the index of its close record,
 * so a group becomes a nested stream over part of the same buffer. Tokens left in a stream are
 * noted in a session slot when it is destroyed, and check_finished turns that note into an error.
 * A fork has its own slot until advance_to joins the two. Lookahead gathers failed peeks for one
 * message, and DepthGuard counts nesting in the session.
 */
#include "vornell/syntax/parse.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vornell/syntax/ident.hpp"

namespace vornell::syntax {

namespace {

// An empty buffer for streams over nothing, so that record access never needs a null check.
const tokens::detail::Buffer& empty_buffer() {
  static const tokens::detail::Buffer kEmpty;
  return kEmpty;
}

}  // namespace

// A top-level stream gets a slot of its own. The scope serves as the span for errors at the end of
// the input.
ParseStream::ParseStream(ParseSession& session, const tokens::TokenStream& tokens, Span scope)
    : session_(&session), source_(&tokens), buffer_(tokens.buffer() ? tokens.buffer() : &empty_buffer()),
      index_(tokens.begin_index()), end_(tokens.end_index()), end_span_(scope), prev_span_(),
      scope_delimiter_(Delimiter::None), slot_(session.new_slot()) {}

ParseStream::ParseStream(ParseSession& session, const tokens::TokenStream* source, std::uint32_t begin,
                         std::uint32_t end, Span end_span, Delimiter scope_delimiter, std::uint32_t slot)
    : session_(&session), source_(source), buffer_(source->buffer() ? source->buffer() : &empty_buffer()),
      index_(begin), end_(end), end_span_(end_span), prev_span_(), scope_delimiter_(scope_delimiter),
      slot_(slot) {}

ParseStream::ParseStream(ParseStream&& other) noexcept
    : session_(other.session_), source_(other.source_), buffer_(other.buffer_), index_(other.index_),
      end_(other.end_), end_span_(other.end_span_), prev_span_(other.prev_span_),
      scope_delimiter_(other.scope_delimiter_), slot_(other.slot_) {
  // Without a session the destructor of the moved-from stream records nothing; otherwise the
  // tokens still ahead of it would count as leftovers.
  other.session_ = nullptr;
}

ParseStream::~ParseStream() {
  if (session_ != nullptr) record_leftover();
}

tokens::Cursor ParseStream::cursor() const {
  return tokens::Cursor(tokens::TokenStream(source_->shared_buffer(), index_, end_), end_span_);
}

tokens::TokenStream ParseStream::since(std::uint32_t begin) const {
  return tokens::TokenStream(source_->shared_buffer(), begin, index_);
}

// Tests an operator character by character. Each character but the last must be joint with the
// next, while the spacing of the last is not looked at, so `>` also matches the start of `>>`.
bool ParseStream::peek_chars(const char* chars, std::size_t count, std::size_t n) const noexcept {
  const Record* r = record(n);
  for (std::size_t i = 0; i < count; ++i, ++r) {
    // The characters of an operator are consecutive records, none of them a group.
    if (r == nullptr || r->kind != RecordKind::Punct || r->ch != chars[i]) return false;
    if (i + 1 < count) {
      if (r->flag != static_cast<std::uint8_t>(Spacing::Joint)) return false;
      // The bound is tested before `r` steps on, so that no record outside this stream is read.
      if (static_cast<std::uint32_t>(r + 1 - records()) == end_) return false;
    }
  }
  return true;
}

// A raw identifier counts even if its name is a keyword.
bool ParseStream::peek_ident(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr) return false;
  if (r->kind == RecordKind::RawIdent) return true;
  return r->kind == RecordKind::Ident && !is_keyword(text_of(*r));
}

// A lifetime is two records, a joint `'` and a name, so what follows it is at n + 2.
bool ParseStream::peek_lifetime(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr || r->kind != RecordKind::Punct || r->ch != '\'' ||
      r->flag != static_cast<std::uint8_t>(Spacing::Joint)) {
    return false;
  }
  const Record* next = record(n + 1);
  return next != nullptr && (next->kind == RecordKind::Ident || next->kind == RecordKind::RawIdent);
}

bool ParseStream::peek_lit(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr) return false;
  if (r->kind == RecordKind::Literal) return true;
  if (r->kind == RecordKind::Ident) {
    std::string_view text = text_of(*r);
    return text == "true" || text == "false";
  }
  // A minus sign starts a literal only before a number: `-1` passes, `-x` and `-"a"` do not.
  if (r->kind != RecordKind::Punct || r->ch != '-') return false;
  const Record* next = record(n + 1);
  if (next == nullptr || next->kind != RecordKind::Literal) return false;
  std::string_view text = text_of(*next);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

ParseResult<tokens::Ident> ParseStream::parse_ident() {
  const Record* r = record(0);
  if (r == nullptr || (r->kind != RecordKind::Ident && r->kind != RecordKind::RawIdent)) {
    return error("expected identifier");
  }
  std::string_view text = text_of(*r);
  if (r->kind == RecordKind::RawIdent) return tokens::Ident::new_raw(std::string(text), take_token());
  if (is_keyword(text)) return error("expected identifier, found keyword `" + std::string(text) + "`");
  return tokens::Ident(std::string(text), take_token());
}

// Takes keywords too, for places such as the path segments `self` and `super`, where parse_ident
// would fail.
ParseResult<tokens::Ident> ParseStream::parse_any_ident() {
  const Record* r = record(0);
  if (r == nullptr || (r->kind != RecordKind::Ident && r->kind != RecordKind::RawIdent)) {
    return error("expected identifier");
  }
  std::string text(text_of(*r));
  if (r->kind == RecordKind::RawIdent) return tokens::Ident::new_raw(std::move(text), take_token());
  return tokens::Ident(std::move(text), take_token());
}

ParseResult<Keyword> ParseStream::parse_keyword(std::string_view keyword) {
  if (!peek_keyword(keyword)) return error("expected `" + std::string(keyword) + "`");
  return Keyword{take_token()};
}

// Takes the whole operator or nothing. `spans` must have room for `count` entries; on failure
// neither it nor `last_spacing` is written.
bool ParseStream::parse_chars(const char* chars, std::size_t count, Span* spans, Spacing& last_spacing) {
  if (!peek_chars(chars, count)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const Record* r = record(0);
    if (i + 1 == count) last_spacing = static_cast<Spacing>(r->flag);
    spans[i] = take_token();
  }
  return true;
}

namespace {

std::string_view delimiter_name(Delimiter delimiter) noexcept {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "parentheses";
    case Delimiter::Brace:
      return "curly braces";
    case Delimiter::Bracket:
      return "square brackets";
    case Delimiter::None:
      break;
  }
  return "invisible group";
}

std::string unexpected_message(Delimiter delimiter) {
  if (delimiter == Delimiter::None) return "unexpected token";
  return "unexpected token, expected " + std::string(closing_delimiter_text(delimiter));
}

}  // namespace

std::string_view closing_delimiter_text(Delimiter delimiter) noexcept {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "`)`";
    case Delimiter::Brace:
      return "`}`";
    case Delimiter::Bracket:
      return "`]`";
    case Delimiter::None:
      break;
  }
  return "";
}

// With the open record at 4 and its close at 7, the content covers records 5 and 6. It shares this
// stream's slot, so tokens the caller leaves in it turn up in check_finished here, although this
// stream has already moved past the group.
ParseResult<Delimited> ParseStream::parse_group(Delimiter delimiter) {
  if (!peek_group(delimiter)) return error("expected " + std::string(delimiter_name(delimiter)));
  const Record& open = records()[index_];
  const Record& close = records()[open.a];
  DelimSpan span{open.span, close.span};
  ParseStream content(*session_, source_, index_ + 1, open.a, end_of_group_scope(span), delimiter, slot_);
  advance();
  return Delimited{span, std::move(content)};
}

// Counts single characters at this level, so `::` adds two for `:`. Groups are jumped over by way
// of their close record.
std::size_t ParseStream::count_punct(char ch) const noexcept {
  std::size_t n = 0;
  for (std::uint32_t i = index_; i != end_;) {
    const Record& r = records()[i];
    if (r.kind == RecordKind::Open) {
      i = r.a + 1;
      continue;
    }
    n += r.kind == RecordKind::Punct && r.ch == ch;
    ++i;
  }
  return n;
}

// In `#[a] #[b] fn` the first group closes at record 3 and the second at 7, so the position goes
// 0, 4, 8 and the result is 2.
std::size_t ParseStream::count_outer_attributes() const noexcept {
  std::size_t n = 0;
  for (std::uint32_t i = index_; i + 1 < end_; i = records()[i + 1].a + 1, ++n) {
    const Record& pound = records()[i];
    const Record& group = records()[i + 1];
    if (pound.kind != RecordKind::Punct || pound.ch != '#' || group.kind != RecordKind::Open) break;
  }
  return n;
}

// Narrower than peek_lit: `true`, `false` and a leading `-` are not literal records and fail here.
ParseResult<tokens::Literal> ParseStream::parse_literal_token() {
  const Record* r = record(0);
  if (r == nullptr || r->kind != RecordKind::Literal) return error("expected literal");
  std::string text(text_of(*r));
  return tokens::Literal(std::move(text), take_token());
}

ParseResult<tokens::TokenTree> ParseStream::parse_token_tree() {
  if (is_empty()) return error("expected token tree");
  tokens::TokenTree tree = source_->tree_at(index_);
  advance();
  return tree;
}

// Advances to the end, so that the destructor finds no leftovers, and returns the range passed
// over.
tokens::TokenStream ParseStream::parse_rest() {
  std::uint32_t begin = index_;
  while (!is_empty()) advance();
  return since(begin);
}

// At the end there is no token to point at, so the error takes the span of the scope's end and the
// message gets a prefix: `unexpected end of input, expected identifier`.
Error ParseStream::error(std::string_view message) const {
  if (is_empty()) return Error(end_span_, "unexpected end of input, " + std::string(message));
  return Error(span(), std::string(message));
}

// The new slot keeps the leftovers of a trial parse away from this stream until advance_to accepts
// it.
ParseStream ParseStream::fork() const {
  ParseStream ahead(*session_, source_, index_, end_, end_span_, scope_delimiter_, session_->new_slot());
  ahead.prev_span_ = prev_span_;
  return ahead;
}

// Accepts what was parsed on the fork, leftovers included. A leftover already noted here stays,
// since a slot holds just one.
void ParseStream::advance_to(const ParseStream& fork) {
  std::uint32_t mine = session_->resolve(slot_);
  std::uint32_t theirs = session_->resolve(fork.slot_);
  // The test also keeps a slot from being chained to itself.
  if (mine != theirs) {
    ParseSession::Slot& to = session_->slot(mine);
    ParseSession::Slot& from = session_->slot(theirs);
    if (from.set && !to.set) {
      to.set = true;
      to.span = from.span;
      to.delimiter = from.delimiter;
    } else if (!from.set && !to.set) {
      // Groups entered on the fork report their leftovers here from now on; the fork itself
      // moves to a fresh slot, so that dropping it records nothing here.
      from.chain = static_cast<std::int32_t>(mine);
      fork.slot_ = session_->new_slot();
    }
  }
  index_ = fork.index_;
  prev_span_ = fork.prev_span_;
}

Lookahead ParseStream::lookahead() const { return Lookahead(*this); }

bool ParseStream::find_leftover(Span& span) const noexcept {
  // Empty invisible groups are no leftovers; look through them without recursing: the ends of
  // the groups entered so far are the positions after their close records.
  std::uint32_t i = index_;
  std::uint32_t end = end_;
  std::vector<std::uint32_t> ends;
  for (;;) {
    // For an empty invisible group at records 3 and 4 in a stream ending at 5, the inner range is
    // 4 to 4, so the position goes on to 5, the end is 5 again and the result is false.
    while (i == end) {
      if (ends.empty()) return false;
      i = end + 1;
      end = ends.back();
      ends.pop_back();
    }
    const Record& r = records()[i];
    if (r.kind != RecordKind::Open || r.flag != static_cast<std::uint8_t>(Delimiter::None)) {
      span = r.kind == RecordKind::Open ? r.span.join(records()[r.a].span) : r.span;
      return true;
    }
    ends.push_back(end);
    end = r.a;
    ++i;
  }
}

void ParseStream::record_leftover() noexcept {
  Span span;
  if (!find_leftover(span)) return;
  ParseSession::Slot& slot = session_->slot(session_->resolve(slot_));
  // The first report wins; later ones from streams on the same slot are dropped.
  if (slot.set) return;
  slot.set = true;
  slot.span = span;
  slot.delimiter = scope_delimiter_;
}

// Leftovers of streams already destroyed come first, then the tokens still ahead of this one.
// Nothing is consumed or recorded.
std::optional<Error> ParseStream::check_finished() const {
  const ParseSession::Slot& slot = session_->slot(session_->resolve(slot_));
  if (slot.set) return Error(slot.span, unexpected_message(slot.delimiter));
  Span span;
  if (find_leftover(span)) return Error(span, unexpected_message(scope_delimiter_));
  return std::nullopt;
}

bool Lookahead::record(bool matched, std::string_view text, bool quoted) {
  if (!matched) expected_.push_back(Expected{text, quoted});
  return matched;
}

// For a character in the table the text points into static storage, so no string has to be built
// and owned.
bool Lookahead::peek_punct(char ch) {
  static constexpr char kPuncts[] = "=<>!~+-*/%^&|@.,;:#$?'";
  const char* at = std::char_traits<char>::find(kPuncts, sizeof kPuncts - 1, ch);
  std::string_view text = at != nullptr ? std::string_view(at, 1) : std::string_view();
  if (at != nullptr) return record(input_->peek_punct(ch), text, true);
  return peek(input_->peek_punct(ch), std::string("`") + ch + "`");
}

bool Lookahead::peek_group(Delimiter delimiter) {
  return record(input_->peek_group(delimiter), delimiter_name(delimiter), false);
}

bool Lookahead::peek(bool matched, std::string display) {
  if (matched) return true;
  // Each text has its own heap string, so its address holds while `owned_` grows.
  owned_.push_back(std::make_unique<std::string>(std::move(display)));
  expected_.push_back(Expected{*owned_.back(), false});
  return false;
}

// Names the failed peeks in the order they were tried: two give `expected A or B`, three give
// `expected one of: A, B, C`.
Error Lookahead::error() const {
  auto show = [](const Expected& e) { return e.quoted ? "`" + std::string(e.text) + "`" : std::string(e.text); };
  switch (expected_.size()) {
    case 0:
      if (input_->is_empty()) return Error(input_->scope(), "unexpected end of input");
      return Error(input_->span(), "unexpected token");
    case 1:
      return input_->error("expected " + show(expected_[0]));
    case 2:
      return input_->error("expected " + show(expected_[0]) + " or " + show(expected_[1]));
    default:
      break;
  }
  std::string message = "expected one of: ";
  for (std::size_t i = 0; i < expected_.size(); ++i) {
    if (i > 0) message += ", ";
    message += show(expected_[i]);
  }
  return input_->error(message);
}

DepthGuard::DepthGuard(const ParseStream& input) noexcept : session_(input.session_), span_(), ok_(true) {
  // A depth equal to the limit still passes. The count goes up even on failure and the destructor
  // takes it back in either case, so a failed guard leaves the session balanced.
  if (++session_->depth_ > kMaxNestingDepth) {
    ok_ = false;
    span_ = input.span();
  }
}

DepthGuard::~DepthGuard() { --session_->depth_; }

Error DepthGuard::error() const { return Error(span_, std::string(kNestingMessage)); }

}  // namespace vornell::syntax
