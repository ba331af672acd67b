// The elements of a list kept in one block, each handed out as a shared
// pointer that keeps the whole block alive: the records made from a long
// reply cost one allocation for the list, not one each (the last holder of
// any of them keeps all of them).
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace features {

template <class T>
std::vector<std::shared_ptr<T>> SharedElements(std::vector<T> items) {
    auto block = std::make_shared<std::vector<T>>(std::move(items));
    std::vector<std::shared_ptr<T>> out;
    out.reserve(block->size());
    for (T& item : *block) out.emplace_back(block, &item);
    return out;
}

}  // namespace features
