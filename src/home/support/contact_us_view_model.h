/*
 * Offers the mail to support as a view: the state tells whether there is an address, and the
 * button hands over to SupportMail.
 */
#pragma once

#include "home/support/support_mail.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Home {

struct ContactUsViewState {
    bool IsAvailable = false;
    bool ServiceMailButtonEnabled = true;

    VIEW_FIELDS(IsAvailable, ServiceMailButtonEnabled)
};

/// The invitation to write to support, with its button.
class ContactUsViewModel : public ViewModel<ContactUsViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ContactUsServiceMail";

    explicit ContactUsViewModel(SupportMail& mail) : _mail(mail) {}

    Q_INVOKABLE void SendServiceMail() {
        SetButtonEnabled(false);
        // Runs on leaving the method, also if Open throws, so the button can't stay disabled. It
        // needs a name: an unnamed guard would run at once.
        const auto enable = Finally([this] { SetButtonEnabled(true); });
        _mail.Open();
    }

private:
    ContactUsViewState InitState(const HandOver&) override { return {.IsAvailable = _mail.IsAvailable()}; }

    void SetButtonEnabled(bool isEnabled) {
        Update([&](auto& state) { state.ServiceMailButtonEnabled = isEnabled; });
    }

    SupportMail& _mail;
};

} // namespace Chess::Home
