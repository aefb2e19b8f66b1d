/*
 * Parses Rust paths with their generic arguments, writes them back as tokens and computes their
 * spans. push_segment reads one segment and is shared by the plain, qualified and continued forms;
 * it calls parse_angle_bracketed_args, which parses types and so can come back to paths for nested
 * arguments. The flag `expr_style` is handed down to push_segment and decides whether a bare `<`
 * opens arguments. A qualified path is split into a QSelf and a Path; `position` in the QSelf
 * tells how many segments stand inside the angle brackets, and qpath_to_tokens relies on it to put
 * `>` back.
 */
#include "vornell/syntax/path.hpp"

#include <utility>

#include "span_util.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

namespace {

using LtEq = Op<'<', '='>;
using ShlEq = Op<'<', '<', '='>;

// In a type the arguments may follow directly, as in `Vec<T>`; `<=` and `<<=` also begin with `<`
// and are kept out, while `<<` passes, as in `Vec<<T as A>::B>`. In an expression `a < b` is a
// comparison, so there the arguments need `::<`, which is accepted in both styles.
bool starts_angle_arguments(const ParseStream& input, bool expr_style) {
  if (!expr_style && input.peek_op<Lt>() && !input.peek_op<LtEq>() && !input.peek_op<ShlEq>()) return true;
  return input.peek_op<PathSep>() && input.peek_op<Lt>(2);
}

// Reads one segment into the end of `path`: built in place, as paths are the most common node.
ParseStatus push_segment(ParseStream& input, Path& path, bool expr_style) {
  std::string_view word = input.ident_text();
  // `super`, `self`, `crate` and `try` are segments without arguments; `Self` may have them.
  bool keyword = (word == "super" || word == "self" || word == "crate" || word == "try" || word == "Self") &&
                 input.peek_keyword(word);
  bool takes_arguments = !keyword || word == "Self";
  auto ident = keyword ? input.parse_any_ident() : input.parse_ident();
  if (!ident) return std::move(ident).error();
  // The segment is in the path before its arguments are parsed, so after a failure the path ends
  // in an incomplete segment and must not be used.
  PathSegment& segment = path.segments.push_default();
  segment.ident = std::move(*ident);
  if (takes_arguments) {
    if (starts_angle_arguments(input, expr_style)) {
      auto args = parse_angle_bracketed_args(input);
      if (!args) return std::move(args).error();
      segment.arguments = std::move(*args);
    }
  }
  return Unit{};
}

ParseResult<Path> parse_path_helper(ParseStream& input, bool expr_style) {
  Path path;
  if (input.peek_op<PathSep>()) path.leading_colon = *input.parse_op<PathSep>();
  if (auto first = push_segment(input, path, expr_style); !first) return std::move(first).error();
  if (auto rest = parse_path_rest(input, path, expr_style); !rest) return std::move(rest).error();
  return path;
}

// A path type of one segment without a leading `::` or parenthesized arguments: the only form
// that can turn out to be the name of a binding or constraint (`Item = T`, `Item: Bound`).
bool is_binding_name(const Type& ty) {
  const auto* path = ty.get<TypePath>();
  return path != nullptr && !path->qself && !path->path.leading_colon && path->path.segments.size() == 1 &&
         !std::holds_alternative<ParenthesizedGenericArguments>(path->path.segments[0].arguments);
}

std::optional<AngleBracketedGenericArguments> binding_generics(const PathSegment& segment) {
  if (const auto* args = std::get_if<AngleBracketedGenericArguments>(&segment.arguments)) return *args;
  return std::nullopt;
}

// The caller has seen `=`. A literal or braces give a constant (`N = 3`, `N = { M }`); all else is
// parsed as a type, even a name that stands for a constant.
ParseResult<GenericArgument> parse_binding(ParseStream& input, const PathSegment& segment) {
  Eq eq = *input.parse_op<Eq>();
  if (input.peek_lit() || input.peek_group(Delimiter::Brace)) {
    auto value = parse_const_argument(input);
    if (!value) return std::move(value).error();
    return GenericArgument{AssocConst{segment.ident, binding_generics(segment), eq, std::move(*value)}};
  }
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  return GenericArgument{AssocType{segment.ident, binding_generics(segment), eq, std::move(*ty)}};
}

// The caller has seen `:`. Bounds are joined by `+`; none at all, or a `+` just before `,` or `>`,
// is accepted too.
ParseResult<GenericArgument> parse_constraint(ParseStream& input, const PathSegment& segment) {
  Constraint constraint{segment.ident, binding_generics(segment), *input.parse_op<Colon>(), {}};
  while (!input.peek_punct(',') && !input.peek_op<Gt>()) {
    auto bound = parse_type_param_bound(input, false, true);
    if (!bound) return std::move(bound).error();
    constraint.bounds.push_value(std::move(*bound));
    if (!input.peek_punct('+')) break;
    constraint.bounds.push_punct(*input.parse_op<Plus>());
  }
  return GenericArgument{std::move(constraint)};
}

}  // namespace

