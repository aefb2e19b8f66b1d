/*
 * Holds the message text of every error kind, the search for a close name and the leaf count.
 * Rendering is mutually recursive with `Error::to_string`: a Multiple asks its children for their
 * display texts, which come back here for their own kinds, so nested errors keep their locations
 * in the combined message.
 */
#include "error/error_kind.hpp"

#include <type_traits>

#include "error/error.hpp"
#include "util/similarity.hpp"

namespace vornell::error {

namespace {

// Suggestions must be closer than this to be worth showing.
constexpr double kSuggestionThreshold = 0.8;

std::string quoted(std::string_view prefix, std::string_view payload) {
  std::string text(prefix);
  text += '`';
  text += payload;
  text += '`';
  return text;
}

// A lone child is shown without the wrapper. Two children give `Multiple errors: (first, second)`.
std::string multiple_to_string(const std::vector<Error>& errors) {
  if (errors.size() == 1) return errors.front().to_string();
  std::string text = "Multiple errors: (";
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (i > 0) text += ", ";
    text += errors[i].to_string();
  }
  text += ')';
  return text;
}

// Gives "Unsupported shape `X`." followed by "Expected Y." when an expected shape is known;
// without one the text ends at the closing backtick.
std::string shape_to_string(const ErrorKind::UnsupportedShape& shape) {
  std::string text = quoted("Unsupported shape ", shape.observed);
  if (shape.expected) text += ". Expected " + *shape.expected + ".";
  return text;
}

}  // namespace

std::optional<std::pair<double, std::string>> did_you_mean(std::string_view name,
                                                           const std::vector<std::string_view>& alternatives) {
  std::optional<std::pair<double, std::string>> best;
  for (std::string_view alternative : alternatives) {
    const double score = util::jaro_winkler(name, alternative);
    // Both comparisons are strict: a score of exactly 0.8 is rejected, and a later equal score
    // does not replace the earlier one. Scores of 0.85, 0.9 and 0.9 pick the second alternative.
    if (score > kSuggestionThreshold && (!best || score > best->first)) {
      best.emplace(score, std::string(alternative));
    }
  }
  return best;
}

ErrorUnknownField ErrorUnknownField::with_alts(std::string unknown_name,
                                               const std::vector<std::string_view>& alternatives) {
  ErrorUnknownField field(std::move(unknown_name));
  // The search reads `field.name` because `unknown_name` has already been moved from. The
  // `error::` qualifier is needed since the member of the same name hides the free function here.
  field.did_you_mean = error::did_you_mean(field.name, alternatives);
  return field;
}

std::string ErrorUnknownField::to_string() const {
  std::string text = quoted("Unknown field: ", name);
  if (did_you_mean) text += quoted(". Did you mean ", did_you_mean->second) + "?";
  return text;
}

// Each kind's branch returns by itself and nothing follows the last one, so a new kind in the
// variant needs a branch of its own here.
std::string ErrorKind::to_string() const {
  return std::visit(
      [](const auto& kind) -> std::string {
        using K = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<K, Custom>) return kind.text;
        if constexpr (std::is_same_v<K, DuplicateField>) return quoted("Duplicate field ", kind.name);
        if constexpr (std::is_same_v<K, MissingField>) return quoted("Missing field ", kind.name);
        if constexpr (std::is_same_v<K, UnsupportedShape>) return shape_to_string(kind);
        if constexpr (std::is_same_v<K, UnknownField>) return kind.to_string();
        if constexpr (std::is_same_v<K, UnexpectedFormat>) return quoted("Unexpected meta-item format ", kind.format);
        if constexpr (std::is_same_v<K, UnexpectedType>) return quoted("Unexpected type ", kind.type);
        if constexpr (std::is_same_v<K, UnknownValue>) return quoted("Unknown literal value ", kind.value);
        if constexpr (std::is_same_v<K, TooFewItems>) {
          return "Too few items: Expected at least " + std::to_string(kind.count);
        }
        if constexpr (std::is_same_v<K, TooManyItems>) {
          return "Too many items: Expected no more than " + std::to_string(kind.count);
        }
        if constexpr (std::is_same_v<K, Multiple>) return multiple_to_string(kind.errors);
      },
      value_);
}

// Counts leaves, not direct children: a Multiple holding one leaf and another Multiple of two
// leaves gives 1 + 2 = 3. An empty Multiple gives 0.
std::size_t ErrorKind::len() const noexcept {
  const Multiple* multiple = get_if<Multiple>();
  if (!multiple) return 1;
  std::size_t count = 0;
  for (const Error& child : multiple->errors) count += child.len();
  return count;
}

}  // namespace vornell::error
