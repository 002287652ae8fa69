#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class AvatarProvider;
class CountryFlags;
class HomeContext;
class LocalizationManager;
class OnlineApiErrorHandler;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {

class Account;
class ProfileContext;

/// The values being edited: what is shown is what a save writes.
struct UserData {
    QString Username;
    int AvatarID = 0;
    QString CountryCode;
    QString CountryName;
    QString FlagSprite;

    VIEW_FIELDS(Username, AvatarID, CountryCode, CountryName, FlagSprite)
};

struct ProfileSetupViewState {
    QString TitleLabelText;
    QString MinMaxCharactersText;
    int CharacterLimit = 0;
    UserData User;
    bool IsSaveButtonInteractable = false;
    /// Shows the error block, with its retry button, in place of the input.
    bool IsError = false;

    VIEW_FIELDS(TitleLabelText, MinMaxCharactersText, CharacterLimit, User, IsSaveButtonInteractable, IsError)
};

/// Creates or edits the player's name, avatar and country. Going back saves nothing.
class ProfileSetupViewModel : public ViewModel<ProfileSetupViewState> {
    Q_OBJECT

public:
    static constexpr int MinNickCharacterCount = 3;
    static constexpr int MaxNickCharacterCount = 12;

    ProfileSetupViewModel(Account& account, ProfileContext& context, HomeContext& home,
                          AvatarProvider& avatarProvider, CountryFlags& countryFlags,
                          OnlineApiErrorHandler& errorHandler, UIManager& ui, LocalizationManager& texts,
                          UserActivity& activity);

    /// For every change of the name, which is saved exactly as typed.
    Q_INVOKABLE void RequestUpdateSaveButtonState(const QString& name);
    Q_INVOKABLE void RequestAvatarOptions();
    Q_INVOKABLE void RequestCountryOptionsDisplayed();
    Q_INVOKABLE void UpdateProfile() { Forget(Save()); }
    /// Reads the stored profile again, dropping what was typed or chosen.
    Q_INVOKABLE void RequestRefreshUserData();
    Q_INVOKABLE void RequestBack();

private:
    ProfileSetupViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    UserData ReadProfileData() const;
    void OfferChoice(const QString& popupTag, const QString& currentId,
                     std::function<void(UserData&, const QString&)> accept);
    void SetCountry(UserData& user, const QString& countryCode) const;
    Task<> Save();

    Account& _account;
    ProfileContext& _context;
    HomeContext& _home;
    AvatarProvider& _avatarProvider;
    CountryFlags& _countryFlags;
    OnlineApiErrorHandler& _errorHandler;
    UIManager& _ui;
    LocalizationManager& _texts;
    UserActivity& _activity;
    bool _hasHiddenCurrencyPanel = false;
};

} // namespace Chess::Accounts
