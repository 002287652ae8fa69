/*
 * Turns a context's requests into calls on the shared navigation engine, which owns the history.
 */
#include "ui/framework/navigation/context.h"

#include "core/log/log.h"
#include "runtime/format.h"

namespace Chess {

Task<bool> ContextBase::Back() {
    // The last entry is the current screen, so the one before it is at size - 2: index 1 of 3
    // entries. The cast comes first to let a history of one give -1, which Back answers with
    // false.
    return _navigation.Back(this, int(_navigation._history.size()) - 2);
}

Task<> ContextBase::Enter(std::shared_ptr<ContextStateBase> state, bool clearHistory) {
    // Keeping 0 entries empties the history before the new state is added; nullopt keeps it whole.
    return _navigation.SetState(this, {this, std::move(state)},
                                clearHistory ? std::optional<std::size_t>(0) : std::nullopt);
}

Task<bool> ContextBase::BackTo(int index, const QString& stateType) {
    if (index < 0) {
        const auto message = [&] {
            return Format("[Context] {0}.Back<{1}>(): state instance not present in screen stack",
                          TypeName<ContextInternal>(), stateType);
        };
        Log::Warning(message, "Context");
    }
    return _navigation.Back(this, index);
}

void ContextBase::LogSameState() const {
    const auto message = [this] {
        const ContextStateBase& state = *_navigation.State();
        return Format("{0}.SetState(): setting the same state: {1} -> updating current state data",
                      TypeName(typeid(*this)), TypeName(typeid(state)));
    };
    Log::Info(message, "Context");
}

} // namespace Chess
