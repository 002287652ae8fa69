#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Chess {

/// Steps through a list, skipping entries that aren't valid. A step that finds nothing moves nothing.
template <class T>
class PredicatedListBrowser {
public:
    /// An empty predicate accepts every entry.
    using Predicate = std::function<bool(int index, const T& item)>;

    /// Starts at the first entry that `isCurrent` accepts, or without it at the first valid one.
    explicit PredicatedListBrowser(std::vector<T> items, Predicate isValid = {},
                                   const Predicate& isCurrent = {})
        : _items(std::move(items)), _isValid(std::move(isValid)) {
        SetCurrent(isCurrent ? isCurrent : _isValid);
    }

    const std::vector<T>& Items() const { return _items; }
    std::optional<T> Current() const { return _pointer < 0 ? std::nullopt : std::optional(_items[_pointer]); }
    bool HasNext() const { return Find(_pointer, +1, _isValid).has_value(); }
    bool HasPrevious() const { return Find(_pointer, -1, _isValid).has_value(); }

    std::optional<T> SetCurrent(const Predicate& predicate) { return MoveTo(Find(-1, +1, predicate)); }
    std::optional<T> Next() { return MoveTo(Find(_pointer, +1, _isValid)); }
    std::optional<T> Previous() { return MoveTo(Find(_pointer, -1, _isValid)); }

private:
    std::optional<int> Find(int from, int step, const Predicate& predicate) const {
        for (int i = from + step; i >= 0 && i < std::ssize(_items); i += step) {
            if (!predicate || predicate(i, _items[i])) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::optional<T> MoveTo(std::optional<int> index) {
        _pointer = index.value_or(_pointer);
        return index ? Current() : std::nullopt;
    }

    std::vector<T> _items;
    Predicate _isValid;
    int _pointer = -1;
};

} // namespace Chess
