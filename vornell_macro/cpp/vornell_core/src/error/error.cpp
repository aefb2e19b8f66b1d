/*
 * Builds errors, reshapes error trees and renders them as text. A tree is an Error whose kind is
 * Multiple; flattening pushes each parent's locations down onto its leaves, so a leaf still tells
 * its full place once the tree is gone. The reshaping methods consume the error they are called
 * on.
 */
#include "error/error.hpp"

#include "panic.hpp"

namespace vornell::error {

Error Error::custom(std::string_view text) { return Error(ErrorKind::Custom{std::string(text)}); }

Error Error::duplicate_field(std::string_view name) { return Error(ErrorKind::DuplicateField{std::string(name)}); }

Error Error::unknown_field(std::string_view name) { return Error(ErrorUnknownField(std::string(name))); }

Error Error::unsupported_format(std::string_view format) {
  return Error(ErrorKind::UnexpectedFormat{std::string(format)});
}

Error Error::unexpected_type(std::string_view type) { return Error(ErrorKind::UnexpectedType{std::string(type)}); }

Error Error::unknown_value(std::string_view value) { return Error(ErrorKind::UnknownValue{std::string(value)}); }

// A single error is returned unwrapped, so the Multiple built here has at least two children.
Error Error::multiple(std::vector<Error> errors) {
  if (errors.empty()) throw Panic("Can't deal with 0 errors");
  if (errors.size() == 1) return std::move(errors.front());
  return Error(ErrorKind::Multiple{std::move(errors)});
}

// With path `a` and current locations `b`, `c` the result is `a`, `b`, `c`. An empty path changes
// nothing.
Error Error::prepend_at(std::vector<std::string> path) && {
  if (!path.empty()) {
    path.insert(path.end(), std::make_move_iterator(locations_.begin()), std::make_move_iterator(locations_.end()));
    locations_ = std::move(path);
  }
  return std::move(*this);
}

// Recurses through nested Multiples. If the root has location `a` and holds a Multiple at `b` with
// a leaf at `c`, the leaf comes out with `a`, `b`, `c`.
std::vector<Error> Error::into_vec() && {
  auto* multiple = std::get_if<ErrorKind::Multiple>(&kind_.value());
  if (!multiple) {
    std::vector<Error> single;
    single.push_back(std::move(*this));
    return single;
  }
  std::vector<Error> leaves;
  leaves.reserve(len());
  for (Error& child : multiple->errors) {
    // `prepend_at` takes its path by value, so each child gets its own copy of the parent's
    // locations.
    for (Error& leaf : std::move(child).prepend_at(locations_).into_vec()) leaves.push_back(std::move(leaf));
  }
  return leaves;
}

// Goes through `multiple`, so a tree with one leaf collapses to that leaf and a tree without
// leaves panics.
Error Error::flatten() && { return multiple(std::move(*this).into_vec()); }

IntoIter Error::into_iter() && {
  if (auto* multiple = std::get_if<ErrorKind::Multiple>(&kind_.value())) return IntoIter(std::move(multiple->errors));
  std::vector<Error> single;
  single.push_back(std::move(*this));
  return IntoIter(std::move(single));
}

// Items are moved out and the index only advances, so each error is handed over once; after the
// last one the result stays none.
std::optional<Error> IntoIter::next() {
  if (next_ == items_.size()) return std::nullopt;
  return std::move(items_[next_++]);
}

std::string Error::to_string() const {
  std::string text = kind_.to_string();
  if (!locations_.empty()) {
    text += " at ";
    for (std::size_t i = 0; i < locations_.size(); ++i) {
      if (i > 0) text += '/';
      text += locations_[i];
    }
  }
  return text;
}

}  // namespace vornell::error
