#pragma once

#include "clans/screens/clan_screen_services.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class GameRemoteConfig;
}
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Clans {

struct ClanCreateViewState {
    int CreationGoldCost = 0;
    bool IsOpen = true;
    /// The form then shows the waiting clan, and is locked.
    bool IsUnderModeration = false;
    /// Not empty: the server judges the rest.
    bool IsClanNameValid = false;
    QString CountryCode;
    QString CountryFlag;
    int AvatarID = 0;
    /// "7/20"
    QString CurrentClanNameLength;
    int MaxClanNameLength = 20;
    VIEW_FIELDS(CreationGoldCost, IsOpen, IsUnderModeration, IsClanNameValid, CountryCode, CountryFlag,
                AvatarID, CurrentClanNameLength, MaxClanNameLength)
};

namespace ClanCreateViewEffect {
struct SetClanInModerationName {
    QString ClanName;
    VIEW_FIELDS(ClanName)
};
using Any = std::variant<SetClanInModerationName>;
} // namespace ClanCreateViewEffect

/// The form that founds a clan. The gold is taken once the server has it for moderation, and is not paid back
/// if it is rejected there.
class ClanCreateViewModel : public ViewModel<ClanCreateViewState, ClanCreateViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr int MinValidClanNameLength = 5;

    ClanCreateViewModel(ClanScreenServices& services, Accounts::Wallet& wallet,
                        Accounts::IOutOfCurrencyOffer& offer, GameRemoteConfig& config)
        : _services(services), _wallet(wallet), _offer(offer), _config(config) {}

    Q_INVOKABLE void HandleClanNameChange(const QString& name);
    Q_INVOKABLE void RequestChooseAvatar();
    Q_INVOKABLE void RequestChooseCountry();
    Q_INVOKABLE void RequestClanTypeChange();
    Q_INVOKABLE void RequestCreate(const QString& clanName);

    /// These ignore an empty or unknown choice.
    void HandleLogoSelection(const QString& avatarId);
    void HandleFlagSelection(const QString& countryCode);

private:
    ClanCreateViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    Task<> Create(QString clanName);
    void ShowRefusal(std::optional<Online::StatusCode> code, const QString& clanName) const;
    void SetUnderModeration(bool isUnderModeration);

    ClanScreenServices& _services;
    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    GameRemoteConfig& _config;
};

} // namespace Chess::Clans
