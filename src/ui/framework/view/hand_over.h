#pragma once

#include "ui/framework/view/type_name.h"

#include <QObject>

#include <any>
#include <map>
#include <stdexcept>

namespace Chess {

/// What an opener hands to a screen: any copyable value, often a struct of data and handlers, or nothing.
class HandOver {
public:
    HandOver() = default;
    HandOver(const char* text) : _value(QString(text)) {}
    template <class T>
        requires(!std::is_same_v<T, HandOver>)
    HandOver(T value) : _value(std::move(value)) {}

    bool IsEmpty() const { return !_value.has_value(); }

    /// Raises `std::logic_error` when there is nothing, or something else.
    template <class T>
    const T& As() const {
        if (const T* value = std::any_cast<T>(&_value)) {
            return *value;
        }
        const QString message = "Expected " + TypeName<T>() + " but was handed " + TypeName(_value.type());
        throw std::logic_error(message.toStdString());
    }

    template <class T>
    T Or(T fallback) const {
        return IsEmpty() ? fallback : As<T>();
    }

private:
    std::any _value;
};

/// Data for the next initialisation of a view model, which takes it once.
class BundleRegistry {
public:
    template <class TViewModel>
    void Register(HandOver data) {
        Register(TypeName<TViewModel>(), std::move(data));
    }
    void Register(const QString& viewModelType, HandOver data) { _data[viewModelType] = std::move(data); }

    HandOver Take(const QString& viewModelType) { return std::exchange(_data[viewModelType], {}); }

private:
    std::map<QString, HandOver> _data;
};

/// A bag of values that several live screens read or follow. It survives every change of scene.
class ViewModelBundle : public QObject {
    Q_OBJECT

public:
    /// Announces the key, even if its value stays the same.
    void Put(const QString& key, HandOver value) {
        _data[key] = std::move(value);
        emit OnNewObjectAdded(key);
    }

    /// Raises `std::out_of_range` for a missing key.
    template <class T>
    T Get(const QString& key) const {
        return _data.at(key).As<T>();
    }
    template <class T>
    T GetOrDefault(const QString& key, T defaultValue) const {
        return ContainsKey(key) ? Get<T>(key) : defaultValue;
    }
    template <class T>
    T Take(const QString& key) {
        T value = Get<T>(key);
        Remove(key);
        return value;
    }
    template <class T>
    T TakeOrDefault(const QString& key, T defaultValue) {
        return ContainsKey(key) ? Take<T>(key) : defaultValue;
    }

    bool ContainsKey(const QString& key) const { return _data.contains(key); }
    void Remove(const QString& key) { _data.erase(key); }
    void RemoveAll() { _data.clear(); }

signals:
    void OnNewObjectAdded(const QString& key);

private:
    std::map<QString, HandOver> _data;
};

/// The keys of the `ViewModelBundle`.
namespace BundleKey {
constexpr auto SimplePopupLocalizationKeys = "simple_popup_localization_keys";
constexpr auto EnergyCurrencyHeaderActive = "energy_currency_header_active";
constexpr auto CurrencyOfferData = "currency_offer_data";
constexpr auto IsCurrencyOfferRvButtonVisible = "is_currency_offer_rv_button_visible";
constexpr auto PawnPromotionPopupData = "pawn_promotion_popup_data";
constexpr auto OnlineDrawState = "online_draw_state";
constexpr auto FriendChatData = "friend_chat_data";
} // namespace BundleKey

} // namespace Chess
