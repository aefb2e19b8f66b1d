// Patterns are kept as tokens. The scan follows the shape of Rust patterns closely enough to stop
// exactly where a pattern ends (before the `=` of `let`, the `in` of `for`, the `=>` or `if` of
// an arm, the `:`, `,` or `|` of a closure parameter) without building pattern nodes.
#include <array>
#include <string_view>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// What the scan expects next.
enum class Want : std::uint8_t {
  // The start of a (sub)pattern: a literal, a path, a group, `_`, a prefix such as `&` or `mut`.
  Atom,
  // A path segment after `::`.
  Segment,
  // After a path: `::`, `!(..)`, `(..)`, `{..}`, `@`, or what may follow any pattern.
  AfterPath,
  // After a complete pattern: a range operator or, where allowed, `|`.
  AfterAtom,
  // After a range operator: an end, or nothing.
  AfterRange,
};

bool is_multi(PatContext context) noexcept { return context != PatContext::ClosureParam; }

bool peek_range_op(const ParseStream& input) noexcept { return input.peek_op<DotDot>(); }

std::size_t range_op_len(const ParseStream& input) noexcept {
  if (input.peek_op<DotDotDot>() || input.peek_op<Op<'.', '.', '='>>()) return 3;
  return 2;
}

bool peek_segment_word(const ParseStream& input) noexcept {
  return input.peek_ident() || input.peek_keyword("self") || input.peek_keyword("Self") ||
         input.peek_keyword("super") || input.peek_keyword("crate");
}

// Skips `<...>` of a qualified path or turbofish, nested brackets included; `->` is no `>`.
void skip_angles(ParseStream& input) noexcept {
  int depth = 0;
  while (!input.is_empty()) {
    if (input.peek_chars("->", 2)) {
      input.advance(2);
      continue;
    }
    if (input.peek_punct('<')) ++depth;
    if (input.peek_punct('>')) --depth;
    input.advance();
    if (depth <= 0) return;
  }
}

// Moves past `count` trees and expects `next` after them.
bool take(ParseStream& input, std::size_t count, Want& want, Want next) noexcept {
  input.advance(count);
  want = next;
  return true;
}

bool peek_pattern_group(const ParseStream& input) noexcept {
  return input.peek_group(Delimiter::Parenthesis) || input.peek_group(Delimiter::Bracket) ||
         input.peek_group(Delimiter::None);
}

// One step from `Want::Atom`; false when nothing here can begin a pattern.
bool step_atom(ParseStream& input, Want& want) noexcept {
  static constexpr std::array<std::string_view, 3> kPrefixes{"mut", "ref", "box"};
  for (std::string_view prefix : kPrefixes) {
    if (input.peek_keyword(prefix)) return take(input, 1, want, Want::Atom);
  }
  if (input.peek_punct('&') || input.peek_punct('-')) return take(input, 1, want, Want::Atom);
  if (input.peek_keyword("const") && input.peek_group(Delimiter::Brace, 1)) {
    return take(input, 2, want, Want::AfterAtom);
  }
  if (input.peek_lit() || input.peek_keyword("_") || peek_pattern_group(input)) {
    return take(input, 1, want, Want::AfterAtom);
  }
  if (peek_segment_word(input)) return take(input, 1, want, Want::AfterPath);
  if (input.peek_op<PathSep>()) return take(input, 2, want, Want::Segment);
  if (peek_range_op(input)) return take(input, range_op_len(input), want, Want::AfterRange);
  if (!input.peek_punct('<')) return false;
  skip_angles(input);
  want = Want::AfterPath;
  return true;
}

// One step from `Want::AfterPath`; false when the path is complete.
bool step_after_path(ParseStream& input, Want& want) noexcept {
  if (input.peek_op<PathSep>()) return take(input, 2, want, Want::Segment);
  bool macro_group = input.peek_group(Delimiter::Parenthesis, 1) || input.peek_group(Delimiter::Bracket, 1) ||
                     input.peek_group(Delimiter::Brace, 1);
  if (input.peek_punct('!') && macro_group) {
    return take(input, 2, want, Want::AfterAtom);
  }
  if (input.peek_group(Delimiter::Parenthesis) || input.peek_group(Delimiter::Brace)) {
    return take(input, 1, want, Want::AfterAtom);
  }
  if (input.peek_punct('@')) return take(input, 1, want, Want::Atom);
  return false;
}

// One step from `Want::AfterAtom`; false when the pattern is complete.
bool step_after_atom(ParseStream& input, PatContext context, Want& want) noexcept {
  if (peek_range_op(input)) return take(input, range_op_len(input), want, Want::AfterRange);
  if (is_multi(context) && input.peek_punct('|')) return take(input, 1, want, Want::Atom);
  return false;
}

bool peek_range_end(const ParseStream& input) noexcept {
  return input.peek_lit() || input.peek_punct('-') || peek_segment_word(input) || input.peek_op<PathSep>() ||
         input.peek_punct('<');
}

// Scans one pattern; false when it stopped where a (sub)pattern was still required.
bool scan_pattern(ParseStream& input, PatContext context) {
  Want want = Want::Atom;
  for (;;) {
    switch (want) {
      case Want::Atom:
        if (!step_atom(input, want)) return false;
        break;
      case Want::Segment:
        if (input.peek_punct('<')) {
          skip_angles(input);
        } else if (peek_segment_word(input)) {
          input.advance();
        } else {
          return false;
        }
        want = Want::AfterPath;
        break;
      case Want::AfterPath:
        if (!step_after_path(input, want) && !step_after_atom(input, context, want)) return true;
        break;
      case Want::AfterAtom:
        if (!step_after_atom(input, context, want)) return true;
        break;
      case Want::AfterRange:
        if (!peek_range_end(input)) {
          want = Want::AfterAtom;
          if (!step_after_atom(input, context, want)) return true;
          break;
        }
        want = Want::Atom;
        break;
    }
  }
}

// The error Rust macro authors get where a pattern should begin.
Error pattern_start_error(const ParseStream& input) {
  Lookahead lookahead = input.lookahead();
  lookahead.peek_ident();
  lookahead.peek_op<PathSep>();
  lookahead.peek_punct('<');
  lookahead.peek_keyword("_");
  lookahead.peek_lit();
  lookahead.peek_keyword("const");
  lookahead.peek_keyword("ref");
  lookahead.peek_keyword("mut");
  lookahead.peek_punct('&');
  lookahead.peek_group(Delimiter::Parenthesis);
  lookahead.peek_group(Delimiter::Bracket);
  lookahead.peek_op<DotDot>();
  lookahead.peek_keyword("const");
  return lookahead.error();
}

}  // namespace

ParseResult<Pat> parse_pat(ParseStream& input, PatContext context) {
  std::uint32_t begin = input.position();
  // A leading `|` of an or-pattern, where one may stand.
  if (is_multi(context) && input.peek_punct('|')) input.advance();
  if (!scan_pattern(input, context)) return pattern_start_error(input);
  return Pat{tokens_since(input, begin)};
}

}  // namespace vornell::syntax::expr_parser
