// Parsing generics, bounds and where clauses, and counting parameters.
#include "vornell/syntax/generics.hpp"

#include <utility>

#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

namespace {

ParseResult<LifetimeParam> parse_lifetime_param(ParseStream& input, std::vector<Attribute> attrs) {
  auto lifetime = parse_lifetime(input);
  if (!lifetime) return std::move(lifetime).error();
  LifetimeParam param{std::move(attrs), std::move(*lifetime), std::nullopt, {}};
  if (!input.peek_punct(':')) return param;
  param.colon = *input.parse_op<Colon>();
  // The end is tested before each bound, so `'a:` with no bounds and `'a: 'b +` with a trailing
  // plus are both accepted.
  while (!input.is_empty() && !input.peek_punct(',') && !input.peek_op<Gt>()) {
    auto bound = parse_lifetime(input);
    if (!bound) return std::move(bound).error();
    param.bounds.push_value(std::move(*bound));
    if (!input.peek_punct('+')) break;
    param.bounds.push_punct(*input.parse_op<Plus>());
  }
  return param;
}

ParseResult<TypeParam> parse_type_param(ParseStream& input, std::vector<Attribute> attrs, Ident ident) {
  TypeParam param{std::move(attrs), std::move(ident), std::nullopt, {}, std::nullopt, nullptr};
  if (input.peek_punct(':')) {
    param.colon = *input.parse_op<Colon>();
    // Unlike a lifetime's list, this one also ends at `=`, because a default may follow the
    // bounds.
    while (!input.is_empty() && !input.peek_punct(',') && !input.peek_op<Gt>() && !input.peek_punct('=')) {
      // The flags refuse `use<...>` in this position but admit the const forms of a trait bound.
      auto bound = parse_type_param_bound(input, false, true);
      if (!bound) return std::move(bound).error();
      param.bounds.push_value(std::move(*bound));
      if (!input.peek_punct('+')) break;
      param.bounds.push_punct(*input.parse_op<Plus>());
    }
  }
  // Tested outside the colon branch, so `T = u8` works without bounds as well as `T: A = u8` does.
  if (input.peek_punct('=')) {
    param.eq = *input.parse_op<Eq>();
    auto ty = parse_type(input);
    if (!ty) return std::move(ty).error();
    param.default_type = std::move(*ty);
  }
  return param;
}

ParseResult<ConstParam> parse_const_param(ParseStream& input, std::vector<Attribute> attrs) {
  // The caller has already seen `const`, so this can't fail. The colon and the type after the name
  // are required, unlike for type parameters.
  Keyword const_kw = *input.parse_keyword("const");
  auto ident = input.parse_ident();
  if (!ident) return std::move(ident).error();
  auto colon = input.parse_op<Colon>();
  if (!colon) return std::move(colon).error();
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  ConstParam param{std::move(attrs), const_kw, std::move(*ident), *colon, std::move(*ty), std::nullopt, nullptr};
  if (input.peek_punct('=')) {
    param.eq = *input.parse_op<Eq>();
    // Read as a const argument and not as a general expression, in which the closing `>` could be
    // taken for a comparison.
    auto value = parse_const_argument(input);
    if (!value) return std::move(value).error();
    param.default_value = std::move(*value);
  }
  return param;
}

// One parameter of `<...>` after its attributes; `in_generics` admits `_` as a type parameter.
ParseResult<GenericParam> parse_param_after_attrs(ParseStream& input, std::vector<Attribute> attrs,
                                                  bool in_generics) {
  // Exactly one branch runs, so the attributes are moved only once. Each branch dereferences its
  // first token because the peek has just confirmed it.
  if (input.peek_ident()) {
    auto param = parse_type_param(input, std::move(attrs), *input.parse_ident());
    if (!param) return std::move(param).error();
    return GenericParam{std::move(*param)};
  }
  if (input.peek_lifetime()) {
    auto param = parse_lifetime_param(input, std::move(attrs));
    if (!param) return std::move(param).error();
    return GenericParam{std::move(*param)};
  }
  if (input.peek_keyword("const")) {
    auto param = parse_const_param(input, std::move(attrs));
    if (!param) return std::move(param).error();
    return GenericParam{std::move(*param)};
  }
  // `_` is matched as a keyword, so it does not pass the identifier test above and has to be read
  // with parse_any_ident.
  if (in_generics && input.peek_keyword("_")) {
    return GenericParam{TypeParam{std::move(attrs), *input.parse_any_ident(), std::nullopt, {}, std::nullopt, nullptr}};
  }
  // The alternatives in the order Rust macro authors see them listed in each context.
  Lookahead lookahead(input);
  // Nothing can match any more at this point. These peeks are made only to record what was
  // expected, so their results are ignored and their order decides the order in the message.
  if (!in_generics) lookahead.peek_ident();
  lookahead.peek_lifetime();
  if (in_generics) lookahead.peek_ident();
  lookahead.peek_keyword("const");
  return lookahead.error();
}

// `where <...>` is reserved syntax: what follows `<` can only start generic parameters.
bool generics_follow(const ParseStream& input) {
  if (!input.peek_op<Lt>()) return false;
  // `<>`, `<#` and `<const` can't begin a qualified type, so one token after the `<` is enough to
  // decide.
  if (input.peek_op<Gt>(1) || input.peek_punct('#', 1) || input.peek_keyword("const", 1)) return true;
  // Gives the position after the first parameter's name. A lifetime takes two tokens, the
  // apostrophe and the name, so what follows `<'a` is at 3 and what follows `<T` is at 2. Zero
  // means that neither is there.
  std::size_t after = input.peek_lifetime(1) ? 3 : input.peek_ident(1) ? 2 : 0;
  if (after == 0) return false;
  // `where <T as Tr>::X: Y` has `as` after the name, and `<T::X as Tr>` has a `::`, so both are
  // left to be parsed as types. `<T>`, `<T,`, `<T:` and `<T=` count as generics.
  return input.peek_op<Gt>(after) || input.peek_punct(',', after) ||
         (input.peek_punct(':', after) && !input.peek_op<PathSep>(after)) || input.peek_punct('=', after);
}

// A type bound may begin with `::`, as in `T: ::std::fmt::Debug`, so that must not end the list
// unless `colon_always` is set. Lifetime lists set it, since no lifetime starts with a colon.
bool ends_where_list(const ParseStream& input, bool colon_always) {
  return input.is_empty() || input.peek_group(Delimiter::Brace) || input.peek_punct(',') ||
         input.peek_punct(';') || input.peek_punct('=') ||
         (input.peek_punct(':') && (colon_always || !input.peek_op<PathSep>()));
}

ParseResult<WherePredicate> parse_lifetime_predicate(ParseStream& input) {
  // The caller must have seen a lifetime with a colon after it, as both results are dereferenced.
  // The order is sound because a braced initializer evaluates its parts from left to right.
  PredicateLifetime predicate{*parse_lifetime(input), *input.parse_op<Colon>(), {}};
  while (!ends_where_list(input, true)) {
    auto bound = parse_lifetime(input);
    if (!bound) return std::move(bound).error();
    predicate.bounds.push_value(std::move(*bound));
    if (!input.peek_punct('+')) break;
    predicate.bounds.push_punct(*input.parse_op<Plus>());
  }
  return WherePredicate{std::move(predicate)};
}

// `for<...>`, `[const]`, `const` or `~const` before a trait path; returns whether a const form
// was read (such a bound is kept verbatim).
ParseResult<bool> parse_const_modifier(ParseStream& input, bool allow_const) {
  if (input.peek_group(Delimiter::Bracket)) {
    auto group = input.parse_group(Delimiter::Bracket);
    if (auto kw = group->content.parse_keyword("const"); !kw) return std::move(kw).error();
    // Each form is read in full before it is refused, so the error can cover all of its tokens.
    if (!allow_const) return Error(group->span.join(), "`[const]` is not allowed here");
    return true;
  }
  if (input.peek_keyword("const")) {
    Keyword kw = *input.parse_keyword("const");
    if (!allow_const) return Error(kw.span, "`const` is not allowed here");
    return true;
  }
  if (input.peek_punct('~') && input.peek_keyword("const", 1)) {
    Span tilde = input.span();
    // Skips the `~` and the `const`. After that prev_span is the span of `const`, and joining it
    // with the tilde covers the pair.
    input.advance(2);
    if (!allow_const) return Error(tilde.join(input.prev_span()), "`~const` is not allowed here");
    return true;
  }
  return false;
}

// There are three outcomes: an error, a bound, or an empty optional. The last means that a bound
// was read correctly but has a const form that TraitBound is not used for, so the caller keeps its
// tokens.
ParseResult<std::optional<TraitBound>> parse_trait_bound_inner(ParseStream& input, bool allow_const) {
  auto lifetimes = parse_bound_lifetimes_opt(input);
  if (!lifetimes) return std::move(lifetimes).error();
  auto is_const = parse_const_modifier(input, allow_const);
  if (!is_const) return std::move(is_const).error();
  TraitBound bound;
  bound.lifetimes = std::move(*lifetimes);
  if (input.peek_punct('?')) {
    bound.modifier = TraitBoundModifier::Maybe;
    bound.question = *input.parse_op<Question>();
    // `for<...>` is looked for after the `?` only when none stood before it, so one binder cannot
    // overwrite another. Either order is refused further down, once the path has been read.
    if (!bound.lifetimes) {
      auto later = parse_bound_lifetimes_opt(input);
      if (!later) return std::move(later).error();
      bound.lifetimes = std::move(*later);
    }
  }
  auto path = parse_path(input);
  if (!path) return std::move(path).error();
  bound.path = std::move(*path);
  // This refers into `bound`, so assigning to it below changes the path in place. It must not be
  // used after `bound` has been moved.
  PathArguments& last = bound.path.segments.back().arguments;
  // Covers both `Fn(A)` and `Fn::(A)`. The `::` counts as two tokens, which puts the group at
  // position 2.
  bool parenthesized = input.peek_group(Delimiter::Parenthesis) ||
                       (input.peek_op<PathSep>() && input.peek_group(Delimiter::Parenthesis, 2));
  // Parentheses are taken only when the last segment has no arguments yet, so those already read,
  // as in `Fn<A>`, are never replaced.
  if (std::holds_alternative<std::monostate>(last) && parenthesized) {
    if (input.peek_op<PathSep>()) input.advance(2);
    auto args = parse_parenthesized_args(input);
    if (!args) return std::move(args).error();
    last = std::move(*args);
  }
  if (bound.lifetimes && bound.modifier == TraitBoundModifier::Maybe) {
    return Error(bound.question.span(), "`for<...>` binder not allowed with `?` trait polarity modifier");
  }
  // Tested last, so that a const form still has to have a valid path and pass the check above
  // before its tokens are kept.
  if (*is_const) return std::optional<TraitBound>();
  return std::optional<TraitBound>(std::move(bound));
}

// g++ 12 wrongly sees the inactive Lifetime of a moved variant as uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
ParseResult<PreciseCapture> parse_precise_capture(ParseStream& input) {
  PreciseCapture capture{*input.parse_keyword("use"), {}, {}, {}};
  auto lt = input.parse_op<Lt>();
  if (!lt) return std::move(lt).error();
  capture.lt = *lt;
  for (;;) {
    Lookahead lookahead(input);
    // `>` is accepted where a parameter could start, which admits both `use<>` and a trailing
    // comma as in `use<'a, T,>`.
    if (lookahead.peek_lifetime()) {
      auto lifetime = parse_lifetime(input);
      capture.params.push_value(std::variant<Lifetime, Ident>(std::in_place_index<0>, std::move(*lifetime)));
    } else if (lookahead.peek_ident() || input.peek_keyword("Self")) {
      auto ident = input.parse_any_ident();
      capture.params.push_value(std::variant<Lifetime, Ident>(std::in_place_index<1>, std::move(*ident)));
    } else if (lookahead.peek_op<Gt>()) {
      break;
    } else {
      return lookahead.error();
    }
    // A fresh lookahead, so that after a parameter the error names only `,` and `>`.
    Lookahead after(input);
    if (after.peek_punct(',')) {
      capture.params.push_punct(*input.parse_op<Comma>());
    } else if (after.peek_op<Gt>()) {
      break;
    } else {
      return after.error();
    }
  }
  // Both ways out of the loop have seen the `>` and left it unread, so this can't fail.
  capture.gt = *input.parse_op<Gt>();
  return capture;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

// get returns null for the other kinds, and each comparison adds 0 or 1. For `<'a, 'b, T, const N:
// usize>` the three counts are 2, 1 and 1.
std::size_t Generics::lifetime_count() const noexcept {
  std::size_t n = 0;
  for (const GenericParam& p : params) n += p.get<LifetimeParam>() != nullptr;
  return n;
}

std::size_t Generics::type_count() const noexcept {
  std::size_t n = 0;
  for (const GenericParam& p : params) n += p.get<TypeParam>() != nullptr;
  return n;
}

std::size_t Generics::const_count() const noexcept {
  std::size_t n = 0;
  for (const GenericParam& p : params) n += p.get<ConstParam>() != nullptr;
  return n;
}

ParseResult<Generics> parse_generics(ParseStream& input) {
  Generics generics;
  // Having no `<` is a success with empty generics, so callers can use this wherever generics are
  // optional.
  if (!input.peek_op<Lt>()) return generics;
  generics.lt = *input.parse_op<Lt>();
  // Testing for `>` before each parameter admits `<>` and a trailing comma. If the input runs out,
  // reading the next parameter fails, so the loop still ends.
  while (!input.peek_op<Gt>()) {
    auto attrs = parse_outer_attributes(input);
    if (!attrs) return std::move(attrs).error();
    auto param = parse_param_after_attrs(input, std::move(*attrs), true);
    if (!param) return std::move(param).error();
    generics.params.push_value(std::move(*param));
    if (input.peek_op<Gt>()) break;
    auto comma = input.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    generics.params.push_punct(*comma);
  }
  generics.gt = *input.parse_op<Gt>();
  return generics;
}

// Reads a single parameter outside a generics list, where `_` is not accepted.
// parse_bound_lifetimes uses it for each entry of `for<...>`.
ParseResult<GenericParam> parse_generic_param(ParseStream& input) {
  auto attrs = parse_outer_attributes(input);
  if (!attrs) return std::move(attrs).error();
  return parse_param_after_attrs(input, std::move(*attrs), false);
}

ParseResult<BoundLifetimes> parse_bound_lifetimes(ParseStream& input) {
  auto for_kw = input.parse_keyword("for");
  if (!for_kw) return std::move(for_kw).error();
  auto lt = input.parse_op<Lt>();
  if (!lt) return std::move(lt).error();
  BoundLifetimes lifetimes{*for_kw, *lt, {}, {}};
  // The entries are general parameters, so types and consts are accepted here along with
  // lifetimes, each with its own attributes. An empty `for<>` passes too.
  while (!input.peek_op<Gt>()) {
    auto param = parse_generic_param(input);
    if (!param) return std::move(param).error();
    lifetimes.lifetimes.push_value(std::move(*param));
    if (input.peek_op<Gt>()) break;
    auto comma = input.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    lifetimes.lifetimes.push_punct(*comma);
  }
  lifetimes.gt = *input.parse_op<Gt>();
  return lifetimes;
}

ParseResult<std::optional<BoundLifetimes>> parse_bound_lifetimes_opt(ParseStream& input) {
  // No `for` is a success with an empty optional, which is different from an error in a binder
  // that did start.
  if (!input.peek_keyword("for")) return std::optional<BoundLifetimes>();
  auto lifetimes = parse_bound_lifetimes(input);
  if (!lifetimes) return std::move(lifetimes).error();
  return std::optional<BoundLifetimes>(std::move(*lifetimes));
}

ParseResult<TraitBound> parse_trait_bound(ParseStream& input) {
  auto bound = parse_trait_bound_inner(input, false);
  if (!bound) return std::move(bound).error();
  // The inner optional is empty only for const forms, and passing `false` above makes those
  // errors. So once the error check has passed, both dereferences hold.
  return std::move(**bound);
}

namespace {

// A bound a macro substituted (`$bound`, `$path`) arrives in invisible delimiters; when they
// hold exactly one bound, it is read through them.
std::optional<ParseResult<TypeParamBound>> parse_grouped_bound(ParseStream& input, bool allow_precise_capture,
                                                               bool allow_const) {
  // Groups can sit inside groups, and each one comes through here again, so each counts as a
  // level. Running out of depth is returned as an error and not as nullopt, which would let the
  // caller carry on.
  DepthGuard depth(input);
  if (!depth) return ParseResult<TypeParamBound>(depth.error());
  // The attempt runs on a copy. If the content fails to parse or holds more than one bound, such
  // as `A + B`, nullopt leaves `input` unmoved and the caller reads it in the ordinary way. Only
  // advance_to makes the step final.
  ParseStream ahead = input.fork();
  // The group is dereferenced in the next line without a check, so the caller must have peeked the
  // invisible delimiters.
  auto group = ahead.parse_group(Delimiter::None);
  auto bound = parse_type_param_bound(group->content, allow_precise_capture, allow_const);
  if (!bound || !group->content.is_empty()) return std::nullopt;
  input.advance_to(ahead);
  return bound;
}

}  // namespace

ParseResult<TypeParamBound> parse_type_param_bound(ParseStream& input, bool allow_precise_capture,
                                                   bool allow_const) {
  if (input.peek_lifetime()) return TypeParamBound{*parse_lifetime(input)};
  if (input.peek_group(Delimiter::None)) {
    if (auto bound = parse_grouped_bound(input, allow_precise_capture, allow_const)) return std::move(*bound);
  }
  if (input.peek_keyword("use")) {
    // Parsed before it is refused, so the error can span everything from `use` to `>`, and a
    // malformed capture is reported as such first.
    auto capture = parse_precise_capture(input);
    if (!capture) return std::move(capture).error();
    if (!allow_precise_capture) {
      return Error(capture->use_kw.span.join(capture->gt.span()),
                   "`use<...>` precise capturing syntax is not allowed here");
    }
    return TypeParamBound{std::move(*capture)};
  }
  // No level of its own: a bound nests only through the types in its path, which count theirs,
  // so `dyn Fn(dyn Fn(..))` costs one level per type as `Vec<Vec<..>>` does.
  std::uint32_t begin = input.position();
  std::optional<DelimSpan> paren;
  // A placeholder that one of the two branches below replaces.
  ParseResult<std::optional<TraitBound>> bound = std::optional<TraitBound>();
  if (input.peek_group(Delimiter::Parenthesis)) {
    auto group = input.parse_group(Delimiter::Parenthesis);
    paren = group->span;
    bound = parse_trait_bound_inner(group->content, allow_const);
  } else {
    bound = parse_trait_bound_inner(input, allow_const);
  }
  if (!bound) return std::move(bound).error();
  // An empty optional stands for a const form. `begin` was taken before any parenthesis, so for
  // `(~const Tr)` the kept tokens include the parentheses.
  if (!*bound) return TypeParamBound{Verbatim{input.since(begin)}};
  (*bound)->paren = paren;
  return TypeParamBound{std::move(**bound)};
}

ParseResult<Punctuated<TypeParamBound, Plus>> parse_bounds(ParseStream& input, bool allow_plus,
                                                          bool allow_precise_capture, bool allow_const) {
  Punctuated<TypeParamBound, Plus> bounds;
  for (;;) {
    // Read before any test for an end, so at least one bound is required. The lists after a colon
    // in generics and where clauses have their own loops because they may be empty.
    auto bound = parse_type_param_bound(input, allow_precise_capture, allow_const);
    if (!bound) return std::move(bound).error();
    bounds.push_value(std::move(*bound));
    // With `allow_plus` unset a single bound is read, and a `+` after it is left for the caller.
    if (!allow_plus || !input.peek_punct('+')) break;
    bounds.push_punct(*input.parse_op<Plus>());
    // A `+` may be the last token of the list, so the loop goes on only if something that can
    // start a bound follows. In `A + {` the plus is kept and the brace is left alone. `[` and `~`
    // count only where const forms are allowed.
    bool more = input.peek_any_ident() || input.peek_op<PathSep>() || input.peek_punct('?') ||
                input.peek_lifetime() || input.peek_group(Delimiter::Parenthesis) ||
                (allow_const && (input.peek_group(Delimiter::Bracket) || input.peek_punct('~')));
    if (!more) break;
  }
  return bounds;
}

ParseResult<std::optional<WhereClause>> parse_where_clause_opt(ParseStream& input) {
  if (!input.peek_keyword("where")) return std::optional<WhereClause>();
  auto clause = parse_where_clause(input);
  if (!clause) return std::move(clause).error();
  return std::optional<WhereClause>(std::move(*clause));
}

ParseResult<WhereClause> parse_where_clause(ParseStream& input) {
  auto where_kw = input.parse_keyword("where");
  if (!where_kw) return std::move(where_kw).error();
  // Tested before any predicate, since the type parser would otherwise take the `<` as the start
  // of a qualified path.
  if (generics_follow(input)) return input.error("generic parameters on `where` clauses are reserved for future use");
  WhereClause clause{*where_kw, {}};
  // An empty clause, as in `where {`, and a trailing comma are both accepted, because the end is
  // tested before each predicate.
  while (!ends_where_list(input, false)) {
    auto predicate = parse_where_predicate(input);
    if (!predicate) return std::move(predicate).error();
    clause.predicates.push_value(std::move(*predicate));
    if (!input.peek_punct(',')) break;
    clause.predicates.push_punct(*input.parse_op<Comma>());
  }
  return clause;
}

ParseResult<WherePredicate> parse_where_predicate(ParseStream& input) {
  // The lifetime takes positions 0 and 1, so its colon is at 2. This test is what lets
  // parse_lifetime_predicate dereference both tokens.
  if (input.peek_lifetime() && input.peek_punct(':', 2)) return parse_lifetime_predicate(input);
  PredicateType predicate;
  auto lifetimes = parse_bound_lifetimes_opt(input);
  if (!lifetimes) return std::move(lifetimes).error();
  // The binder comes before the type, as in `for<'a> F: Fn(&'a u8)`, so it is stored on the
  // predicate and not on one of its bounds. A bound may still have a binder of its own.
  predicate.lifetimes = std::move(*lifetimes);
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  predicate.bounded_ty = std::move(*ty);
  auto colon = input.parse_op<Colon>();
  if (!colon) return std::move(colon).error();
  predicate.colon = *colon;
  // `T:` with nothing after it is accepted with an empty list, and so is a trailing plus. A
  // leading `::` does not end the list here.
  while (!ends_where_list(input, false)) {
    auto bound = parse_type_param_bound(input, false, true);
    if (!bound) return std::move(bound).error();
    predicate.bounds.push_value(std::move(*bound));
    if (!input.peek_punct('+')) break;
    predicate.bounds.push_punct(*input.parse_op<Plus>());
  }
  return WherePredicate{std::move(predicate)};
}

}  // namespace vornell::syntax
