// Printing types back to tokens.
#include "vornell/syntax/ty.hpp"

#include "../print_util.hpp"

namespace vornell::syntax {

namespace {

void print_arg_name(const std::optional<std::pair<Ident, Colon>>& name, tokens::TokenStreamBuilder& out) {
  if (!name) return;
  out.push(name->first);
  name->second.to_tokens(out);
}

// Writes the parts in the order parse_bare_fn reads them, as in `for<'a> unsafe extern "C" fn(A)
// -> B`, so the output parses back to the same kind of type.
void print_bare_fn(const TypeBareFn& t, tokens::TokenStreamBuilder& out) {
  if (t.lifetimes) to_tokens(*t.lifetimes, out);
  if (t.unsafe_kw) keyword_to_tokens("unsafe", *t.unsafe_kw, out);
  if (t.abi) to_tokens(*t.abi, out);
  keyword_to_tokens("fn", t.fn_kw, out);
  out.open_group(Delimiter::Parenthesis, t.paren.open);
  detail::print_list(t.inputs, out);
  if (t.variadic) {
    // The parser accepts a variadic only after a comma or in an empty list, so this matters for
    // trees built or edited in code. The added comma borrows the span of the first dot.
    if (!t.inputs.empty_or_trailing()) Comma(t.variadic->dots.spans[0]).to_tokens(out);
    detail::print_outer_attrs(t.variadic->attrs, out);
    print_arg_name(t.variadic->name, out);
    t.variadic->dots.to_tokens(out);
    if (t.variadic->comma) t.variadic->comma->to_tokens(out);
  }
  out.close_group(t.paren.close);
  to_tokens(t.output, out);
}

// Leaves the bracket group open on purpose. The caller must close it, after writing `; len` for an
// array or at once for a slice.
void print_bracketed(const DelimSpan& bracket, const Type& elem, tokens::TokenStreamBuilder& out) {
  out.open_group(Delimiter::Bracket, bracket.open);
  to_tokens(elem, out);
}

// Visitor with one overload for each kind of type; std::visit does not compile if an alternative
// has none. It holds the builder by reference and lives only for the visit.
struct PrintType {
  tokens::TokenStreamBuilder& out;

  void operator()(const TypeArray& t) const {
    print_bracketed(t.bracket, *t.elem, out);
    t.semi.to_tokens(out);
    to_tokens(*t.len, out);
    out.close_group(t.bracket.close);
  }
  void operator()(const TypeBareFn& t) const { print_bare_fn(t, out); }
  void operator()(const TypeGroup& t) const {
    // The group is written back with invisible delimiters, so a type such as `A + B` inside it
    // stays one unit for whoever reads the tokens next.
    out.open_group(Delimiter::None, t.group.open);
    to_tokens(*t.elem, out);
    out.close_group(t.group.close);
  }
  void operator()(const TypeImplTrait& t) const {
    keyword_to_tokens("impl", t.impl_kw, out);
    to_tokens(t.bounds, out);
  }
  void operator()(const TypeInfer& t) const { keyword_to_tokens("_", t.underscore, out); }
  void operator()(const TypeMacro& t) const { to_tokens(t.mac, out); }
  void operator()(const TypeNever& t) const { t.bang.to_tokens(out); }
  void operator()(const TypeParen& t) const {
    out.open_group(Delimiter::Parenthesis, t.paren.open);
    to_tokens(*t.elem, out);
    out.close_group(t.paren.close);
  }
  void operator()(const TypePath& t) const { qpath_to_tokens(t.qself, t.path, out); }
  void operator()(const TypeRawPointer& t) const {
    t.star.to_tokens(out);
    if (t.mut_kw) {
      keyword_to_tokens("mut", *t.mut_kw, out);
    } else {
      // A raw pointer needs one of the two keywords, so `const` is written whenever `mut` is
      // absent. A node with neither set still prints as `*const T`, using a default keyword.
      keyword_to_tokens("const", t.const_kw.value_or(Keyword{}), out);
    }
    to_tokens(*t.elem, out);
  }
  void operator()(const TypeReference& t) const {
    t.and_token.to_tokens(out);
    if (t.lifetime) to_tokens(*t.lifetime, out);
    if (t.mut_kw) keyword_to_tokens("mut", *t.mut_kw, out);
    to_tokens(*t.elem, out);
  }
  void operator()(const TypeSlice& t) const {
    print_bracketed(t.bracket, *t.elem, out);
    out.close_group(t.bracket.close);
  }
  void operator()(const TypeTraitObject& t) const {
    if (t.dyn_kw) keyword_to_tokens("dyn", *t.dyn_kw, out);
    to_tokens(t.bounds, out);
  }
  void operator()(const TypeTuple& t) const {
    out.open_group(Delimiter::Parenthesis, t.paren.open);
    detail::print_list(t.elems, out);
    // A one-element tuple needs its comma.
    if (t.elems.size() == 1 && !t.elems.trailing_punct()) Comma().to_tokens(out);
    out.close_group(t.paren.close);
  }
  // The tokens go out unchanged, which is how forms without a node of their own, such as `dyn* A`,
  // are printed.
  void operator()(const Verbatim& t) const { out.extend(t.tokens); }
};

}  // namespace

void to_tokens(const Type& ty, tokens::TokenStreamBuilder& out) { std::visit(PrintType{out}, ty.kind); }

void to_tokens(const TypePtr& ty, tokens::TokenStreamBuilder& out) { to_tokens(*ty, out); }

// For a `mut self` receiver the parser leaves the name empty and puts all the tokens in the type,
// so they are written once, by the last line. `arg.ty` must not be null.
void to_tokens(const BareFnArg& arg, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(arg.attrs, out);
  print_arg_name(arg.name, out);
  to_tokens(*arg.ty, out);
}

void to_tokens(const Abi& abi, tokens::TokenStreamBuilder& out) {
  keyword_to_tokens("extern", abi.extern_kw, out);
  // Without a name, `extern` stands alone, which Rust reads as the C ABI.
  if (abi.name) to_tokens(*abi.name, out);
}

}  // namespace vornell::syntax
