/*
 * Finds views by name and registers handed-over data under the view model's type, the key
 * `ViewBinding::Prepare` takes it by.
 */
#include "ui/framework/view/view_catalog.h"

namespace Chess {

QStringList ViewCatalog::Names() const {
    QStringList names;
    for (const auto& [name, entry] : _entries) {
        names.append(name);
    }
    return names;
}

const ViewCatalog::Entry& ViewCatalog::Get(const QString& name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        throw std::logic_error("No view is registered as " + name.toStdString());
    }
    return found->second;
}

void ViewCatalog::HandTo(const QString& name, HandOver data) {
    // With empty data the name isn't looked up, so an unknown one raises nothing.
    if (!data.IsEmpty()) {
        _registry.Register(Get(name).ViewModelType, std::move(data));
    }
}

} // namespace Chess
