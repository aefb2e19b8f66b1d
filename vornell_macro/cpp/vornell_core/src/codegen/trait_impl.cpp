#include "codegen/trait_impl.hpp"

#include "options/core.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "panic.hpp"
#include "usage/type_params.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

IdentHashSet TraitImpl::declared_type_params() const {
  IdentHashSet declared;
  for (const syntax::GenericParam& param : generics->params) {
    if (const auto* type_param = param.get<syntax::TypeParam>()) declared.insert(type_param->ident);
  }
  return declared;
}

IdentHashSet TraitImpl::used_type_params() const {
  return type_params_matching([](const Field& field) { return !field.input->is_skipped(); },
                              [](const Variant& variant) { return !variant.input->is_skipped(); });
}

IdentHashSet TraitImpl::type_params_matching(FieldFilter field_filter, VariantFilter variant_filter) const {
  IdentHashSet declared = declared_type_params();
  if (const auto* fields = data.as_struct()) return type_params_in_fields(*fields, field_filter, declared);
  IdentHashSet used;
  for (const Variant& variant : *data.as_enum()) {
    if (!variant_filter(variant)) continue;
    IdentHashSet in_variant = type_params_in_fields(variant.fields, field_filter, declared);
    used.insert(in_variant.begin(), in_variant.end());
  }
  return used;
}

IdentHashSet TraitImpl::type_params_in_fields(const ast::Fields<Field>& fields, FieldFilter field_filter,
                                              const IdentHashSet& declared) const {
  std::vector<const Field*> kept;
  kept.reserve(fields.len());
  for (const Field& field : fields) {
    if (field_filter(field)) kept.push_back(&field);
  }
  return usage::collect_type_params_cloned(kept, usage::Options(usage::Purpose::ImplBounds), declared);
}

void TraitImpl::append_local_declarations(tokens::TokenStreamBuilder& out) const {
  if (const auto* fields = data.as_struct()) append_declarations(out, *fields);
}

tokens::TokenStream TraitImpl::local_declarations() const {
  tokens::TokenStreamBuilder out;
  append_local_declarations(out);
  return std::move(out).build();
}

std::optional<tokens::TokenStream> TraitImpl::post_transform_call() const {
  if (!input->postfix_transform) return std::nullopt;
  return quote::to_token_stream(*input->postfix_transform);
}

tokens::TokenStream TraitImpl::fallback_decl() const {
  if (!default_value) return {};
  return quote::to_token_stream(default_value->as_declaration());
}

void TraitImpl::append_require_fields(tokens::TokenStreamBuilder& out) const {
  if (const auto* fields = data.as_struct()) append_requirement_checks(out, *fields);
}

tokens::TokenStream TraitImpl::require_fields() const {
  tokens::TokenStreamBuilder out;
  append_require_fields(out);
  return std::move(out).build();
}

void TraitImpl::append_initializers(tokens::TokenStreamBuilder& out) const {
  make_field_ctx().append_initializers(out);
}

void TraitImpl::append_core_loop(tokens::TokenStreamBuilder& out) const { make_field_ctx().append_core_loop(out); }

tokens::TokenStream TraitImpl::initializers() const { return make_field_ctx().initializers(); }

tokens::TokenStream TraitImpl::core_loop() const { return make_field_ctx().core_loop(); }

FieldsGen TraitImpl::make_field_ctx() const {
  const auto* fields = data.as_struct();
  if (!fields) throw Panic("Core loop on enums isn't supported");
  return FieldsGen(*fields, input->allows_unknown_fields());
}

}  // namespace vornell::codegen
