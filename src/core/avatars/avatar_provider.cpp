/*
 * Builds the fixed set of avatars and answers questions about their pictures, prices, order and
 * ownership. The constructor applies the built-in price list, so the lists work before
 * InitializeAsync replaces it with the configured one. The ordered lists are copies made anew on
 * each call, filtered from the one stored set, while ownership is read from the unlock data. The
 * random picks draw from those same lists.
 */
#include "core/avatars/avatar_provider.h"

#include "core/config/game_remote_config.h"
#include "core/json/lenient_json.h"
#include "core/log/log.h"
#include "runtime/pool.h"
#include "runtime/random.h"

namespace Chess {
namespace {

// Ids run from 1 to this number without gaps, and the avatar with a given id sits at index id - 1.
constexpr int AvatarCount = 84;
// Membership here makes an avatar a reward, which keeps it out of both the free and the
// purchasable list whatever its cost.
constexpr std::array RewardIds{48, 49, 50, 51, 52, 53, 54, 61, 62, 65, 66};

// The won avatars move: each one a motion that suits the character.
constexpr std::array<std::pair<int, const char*>, 11> Animations{{
    {48, "breathe"},
    {49, "sway"},
    {50, "hop"},
    {51, "shine"},
    {52, "sway"},
    {53, "breathe"},
    {54, "shine"},
    {61, "hop"},
    {62, "shine"},
    {65, "sway"},
    {66, "breathe"},
}};

struct AvatarData {
    int Id = 0;
    int OrderIndex = 0;
    int Cost = 0;
};

void from_json(const Json& json, AvatarData& data) {
    ReadMember(json, "id", data.Id);
    ReadMember(json, "orderIndex", data.OrderIndex);
    ReadMember(json, "cost", data.Cost);
}

std::vector<AvatarData> ParseAvatarData(const QString& text) {
    return FromJson<std::vector<AvatarData>>(ParseJson(text));
}

// Entries with an id that no avatar has are ignored, and of two entries with the same id the first
// counts.
void Apply(const std::vector<AvatarData>& entries, AvatarProvider::List& avatars) {
    for (Avatar& avatar : avatars) {
        const auto entry = std::ranges::find(entries, avatar.Id, &AvatarData::Id);
        // Reset first, so an avatar missing from the new entries drops out of the ordered lists.
        // Its earlier cost stays, and ProvideAvatar still finds it.
        avatar.OrderIndex = Avatar::NotListed;
        if (entry != entries.end()) {
            avatar.OrderIndex = entry->OrderIndex;
            avatar.Cost = entry->Cost;
        }
    }
}

} // namespace

AvatarProvider::AvatarProvider(GameRemoteConfig& remoteConfig, AvatarUnlockData& unlockData, Random& random)
    : _remoteConfig(remoteConfig), _unlockData(unlockData), _random(random) {
    for (int id = 1; id <= AvatarCount; ++id) {
        _avatars.push_back({.Id = id,
                            .IsReward = std::ranges::count(RewardIds, id) > 0,
                            .Image = Format("qrc:/art/avatars/{}.svg", id),
                            .Animation = ProvideAvatarAnimationTemplate(id)});
    }
    Apply(ParseAvatarData(remoteConfig.GetAvatarsData.Default()), _avatars);
}

Task<> AvatarProvider::InitializeAsync() {
    try {
        // The text is fetched before the work moves to the pool, and parsing finishes before Apply
        // touches an avatar. A parse error therefore leaves the whole set as it was.
        const auto entries =
            co_await RunOnPool([text = _remoteConfig.GetAvatarsData()] { return ParseAvatarData(text); });
        Apply(entries, _avatars);
    } catch (const std::exception& error) {
        Log::Error(Format("Could not read avatars_data: {}", error.what()), this, Log::Breadcrumb);
    }
}

const Avatar& AvatarProvider::ProvideAvatar(int id) const {
    if (id < 1) {
        throw std::invalid_argument("Avatar ID starts from 1");
    }
    // Id 84 reads index 83; id 85 is past the end and gets the first avatar.
    return id <= Count() ? _avatars[id - 1] : _avatars.front();
}

QUrl AvatarProvider::ProvideAvatarSprite(int id) const {
    // Ids below 1, such as TempAvatarId, must be caught here because ProvideAvatar throws for
    // them.
    return id < 1 ? FallbackAvatarSprite() : ProvideAvatar(id).Image;
}

QString AvatarProvider::ProvideAvatarAnimationTemplate(int id) {
    const auto entry = std::ranges::find(Animations, id, &std::pair<int, const char*>::first);
    return entry == Animations.end() ? QString() : QString::fromLatin1(entry->second);
}

QUrl AvatarProvider::FallbackAvatarSprite() {
    return QUrl("qrc:/art/avatars/fallback.svg");
}

AvatarProvider::List AvatarProvider::GetOrderedFree() const {
    return Ordered([](const Avatar& avatar) { return avatar.Cost == 0 && !avatar.IsReward; });
}

AvatarProvider::List AvatarProvider::GetOrderedPurchasable() const {
    return Ordered([](const Avatar& avatar) { return avatar.Cost != 0 && !avatar.IsReward; });
}

AvatarProvider::List AvatarProvider::GetOrderedUnlocked() const {
    // Read once for the whole filter, since each call parses the stored text again.
    const auto owned = _unlockData.UnlockedIds();
    return Ordered([&](const Avatar& avatar) { return std::ranges::count(owned, avatar.Id) > 0; });
}

AvatarProvider::List AvatarProvider::GetOrderedUnlockedRewards() const {
    // The reward test comes first, so the stored ids are parsed for reward avatars only.
    return Ordered([this](const Avatar& avatar) { return avatar.IsReward && IsUnlocked(avatar.Id); });
}

AvatarProvider::List AvatarProvider::GetOrderedRewardAvatars() const {
    return Ordered(&Avatar::IsReward);
}

AvatarProvider::List AvatarProvider::GetUnlockedOrderedByPremium() const {
    List list = GetOrderedUnlocked();
    // Negating the cost puts the dearest first: 500, 100 and 0 sort as -500, -100 and 0. Widening
    // to 64 bits keeps the negation from overflowing. Equal costs fall back to the list order,
    // then the id.
    std::ranges::sort(list, {}, [](const Avatar& avatar) {
        return std::tuple(-qint64(avatar.Cost), avatar.OrderIndex, avatar.Id);
    });
    return list;
}

// Every ordered list passes through here, so unlisted avatars appear in none of them. The id
// settles equal order indexes, as the sort doesn't promise to keep their sequence.
AvatarProvider::List AvatarProvider::Ordered(const std::function<bool(const Avatar&)>& isWanted) const {
    List list;
    std::ranges::copy_if(_avatars, std::back_inserter(list), [&](const Avatar& avatar) {
        return avatar.OrderIndex != Avatar::NotListed && isWanted(avatar);
    });
    std::ranges::sort(list, {}, [](const Avatar& avatar) { return std::pair(avatar.OrderIndex, avatar.Id); });
    return list;
}

// The fallback is always there, because the constructor fills the set and nothing removes from it.
Avatar AvatarProvider::PickFrom(const List& list) const {
    return list.empty() ? _avatars.front() : _random.Pick(list);
}

} // namespace Chess
