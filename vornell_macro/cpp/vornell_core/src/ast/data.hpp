#pragma once

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ast/fields.hpp"
#include "error/error.hpp"
#include "error/result.hpp"
#include "vornell/syntax/derive.hpp"

namespace vornell::ast {

// The body of the deriving type: the records of its variants, or its field list. A union has no
// representation.
template <class V, class F>
class Data {
 public:
  using Enum = std::vector<V>;
  using Struct = Fields<F>;

  static Data make_enum(std::vector<V> variants) { return Data(std::move(variants)); }
  static Data make_struct(Fields<F> fields) { return Data(std::move(fields)); }

  // A struct's style with no fields yet, or an enum with no variants yet; a union is refused.
  static Result<Data> try_empty_from(const syntax::Data& body) {
    if (const auto* data_struct = body.as_struct()) return make_struct(Fields<F>::empty_from(data_struct->fields));
    if (body.as_enum()) return make_enum({});
    return Error::custom("Unions are not supported");
  }

  bool is_enum() const noexcept { return std::holds_alternative<Enum>(value_); }
  bool is_struct() const noexcept { return std::holds_alternative<Struct>(value_); }
  const Enum* as_enum() const noexcept { return std::get_if<Enum>(&value_); }
  Enum* as_enum() noexcept { return std::get_if<Enum>(&value_); }
  const Struct* as_struct() const noexcept { return std::get_if<Struct>(&value_); }
  Struct* as_struct() noexcept { return std::get_if<Struct>(&value_); }

  // The same body with borrowed elements.
  Data<const V*, const F*> as_ref() const {
    if (const Struct* fields = as_struct()) return Data<const V*, const F*>::make_struct(fields->as_ref());
    std::vector<const V*> refs;
    refs.reserve(as_enum()->size());
    for (const V& variant : *as_enum()) refs.push_back(&variant);
    return Data<const V*, const F*>::make_enum(std::move(refs));
  }

  // An enum's variants passed through `f`, in order; a struct body is returned unchanged.
  template <class Fn>
  auto map_enum_variants(Fn&& f) && -> Data<std::invoke_result_t<Fn&, V&&>, F> {
    using U = std::invoke_result_t<Fn&, V&&>;
    if (Struct* fields = as_struct()) return Data<U, F>::make_struct(std::move(*fields));
    std::vector<U> mapped;
    mapped.reserve(as_enum()->size());
    for (V& variant : *as_enum()) mapped.push_back(f(std::move(variant)));
    return Data<U, F>::make_enum(std::move(mapped));
  }

  // A struct's fields passed through `f` (`Fields::map`); an enum body is returned unchanged.
  template <class Fn>
  auto map_struct_fields(Fn&& f) && -> Data<V, std::invoke_result_t<Fn&, F&&>> {
    using U = std::invoke_result_t<Fn&, F&&>;
    if (Enum* variants = as_enum()) return Data<V, U>::make_enum(std::move(*variants));
    return Data<V, U>::make_struct(std::move(*as_struct()).map(std::forward<Fn>(f)));
  }

 private:
  explicit Data(Enum variants) : value_(std::in_place_index<0>, std::move(variants)) {}
  explicit Data(Struct fields) : value_(std::in_place_index<1>, std::move(fields)) {}

  std::variant<Enum, Struct> value_;
};

}  // namespace vornell::ast
