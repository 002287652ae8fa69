#pragma once

#include "runtime/clock.h"

namespace Chess {
class GameRemoteConfig;
struct PrefsStorage;
struct PurchaseStorage;
} // namespace Chess

namespace Chess::Shop {

class Purchaser;

/// Rotates the special offers in the remote order: one is on show for a while, then none during a break.
/// An offer that was bought never returns, and the rotation then starts over.
class SpecialOfferHelper {
public:
    static constexpr auto NoOfferMessage = "There are no special offers available to buy";

    SpecialOfferHelper(PrefsStorage& prefs, PurchaseStorage& purchases, GameRemoteConfig& remoteConfig,
                       Purchaser& purchaser, Clock& clock)
        : _prefs(prefs), _purchases(purchases), _remoteConfig(remoteConfig), _purchaser(purchaser),
          _clock(clock) {}

    /// Starts the next offer now, if the break is over. Without the store none is for sale, and the window
    /// goes by empty.
    void UpdateSpecialOffer();

    bool IsTimeToShowSpecialOffer() const;
    /// Empty if there is none, or it is bought.
    QString GetCurrentValidSpecialOfferId() const;
    /// Both of the above, and a log line when the window has nothing to sell.
    bool IsSpecialOfferAvailable() const;
    /// The same, without the log line: for the shop and a shortage, which only look.
    bool IsSpecialOfferOnShow() const;
    /// Negative once it has ended.
    int GetSecondsToEndSpecialOffer() const;

    bool IsSpecialOfferBought(const QString& specialOfferId) const;
    void AddProductToSpecialOffersBoughtPrefs(const QString& specialOfferId);

private:
    /// A start time that can't be read counts as long past.
    UtcTime GetSpecialOfferStartTime() const;
    UtcTime GetSpecialOfferEndTime() const;
    QString GetNextSpecialOfferId() const;
    bool IsValid(const QString& specialOfferId) const;
    std::vector<QString> GetSpecialOfferBoughtList() const;

    PrefsStorage& _prefs;
    PurchaseStorage& _purchases;
    GameRemoteConfig& _remoteConfig;
    Purchaser& _purchaser;
    Clock& _clock;
};

} // namespace Chess::Shop
