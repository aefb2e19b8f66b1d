#include "options/input_field.hpp"

#include "codegen/fixed_path.hpp"
#include "error/accumulator.hpp"
#include "options/core.hpp"
#include "options/parse_attribute.hpp"
#include "options/postfix_option.hpp"

namespace vornell::options {

namespace {

Error flatten_conflict(std::string_view other, const syntax::Meta& item) {
  return Error::custom("`flatten` and `" + std::string(other) + "` cannot be used together").with_span(item);
}

Error duplicate(const syntax::Meta& item) { return Error::duplicate_field_path(item.path()).with_span(item); }

bool is_true(const std::optional<bool>& value) { return value.value_or(false); }
bool is_true(const std::optional<util::SpannedValue<bool>>& value) { return value && value->value(); }

}  // namespace

Result<InputField> InputField::read_own_options(const syntax::Field& field) {
  syntax::Ident ident = field.ident ? *field.ident : syntax::Ident("__unnamed");
  return parse_attributes(InputField(std::move(ident), field.ty), field.attrs);
}

Result<InputField> InputField::from_field(const syntax::Field& field, const Core& parent) {
  Result<InputField> read = read_own_options(field);
  if (!read) return std::move(read).error();
  return std::move(read).value().with_inherited(parent);
}

InputField InputField::with_inherited(const Core& parent) && {
  if (!attr_name) attr_name = parent.rename_rule.apply_to_field(ident.text());
  if (!default_value) {
    if (parent.default_value) {
      default_value = DefaultExpression(DefaultExpression::Inherit{});
    } else if (is_true(skip)) {
      default_value = DefaultExpression(DefaultExpression::Trait{skip->span()});
    }
  }
  return std::move(*this);
}

Result<Unit> InputField::parse_nested(const syntax::Meta& item) {
  const syntax::Path& path = item.path();
  if (is_keyword(path, "rename")) return parse_rename(item);
  if (is_keyword(path, "default")) return parse_default(item);
  if (is_keyword(path, "with")) return parse_with(item);
  if (is_keyword(path, "skip")) return parse_skip(item);
  if (is_postfix_keyword(item)) {
    if (postfix_transform && postfix_transform->method == path.get_ident()->text()) return duplicate(item);
    return parse_postfix_option(postfix_transform, item);
  }
  if (is_keyword(path, "multiple")) return parse_multiple(item);
  if (is_keyword(path, "flatten")) return parse_flatten(item);
  return Error::unknown_field_path(path).with_span(item);
}

Result<Unit> InputField::parse_rename(const syntax::Meta& item) {
  if (attr_name) return duplicate(item);
  Result<std::string> value = FromMeta<std::string>::from_meta(item);
  if (!value) return std::move(value).error();
  attr_name = std::move(value).value();
  if (flatten.is_present()) return flatten_conflict("rename", item);
  return Unit{};
}

Result<Unit> InputField::parse_default(const syntax::Meta& item) {
  if (default_value) return duplicate(item);
  Result<DefaultExpression> value = FromMeta<DefaultExpression>::from_meta(item);
  if (!value) return std::move(value).error();
  default_value = std::move(value).value();
  return Unit{};
}

Result<Unit> InputField::parse_with(const syntax::Meta& item) {
  if (with) return duplicate(item);
  Result<syntax::Path> value = FromMeta<syntax::Path>::from_meta(item);
  if (!value) return std::move(value).error();
  with = std::move(value).value();
  if (flatten.is_present()) return flatten_conflict("with", item);
  return Unit{};
}

Result<Unit> InputField::parse_skip(const syntax::Meta& item) {
  if (skip) return duplicate(item);
  Result<util::SpannedValue<bool>> value = FromMeta<util::SpannedValue<bool>>::from_meta(item);
  if (!value) return std::move(value).error();
  skip = std::move(value).value();
  if (skip->value() && flatten.is_present()) return flatten_conflict("skip", item);
  return Unit{};
}

Result<Unit> InputField::parse_multiple(const syntax::Meta& item) {
  if (multiple) return duplicate(item);
  Result<bool> value = FromMeta<bool>::from_meta(item);
  if (!value) return std::move(value).error();
  multiple = value.value();
  if (*multiple && flatten.is_present()) return flatten_conflict("multiple", item);
  return Unit{};
}

Result<Unit> InputField::parse_flatten(const syntax::Meta& item) {
  if (flatten.is_present()) return duplicate(item);
  Result<util::Flag> value = FromMeta<util::Flag>::from_meta(item);
  if (!value) return std::move(value).error();
  flatten = value.value();
  // Each option that cannot stand beside `flatten` and was written before it.
  Accumulator errors = Error::accumulator();
  if (is_true(multiple)) errors.push(flatten_conflict("multiple", item));
  if (attr_name) errors.push(flatten_conflict("rename", item));
  if (with) errors.push(flatten_conflict("with", item));
  if (is_true(skip)) errors.push(flatten_conflict("skip", item));
  return errors.finish();
}

codegen::Field InputField::as_codegen_field() const {
  return codegen::Field{
      .attr_name = attr_name ? *attr_name : std::string(ident.text()),
      .ident = &ident,
      .ty = ty.get(),
      .default_value = as_codegen_default(),
      // Without `with`, the reader is the type's own conversion, named at the type so that a type
      // without one is reported there.
      .reader_path = with ? *with : codegen::fixed_path("::vornell::FromMeta::from_meta", syntax::span_of(ty)),
      .postfix_transform = postfix_transform ? &*postfix_transform : nullptr,
      .skip = skip ? skip->value() : false,
      .multiple = multiple.value_or(false),
      .flatten = flatten.is_present(),
  };
}

std::optional<codegen::DefaultExpression> InputField::as_codegen_default() const {
  if (!default_value) return std::nullopt;
  if (default_value->is_inherit()) return codegen::DefaultExpression(codegen::DefaultExpression::Inherit{&ident});
  if (const auto* explicit_path = default_value->as_explicit()) {
    return codegen::DefaultExpression(codegen::DefaultExpression::Explicit{&explicit_path->path});
  }
  return codegen::DefaultExpression(codegen::DefaultExpression::Trait{default_value->as_trait()->span});
}

}  // namespace vornell::options
