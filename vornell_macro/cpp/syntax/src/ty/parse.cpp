// Parsing types, and the names of their kinds.
#include "vornell/syntax/ty.hpp"

#include <utility>

namespace vornell::syntax {

namespace {

using NotEq = Op<'!', '='>;

ParseResult<TypePtr> ambiguous_type(ParseStream& input, bool allow_plus, bool allow_group_generic);

template <class K>
ParseResult<TypePtr> typed(ParseResult<K> kind) {
  if (!kind) return std::move(kind).error();
  return make_type(std::move(*kind));
}

// Lists the tokens that can begin a bound: a path, `?Trait`, a lifetime or a parenthesized trait.
// It only peeks, so the caller can still end the list after a `+` without losing the next token.
bool can_continue_bounds(const ParseStream& input) {
  return input.peek_any_ident() || input.peek_op<PathSep>() || input.peek_punct('?') || input.peek_lifetime() ||
         input.peek_group(Delimiter::Parenthesis);
}

// `+ Bound` after the first bound of a trait object written without `dyn`.
ParseStatus parse_more_bounds(ParseStream& input, Punctuated<TypeParamBound, Plus>& bounds, bool stop_early) {
  // Each round takes a `+` and then a bound, so `bounds` must already hold its first value. With
  // `stop_early` a trailing `+` is accepted: in `A + B + >` the last `+` is pushed, `>` cannot
  // start a bound, and the list ends with its punctuation kept. Without it, whatever follows the
  // `+` goes to parse_type_param_bound.
  while (input.peek_punct('+')) {
    bounds.push_punct(*input.parse_op<Plus>());
    if (stop_early && !can_continue_bounds(input)) break;
    auto bound = parse_type_param_bound(input, false, false);
    if (!bound) return std::move(bound).error();
    bounds.push_value(std::move(*bound));
  }
  return Unit{};
}

// Reads the bounds and insists that one of them is something other than a lifetime. The scan
// returns at the first such bound; if it finds none, as for `dyn 'a + 'b`, the error runs from
// `dyn_span` to the last lifetime. Callers that have no `dyn` pass the span of the token they
// stand at.
ParseResult<Punctuated<TypeParamBound, Plus>> trait_object_bounds(Span dyn_span, ParseStream& input,
                                                                 bool allow_plus) {
  auto bounds = parse_bounds(input, allow_plus, false, false);
  if (!bounds) return bounds;
  Span last_lifetime;
  for (const TypeParamBound& bound : *bounds) {
    if (bound.get<Lifetime>() == nullptr) return bounds;
    last_lifetime = bound.get<Lifetime>()->ident.span();
  }
  return Error(dyn_span.join(last_lifetime), "at least one trait is required for an object type");
}

// The keyword result is dereferenced unchecked, so the caller must have peeked `impl` first. The
// same rule holds for the other helpers here that dereference a parse result at once.
ParseResult<TypePtr> parse_impl_trait(ParseStream& input, bool allow_plus) {
  Keyword impl_kw = *input.parse_keyword("impl");
  auto bounds = parse_bounds(input, allow_plus, true, true);
  if (!bounds) return std::move(bounds).error();
  Span last_nontrait;
  for (const TypeParamBound& bound : *bounds) {
    if (bound.get<TraitBound>() != nullptr || bound.get<Verbatim>() != nullptr) {
      // The list is moved while the loop still refers to it, which works only because the function
      // returns right here. Lifetimes and `use<...>` do not count as traits, so `impl 'a +
      // use<'a>` ends in the error below, which reaches to the closing `>`.
      return make_type(TypeImplTrait{impl_kw, std::move(*bounds)});
    }
    if (const auto* lifetime = bound.get<Lifetime>()) last_nontrait = lifetime->ident.span();
    if (const auto* capture = bound.get<PreciseCapture>()) last_nontrait = capture->gt.span();
  }
  return Error(impl_kw.span.join(last_nontrait), "at least one trait must be specified");
}

ParseResult<TypePtr> parse_dyn(ParseStream& input, bool allow_plus) {
  std::uint32_t begin = input.position();
  Keyword dyn_kw = *input.parse_keyword("dyn");
  bool star = input.peek_punct('*');
  if (star) input.advance();
  auto bounds = trait_object_bounds(dyn_kw.span, input, allow_plus);
  if (!bounds) return std::move(bounds).error();
  // The `dyn*` form is kept as raw tokens from `begin`, a position taken before the keyword so
  // that `dyn` and `*` are both included. Parsing the bounds still matters: it checks them and
  // moves the input past them.
  if (star) return make_type(Verbatim{input.since(begin)});
  return make_type(TypeTraitObject{dyn_kw, std::move(*bounds)});
}

ParseResult<TypePtr> parse_bracketed(ParseStream& input) {
  auto group = input.parse_group(Delimiter::Bracket);
  ParseStream& content = group->content;
  auto elem = parse_type(content);
  if (!elem) return std::move(elem).error();
  // The token after the element decides the kind: `[T]` has no `;` and becomes a slice, while `[T;
  // 4]` goes on to read its length as an expression from the same group.
  if (!content.peek_punct(';')) return make_type(TypeSlice{group->span, std::move(*elem)});
  Semi semi = *content.parse_op<Semi>();
  auto len = parse_expr(content);
  if (!len) return std::move(len).error();
  return make_type(TypeArray{group->span, std::move(*elem), semi, std::move(*len)});
}

ParseResult<TypePtr> parse_raw_pointer(ParseStream& input) {
  TypeRawPointer ptr{*input.parse_op<Star>(), std::nullopt, std::nullopt, nullptr};
  // Rust requires `const` or `mut` after the star, so a bare `*T` is an error. Both peeks go
  // through one lookahead, which then supplies the error.
  Lookahead lookahead(input);
  if (lookahead.peek_keyword("const")) {
    ptr.const_kw = *input.parse_keyword("const");
  } else if (lookahead.peek_keyword("mut")) {
    ptr.mut_kw = *input.parse_keyword("mut");
  } else {
    return lookahead.error();
  }
  // In `*const A + B` the pointee is `A` alone, and `+ B` stays in the input.
  auto elem = parse_type_without_plus(input);
  if (!elem) return std::move(elem).error();
  ptr.elem = std::move(*elem);
  return make_type(std::move(ptr));
}

ParseResult<TypePtr> parse_reference(ParseStream& input) {
  // The optional parts are read in the order Rust's grammar fixes, lifetime before `mut`, as in
  // `&'a mut T`. The element stays null until the referent has been parsed, and a failure returns
  // before the node is handed out.
  TypeReference ref{*input.parse_op<And>(), std::nullopt, std::nullopt, nullptr};
  if (input.peek_lifetime()) ref.lifetime = *parse_lifetime(input);
  if (input.peek_keyword("mut")) ref.mut_kw = *input.parse_keyword("mut");
  // `&` binds tighter than `+`.
  auto elem = parse_type_without_plus(input);
  if (!elem) return std::move(elem).error();
  ref.elem = std::move(*elem);
  return make_type(std::move(ref));
}

// Uses parse_any_ident because callers also come here for the words `_` and `self`. On success the
// optional is always filled; it has that type so the result can be moved straight into a `name`
// field.
ParseResult<std::optional<std::pair<Ident, Colon>>> parse_arg_name(ParseStream& input) {
  auto ident = input.parse_any_ident();
  if (!ident) return std::move(ident).error();
  auto colon = input.parse_op<Colon>();
  if (!colon) return std::move(colon).error();
  return std::optional<std::pair<Ident, Colon>>(std::pair<Ident, Colon>(std::move(*ident), *colon));
}

ParseResult<BareVariadic> parse_bare_variadic(ParseStream& input, std::vector<Attribute> attrs) {
  BareVariadic variadic{std::move(attrs), std::nullopt, {}, std::nullopt};
  if (input.peek_ident() || input.peek_keyword("_")) {
    auto name = parse_arg_name(input);
    if (!name) return std::move(name).error();
    variadic.name = std::move(*name);
  }
  auto dots = input.parse_op<DotDotDot>();
  if (!dots) return std::move(dots).error();
  variadic.dots = *dots;
  if (input.peek_punct(',')) variadic.comma = *input.parse_op<Comma>();
  return variadic;
}

// One argument of a bare function; a `self` receiver (allowed first only) is kept verbatim.
ParseResult<BareFnArg> parse_bare_fn_arg(ParseStream& input, std::vector<Attribute> attrs, bool allow_self) {
  BareFnArg arg{std::move(attrs), std::nullopt, nullptr};
  std::uint32_t begin = input.position();
  // `mut` is skipped at once so that the checks below see `self` as the current token. `begin` was
  // taken earlier and still covers it.
  bool has_mut_self = allow_self && input.peek_keyword("mut") && input.peek_keyword("self", 1);
  if (has_mut_self) input.advance();
  bool has_self = false;
  bool named = input.peek_ident() || input.peek_keyword("_") || (has_self = allow_self && input.peek_keyword("self"));
  // A name needs a single colon after it. `a: T` passes, but in `a::T` the colon belongs to a
  // `::`, so the whole text is read as a path type and the argument stays unnamed.
  if (named && input.peek_punct(':', 1) && !input.peek_op<PathSep>(1)) {
    auto name = parse_arg_name(input);
    if (!name) return std::move(name).error();
    arg.name = std::move(*name);
  } else {
    has_self = false;
  }
  bool receiver = false;
  if (allow_self && !has_self && input.peek_keyword("mut") && input.peek_keyword("self", 1)) {
    input.advance(2);
    receiver = true;
  } else if (has_mut_self && !arg.name) {
    input.advance();
    receiver = true;
  } else {
    auto ty = parse_type(input);
    if (!ty) return std::move(ty).error();
    arg.ty = std::move(*ty);
  }
  // For `mut self: T` the name and type were parsed only to move the input forward; one verbatim
  // type covering everything from `begin` replaces them. The name must be cleared, or printing
  // would write `self:` twice. A `self: T` without `mut` keeps its name and type.
  if (receiver || has_mut_self) {
    arg.name.reset();
    arg.ty = make_type(Verbatim{input.since(begin)});
  }
  return arg;
}

ParseStatus parse_bare_fn_inputs(ParseStream& args, TypeBareFn& bare_fn) {
  while (!args.is_empty()) {
    auto attrs = parse_outer_attributes(args);
    if (!attrs) return std::move(attrs).error();
    // Every round starts with the list empty or ending in a comma. The dots are looked for at
    // offset 0, or at offset 2 behind a name and colon, as in `args: ...`. A variadic ends the
    // loop, since no further argument is read after it.
    bool variadic = bare_fn.inputs.empty_or_trailing() &&
                    (args.peek_op<DotDotDot>() || ((args.peek_ident() || args.peek_keyword("_")) &&
                                                   args.peek_punct(':', 1) && args.peek_op<DotDotDot>(2)));
    if (variadic) {
      auto v = parse_bare_variadic(args, std::move(*attrs));
      if (!v) return std::move(v).error();
      bare_fn.variadic = std::move(*v);
      break;
    }
    auto arg = parse_bare_fn_arg(args, std::move(*attrs), bare_fn.inputs.empty());
    if (!arg) return std::move(arg).error();
    bare_fn.inputs.push_value(std::move(*arg));
    if (args.is_empty()) break;
    auto comma = args.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    bare_fn.inputs.push_punct(*comma);
  }
  return Unit{};
}

ParseResult<TypePtr> parse_bare_fn(ParseStream& input, std::optional<BoundLifetimes> lifetimes) {
  TypeBareFn bare_fn;
  if (lifetimes) bare_fn.lifetimes = std::move(*lifetimes);
  if (input.peek_keyword("unsafe")) bare_fn.unsafe_kw = *input.parse_keyword("unsafe");
  if (input.peek_keyword("extern")) {
    Abi abi{*input.parse_keyword("extern"), std::nullopt};
    if (input.peek_lit() && !input.peek_punct('-')) {
      // The literal is read on a fork and taken only if it is a string. In `extern 5 fn()` the
      // main input therefore still stands at `5`, and the `fn` check below reports it.
      ParseStream ahead = input.fork();
      auto name = parse_lit(ahead);
      if (name && name->kind() == LitKind::Str) {
        input.advance_to(ahead);
        abi.name = std::move(*name);
      }
    }
    bare_fn.abi = std::move(abi);
  }
  auto fn_kw = input.parse_keyword("fn");
  if (!fn_kw) return std::move(fn_kw).error();
  bare_fn.fn_kw = *fn_kw;
  auto group = input.parse_group(Delimiter::Parenthesis);
  if (!group) return std::move(group).error();
  bare_fn.paren = group->span;
  if (auto args = parse_bare_fn_inputs(group->content, bare_fn); !args) return std::move(args).error();
  auto output = parse_return_type(input, false);
  if (!output) return std::move(output).error();
  bare_fn.output = std::move(*output);
  return make_type(std::move(bare_fn));
}

// A parenthesized type whose first element was read, followed by `+`: a trait object, unless
// the element cannot be a bound.
std::optional<TypeParamBound> paren_bound(const Type& first, DelimSpan paren) {
  // A plain path such as `(A)` becomes a trait bound that remembers its parentheses. `(<T as
  // A>::B)` names a type, not a trait, so it falls through and gives no bound.
  if (const auto* path = first.get<TypePath>(); path != nullptr && !path->qself) {
    TraitBound bound;
    bound.paren = paren;
    bound.path = path->path;
    return TypeParamBound{std::move(bound)};
  }
  const auto* object = first.get<TypeTraitObject>();
  // Only an object without `dyn` and with exactly one bound can be unwrapped, as in `(for<'a>
  // F<'a>) + B`. In `(A + B) + C` the inner object has two bounds, so the caller keeps a
  // parenthesized type and leaves `+ C` in the input.
  if (object == nullptr || object->dyn_kw || object->bounds.size() > 1 || object->bounds.trailing_punct()) {
    return std::nullopt;
  }
  TypeParamBound bound = object->bounds.front();
  if (auto* trait = std::get_if<TraitBound>(&bound.kind)) trait->paren = paren;
  return bound;
}

ParseResult<TypePtr> parse_tuple_rest(ParseStream& content, DelimSpan paren, TypePtr first) {
  TypeTuple tuple{paren, {}};
  tuple.elems.push_value(std::move(first));
  // The caller has already peeked this comma. It is what makes `(A,)` a tuple: the loop does not
  // run, and the list keeps one element and its trailing comma.
  tuple.elems.push_punct(*content.parse_op<Comma>());
  while (!content.is_empty()) {
    auto elem = parse_type(content);
    if (!elem) return std::move(elem).error();
    tuple.elems.push_value(std::move(*elem));
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    tuple.elems.push_punct(*comma);
  }
  return make_type(std::move(tuple));
}

// Parentheses can hold a tuple, a grouped type or the first bound of a trait object. `()` is the
// empty tuple, `(A, B)` a tuple because of its comma, `(A) + B` a trait object because of what
// follows the group when `allow_plus` is set, and `(A)` a parenthesized type. `content` reads
// inside the group, while `input` already stands after it.
ParseResult<TypePtr> parse_parenthesized(ParseStream& input, bool allow_plus) {
  auto group = input.parse_group(Delimiter::Parenthesis);
  DelimSpan paren = group->span;
  ParseStream& content = group->content;
  if (content.is_empty()) return make_type(TypeTuple{paren, {}});
  if (content.peek_lifetime()) {
    auto bounds = trait_object_bounds(content.span(), content, true);
    if (!bounds) return std::move(bounds).error();
    return make_type(TypeParen{paren, make_type(TypeTraitObject{std::nullopt, std::move(*bounds)})});
  }
  if (content.peek_punct('?')) {
    auto bound = parse_trait_bound(content);
    if (!bound) return std::move(bound).error();
    bound->paren = paren;
    TypeTraitObject object{std::nullopt, {}};
    object.bounds.push_value(TypeParamBound{std::move(*bound)});
    // Further bounds come from `input`, not `content`: in `(?A) + B` the `+` stands outside the
    // group.
    if (auto more = parse_more_bounds(input, object.bounds, false); !more) return std::move(more).error();
    return make_type(std::move(object));
  }
  auto first = parse_type(content);
  if (!first) return std::move(first).error();
  if (content.peek_punct(',')) return parse_tuple_rest(content, paren, std::move(*first));
  if (allow_plus && input.peek_punct('+')) {
    if (auto bound = paren_bound(**first, paren)) {
      TypeTraitObject object{std::nullopt, {}};
      object.bounds.push_value(std::move(*bound));
      if (auto more = parse_more_bounds(input, object.bounds, false); !more) return std::move(more).error();
      return make_type(std::move(object));
    }
  }
  return make_type(TypeParen{paren, std::move(*first)});
}

// A macro path carries no arguments on its segments, so `a::b!` can be a macro call and `a<T>!`
// cannot.
bool is_mod_style(const Path& path) {
  for (const PathSegment& segment : path.segments) {
    if (!std::holds_alternative<std::monostate>(segment.arguments)) return false;
  }
  return true;
}

ParseResult<TypePtr> parse_path_type(ParseStream& input, std::optional<BoundLifetimes> lifetimes, bool allow_plus) {
  auto qpath = parse_qpath(input, false);
  if (!qpath) return std::move(qpath).error();
  auto& [qself, path] = *qpath;
  if (qself) return make_type(TypePath{std::move(qself), std::move(path)});
  // The `!=` test keeps the operator whole when a type is followed by a comparison, as in `T !=
  // x`.
  if (input.peek_punct('!') && !input.peek_op<NotEq>() && is_mod_style(path)) {
    Not bang = *input.parse_op<Not>();
    auto delimited = parse_macro_delimited(input);
    if (!delimited) return std::move(delimited).error();
    return make_type(TypeMacro{Macro{std::move(path), bang, delimited->first, std::move(delimited->second)}});
  }
  // Lifetimes from `for<...>` force a trait object even without a `+`, because they are stored on
  // the bound and a path type built below would lose them. A plain `A` followed by `+` becomes an
  // object only when `allow_plus` is set; otherwise the `+` is left for the caller.
  if (lifetimes || (allow_plus && input.peek_punct('+'))) {
    TraitBound bound;
    bound.lifetimes = std::move(lifetimes);
    bound.path = std::move(path);
    TypeTraitObject object{std::nullopt, {}};
    object.bounds.push_value(TypeParamBound{std::move(bound)});
    if (allow_plus) {
      if (auto more = parse_more_bounds(input, object.bounds, true); !more) return std::move(more).error();
    }
    return make_type(std::move(object));
  }
  return make_type(TypePath{std::nullopt, std::move(path)});
}

// An invisible group holds a whole type; a path may go on after it (`$t::Assoc`, `$t<U>`).
ParseResult<TypePtr> parse_group_type(ParseStream& input, bool allow_group_generic) {
  auto group = input.parse_group(Delimiter::None);
  auto elem = parse_type(group->content);
  if (!elem) return std::move(elem).error();
  TypeGroup ty{group->span, std::move(*elem)};
  // This points into `ty`, so the branches below copy the path before extending it, and `ty` is
  // moved only on the last line.
  const auto* inner = ty.elem->get<TypePath>();
  // Offsets count single punctuation characters, so `::` fills 0 and 1 and the identifier after it
  // is at 2.
  if (input.peek_op<PathSep>() && input.peek_any_ident(2)) {
    if (inner != nullptr) {
      TypePath path = *inner;
      if (auto rest = parse_path_rest(input, path.path, false); !rest) return std::move(rest).error();
      return make_type(std::move(path));
    }
    // The group holds something other than a path, such as `[u8]`, so `$t::Assoc` is read as
    // `<[u8]>::Assoc`. The angle brackets are not in the input and take the spans of the group's
    // delimiters.
    QSelf qself{Lt(group->span.open), ty.elem, 0, std::nullopt, Gt(group->span.close)};
    auto path = parse_path(input);
    if (!path) return std::move(path).error();
    return make_type(TypePath{std::move(qself), std::move(*path)});
  }
  bool generic = (input.peek_op<Lt>() && allow_group_generic) || (input.peek_op<PathSep>() && input.peek_op<Lt>(2));
  // Arguments can be added only if the last segment has none. For a group holding `Vec`, `$t<U>`
  // becomes `Vec<U>`; for one holding `Vec<T>`, the group is returned as it is and the `<` stays
  // in the input.
  if (generic && inner != nullptr && std::holds_alternative<std::monostate>(inner->path.segments.back().arguments)) {
    TypePath path = *inner;
    auto args = parse_angle_bracketed_args(input);
    if (!args) return std::move(args).error();
    path.path.segments.back().arguments = std::move(*args);
    if (auto rest = parse_path_rest(input, path.path, false); !rest) return std::move(rest).error();
    return make_type(std::move(path));
  }
  return make_type(std::move(ty));
}

// What a type can start with, in the order Rust macro authors see it listed.
Error expected_type(const ParseStream& input) {
  // The peek results are ignored on purpose: the calls are made for what the lookahead puts in its
  // error, so their order matters even though nothing branches on them.
  Lookahead lookahead(input);
  lookahead.peek_keyword("for");
  lookahead.peek_group(Delimiter::Parenthesis);
  lookahead.peek_keyword("fn");
  lookahead.peek_keyword("unsafe");
  lookahead.peek_keyword("extern");
  lookahead.peek_ident();
  lookahead.peek_op<PathSep>();
  lookahead.peek_op<Lt>();
  lookahead.peek_keyword("dyn");
  lookahead.peek_group(Delimiter::Bracket);
  lookahead.peek_punct('*');
  lookahead.peek_punct('&');
  lookahead.peek_punct('!');
  lookahead.peek_keyword("impl");
  lookahead.peek_keyword("_");
  lookahead.peek_lifetime();
  return lookahead.error();
}

// After `for<...>` only a path or a bare function type can follow.
Error expected_after_for(const ParseStream& input) {
  Lookahead lookahead(input);
  lookahead.peek_ident();
  lookahead.peek_keyword("fn");
  lookahead.peek_keyword("unsafe");
  lookahead.peek_keyword("extern");
  return lookahead.error();
}

bool starts_path_type(const ParseStream& input) {
  // When a word is next, only the word decides, so `fn` gives false without a look at punctuation.
  // The four keywords are named because each can open a path, as in `crate::A`.
  std::string_view word = input.ident_text();
  if (!word.empty()) {
    return input.peek_ident() || word == "super" || word == "self" || word == "Self" || word == "crate";
  }
  return input.peek_op<PathSep>() || input.peek_op<Lt>();
}

ParseResult<TypePtr> parse_builtin(ParseStream& input) {
  std::uint32_t begin = input.position();
  input.advance(2);
  if (auto name = input.parse_ident(); !name) return std::move(name).error();
  if (auto args = input.parse_group(Delimiter::Parenthesis); !args) return std::move(args).error();
  return make_type(Verbatim{input.since(begin)});
}

// Only the path and bare function branches take `lifetimes`; the others would drop them silently.
// ambiguous_type therefore checks what follows `for<...>` before it passes any lifetimes in.
ParseResult<TypePtr> parse_type_kind(ParseStream& input, std::optional<BoundLifetimes> lifetimes, bool allow_plus) {
  if (starts_path_type(input)) return parse_path_type(input, std::move(lifetimes), allow_plus);
  if (input.peek_group(Delimiter::Parenthesis)) return parse_parenthesized(input, allow_plus);
  if (input.peek_keyword("fn") || input.peek_keyword("unsafe") || input.peek_keyword("extern")) {
    return parse_bare_fn(input, std::move(lifetimes));
  }
  if (input.peek_keyword("builtin") && input.peek_punct('#', 1)) return parse_builtin(input);
  if (input.peek_punct('&')) return parse_reference(input);
  if (input.peek_group(Delimiter::Bracket)) return parse_bracketed(input);
  if (input.peek_keyword("dyn")) return parse_dyn(input, allow_plus);
  if (input.peek_punct('*')) return parse_raw_pointer(input);
  if (input.peek_punct('!')) return make_type(TypeNever{*input.parse_op<Not>()});
  if (input.peek_keyword("impl")) return parse_impl_trait(input, allow_plus);
  if (input.peek_keyword("_")) return make_type(TypeInfer{*input.parse_keyword("_")});
  if (input.peek_lifetime()) {
    auto bounds = trait_object_bounds(input.span(), input, allow_plus);
    if (!bounds) return std::move(bounds).error();
    return make_type(TypeTraitObject{std::nullopt, std::move(*bounds)});
  }
  return expected_type(input);
}

ParseResult<TypePtr> ambiguous_type(ParseStream& input, bool allow_plus, bool allow_group_generic) {
  // The guard has to live for the whole call, because nested types come back here through
  // parse_type: `((T))` enters three times. When the guard refuses, its error is returned before
  // any token is read.
  DepthGuard depth(input);
  if (!depth) return depth.error();
  if (input.peek_group(Delimiter::None)) return parse_group_type(input, allow_group_generic);
  if (!input.peek_keyword("for")) return parse_type_kind(input, std::nullopt, allow_plus);
  auto lifetimes = parse_bound_lifetimes(input);
  if (!lifetimes) return std::move(lifetimes).error();
  bool follows = starts_path_type(input) || input.peek_keyword("fn") || input.peek_keyword("unsafe") ||
                 input.peek_keyword("extern");
  // starts_path_type also accepts a leading `::` or `<`, which this parser does not take after
  // `for<...>`, so both are ruled out again here.
  if (!follows || input.peek_op<PathSep>() || input.peek_op<Lt>() || input.peek_keyword("dyn")) {
    return expected_after_for(input);
  }
  return parse_type_kind(input, std::move(*lifetimes), allow_plus);
}

}  // namespace

// Takes `A + B` as one trait object, where parse_type_without_plus returns `A` and leaves `+ B`
// unread.
ParseResult<TypePtr> parse_type(ParseStream& input) { return ambiguous_type(input, true, true); }

ParseResult<TypePtr> parse_type_without_plus(ParseStream& input) { return ambiguous_type(input, false, true); }

std::string_view type_kind_name(const Type& ty) noexcept {
  // The names are looked up by variant index, so they must stand in the order of the alternatives
  // of `Type::kind`, from `array` at 0 to `verbatim` at 14. An alternative added in the middle
  // needs its name at the same place, or every later kind is misnamed.
  static constexpr std::string_view kNames[] = {"array", "bare_fn", "group",  "impl_trait", "infer",
                                                "macro", "never",   "paren",  "path",       "ptr",
                                                "reference", "slice", "trait_object", "tuple", "verbatim"};
  return kNames[ty.kind.index()];
}

}  // namespace vornell::syntax
