/*
 * Declares the view model of the sandbox sheets and the state it shows. The view reads the state
 * and answers through the invokable methods, which pass each answer to the service concerned. The
 * services then signal their change, and that rebuilds the state.
 */
#pragma once

#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_consent.h"
#include "platform/sandbox/sandbox_review.h"
#include "platform/sandbox/sandbox_store.h"
#include "ui/framework/view/view_model.h"

namespace Chess {

// The order here isn't the order of precedence, which `FrontSheet` decides.
enum class SandboxSheetKind { None, Consent, Ad, Payment, Review };

struct SandboxViewState {
    SandboxSheetKind Sheet = SandboxSheetKind::None;
    bool IsBannerVisible = false;
    // False for other ad formats and when no ad is showing.
    bool IsRewardedVideo = false;
    int SecondsToReward = 0;
    /// From 0 to 1.
    double VideoProgress = 0;
    // Product and price describe the purchase on offer.
    QString ProductId;
    QString Price;
    bool IsProcessing = false;

    // Names every field above, so a new field belongs here too.
    VIEW_FIELDS(Sheet, IsBannerVisible, IsRewardedVideo, SecondsToReward, VideoProgress, ProductId, Price,
                IsProcessing)
};

/// Draws in the game's window what a phone's store, ad network and consent service would draw themselves.
class SandboxViewModel : public ViewModel<SandboxViewState> {
    Q_OBJECT

public:
    SandboxViewModel(SandboxAds& ads, SandboxConsent& consent, SandboxReview& review, SandboxStore& store)
        : _ads(ads), _consent(consent), _review(review), _store(store) {}

    Q_INVOKABLE void AnswerConsent(bool isGranted) { _consent.Answer(isGranted); }
    Q_INVOKABLE void CloseAd() { _ads.Close(); }
    Q_INVOKABLE void CloseReview() { _review.Close(); }
    // The view sends the answer as the name of an enum value, so names in the view must match
    // those of `SandboxStore::Answer`.
    Q_INVOKABLE void AnswerPayment(const QString& answer) {
        _store.Reply(EnumFromName<SandboxStore::Answer>(answer));
    }
    /// Consent can't be waved away: it needs an answer.
    Q_INVOKABLE void RequestBack();

private:
    SandboxViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    SandboxSheetKind FrontSheet() const;

    // Held by reference and not owned: the four services must outlive the view model.
    SandboxAds& _ads;
    SandboxConsent& _consent;
    SandboxReview& _review;
    SandboxStore& _store;
};

} // namespace Chess
