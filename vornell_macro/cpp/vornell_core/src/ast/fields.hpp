#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "ast/style.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::ast {

// A field list of any element type, with its style. The option model fills it with its field
// records; code generation reads it mapped to its own.
template <class T>
class Fields {
 public:
  Style style;
  std::vector<T> fields;
  // Always absent for lists this system builds; every operation copies it unchanged.
  std::optional<tokens::Span> span;

  Fields(Style list_style, std::vector<T> elements) : style(list_style), fields(std::move(elements)) {}

  // The style of `fields`, no elements yet.
  static Fields empty_from(const syntax::Fields& syntax_fields) { return Fields(Style::from(syntax_fields), {}); }

  bool is_newtype() const noexcept { return style.is_tuple() && fields.size() == 1; }
  bool is_unit() const noexcept { return style.is_unit(); }
  bool is_struct() const noexcept { return style.is_struct(); }

  // The same list with borrowed elements.
  Fields<const T*> as_ref() const {
    std::vector<const T*> refs;
    refs.reserve(fields.size());
    for (const T& field : fields) refs.push_back(&field);
    return Fields<const T*>(style, std::move(refs), span);
  }

  // Every element passed through `f`, in order; style and span stay.
  template <class F>
  auto map(F&& f) && -> Fields<std::invoke_result_t<F&, T&&>> {
    using U = std::invoke_result_t<F&, T&&>;
    std::vector<U> mapped;
    mapped.reserve(fields.size());
    for (T& field : fields) mapped.push_back(f(std::move(field)));
    return Fields<U>(style, std::move(mapped), span);
  }

  const std::vector<T>& iter() const noexcept { return fields; }
  std::size_t len() const noexcept { return fields.size(); }
  auto begin() const noexcept { return fields.begin(); }
  auto end() const noexcept { return fields.end(); }

  Fields(Style list_style, std::vector<T> elements, std::optional<tokens::Span> list_span)
      : style(list_style), fields(std::move(elements)), span(list_span) {}
};

}  // namespace vornell::ast
