#pragma once

#include <algorithm>

namespace Chess {

/// The entries of both lists in turn, then the rest of the longer one.
template <class List>
List AlternateMerge(const List& first, const List& second) {
    List merged;
    for (decltype(first.size()) i = 0; i < std::max(first.size(), second.size()); ++i) {
        for (const List* list : {&first, &second}) {
            if (i < list->size()) {
                merged.push_back((*list)[i]);
            }
        }
    }
    return merged;
}

} // namespace Chess
