#pragma once
/// A stable sort that allocates nothing (std::stable_sort takes a buffer on every call), for the
/// few cameras and canvases put in order every frame.

#include <utility>
#include <vector>

namespace engine {

template <class T, class Less> void InsertionSort(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j)
            items[j] = std::move(items[j - 1]);
        items[j] = std::move(item);
    }
}

} // namespace engine