Path Path::from_ident(Ident ident) {
  Path path;
  path.segments.push_value(PathSegment{std::move(ident), {}});
  return path;
}

// A raw identifier never matches, whatever its name.
bool Path::is_ident(std::string_view text) const noexcept {
  const Ident* ident = get_ident();
  return ident != nullptr && ident->text() == text && !ident->is_raw();
}

// Null unless the path is a bare name: `a` gives its identifier, `::a`, `a::b` and `a<T>` do not.
// The pointer is into this path and must not outlive its segment.
const Ident* Path::get_ident() const noexcept {
  if (leading_colon || segments.size() != 1) return nullptr;
  const PathSegment& segment = segments[0];
  if (!std::holds_alternative<std::monostate>(segment.arguments)) return nullptr;
  return &segment.ident;
}

ParseResult<Path> parse_path(ParseStream& input) { return parse_path_helper(input, false); }

// In this style `a < b` yields `a` and leaves `<` for the caller.
ParseResult<Path> parse_path_expr_style(ParseStream& input) { return parse_path_helper(input, true); }

// Continues a path that ends in a segment, not in `::`. It stops before `::(`, leaving both colons
// unread; `::` takes two positions, so the parenthesis is looked for at 2.
ParseStatus parse_path_rest(ParseStream& input, Path& path, bool expr_style) {
  while (input.peek_op<PathSep>() && !input.peek_group(Delimiter::Parenthesis, 2)) {
    path.segments.push_punct(*input.parse_op<PathSep>());
    if (auto segment = push_segment(input, path, expr_style); !segment) return std::move(segment).error();
  }
  return Unit{};
}

// Reads names only, so generic arguments are left alone: `a::b<T>` yields `a::b`.
ParseResult<Path> parse_path_mod_style(ParseStream& input) {
  Path path;
  if (input.peek_op<PathSep>()) path.leading_colon = *input.parse_op<PathSep>();
  for (;;) {
    bool segment_word = input.peek_ident() || input.peek_keyword("super") || input.peek_keyword("self") ||
                        input.peek_keyword("Self") || input.peek_keyword("crate");
    if (!segment_word) break;
    path.segments.push_value(PathSegment{*input.parse_any_ident(), {}});
    if (!input.peek_op<PathSep>()) break;
    path.segments.push_punct(*input.parse_op<PathSep>());
  }
  // No segment word was found, so parse_ident is sure to fail here and supplies the error.
  if (path.segments.empty()) return std::move(input.parse_ident()).error();
  // The loop also ends after a `::` with no word behind it, as in `a::`.
  if (path.segments.trailing_punct()) return input.error("expected path segment after `::`");
  return path;
}

