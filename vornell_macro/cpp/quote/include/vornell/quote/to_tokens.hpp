#pragma once

#include <optional>
#include <type_traits>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::quote {

using tokens::TokenStreamBuilder;

namespace detail {

// Blocks unqualified lookup from finding anything but what ADL brings in for the value's type.
void to_tokens() = delete;

template <class T>
inline constexpr bool is_token_piece_v =
    std::is_same_v<T, tokens::TokenStream> || std::is_same_v<T, tokens::TokenTree> ||
    std::is_same_v<T, tokens::Ident> || std::is_same_v<T, tokens::Punct> ||
    std::is_same_v<T, tokens::Literal> || std::is_same_v<T, tokens::Group>;

template <class T>
concept HasMemberToTokens = requires(const T& value, TokenStreamBuilder& out) { value.to_tokens(out); };

template <class T>
concept HasFreeToTokens = requires(const T& value, TokenStreamBuilder& out) { to_tokens(value, out); };

template <class T>
inline constexpr bool is_to_tokens_v = is_token_piece_v<T> || HasMemberToTokens<T> || HasFreeToTokens<T>;

// An optional value appends its contents, or nothing when it is empty.
template <class T>
inline constexpr bool is_to_tokens_v<std::optional<T>> = is_to_tokens_v<T>;

}  // namespace detail

// Anything that can append itself to a stream: the token types, a type with a member
// `void to_tokens(TokenStreamBuilder&) const`, a type with a free
// `to_tokens(const T&, TokenStreamBuilder&)` found by argument-dependent lookup, and
// `std::optional` of any of these.
template <class T>
concept ToTokens = detail::is_to_tokens_v<std::remove_cvref_t<T>>;

// Appends `value` to `out`. Implementations of `to_tokens` call this for their parts.
template <ToTokens T>
void append(TokenStreamBuilder& out, const T& value) {
  if constexpr (std::is_same_v<T, tokens::TokenStream>) {
    out.extend(value);
  } else if constexpr (detail::is_token_piece_v<T>) {
    out.push(value);
  } else if constexpr (detail::HasMemberToTokens<T>) {
    value.to_tokens(out);
  } else if constexpr (detail::HasFreeToTokens<T>) {
    using detail::to_tokens;
    to_tokens(value, out);
  } else {
    if (value) {
      append(out, *value);
    }
  }
}

// The tokens of one value as a stream of their own.
template <ToTokens T>
tokens::TokenStream to_token_stream(const T& value) {
  TokenStreamBuilder out;
  append(out, value);
  return std::move(out).build();
}

}  // namespace vornell::quote
