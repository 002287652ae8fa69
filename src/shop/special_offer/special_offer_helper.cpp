/*
 * Works out which special offer is on show from a stored start time, a stored id and two lengths
 * in hours from the remote config. Only `UpdateSpecialOffer` moves the rotation on; the queries
 * read the stored values and the clock afresh. Bought ids are kept as a JSON array: they hide the
 * current offer and drop out of the choice of the next.
 */
#include "shop/special_offer/special_offer_helper.h"

#include "core/player/storages.h"
#include "shop/remote_json.h"
#include "shop/special_offer/special_offer_data.h"
#include "shop/store/purchaser.h"

namespace Chess::Shop {
namespace {

using Ids = std::vector<QString>;

/// The first moment of the year 1.
constexpr UtcTime ZeroTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

Duration FromHours(float hours) {
    return FromSeconds(hours * ToSeconds(1h));
}

} // namespace

// With 48 hours of display and 24 of break, an offer started on Monday at noon ends on Wednesday
// at noon, and the next is due on Thursday at noon. If the first call comes at 15:00 that day, the
// offer starts at 15:00 and still gets its full time.
void SpecialOfferHelper::UpdateSpecialOffer() {
    const UtcTime nextRotation =
        GetSpecialOfferEndTime() + FromHours(_remoteConfig.GetSpecialOfferBreakTimeInHours());
    if (_clock.UtcNow() >= nextRotation) {
        // Whole seconds, as it will read after a restart.
        _prefs.SpecialOfferStartTime.Set(floor<std::chrono::seconds>(_clock.UtcNow()));
        // The next id is worked out from the old one before `Set` replaces it. An empty result is
        // stored too, and the new start time then puts off the next attempt by a whole display and
        // break.
        _prefs.CurrentSpecialOfferId.Set(GetNextSpecialOfferId());
    }
}

bool SpecialOfferHelper::IsTimeToShowSpecialOffer() const {
    return GetSpecialOfferStartTime() <= _clock.UtcNow() && _clock.UtcNow() <= GetSpecialOfferEndTime();
}

// A bought offer reads as empty at once, although its window runs on.
QString SpecialOfferHelper::GetCurrentValidSpecialOfferId() const {
    const QString id = _prefs.CurrentSpecialOfferId.Value();
    return IsSpecialOfferBought(id) ? QString() : id;
}

bool SpecialOfferHelper::IsSpecialOfferAvailable() const {
    if (!IsTimeToShowSpecialOffer()) {
        return false;
    }
    if (!IsSpecialOfferOnShow()) {
        Log::Info(NoOfferMessage, this);
        return false;
    }
    return true;
}

bool SpecialOfferHelper::IsSpecialOfferOnShow() const {
    // An account that was moved from a newer version may bring an offer that this one can't draw.
    return IsTimeToShowSpecialOffer() && FindSpecialOfferData(GetCurrentValidSpecialOfferId());
}

int SpecialOfferHelper::GetSecondsToEndSpecialOffer() const {
    // The cast drops fractions towards zero: 1.9 seconds left give 1, and less than a second
    // before or after the end gives 0.
    return int(duration_cast<std::chrono::seconds>(GetSpecialOfferEndTime() - _clock.UtcNow()).count());
}

bool SpecialOfferHelper::IsSpecialOfferBought(const QString& specialOfferId) const {
    return std::ranges::count(GetSpecialOfferBoughtList(), specialOfferId) > 0;
}

void SpecialOfferHelper::AddProductToSpecialOffersBoughtPrefs(const QString& specialOfferId) {
    // Keeps the list free of duplicates, as `GetNextSpecialOfferId` removes one place in the turn
    // for each entry.
    if (!IsSpecialOfferBought(specialOfferId)) {
        Ids bought = GetSpecialOfferBoughtList();
        bought.push_back(specialOfferId);
        _purchases.PurchasesSpecialOffersBought.Set(ToText(bought));
    }
}

UtcTime SpecialOfferHelper::GetSpecialOfferStartTime() const {
    try {
        return _prefs.SpecialOfferStartTime.ValueOrThrow();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error(
            Format("SpecialOfferHelper -> GetSpecialOfferStartTime inner exception: {0}, inner exception "
                   "message: {1}",
                   LogPrefix::FullTypeName(typeid(error)), error.what()),
            {}, Log::Breadcrumb);
        Log::RecordException(error);
        return ZeroTime;
    }
}

UtcTime SpecialOfferHelper::GetSpecialOfferEndTime() const {
    return GetSpecialOfferStartTime() + FromHours(_remoteConfig.GetSpecialOfferDisplayTimeInHours());
}

QString SpecialOfferHelper::GetNextSpecialOfferId() const {
    Ids offers = ReadRemoteJson<Ids>(_remoteConfig.GetSpecialOffer);
    if (offers.empty()) {
        Log::Error("There are no special offers available", this);
        return {};
    }
    std::erase_if(offers, [this](const QString& id) { return !IsValid(id); });
    if (offers.empty()) {
        Log::Error("There are no valid special offers available", this);
        return {};
    }
    // An id listed twice keeps one place in the turn after it was bought.
    for (const QString& bought : GetSpecialOfferBoughtList()) {
        if (const auto found = std::ranges::find(offers, bought); found != offers.end()) {
            offers.erase(found);
        }
    }
    // Having bought everything is an ordinary outcome, so unlike the two cases above it logs no
    // error.
    if (offers.empty()) {
        return {};
    }
    const auto current = std::ranges::find(offers, _prefs.CurrentSpecialOfferId.Value());
    // With A, B and C in the list, A is followed by B, and C wraps round to A. If the current id
    // was bought and so removed, `find` gives the end, the distance is 0 and the first offer is
    // chosen.
    return offers.end() - current > 1 ? current[1] : offers.front();
}

bool SpecialOfferHelper::IsValid(const QString& specialOfferId) const {
    const char* missing = !_purchaser.IsAvailableToPurchase(specialOfferId) ? "Product"
                          : !FindSpecialOfferData(specialOfferId)           ? "Special offer view data"
                                                                            : nullptr;
    if (missing) {
        Log::Error(
            Format("Invalid special offer {0}. {1} not found. Special offer will be removed from the list.",
                   specialOfferId, missing),
            this);
    }
    return !missing;
}

Ids SpecialOfferHelper::GetSpecialOfferBoughtList() const {
    // Text that can't be parsed, or JSON that isn't an array, counts as nothing bought.
    const auto list = TryParseJson(_purchases.PurchasesSpecialOffersBought.Value().toUtf8());
    return list && list->is_array() ? FromJson<Ids>(*list) : Ids();
}

} // namespace Chess::Shop
