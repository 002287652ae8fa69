/*
 * Writes a state's data update to the log, before the data is replaced and OnUpdate is emitted.
 */
#include "ui/framework/navigation/context_state.h"

#include "core/log/log.h"
#include "runtime/format.h"

#include <QJsonDocument>
#include <QMetaMethod>

namespace Chess {

void ContextStateBase::LogUpdate(const QVariant& data) const {
    const auto message = [&] {
        const QString name = TypeName(typeid(*this));
        // The document is null for a variant that is no map or list, such as the bare type name
        // Update passes for data without Fields(); that is logged as plain text.
        const auto object = QJsonDocument::fromVariant(data);
        const QString text = object.isNull() ? data.toString() : object.toJson(QJsonDocument::Compact);
        return isSignalConnected(QMetaMethod::fromSignal(&ContextStateBase::OnUpdate))
                   ? Format("{0}.Update(): updating current state data: {1}", name, text)
                   : Format("{0}.Update(): updating current state Data. Consider assigning "
                            "{0}.OnUpdate callback to handle state Data update: {1}",
                            name, text);
    };
    Log::Info(message, "Context");
}

} // namespace Chess
