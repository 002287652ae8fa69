#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

namespace Chess::Shop {

class CurrencyHeaderHolds;

/// Keeps the currency headers from taking taps while it lives, or until it is released. It moves but never
/// copies, and an empty one holds nothing.
class CurrencyHeaderHold {
public:
    CurrencyHeaderHold() = default;
    CurrencyHeaderHold(CurrencyHeaderHold&& other) noexcept : _holds(std::exchange(other._holds, nullptr)) {}
    CurrencyHeaderHold& operator=(CurrencyHeaderHold&& other) noexcept;
    ~CurrencyHeaderHold() { Release(); }

    void Release();

private:
    friend class CurrencyHeaderHolds;
    explicit CurrencyHeaderHold(CurrencyHeaderHolds& holds);

    /// The close action of a popup still open at the end may own a hold, and go after the count.
    QPointer<CurrencyHeaderHolds> _holds;
};

/// Counts the holds on the currency headers, which take taps again once none is left. Each holder lets go of
/// its own alone, so the holders may end in any order, and one that ends unannounced frees the headers too.
class CurrencyHeaderHolds : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] CurrencyHeaderHold Take() { return CurrencyHeaderHold(*this); }
    bool AreHeadersFree() const { return _count == 0; }

signals:
    /// The headers have become free, or held.
    void Changed();

private:
    friend class CurrencyHeaderHold;
    void Add(int change);

    int _count = 0;
};

} // namespace Chess::Shop
