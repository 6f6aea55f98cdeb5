// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a whole file read into memory. Their vector leaves new elements uninitialised
// (resize does not zero-fill), so that a large input is written once, by the read, and its
// pages are touched once. Every element a resize adds must be written before it is read.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace tivane {

// std::allocator whose value construction without arguments leaves the element as it is.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <typename U>
  explicit UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    std::allocator_traits<std::allocator<T>>::construct(static_cast<std::allocator<T>&>(*this), at,
                                                        std::forward<Args>(args)...);
  }
};

using FileBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

}  // namespace tivane