ParseResult<std::pair<std::optional<QSelf>, Path>> parse_qpath(ParseStream& input, bool expr_style) {
  using Pair = std::pair<std::optional<QSelf>, Path>;
  if (!input.peek_op<Lt>()) {
    auto path = parse_path_helper(input, expr_style);
    if (!path) return std::move(path).error();
    return Pair{std::nullopt, std::move(*path)};
  }
  QSelf qself;
  qself.lt = *input.parse_op<Lt>();
  auto self_ty = parse_type(input);
  if (!self_ty) return std::move(self_ty).error();
  qself.ty = std::move(*self_ty);
  std::optional<Path> trait;
  if (input.peek_keyword("as")) {
    qself.as_kw = *input.parse_keyword("as");
    auto path = parse_path(input);
    if (!path) return std::move(path).error();
    trait = std::move(*path);
  }
  auto gt = input.parse_op<Gt>();
  if (!gt) return std::move(gt).error();
  qself.gt = *gt;
  // A qualified path needs at least one segment after `>`, so `<T>` alone is an error.
  auto colon2 = input.parse_op<PathSep>();
  if (!colon2) return std::move(colon2).error();
  Path path;
  if (trait) {
    // For `<T as A::B>::C` the trait path has two segments, so `position` is 2, the `::` after `>`
    // is put behind `B`, and `C` becomes the segment at index 2.
    path = std::move(*trait);
    qself.position = path.segments.size();
    path.segments.push_punct(*colon2);
  } else {
    path.leading_colon = *colon2;
  }
  for (;;) {
    if (auto segment = push_segment(input, path, expr_style); !segment) return std::move(segment).error();
    if (!input.peek_op<PathSep>()) break;
    path.segments.push_punct(*input.parse_op<PathSep>());
  }
  return Pair{std::move(qself), std::move(path)};
}

// Accepts an empty list `<>` and a comma before `>`. After an argument only `>` or a comma may
// follow.
ParseResult<AngleBracketedGenericArguments> parse_angle_bracketed_args(ParseStream& input) {
  AngleBracketedGenericArguments args;
  if (input.peek_op<PathSep>()) args.colon2 = *input.parse_op<PathSep>();
  auto lt = input.parse_op<Lt>();
  if (!lt) return std::move(lt).error();
  args.lt = *lt;
  while (!input.peek_op<Gt>()) {
    auto arg = parse_generic_argument(input);
    if (!arg) return std::move(arg).error();
    args.args.push_value(std::move(*arg));
    if (input.peek_op<Gt>()) break;
    auto comma = input.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    args.args.push_punct(*comma);
  }
  // Both ways out of the loop have just seen `>`, so the result can be dereferenced.
  args.gt = *input.parse_op<Gt>();
  return args;
}

// Reads the `(A, B) -> C` of `Fn(A, B) -> C`: the inputs come from the content of the group, the
// output from the outer stream.
ParseResult<ParenthesizedGenericArguments> parse_parenthesized_args(ParseStream& input) {
  auto group = input.parse_group(Delimiter::Parenthesis);
  if (!group) return std::move(group).error();
  ParenthesizedGenericArguments args;
  args.paren = group->span;
  ParseStream& content = group->content;
  while (!content.is_empty()) {
    auto ty = parse_type(content);
    if (!ty) return std::move(ty).error();
    args.inputs.push_value(std::move(*ty));
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    args.inputs.push_punct(*comma);
  }
  // Without plus, the `+ B` in `Fn() -> A + B` is left to the caller and does not become part of
  // the output.
  auto output = parse_return_type(input, false);
  if (!output) return std::move(output).error();
  args.output = std::move(*output);
  return args;
}

// A constant without braces can be just a literal or a single name; longer expressions need a
// block.
ParseResult<ExprPtr> parse_const_argument(ParseStream& input) {
  if (input.peek_lit()) {
    auto lit = parse_lit(input);
    if (!lit) return std::move(lit).error();
    return make_lit_expr(std::move(*lit));
  }
  if (input.peek_ident()) return make_path_expr(Path::from_ident(*input.parse_ident()));
  if (input.peek_group(Delimiter::Brace)) return parse_block_expr(input);
  return Lookahead(input).error();
}

