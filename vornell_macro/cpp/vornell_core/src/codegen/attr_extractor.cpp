/*
 * Writes the generated Rust code that goes over an input's attributes, parsing the named ones and
 * collecting the forwarded ones. `extract_attributes` puts the declarations first, then the loop,
 * then the step that fills the `attrs` slot from `__fwd_attrs`. The loop is left out when there is
 * nothing to read or forward.
 */
#include "codegen/attr_extractor.hpp"

#include "codegen/lazy.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

namespace {

// The generated arm pushes a failure at either parsing stage to `__errors`, so the remaining
// attributes are still looked at. Its `continue` relies on being placed inside the `for` loop that
// `extract_attributes` writes.
void append_name_arm(const ExtractorParts& parts, tokens::TokenStreamBuilder& out) {
  static const quote::Template tpl{
      "#names => { match ::vornell::util::parse_attribute_to_meta_list(__attr) { "
      "::vornell::export::Ok(__data) => { "
      "match ::vornell::export::NestedMeta::parse_meta_list(__data.tokens) { "
      "::vornell::export::Ok(ref __items) => { if __items.is_empty() { continue; } #core_loop } "
      "::vornell::export::Err(__err) => { __errors.push(::vornell::export::From::from(__err)); } } } "
      "::vornell::export::Err(__err) => { __errors.push(__err); } } }"};
  tpl.append(out, {{"names", name_pattern(*parts.attr_names)}, {"core_loop", lazy(parts.core_loop)}});
}

}  // namespace

tokens::TokenStream field_attrs_accessor(const tokens::TokenStream& param_name) {
  static const quote::Template tpl{"&#param.attrs"};
  return quote::quote(tpl, {{"param", param_name}});
}

void extract_attributes(const ExtractorParts& parts, tokens::TokenStreamBuilder& out) {
  const ForwardAttrs& forward = *parts.forward_attrs;
  bool has_names = !parts.attr_names->empty();
  auto decls = lazy(parts.local_declarations);
  // Without the loop, `attrs_accessor` and `core_loop` are not called. An `attrs` field with no
  // filter is still declared and filled, with an empty list.
  if (!has_names && !forward.will_forward_any()) {
    static const quote::Template tpl{"#decls #fwd_decl #populate"};
    tpl.append(out, {{"decls", decls},
                     {"fwd_decl", forward.as_declaration()},
                     {"populate", forward.as_value_populator()}});
    return;
  }
  auto arm = lazy([&](tokens::TokenStreamBuilder& into) {
    // An empty name list would leave no pattern before `=>`, so the arm is omitted. When present
    // it precedes the forwarding arms, so a name in both lists is parsed and not forwarded.
    if (has_names) append_name_arm(parts, into);
  });
  static const quote::Template tpl{
      "#decls #fwd_decl for __attr in #accessor { "
      "match ::vornell::util::path_to_string(__attr.path()).as_str() { #name_arm #fwd_arms } } #populate"};
  tpl.append(out, {{"decls", decls},
                   {"fwd_decl", forward.as_declaration()},
                   {"accessor", lazy(parts.attrs_accessor)},
                   {"name_arm", arm},
                   {"fwd_arms", forward.as_match_arms()},
                   {"populate", forward.as_value_populator()}});
}

}  // namespace vornell::codegen
