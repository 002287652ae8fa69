/*
 * Decides which group the player belongs to and keeps that group's feature switches for the run.
 * The remote configuration supplies the groups and an ordered list of rules, and the rules are
 * evaluated against variables gathered from stored counters, the device and the application. The
 * stored group is the fallback when no rule holds, so it carries over between runs, and the result
 * is written back to it. Config reports every feature as off until Configure has found the
 * player's group in the list.
 */
#include "shop/segmentation/segmentation.h"

#include "core/analytics/user_activity.h"
#include "core/log/bool_text.h"
#include "core/player/storages.h"
#include "platform/application_info.h"
#include "platform/device.h"
#include "shop/remote_json.h"

namespace Chess::Shop {

// One table serves both reading and writing, so a new switch needs a field in the struct and a
// single line here.
constexpr std::pair<const char*, bool SegmentationGroupConfig::*> Switches[]{
    {"is_ad_interstitial_enabled", &SegmentationGroupConfig::IsAdInterstitialEnabled},
    {"is_ad_app_open_enabled", &SegmentationGroupConfig::IsAdAppOpenEnabled},
    {"is_currency_offer_rv_enabled", &SegmentationGroupConfig::IsCurrencyOfferRvEnabled},
    {"is_rewards_list_enabled", &SegmentationGroupConfig::IsRewardsListEnabled},
    {"is_shop_rv_enabled", &SegmentationGroupConfig::IsShopRvEnabled},
};

// Static beside its type rather than in the unnamed namespace below, where argument-dependent
// lookup for a Chess::Shop type would not find it.
static void from_json(const Json& json, SegmentationGroupConfig& group) {
    ReadMember(json, "group_name", group.GroupName);
    for (const auto& [name, field] : Switches) {
        ReadMember(json, name, group.*field);
    }
}

static void to_json(Json& json, const SegmentationGroupConfig& group) {
    json["group_name"] = group.GroupName;
    for (const auto& [name, field] : Switches) {
        json[name] = group.*field;
    }
}

static void from_json(const Json& json, SegmentationTransitionConfig& rule) {
    ReadMember(json, "group_name", rule.GroupName);
    ReadMember(json, "condition", rule.Condition);
}

namespace {

struct SegmentationData {
    std::vector<SegmentationGroupConfig> SegmentationGroups;
    std::vector<SegmentationTransitionConfig> TransitionConditions;
};

void from_json(const Json& json, SegmentationData& data) {
    ReadMember(json, "segmentation_groups", data.SegmentationGroups);
    ReadMember(json, "transition_conditions", data.TransitionConditions);
}

// Conditions compare device.os with these texts, and a platform other than Android and iOS counts
// as desktop.
QString OsName(Platform platform) {
    return platform == Platform::Android ? "android" : platform == Platform::Ios ? "ios" : "desktop";
}

} // namespace

void Segmentation::Initialize() {
    // Counted before the rules run, so storage.session_count includes the current session.
    _storage.SegmentationSessionCounter.Add(1);
    Configure();
}

void Segmentation::Configure() {
    const auto data = ReadRemoteJson<SegmentationData>(_remoteConfig.GetSegmentationConfiguration);
    auto& stored = _storage.SegmentationUserGroup;
    // Taken before the default is assigned, so that a first placement counts as a change from an
    // empty name.
    const QString previous = stored.Value();
    if (previous.isEmpty()) {
        stored.Set(_remoteConfig.GetUserSegmentationGroup());
        Log::Info("User not in any segment, assigning segment from remote config: " + stored.Value(), this);
    }
    const QString group = EvaluateGroup(data.TransitionConditions, stored.Value());
    stored.Set(group);

    const auto found = std::ranges::find(data.SegmentationGroups, group, &SegmentationGroupConfig::GroupName);
    // A group missing from the list leaves the switches of an earlier call in place. With no
    // earlier success there are none, and the error below is logged.
    if (found != data.SegmentationGroups.end()) {
        _config = *found;
    }
    if (!_config) {
        Log::Error("Could not establish user segment", this, Log::Breadcrumb);
        return;
    }
    if (previous != group) {
        Log::Info(Format("User segment has changed: {0} => {1}", previous, group), this);
        _activity.LogUserSegmentationEvent(group);
    }
    Log::Info(Format("Final user segment: {0}, config: {1}", group, ToText(*_config)), this);
}

void Segmentation::HandlePurchase() {
    _storage.SegmentationPurchasesCounter.Add(1);
}

QString Segmentation::EvaluateGroup(const std::vector<SegmentationTransitionConfig>& rules,
                                    const QString& defaultGroup) const {
    Log::Info(Format("Current user segment: {0}, proceeding with evaluation", defaultGroup), this);
    // The list's order is its priority: if the second and third rules both hold, the third is not
    // even evaluated.
    for (const SegmentationTransitionConfig& rule : rules) {
        if (Evaluate(rule)) {
            Log::Info("Evaluated user segment: " + rule.GroupName, this);
            return rule.GroupName;
        }
    }
    Log::Warning("No segment matched, returning default: " + defaultGroup, this);
    return defaultGroup;
}

bool Segmentation::Evaluate(const SegmentationTransitionConfig& rule) const {
    try {
        const bool holds = EvaluateCondition(rule.Condition, Variables());
        Log::Info(Format("Evaluating - group: {0}, condition: {1}, result: {2}", rule.GroupName,
                         rule.Condition, BoolText(holds)),
                  this);
        return holds;
    } catch (const std::invalid_argument& error) {
        Log::Error(Format("Error evaluating - group {0}, condition: {1}, error {2}", rule.GroupName,
                          rule.Condition, error.what()),
                   this, Log::Breadcrumb);
        // A rule that can't be evaluated counts as not holding, so the later ones still get their
        // turn.
        return false;
    }
}

ConditionVariables Segmentation::Variables() const {
    // Counters become doubles because a number in a condition is read as one, and Compare refuses
    // sides of different kinds.
    const auto number = [](const StorageEntry<int>& entry) { return double(entry.Value()); };
    // Off Android app.build is 0, so app.build < 100 holds there and app.build >= 100 does not.
    // device.os is a text and can be compared only with == and !=.
    return {
        {"storage.elo", number(_stats.EloRating)},
        {"storage.xp", number(_stats.XpRating)},
        {"storage.onboarding_completed",
         _stats.OnboardingGamesCompleted.Value() == _stats.OnboardingGamesNeeded.Value()},
        {"storage.iap_count", number(_storage.SegmentationPurchasesCounter)},
        {"storage.session_count", number(_storage.SegmentationSessionCounter)},
        {"storage.out_of_currency_popup_count", number(_storage.SegmentationOutOfCurrencyPopupCount)},
        {"device.os", OsName(_application.Target)},
        {"device.country_code", _device.RegionCode()},
        {"app.version", _application.Version},
        {"app.build", _application.Target == Platform::Android ? double(_application.BuildNumber) : 0.0},
    };
}

} // namespace Chess::Shop
