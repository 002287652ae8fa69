#pragma once

#include "clans/model/clan.h"
#include "clans/screens/widgets/clan_list_item.h"

namespace Chess {
class LocalizationManager;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Clans {

/// Keys of the texts for what the server refuses.
namespace ClanErrorStrings {
constexpr auto InvalidClanName = "invalid_clan_name";
constexpr auto ClanAlreadyExists = "error_clan_already_exists";
constexpr auto ClanInModerationExists = "error_clan_in_moderation_exists";
/// Takes the minimum length.
constexpr auto ClanNameTooShort = "error_clan_name_too_short";
} // namespace ClanErrorStrings

/// What the info panel is opened with.
struct ClanInfoData {
    static constexpr auto Tag = "ClanInfoView";

    ClanPtr Clan;
    /// Without the button to join or leave.
    bool IsPreview = false;
};

/// What the clan screens work with, and the panels that they all open.
struct ClanScreenServices {
    ClansRepository& Repository;
    Accounts::Account& Account;
    UIManager& Ui;
    LocalizationManager& Texts;
    CountryFlags& Flags;
    UserActivity& Activity;

    ClanListItem ItemOf(const Clan& clan) const { return ClanListItem::Of(clan, Flags); }
    void ShowError(const QString& text) const;
    void ShowNoInternet() const;
    void ShowClanInfo(ClanInfoData data) const;
    void ShowPlayerCard(const QString& fruid) const;
};

/// Why the game server refused, for the error being handled; none if it is no refusal.
std::optional<Online::StatusCode> CurrentRefusal();

} // namespace Chess::Clans
