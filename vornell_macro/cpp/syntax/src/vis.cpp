/*
 * Parses, prints and locates the visibility in front of an item or field. Parsing tries an
 * invisible group first, then `pub`, then a restriction in parentheses after it. The group
 * attempts run on a fork, and the caller's stream moves only once the group is accepted, so a
 * group that belongs to the next construct is still there to be read. Printing and span lookup
 * branch on the variant that parsing filled in.
 */
#include "vornell/syntax/vis.hpp"

#include <utility>

#include "span_util.hpp"

namespace vornell::syntax {

namespace {

// `pub(crate)`, `pub(self)`, `pub(super)` or `pub(in path)` after `pub`; nothing when the group
// holds anything else (then it is not part of the visibility).
std::optional<ParseResult<Visibility>> parse_restricted(ParseStream& input, Keyword pub_kw) {
  if (!input.peek_group(Delimiter::Parenthesis)) return std::nullopt;
  ParseStream ahead = input.fork();
  auto group = ahead.parse_group(Delimiter::Parenthesis);
  ParseStream& content = group->content;
  if (content.peek_keyword("crate") || content.peek_keyword("self") || content.peek_keyword("super")) {
    // The peek has just seen one of the three keywords, so the identifier is there to dereference.
    Path path = Path::from_ident(*content.parse_any_ident());
    // In `pub (crate::A, B)` tokens are left after `crate`, so the group is a tuple type and stays
    // unread.
    if (!content.is_empty()) return std::nullopt;
    input.advance_to(ahead);
    return ParseResult<Visibility>(Visibility{VisRestricted{pub_kw, group->span, std::nullopt, std::move(path)}});
  }
  if (!content.peek_keyword("in")) return std::nullopt;
  Keyword in_kw = *content.parse_keyword("in");
  auto path = parse_path_mod_style(content);
  // Once `in` is seen the group counts as a restriction: a bad path is an error and not a reason
  // to fall back to plain `pub`.
  if (!path) return ParseResult<Visibility>(std::move(path).error());
  input.advance_to(ahead);
  return ParseResult<Visibility>(Visibility{VisRestricted{pub_kw, group->span, in_kw, std::move(*path)}});
}

// A visibility a macro substituted (`$vis`) arrives in invisible delimiters: empty for none, or
// holding exactly one visibility.
std::optional<Visibility> parse_grouped(ParseStream& input) {
  ParseStream ahead = input.fork();
  auto group = ahead.parse_group(Delimiter::None);
  ParseStream& content = group->content;
  if (content.is_empty()) {
    input.advance_to(ahead);
    return Visibility{VisInherited{}};
  }
  auto vis = parse_visibility(content);
  // An error inside the group is dropped here, and so is a group that holds something other than
  // one visibility. The input has not moved, so its tokens stay for the next parser.
  if (!vis || vis->is_inherited() || !content.is_empty()) return std::nullopt;
  input.advance_to(ahead);
  return std::move(*vis);
}

}  // namespace

ParseResult<Visibility> parse_visibility(ParseStream& input) {
  if (input.peek_group(Delimiter::None)) {
    // parse_grouped calls this function again for the group's content, so nested invisible groups
    // recurse and each level counts towards the depth limit.
    DepthGuard depth(input);
    if (!depth) return depth.error();
    if (auto vis = parse_grouped(input)) return std::move(*vis);
  }
  // A missing `pub` is a valid result that consumes nothing.
  if (!input.peek_keyword("pub")) return Visibility{VisInherited{}};
  Keyword pub_kw = *input.parse_keyword("pub");
  if (auto restricted = parse_restricted(input, pub_kw)) return std::move(*restricted);
  return Visibility{VisPublic{pub_kw}};
}

void to_tokens(const Visibility& vis, tokens::TokenStreamBuilder& out) {
  if (const auto* pub = std::get_if<VisPublic>(&vis.kind)) keyword_to_tokens("pub", pub->pub_kw, out);
  if (const auto* restricted = std::get_if<VisRestricted>(&vis.kind)) {
    keyword_to_tokens("pub", restricted->pub_kw, out);
    // The recorded spans of both parentheses are reused, so printed tokens compare equal to the
    // input with spans included.
    out.open_group(Delimiter::Parenthesis, restricted->paren.open);
    if (restricted->in_kw) keyword_to_tokens("in", *restricted->in_kw, out);
    to_tokens(restricted->path, out);
    out.close_group(restricted->paren.close);
  }
}

Span span_of(const Visibility& vis) noexcept {
  if (const auto* pub = std::get_if<VisPublic>(&vis.kind)) return pub->pub_kw.span;
  if (const auto* restricted = std::get_if<VisRestricted>(&vis.kind)) {
    return restricted->pub_kw.span.join(restricted->paren.close);
  }
  // An inherited visibility has no token to point at.
  return Span::call_site();
}

}  // namespace vornell::syntax
