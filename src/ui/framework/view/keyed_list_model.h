#pragma once

#include <QAbstractListModel>
#include <qqmlregistration.h>

namespace Chess {

/// Follows an array in a replaced state by inserting, removing, moving and changing rows, so that a list
/// keeps its delegates and its scroll position. The same elements in another order move to that order, since
/// a list that kept the old one would show what its state no longer holds. Delegates read their element as
/// `item`.
///
///     model: KeyedListModel { items: root.viewState.Rooms; key: "Id" }
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ Items WRITE SetItems NOTIFY itemsChanged)
    /// The field that identifies an element. Without one, elements are identified by their position.
    Q_PROPERTY(QString key MEMBER _key)
    Q_PROPERTY(int count READ rowCount NOTIFY itemsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QVariantList& Items() const { return _items; }
    void SetItems(const QVariantList& items);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsChanged();

private:
    QString KeyOf(const QVariant& item) const;
    void Follow(const QVariantList& items);
    void RemoveThoseMissingFrom(const QVariantList& items);
    void Place(int row, const QVariant& item);
    void Remove(int first, int last);

    QVariantList _items;
    QString _key;
    std::optional<QVariantList> _wanted;
    bool _isFollowing = false;
};

} // namespace Chess
