/*
 * Brings the rows from the old list to the new one in small steps that attached views can follow.
 * Rows whose key has gone are removed first, then each position is filled in turn from the front,
 * and any surplus at the end is cut.
 */
#include "ui/framework/view/keyed_list_model.h"

#include <QSet>

namespace Chess {

void KeyedListModel::SetItems(const QVariantList& items) {
    // A delegate that is created on the way may cause the next state.
    _wanted = items;
    // A nested call only leaves its list in `_wanted`; the outer loop applies it once the current
    // pass is complete.
    if (std::exchange(_isFollowing, true)) {
        return;
    }
    const QVariantList before = _items;
    while (_wanted) {
        Follow(*std::exchange(_wanted, std::nullopt));
    }
    _isFollowing = false;
    if (_items != before) {
        emit itemsChanged();
    }
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_items.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int) const {
    return _items.value(index.row());
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    return {{Qt::UserRole, "item"}};
}

QString KeyedListModel::KeyOf(const QVariant& item) const {
    // Without a key field every element has the same empty key, so each row matches the element at
    // its own position.
    return _key.isEmpty() ? QString() : item.toMap().value(_key).toString();
}

void KeyedListModel::Follow(const QVariantList& items) {
    RemoveThoseMissingFrom(items);
    for (int row = 0; row < items.size(); ++row) {
        Place(row, items[row]);
    }
    // Without keys, going from 5 elements to 3 removes rows 3 and 4 here.
    if (_items.size() > items.size()) {
        Remove(int(items.size()), rowCount() - 1);
    }
}

void KeyedListModel::RemoveThoseMissingFrom(const QVariantList& items) {
    QSet<QString> keys;
    for (const QVariant& item : items) {
        keys.insert(KeyOf(item));
    }
    // From the end, so that a removal does not shift the rows still to be checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (!keys.contains(KeyOf(_items[row]))) {
            Remove(row, row);
        }
    }
}

void KeyedListModel::Place(int row, const QVariant& item) {
    const QString key = KeyOf(item);
    // Rows before this one are final, so the search starts here. From A, B, C to C, A: B is
    // already gone, C is found at row 1 and moves to row 0, and A then matches at row 1.
    int found = row;
    while (found < rowCount() && KeyOf(_items[found]) != key) {
        ++found;
    }
    if (found == rowCount()) {
        beginInsertRows({}, row, row);
        _items.insert(row, item);
        endInsertRows();
        return;
    }
    if (found != row) {
        beginMoveRows({}, found, found, {}, row);
        _items.move(found, row);
        endMoveRows();
    }
    if (_items[row] != item) {
        _items[row] = item;
        emit dataChanged(index(row), index(row));
    }
}

void KeyedListModel::Remove(int first, int last) {
    beginRemoveRows({}, first, last);
    _items.remove(first, last - first + 1);
    endRemoveRows();
}

} // namespace Chess
