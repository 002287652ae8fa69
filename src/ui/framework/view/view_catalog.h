#pragma once

#include "runtime/services.h"
#include "ui/framework/view/view_model.h"

#include <QMetaMethod>

namespace Chess {

/// Knows every view by the name of its QML file, and which view model it shows.
class ViewCatalog {
public:
    struct Entry {
        /// Both are empty for a view with no view model.
        QString ViewModelType;
        std::function<std::shared_ptr<ViewModelBase>()> ProvideViewModel;
        bool HasOwnViewModel = false;
    };

    explicit ViewCatalog(BundleRegistry& registry) : _registry(registry) {}

    void Add(const QString& name, Entry entry) { _entries[name] = std::move(entry); }
    bool Contains(const QString& name) const { return _entries.contains(name); }
    QStringList Names() const;
    /// Raises `std::logic_error` for an unknown name.
    const Entry& Get(const QString& name) const;

    /// Registers data, if there is any, for the view model of a view.
    void HandTo(const QString& name, HandOver data);
    BundleRegistry& Registry() const { return _registry; }

private:
    BundleRegistry& _registry;
    std::map<QString, Entry> _entries;
};

namespace Detail {

/// Every call from QML comes through `qt_metacall`, so that is where exceptions stop, and where the actions
/// of a view that outlives its closing are dropped: an animation of a scene that is leaving can still end,
/// and its view model is cleared by then. No view calls in before its view model is initialised, which
/// happens when the view is bound, ahead of its first state.
template <class TViewModel>
class Guarded final : public TViewModel {
public:
    using TViewModel::TViewModel;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        if (call == QMetaObject::InvokeMetaMethod && !this->IsInitialized() && IsAction(id)) {
            return -1;
        }
        int rest = -1;
        CallAndReport([&] { rest = TViewModel::qt_metacall(call, id, arguments); });
        return rest;
    }

private:
    /// What the player or the view asks for; a signal, or a function that answers, always goes through.
    bool IsAction(int id) const {
        const QMetaMethod method = this->metaObject()->method(id);
        return method.methodType() != QMetaMethod::Signal &&
               method.returnMetaType() == QMetaType::fromType<void>();
    }
};

template <class TViewModel>
QString DefaultViewName() {
    return TypeName<TViewModel>().chopped(qsizetype(std::string_view("Model").size()));
}

} // namespace Detail

/// Declares `XViewModel` as a service, and as the view model of XView.qml or of the file with the given name.
/// Call it again to give the same view model a second view.
template <class TViewModel>
void AddView(Services& services, const QString& name = Detail::DefaultViewName<TViewModel>()) {
    services.Add<TViewModel>([](Services& source) { return source.Make<Detail::Guarded<TViewModel>>(); });
    const auto provide = [&services] {
        return std::shared_ptr<ViewModelBase>(std::shared_ptr<void>(), &services.Get<TViewModel>());
    };
    services.Get<ViewCatalog>().Add(name, {TypeName<TViewModel>(), provide});
}

/// For a view that is on screen many times, such as a list's row: each gets a view model of its own, whose
/// data is the view's `handOver` property as a `QVariant`.
template <class TViewModel>
void AddRepeatedView(Services& services, const QString& name = Detail::DefaultViewName<TViewModel>()) {
    const auto provide = [&services]() -> std::shared_ptr<ViewModelBase> {
        return services.Make<Detail::Guarded<TViewModel>>();
    };
    services.Get<ViewCatalog>().Add(name, {TypeName<TViewModel>(), provide, true});
}

/// Declares a scene, panel, popup or dialog that has no view model.
inline void AddPlainView(Services& services, const QString& name) {
    services.Get<ViewCatalog>().Add(name, {});
}

} // namespace Chess