ParseResult<GenericArgument> parse_generic_argument(ParseStream& input) {
  // A lifetime takes two positions, so 2 is the token behind it. With a `+` there, as in `'a +
  // Trait`, the lifetime is the first bound of a type and is left to parse_type.
  if (input.peek_lifetime() && !input.peek_punct('+', 2)) return GenericArgument{*parse_lifetime(input)};
  if (input.peek_lit() || input.peek_group(Delimiter::Brace)) {
    auto value = parse_const_argument(input);
    if (!value) return std::move(value).error();
    return GenericArgument{std::move(*value)};
  }
  // A name is parsed as a type first, since only the token behind it tells `Item` from `Item = T`
  // and `Item: Bound`. The name of a constant, such as `N`, therefore also ends up as a type
  // argument.
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  if (is_binding_name(**ty)) {
    // The reference points into `ty`, which stays alive until the helper has copied the name and
    // generics.
    const PathSegment& segment = (*ty)->get<TypePath>()->path.segments[0];
    if (input.peek_punct('=')) return parse_binding(input, segment);
    if (input.peek_punct(':')) return parse_constraint(input, segment);
  }
  return GenericArgument{std::move(*ty)};
}

// Without `->` nothing is consumed and the result is the default, for which to_tokens writes
// nothing.
ParseResult<ReturnType> parse_return_type(ParseStream& input, bool allow_plus) {
  if (!input.peek_op<RArrow>()) return ReturnType{};
  ReturnType output;
  output.arrow = *input.parse_op<RArrow>();
  auto ty = allow_plus ? parse_type(input) : parse_type_without_plus(input);
  if (!ty) return std::move(ty).error();
  output.ty = std::move(*ty);
  return output;
}

void to_tokens(const Path& path, tokens::TokenStreamBuilder& out) {
  if (path.leading_colon) path.leading_colon->to_tokens(out);
  path.segments.to_tokens(out, [](const PathSegment& s, tokens::TokenStreamBuilder& o) { to_tokens(s, o); });
}

void to_tokens(const PathSegment& segment, tokens::TokenStreamBuilder& out) {
  out.push(segment.ident);
  to_tokens(segment.arguments, out);
}

void to_tokens(const PathArguments& arguments, tokens::TokenStreamBuilder& out) {
  if (const auto* angle = std::get_if<AngleBracketedGenericArguments>(&arguments)) to_tokens(*angle, out);
  if (const auto* paren = std::get_if<ParenthesizedGenericArguments>(&arguments)) to_tokens(*paren, out);
}

void to_tokens(const AngleBracketedGenericArguments& arguments, tokens::TokenStreamBuilder& out) {
  // The `::` is written only if it is stored, so `a::<T>` and `a<T>` each come back in their own
  // form.
  if (arguments.colon2) arguments.colon2->to_tokens(out);
  arguments.lt.to_tokens(out);
  arguments.args.to_tokens(out, [](const GenericArgument& a, tokens::TokenStreamBuilder& o) { to_tokens(a, o); });
  arguments.gt.to_tokens(out);
}

void to_tokens(const ParenthesizedGenericArguments& arguments, tokens::TokenStreamBuilder& out) {
  out.open_group(Delimiter::Parenthesis, arguments.paren.open);
  arguments.inputs.to_tokens(out, [](const TypePtr& t, tokens::TokenStreamBuilder& o) { to_tokens(*t, o); });
  out.close_group(arguments.paren.close);
  to_tokens(arguments.output, out);
}

void to_tokens(const GenericArgument& argument, tokens::TokenStreamBuilder& out) {
  std::visit(
      [&out](const auto& kind) {
        using K = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<K, Lifetime>) {
          to_tokens(kind, out);
        } else if constexpr (std::is_same_v<K, TypePtr> || std::is_same_v<K, ExprPtr>) {
          to_tokens(*kind, out);
        } else {
          // Associated types, associated constants and constraints share this beginning. A
          // constraint takes the last branch below, and so would any kind added later without a
          // test of its own.
          out.push(kind.ident);
          if (kind.generics) to_tokens(*kind.generics, out);
          if constexpr (std::is_same_v<K, AssocType>) {
            kind.eq.to_tokens(out);
            to_tokens(*kind.ty, out);
          } else if constexpr (std::is_same_v<K, AssocConst>) {
            kind.eq.to_tokens(out);
            to_tokens(*kind.value, out);
          } else {
            kind.colon.to_tokens(out);
            to_tokens(kind.bounds, out);
          }
        }
      },
      argument.kind);
}

void to_tokens(const ReturnType& output, tokens::TokenStreamBuilder& out) {
  if (output.is_default()) return;
  if (output.arrow) output.arrow->to_tokens(out);
  to_tokens(*output.ty, out);
}

