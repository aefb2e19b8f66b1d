#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// A read-only view of consecutive items.
template <class T>
class Slice {
 public:
  Slice() = default;
  Slice(const T* data, std::size_t size) : data_(data), size_(size) {}

  const T* begin() const noexcept { return data_; }
  const T* end() const noexcept { return data_ + size_; }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  const T& front() const { return data_[0]; }
  const T& back() const { return data_[size_ - 1]; }

 private:
  const T* data_ = nullptr;
  std::size_t size_ = 0;
};

// A sequence of T separated by P, with an optional trailing P: `a, b, c,`. The separators are
// kept so that printing gives back the input; there are as many as items, or one fewer.
template <class T, class P>
class Punctuated {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  bool empty() const noexcept { return items_.empty(); }
  std::size_t size() const noexcept { return items_.size(); }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& front() { return items_.front(); }
  const T& front() const { return items_.front(); }
  T& back() { return items_.back(); }
  const T& back() const { return items_.back(); }

  iterator begin() noexcept { return items_.begin(); }
  iterator end() noexcept { return items_.end(); }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }

  const std::vector<T>& items() const noexcept { return items_; }
  Slice<T> slice() const noexcept { return Slice<T>(items_.data(), items_.size()); }
  std::size_t punct_count() const noexcept { return puncts_.size(); }
  // The separator after item i; requires i < punct_count().
  const P& punct(std::size_t i) const { return puncts_[i]; }
  const std::vector<P>& puncts() const noexcept { return puncts_; }

  // Whether the sequence ends with a separator (or is empty).
  bool empty_or_trailing() const noexcept { return puncts_.size() == items_.size(); }
  bool trailing_punct() const noexcept { return !items_.empty() && puncts_.size() == items_.size(); }

  // Appends an item; requires empty_or_trailing().
  void push_value(T value) { items_.push_back(std::move(value)); }
  // Appends a default item and returns it, for parsers that fill it in place.
  T& push_default() { return items_.emplace_back(); }
  // Appends a separator; requires !empty_or_trailing().
  void push_punct(P punct) { puncts_.push_back(std::move(punct)); }
  // Appends an item, adding a default separator first when the last item has none.
  void push(T value) {
    if (!empty_or_trailing()) puncts_.push_back(P());
    items_.push_back(std::move(value));
  }
  // Adds a default separator after the last item when it has none.
  void push_trailing() {
    if (!empty_or_trailing()) puncts_.push_back(P());
  }
  // Room for n items and their separators, when a list knows its length before parsing.
  void reserve(std::size_t n) {
    items_.reserve(n);
    if (n > 1) puncts_.reserve(n);
  }
  void clear() noexcept {
    items_.clear();
    puncts_.clear();
  }

  // Prints each item with `print(item, out)` and the separators in between.
  template <class F>
  void to_tokens(tokens::TokenStreamBuilder& out, F&& print) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      print(items_[i], out);
      if (i < puncts_.size()) puncts_[i].to_tokens(out);
    }
  }

 private:
  std::vector<T> items_;
  std::vector<P> puncts_;
};

}  // namespace vornell::syntax
