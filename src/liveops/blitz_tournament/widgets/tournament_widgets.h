#pragma once

// Pieces of the blitz tournament that any screen can hold. None does today.

#include "liveops/blitz_tournament/entry/tournament_terms.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess::LiveOps {

struct TournamentBannerViewState {
    /// Empty while the tournament neither runs nor is announced.
    QString CaptionKey;
    int RemainingSeconds = 0;

    VIEW_FIELDS(CaptionKey, RemainingSeconds)
};

class TournamentBanner : public ViewModel<TournamentBannerViewState> {
public:
    explicit TournamentBanner(TournamentLogicManager& tournament) : _tournament(tournament) {}

private:
    TournamentBannerViewState InitState(const HandOver&) override {
        return {_tournament.IsTournamentPreviewActive() ? "starts_in"
                : _tournament.IsTournamentActive()      ? "ends_in"
                                                        : "",
                _tournament.GetTimeInSeconds()};
    }

    TournamentLogicManager& _tournament;
};

/// Behind the entry dialog and the upcoming dialog, which fill themselves each time they are shown.
class TournamentTermsDialog : public ViewModel<TournamentTerms> {
    Q_OBJECT

public:
    explicit TournamentTermsDialog(TournamentLogicManager& tournament) : _tournament(tournament) {}

    Q_INVOKABLE void ShowEntry() { SetState(TournamentTerms::Of(_tournament, true)); }
    Q_INVOKABLE void ShowUpcoming() {
        TournamentTerms terms = TournamentTerms::Of(_tournament, false);
        terms.GoldPrice = terms.EnergyPrice = 0;
        SetState(std::move(terms));
    }

private:
    TournamentTerms InitState(const HandOver&) override { return {}; }

    TournamentLogicManager& _tournament;
};

/// Behind the exit dialog and the time-is-up dialog, which are attached by their tags with a `Request`.
class TournamentNoticeDialog : public ViewModel<std::monostate> {
    Q_OBJECT

public:
    struct Request {
        /// Runs before the dialog hides: when the player quits, or however the time-is-up dialog is closed.
        std::function<void()> OnAnswer;
    };

    Q_INVOKABLE void RequestAnswer() {
        if (const auto onAnswer = std::exchange(_request.OnAnswer, {})) {
            onAnswer();
        }
        RequestDismiss();
    }
    Q_INVOKABLE void RequestDismiss() {
        if (_dialogs.IsAttached(_tag)) {
            _dialogs.Dismiss(_tag);
        }
    }

protected:
    TournamentNoticeDialog(QString tag, DialogManager& dialogs) : _tag(std::move(tag)), _dialogs(dialogs) {}

private:
    std::monostate InitState(const HandOver& data) override {
        _request = data.Or(Request());
        return {};
    }
    void Clear() override { _request = {}; }

    const QString _tag;
    DialogManager& _dialogs;
    Request _request;
};

struct TournamentExitDialog : TournamentNoticeDialog {
    static constexpr auto Tag = "TournamentExitDialog";

    explicit TournamentExitDialog(DialogManager& dialogs) : TournamentNoticeDialog(Tag, dialogs) {}
};

struct TournamentTimeIsUpDialog : TournamentNoticeDialog {
    static constexpr auto Tag = "TournamentTimeIsUpDialog";

    explicit TournamentTimeIsUpDialog(DialogManager& dialogs) : TournamentNoticeDialog(Tag, dialogs) {}
};

} // namespace Chess::LiveOps