void qpath_to_tokens(const std::optional<QSelf>& qself, const Path& path, tokens::TokenStreamBuilder& out) {
  if (!qself) {
    to_tokens(path, out);
    return;
  }
  qself->lt.to_tokens(out);
  to_tokens(*qself->ty, out);
  // The limit keeps the loops in range if the path has fewer segments than `position` says.
  std::size_t position = std::min(qself->position, path.segments.size());
  if (position > 0) {
    // A QSelf without a stored `as` still gets one here, as the trait would otherwise run into the
    // type.
    keyword_to_tokens("as", qself->as_kw.value_or(Keyword{}), out);
    if (path.leading_colon) path.leading_colon->to_tokens(out);
    for (std::size_t i = 0; i < position; ++i) {
      to_tokens(path.segments[i], out);
      // `>` goes between the last trait segment and its `::`. For `<T as A::B>::C`, with
      // `position` 2, this loop writes `A`, `::`, `B`, `>`, `::`, and the loop below adds `C`.
      if (i + 1 == position) qself->gt.to_tokens(out);
      if (i < path.segments.punct_count()) path.segments.punct(i).to_tokens(out);
    }
  } else {
    qself->gt.to_tokens(out);
    // With no trait, parse_qpath has stored the `::` after `>` as the leading colon. In the branch
    // above it belongs inside the brackets, as in `<T as ::A>::B`.
    if (path.leading_colon) path.leading_colon->to_tokens(out);
  }
  for (std::size_t i = position; i < path.segments.size(); ++i) {
    to_tokens(path.segments[i], out);
    if (i < path.segments.punct_count()) path.segments.punct(i).to_tokens(out);
  }
}

Span span_of(const Path& path) noexcept {
  Span last = detail::last_span(path.segments, [](const PathSegment& s) { return span_of(s); });
  Span first = path.leading_colon ? path.leading_colon->span()
               : path.segments.empty() ? Span::call_site()
                                       : path.segments.front().ident.span();
  return detail::join(first, last);
}

Span span_of(const PathSegment& segment) noexcept {
  return detail::join(segment.ident.span(), span_of(segment.arguments));
}

Span span_of(const AngleBracketedGenericArguments& arguments) noexcept {
  Span first = arguments.colon2 ? arguments.colon2->span() : arguments.lt.span();
  return detail::join(first, arguments.gt.span());
}

Span span_of(const PathArguments& arguments) noexcept {
  if (const auto* angle = std::get_if<AngleBracketedGenericArguments>(&arguments)) return span_of(*angle);
  if (const auto* paren = std::get_if<ParenthesizedGenericArguments>(&arguments)) {
    // The output stands outside the parentheses, so the span of `(A) -> B` ends at `B`.
    Span last = paren->output.is_default() ? paren->paren.close : span_of(paren->output);
    return detail::join(paren->paren.open, last);
  }
  return Span::call_site();
}

Span span_of(const GenericArgument& argument) noexcept {
  return std::visit(
      [](const auto& kind) -> Span {
        using K = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<K, Lifetime>) {
          return span_of(kind);
        } else if constexpr (std::is_same_v<K, TypePtr> || std::is_same_v<K, ExprPtr>) {
          return span_of(*kind);
        } else if constexpr (std::is_same_v<K, AssocType>) {
          // The generics need no look of their own, as they lie between the name and the type.
          return detail::join(kind.ident.span(), span_of(*kind.ty));
        } else if constexpr (std::is_same_v<K, AssocConst>) {
          return detail::join(kind.ident.span(), span_of(*kind.value));
        } else {
          Span last = detail::last_span(kind.bounds, [](const TypeParamBound& b) { return span_of(b); });
          // A constraint without bounds ends at its colon.
          return detail::join(kind.ident.span(), last.is_call_site() ? kind.colon.span() : last);
        }
      },
      argument.kind);
}

Span span_of(const ReturnType& output) noexcept {
  if (output.is_default()) return Span::call_site();
  Span first = output.arrow ? output.arrow->span() : Span::call_site();
  return detail::join(first, span_of(*output.ty));
}

}  // namespace vornell::syntax
