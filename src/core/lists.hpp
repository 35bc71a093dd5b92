#pragma once

#include <cstddef>
#include <vector>

#include "core/text.hpp"

namespace stillpeak {

// Drops the oldest entries of a log beyond `count`.
template <class T>
void KeepLast(std::vector<T>& list, std::size_t count) {
  if (list.size() > count) list.erase(list.begin(), list.end() - count);
}

// Appends the value unless the list holds it; true when it did.
template <class T, class Value>
bool AddOnce(std::vector<T>& list, const Value& value) {
  if (Contains(list, value)) return false;
  list.emplace_back(value);
  return true;
}

}  // namespace stillpeak
