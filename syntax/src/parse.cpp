/*
 * Implements speculative parsing over a token cursor, with error wording, a nesting limit and the
 * tracking of tokens left unread in groups. Streams share one session: each holds a slot number
 * there, and a stream that is destroyed before its end writes its first leftover into that slot.
 * Groups entered from a stream use the same slot, while a fork gets its own until it is committed.
 * The final check reads the top stream's slot, so it must run after the parser's inner streams are
 * gone, and the session must outlive them all.
 */
#include "vornell/syntax/parse.hpp"

#include <string>
#include <utility>
#include <vector>

#include "vornell/syntax/ident.hpp"

namespace vornell::syntax {

ParseStream::ParseStream(ParseSession& session, const tokens::TokenStream& tokens, Span scope)
    : session_(&session), cursor_(tokens, scope), scope_delimiter_(Delimiter::None), slot_(session.new_slot()) {}

ParseStream::ParseStream(ParseSession& session, tokens::Cursor cursor, Delimiter scope_delimiter, std::uint32_t slot)
    : session_(&session), cursor_(std::move(cursor)), scope_delimiter_(scope_delimiter), slot_(slot) {}

ParseStream::ParseStream(ParseStream&& other) noexcept
    : session_(other.session_), cursor_(std::move(other.cursor_)), scope_delimiter_(other.scope_delimiter_),
      slot_(other.slot_) {
  // A stream without a session records nothing when destroyed. Otherwise the emptied source of a
  // move, as in `parse_group`, would touch the slot that the new stream now reports to.
  other.session_ = nullptr;
}

ParseStream::~ParseStream() {
  if (session_ != nullptr) record_leftover();
}

Span ParseStream::span() const noexcept {
  if (cursor_.at_end()) return cursor_.end_span();
  if (cursor_.peek_kind() == tokens::TokenKind::Group) return cursor_.peek()->group().span_open();
  return cursor_.span();
}

bool ParseStream::peek_chars(const char* chars, std::size_t count, std::size_t n) const noexcept {
  for (std::size_t i = 0; i < count; ++i) {
    if (cursor_.punct_char(n + i) != chars[i]) return false;
    // Each character but the last must be joint to the next: `->` needs a joint `-`, but its `>`
    // may have either spacing.
    if (i + 1 < count && !cursor_.peek_joint_punct(chars[i], n + i)) return false;
  }
  return true;
}

bool ParseStream::peek_ident(std::size_t n) const noexcept {
  if (cursor_.peek_kind(n) != tokens::TokenKind::Ident) return false;
  std::string_view text = cursor_.ident_text(n);
  // The cursor's `peek_ident` matches only identifiers that are not raw, so one that fails to
  // match its own text must be raw.
  bool raw = !cursor_.peek_ident(text, n);
  return raw || !is_keyword(text);
}

bool ParseStream::peek_any_ident(std::size_t n) const noexcept {
  return cursor_.peek_kind(n) == tokens::TokenKind::Ident;
}

bool ParseStream::peek_lifetime(std::size_t n) const noexcept {
  return cursor_.peek_joint_punct('\'', n) && cursor_.peek_kind(n + 1) == tokens::TokenKind::Ident;
}

bool ParseStream::peek_lit(std::size_t n) const noexcept {
  auto kind = cursor_.peek_kind(n);
  if (kind == tokens::TokenKind::Literal) return true;
  if (kind == tokens::TokenKind::Ident) return cursor_.peek_ident("true", n) || cursor_.peek_ident("false", n);
  if (cursor_.peek_punct('-', n) && cursor_.peek_kind(n + 1) == tokens::TokenKind::Literal) {
    // After a minus only a number counts, told by its first digit: `-1` is a literal, `-"a"` is
    // not.
    std::string_view text = cursor_.literal_text(n + 1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
  }
  return false;
}

ParseResult<tokens::Ident> ParseStream::parse_ident() {
  if (cursor_.peek_kind() != tokens::TokenKind::Ident) return error("expected identifier");
  std::string_view text = cursor_.ident_text();
  // Only the plain form is refused: `type` is an error here, while `r#type` passes as a name.
  if (cursor_.peek_ident(text) && is_keyword(text)) {
    return error("expected identifier, found keyword `" + std::string(text) + "`");
  }
  return cursor_.next().ident();
}

ParseResult<tokens::Ident> ParseStream::parse_any_ident() {
  if (cursor_.peek_kind() != tokens::TokenKind::Ident) return error("expected identifier");
  return cursor_.next().ident();
}

ParseResult<Keyword> ParseStream::parse_keyword(std::string_view keyword) {
  if (!cursor_.peek_ident(keyword)) return error("expected `" + std::string(keyword) + "`");
  Keyword kw{cursor_.span()};
  cursor_.advance();
  return kw;
}

bool ParseStream::parse_chars(const char* chars, std::size_t count, Span* spans, Spacing& last_spacing) {
  // The whole operator is checked before the first character is consumed, so a failed call leaves
  // the stream where it was.
  if (!peek_chars(chars, count)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    spans[i] = cursor_.span();
    // The spacing has to be read before the cursor moves off the last character. It lets `>` taken
    // from `>>` keep its joint mark.
    if (i + 1 == count) last_spacing = cursor_.peek_joint_punct(chars[i]) ? Spacing::Joint : Spacing::Alone;
    cursor_.advance();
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

ParseResult<Delimited> ParseStream::parse_group(Delimiter delimiter) {
  if (!cursor_.peek_group(delimiter)) return error("expected " + std::string(delimiter_name(delimiter)));
  // Held as a local copy because the group's spans are read after the cursor has moved past it.
  tokens::TokenTree tree = *cursor_.peek();
  const tokens::Group& group = tree.group();
  // The contents share this stream's slot, so leftovers at any depth below end up in one place.
  // Inside a fork they stay with the fork until it is committed.
  ParseStream content(*session_, cursor_.enter_group(), delimiter, slot_);
  cursor_.advance();
  return Delimited{DelimSpan{group.span_open(), group.span_close()}, std::move(content)};
}

ParseResult<tokens::TokenTree> ParseStream::parse_token_tree() {
  if (cursor_.at_end()) return error("expected token tree");
  return cursor_.next();
}

tokens::TokenStream ParseStream::parse_rest() {
  // The trees are captured first and then stepped over; without the stepping, the destructor would
  // record them as leftovers.
  tokens::TokenStream rest = cursor_.rest();
  while (!cursor_.at_end()) cursor_.advance();
  return rest;
}

Error ParseStream::error(std::string_view message) const {
  if (cursor_.at_end()) return Error(cursor_.end_span(), "unexpected end of input, " + std::string(message));
  return Error(span(), std::string(message));
}

ParseStream ParseStream::fork() const {
  // The fresh slot keeps an abandoned attempt harmless: what its groups left unread never reaches
  // this stream's final check.
  return ParseStream(*session_, cursor_, scope_delimiter_, session_->new_slot());
}

// Commits a fork by taking its position and merging its leftover record. A leftover already
// recorded here is kept; otherwise the fork's is copied over. When neither has one, the fork's
// slot is chained to this one, because group contents entered on the fork may still be alive. With
// slots 0 here and 1 on the fork, 1 then resolves to 0 and the fork itself moves on to slot 2.
void ParseStream::advance_to(const ParseStream& fork) {
  auto& slots = session_->slots_;
  std::uint32_t mine = session_->resolve(slot_);
  std::uint32_t theirs = session_->resolve(fork.slot_);
  if (mine != theirs) {
    if (slots[theirs].set && !slots[mine].set) {
      slots[mine].set = true;
      slots[mine].span = slots[theirs].span;
      slots[mine].delimiter = slots[theirs].delimiter;
    } else if (!slots[theirs].set && !slots[mine].set) {
      // Groups entered on the fork report their leftovers here from now on; the fork itself
      // moves to a fresh slot, so that dropping it records nothing here.
      slots[theirs].chain = static_cast<std::int32_t>(mine);
      fork.slot_ = session_->new_slot();
    }
  }
  cursor_ = fork.cursor_;
}

Lookahead ParseStream::lookahead() const { return Lookahead(*this); }

// Works on its own copy of the cursor, so the stream does not move. An invisible group is entered
// after the position behind it is pushed on `pending`, and that position is resumed when the group
// runs out. An empty invisible group followed by `y` therefore yields the span of `y`.
bool ParseStream::find_leftover(tokens::Cursor cursor, Span& span) {
  // Empty invisible groups are no leftovers; look through them without recursing.
  std::vector<tokens::Cursor> pending;
  for (;;) {
    while (cursor.at_end()) {
      if (pending.empty()) return false;
      cursor = std::move(pending.back());
      pending.pop_back();
    }
    if (!cursor.peek_group(Delimiter::None)) {
      span = cursor.span();
      return true;
    }
    tokens::Cursor inner = cursor.enter_group();
    cursor.advance();
    pending.push_back(std::move(cursor));
    cursor = std::move(inner);
  }
}

void ParseStream::record_leftover() noexcept {
  Span span;
  if (!find_leftover(cursor_, span)) return;
  ParseSession::Slot& slot = session_->slots_[session_->resolve(slot_)];
  // The first leftover recorded wins; an outer group dropped later does not overwrite the one
  // found deeper inside.
  if (slot.set) return;
  slot.set = true;
  slot.span = span;
  slot.delimiter = scope_delimiter_;
}

std::optional<Error> ParseStream::check_finished() const {
  const ParseSession::Slot& slot = session_->slots_[session_->resolve(slot_)];
  // A leftover inside a group comes before one at this stream's own position, and its message
  // names the delimiter that should have closed that group.
  if (slot.set) return Error(slot.span, unexpected_message(slot.delimiter));
  Span span;
  if (find_leftover(cursor_, span)) return Error(span, unexpected_message(scope_delimiter_));
  return std::nullopt;
}

bool Lookahead::peek_punct(char ch) { return peek(input_->peek_punct(ch), std::string("`") + ch + "`"); }

bool Lookahead::peek_keyword(std::string_view keyword) {
  return peek(input_->peek_keyword(keyword), "`" + std::string(keyword) + "`");
}

bool Lookahead::peek_group(Delimiter delimiter) {
  return peek(input_->peek_group(delimiter), std::string(delimiter_name(delimiter)));
}

// Alternatives pile up in the order they were tried, and that is the order in which the error
// lists them.
bool Lookahead::peek(bool matched, std::string display) {
  if (!matched) expected_.push_back(std::move(display));
  return matched;
}

Error Lookahead::error() const {
  switch (expected_.size()) {
    case 0:
      // Built directly, since `ParseStream::error` would put a comma and a further message after
      // this text.
      if (input_->is_empty()) return Error(input_->scope(), "unexpected end of input");
      return Error(input_->span(), "unexpected token");
    case 1:
      return input_->error("expected " + expected_[0]);
    case 2:
      return input_->error("expected " + expected_[0] + " or " + expected_[1]);
    default:
      break;
  }
  std::string message = "expected one of: ";
  for (std::size_t i = 0; i < expected_.size(); ++i) {
    if (i > 0) message += ", ";
    message += expected_[i];
  }
  return input_->error(message);
}

// The count lives in the session, so forks and group contents add to the same depth. With a limit
// of 128, the 128th live guard is still ok and the 129th is not.
DepthGuard::DepthGuard(const ParseStream& input) noexcept : session_(input.session_), span_(), ok_(true) {
  if (++session_->depth_ > kMaxNestingDepth) {
    ok_ = false;
    span_ = input.span();
  }
}

// A refused guard was counted too, so the decrement is unconditional.
DepthGuard::~DepthGuard() { --session_->depth_; }

Error DepthGuard::error() const { return Error(span_, std::string(kNestingMessage)); }

}  // namespace vornell::syntax
