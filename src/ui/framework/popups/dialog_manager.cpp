/*
 * Keeps the open dialogs by tag and takes each through showing, hiding and destruction. Attach
 * opens and shows one; Dismiss hides it and starts a timer whose end calls Destroy, while Remove
 * calls Destroy at once. Until that timer fires, a hiding dialog stays in the list but no longer
 * counts as attached, so its tag can be attached again.
 */
#include "ui/framework/popups/dialog_manager.h"

namespace Chess {
namespace {

[[noreturn]] void Fail(const QString& reason) {
    throw std::logic_error("DIALOG MANAGER - " + reason.toStdString());
}

} // namespace

DialogManager::DialogManager(ViewOpener& opener, ViewCatalog& catalog, Clock& clock)
    : _opener(opener), _catalog(catalog), _clock(clock) {}

void DialogManager::Attach(const QString& tag, HandOver data) {
    if (!_catalog.Contains(tag)) {
        Fail("TAG: " + tag + " not registered yet");
    }
    if (IsAttached(tag)) {
        Fail("TAG: " + tag + " is already attached");
    }
    // One that is still hiding would clear the view model under the new one.
    Destroy(tag);
    _dialogs.push_back({tag, _opener.Open(ViewLayer::Dialogs, tag, std::move(data))});
    _dialogs.back().View->Show();
}

bool DialogManager::IsAttached(const QString& tag) const {
    const auto dialog = std::ranges::find(_dialogs, tag, &Dialog::Tag);
    return dialog != _dialogs.end() && !dialog->Hiding.IsActive();
}

void DialogManager::Dismiss(const QString& tag, Action onHideAction) {
    if (!IsAttached(tag)) {
        Fail("trying to DISMISS - but map not contain: " + tag);
    }
    Dialog& dialog = *std::ranges::find(_dialogs, tag, &Dialog::Tag);
    dialog.OnHide = std::move(onHideAction);
    // Captures the tag and not the dialog, whose place in the list may change before the timer
    // fires.
    dialog.Hiding = _clock.After(HideDuration, [this, tag] { Destroy(tag); });
    dialog.View->Hide();
}

void DialogManager::DismissAll(Action onAllDialogsHiddenAction) {
    QStringList tags;
    // The tags are collected first, leaving out dialogs already hiding, which Dismiss would reject
    // by throwing.
    for (const Dialog& dialog : _dialogs) {
        if (!dialog.Hiding.IsActive()) {
            tags.append(dialog.Tag);
        }
    }
    for (const QString& tag : tags) {
        // Only the last tag carries the action: with a, b and c showing, it runs when c is
        // destroyed.
        Dismiss(tag, tag == tags.last() ? onAllDialogsHiddenAction : Action());
    }
}

void DialogManager::Remove(const QString& tag) {
    if (!IsAttached(tag)) {
        Fail("trying to remove: " + tag + " but not exist in map");
    }
    Destroy(tag);
}

void DialogManager::Destroy(const QString& tag) {
    const auto dialog = std::ranges::find(_dialogs, tag, &Dialog::Tag);
    if (dialog == _dialogs.end()) {
        return;
    }
    // Taken out of the list before its callback runs, so the callback can attach the same tag or
    // change the list. The view itself lives until this function returns.
    const Dialog gone = std::move(*dialog);
    _dialogs.erase(dialog);
    if (gone.OnHide) {
        CallAndReport(gone.OnHide);
    }
}

} // namespace Chess
