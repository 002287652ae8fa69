/*
 * Lists the values kept in the preference store as plain structs, grouped by subject, with a key,
 * a default and a transfer flag for each. A struct is built from a Storage, and its entries then
 * sign up there; the type of an entry also settles how StorageCodec keeps it. Storage relies on
 * those records when it exports: entries marked Transfer::No are left out, and an import deletes
 * them with everything else, so they start again from their defaults. Storage holds pointers to
 * the entries and they sign off when destroyed, so it has to outlive these structs.
 */
#pragma once

// The stored values that several features share. Keys are on players' devices: even misspelt ones stay.

#include "core/player/player_types.h"
#include "core/storage/storage_entry.h"

namespace Chess {

/// The player's profile.
struct AccountStorage {
    // Must stay the first member: members are initialised in the order of declaration, and every
    // entry below is built from this reference.
    Storage& Store;
    StorageEntry<QString> AccountName{Store, "key_account_profile_name", {}, Transfer::Yes};
    // Kept as an int. With qint64 as its type the entry would expect text and fail to read the
    // numbers already stored, and Export() would skip them because the stored kind differs from
    // the recorded one.
    StorageEntry<int> AccountAvatarId{Store, "key_account_profile_avatar_id", 1, Transfer::Yes};
    StorageEntry<QString> AccountCountryCode{Store, "key_account_profile_country_code", {}, Transfer::Yes};
    // Left out of the transfer code, so after an import the profile counts as not dirty until
    // something sets the flag again.
    StorageEntry<bool> AccountIsProfileDirty{Store, "key_account_profile_is_dirty", false, Transfer::No};
};

/// Settings and small feature flags.
struct PrefsStorage {
    Storage& Store;
    StorageEntry<int> CpuLastPlayedLevel{Store, "key_last_played_level", 1, Transfer::Yes};
    // The whole map is one JSON text under one key, so storing a change to one channel writes all
    // of them again.
    StorageEntry<OrderedMap<QString, QString>> JoinedChatChannels{
        Store, "key_joined_channels", {}, Transfer::Yes};
    StorageEntry<OrderedMap<QString, int>> JoinedChatChannelsTypes{
        Store, "key_joined_channels_types", {}, Transfer::Yes};
    StorageEntry<bool> GameOnlineUnlocked{Store, "key_game_online_unlocked", false, Transfer::Yes};
    StorageEntry<bool> FriendsFirstChatMessageSent{Store, "key_friends_first_message_sent", false,
                                                   Transfer::Yes};
    StorageEntry<QString> ClanInModeration{Store, "key_clan_in_moderation", {}, Transfer::Yes};
    // The default is the text of an empty JSON object, but the codec stores a QString as it
    // stands, so nothing at this level checks that a value is valid JSON.
    StorageEntry<QString> TournamentLocalData{Store, "key_tournament_local_data", "{}", Transfer::Yes};
    // Changing the spelling of the key would make a player who has version 3 stored read the
    // default 1 again, while the 3 stays behind under the old key.
    StorageEntry<int> RoomsMigrationVersion{Store, "key_rooms_migraton_version", 1, Transfer::Yes};
    StorageEntry<QString> AlreadyFeaturedSkinIds{Store, "skins_already_featured_skin_ids", "[]",
                                                 Transfer::Yes};
    StorageEntry<bool> WasTutorialEnPassantSeen{Store, "key_tutorial_enpassant_seen", false, Transfer::Yes};
    StorageEntry<bool> WasTutorialUndoSeen{Store, "key_tutorial_undo_seen", false, Transfer::Yes};
    // A date is kept as text through DateTimeStrings, so Export() expects a text here and leaves a
    // value of another kind behind.
    StorageEntry<UtcTime> SpecialOfferStartTime{Store, "key_special_offer_start_time", DateTimeStrings::Unset,
                                                Transfer::Yes};
    StorageEntry<QString> CurrentSpecialOfferId{Store, "key_current_special_offer_id", {}, Transfer::Yes};
    StorageEntry<bool> SkinPickerArrowsFirstUsed{Store, "key_first_used_skin_picker_arrows", false,
                                                 Transfer::Yes};
    /// Unix seconds; -1 while no energy is recharging.
    StorageEntry<qint64> RechargeableUsedTimestamp{Store, "key_rechargeable_energy_used_timestamp", -1,
                                                   Transfer::Yes};
    // The default is the word NONE and not an empty text, so isEmpty() does not tell whether a
    // language was stored.
    StorageEntry<QString> PreferredLanguage{Store, "key_preffered_language", "NONE", Transfer::Yes};
    // A bool is kept as an int, 1 or 0, and read as true when greater than 0, so a stored -1 would
    // give false.
    StorageEntry<bool> AudioOn{Store, "key_audio_settings", true, Transfer::Yes};
    StorageEntry<bool> MoveHighlightsEnabled{Store, "move_highlights_key", true, Transfer::Yes};
    StorageEntry<bool> PieceHighlightsEnabled{Store, "available_piece_highlights_key", false, Transfer::Yes};
    StorageEntry<bool> VibrationEnabled{Store, "key_joystick_vibration", true, Transfer::Yes};
    StorageEntry<UtcTime> OpenAdExpireTime{Store, "open_ad_expire_time", DateTimeStrings::Unset,
                                           Transfer::Yes};
    StorageEntry<bool> CPUGameOver{Store, "last_cpu_game_is_over", false, Transfer::No};
    // An enum is kept as its number and cast back without a range check. Reordering the values of
    // PlayerColor would therefore change the side that players have stored.
    StorageEntry<PlayerColor> PlayerStartSide{Store, "player_start_side_key", PlayerColor::White,
                                              Transfer::Yes};
    // Holds an OptionalDrawHandling, although the key reads like a yes or no. Neither this nor the
    // repetition mode below is transferred, so an import sets both back to Ignore.
    StorageEntry<OptionalDrawHandling> FiftyMoveDrawHandling{Store, "ignore_50_move_draw_key",
                                                             OptionalDrawHandling::Ignore, Transfer::No};
    StorageEntry<OptionalDrawHandling> RepetitionDrawHandlingMode{Store, "ignore_repetition_draw_key",
                                                                  OptionalDrawHandling::Ignore, Transfer::No};
};

/// Skins, avatars and offers that the player owns.
struct PurchaseStorage {
    Storage& Store;
    /// -1 while no skin is on trial.
    StorageEntry<int> PurchasesCurrentlyTriedSkinId{Store, "skins_currently_tried_skin_id", -1,
                                                    Transfer::Yes};
    StorageEntry<int> PurchasesLastUsedUnlockedSkinId{Store, "skins_last_used_unlocked_skin_id", 1,
                                                      Transfer::Yes};
    // Skin 1 is also the default of PurchasesLastUsedUnlockedSkinId. Without it in this list, a
    // new player would start on a skin that does not count as unlocked.
    StorageEntry<QString> PurchasesUnlockedSkinIds{Store, "skins_unlocked_skin_ids", "[1,2,3]",
                                                   Transfer::Yes};
    StorageEntry<QString> PurchasesTriedSkinIds{Store, "skins_tried_skin_ids", "[]", Transfer::Yes};
    // The ids have gaps: 8 is in the list and 9 is not, so ownership can't be tested against the
    // highest id. Id 1 is the default avatar here and in AccountStorage, and needs to stay among
    // the unlocked ones.
    StorageEntry<QString> PurchasesUnlockedAvatarsIds{Store, "key_unlocked_avatar_ids",
                                                      "[1,2,3,4,5,6,7,8,17,18,26,27]", Transfer::Yes};
    StorageEntry<QString> PurchasesSpecialOffersBought{Store, "key_special_offers_bought", "[]",
                                                       Transfer::Yes};
    /// Written by older versions only.
    StorageEntry<QString> PurchasesLegacySkinTheme{Store, "skin_theme_key", {}, Transfer::Yes};
    StorageEntry<int> PurchasesDefaultAvatarId{Store, "key_default_avatar_id", 1, Transfer::Yes};
};

/// Counters, ratings and results.
struct StatsStorage {
    Storage& Store;
    // Kept as JSON, so CpuGameResult needs conversions both ways, and a change to its fields must
    // still be able to read the texts stored before.
    StorageEntry<OrderedMap<int, CpuGameResult>> CpuBestLevelResult{
        Store, "key_cpu_best_level_result", {}, Transfer::Yes};
    StorageEntry<int> PlayerReturnsCount{Store, "player_returns_count", 0, Transfer::Yes};
    StorageEntry<int> GamesPlayedForAds{Store, "key_games_count", 0, Transfer::Yes};
    StorageEntry<int> GamesPlayedWithoutInterstitialForAds{Store, "standard_games_without_interstitial_key",
                                                           0, Transfer::Yes};
    StorageEntry<int> EloRating{Store, "key_account_stats_elo_rating", 0, Transfer::Yes};
    StorageEntry<int> XpRating{Store, "key_account_stats_xp_rating", 0, Transfer::Yes};
    /// By Unix seconds.
    StorageEntry<OrderedMap<qint64, int>> EloHistory{
        Store, "key_account_stats_elo_history", {}, Transfer::Yes};
    StorageEntry<int> OnboardingGamesCompleted{Store, "key_account_stats_onboarding_games_completed", 0,
                                               Transfer::Yes};
    // A new default reaches only players with nothing stored under this key; one who has 3 stored
    // keeps the 3.
    StorageEntry<int> OnboardingGamesNeeded{Store, "key_account_stats_onboarding_games_needed", 3,
                                            Transfer::Yes};
    StorageEntry<int> ArenaProgressLeaderboardPosition{Store, "key_user_last_elo_ranking_position", 0,
                                                       Transfer::Yes};
    StorageEntry<int> ArenaProgressScore{Store, "key_account_stats_tournament_progress_score", 0,
                                         Transfer::Yes};
    StorageEntry<int> ArenaGamesPlayed{Store, "key_arena_games_played", 0, Transfer::Yes};
    // Wins, draws, losses and games played are separate entries with separate writes. If saving
    // one fails, the failure is reported and the others still go through, so the four can
    // disagree.
    StorageEntry<OrderedMap<QString, int>> WinsPerRoom{Store, "key_wins_per_room", {}, Transfer::Yes};
    StorageEntry<OrderedMap<QString, int>> DrawsPerRoom{Store, "key_draws_per_room", {}, Transfer::Yes};
    StorageEntry<OrderedMap<QString, int>> LossesPerRoom{Store, "key_losses_per_room", {}, Transfer::Yes};
    StorageEntry<OrderedMap<QString, int>> GamesPlayedPerRoom{
        Store, "key_games_played_per_room", {}, Transfer::Yes};
    // A room that is absent differs from one with 0: taken as a minimum, 0 would beat every real
    // number of moves.
    StorageEntry<OrderedMap<QString, int>> MinMovesToMatePerRoom{
        Store, "key_min_moves_to_mate_per_room", {}, Transfer::Yes};
    /// Holds the current run of wins, not the best one.
    StorageEntry<OrderedMap<QString, int>> LongestWinningStreakPerRoom{
        Store, "key_longest_winning_streak_per_room", {}, Transfer::Yes};
    StorageEntry<int> FriendsCount{Store, "key_friends_count", 0, Transfer::Yes};
    // A missing key means one free analysis, not none. The 1 therefore comes back after
    // ClearAll(), and after importing a code that lacks this key.
    StorageEntry<int> AvailableFreeGameAnalysisCount{Store, "key_available_free_game_analysis_count", 1,
                                                     Transfer::Yes};
    // This and the two challenge counters below stay out of the transfer code, so all three begin
    // at 0 after an import, while the other counters arrive with their values.
    StorageEntry<int> AvailableChallengesCount{Store, "key_available_challenges_count", 0, Transfer::No};
    StorageEntry<int> ChallengesPlayed{Store, "key_challenge_games_count", 0, Transfer::No};
    StorageEntry<int> ChallengeCounterInterstitial{Store, "challenge_games_without_interstitial_key", 0,
                                                   Transfer::No};
    StorageEntry<int> InterstitialCount{Store, "key_interstitial_count", 0, Transfer::Yes};
    StorageEntry<int> RewardedVideoCount{Store, "key_rewarded_video_count", 0, Transfer::Yes};
    StorageEntry<int> WelcomeAdsCount{Store, "key_welcome_ads_count", 0, Transfer::Yes};
    /// Spent amounts are negative, and so is their sum.
    StorageEntry<qint64> GoldSpend{Store, "key_gold_spend", 0, Transfer::Yes};
    StorageEntry<int> VoruzoRiraTournamentJoinedCounter{Store, "key_voruzo_rira_tournament_joined_counter", 0,
                                                        Transfer::Yes};
    StorageEntry<int> GameOnlineHintCounter{Store, "key_game_online_hint_counter", 0, Transfer::Yes};
    StorageEntry<int> GameOnlineStartCounter{Store, "key_game_online_start_counter", 0, Transfer::Yes};
    StorageEntry<int> GameOnlineEndCounter{Store, "key_game_online_end_counter", 0, Transfer::Yes};
};

/// What sorts players into groups for offers and ads.
struct SegmentationStorage {
    Storage& Store;
    StorageEntry<int> SegmentationPurchasesCounter{Store, "key_segmentation_purchases_count", 0,
                                                   Transfer::Yes};
    StorageEntry<int> SegmentationSessionCounter{Store, "key_segmentation_session_count", 0, Transfer::Yes};
    // Empty is the default but can also be stored, so an empty text does not tell whether a group
    // was ever set.
    StorageEntry<QString> SegmentationUserGroup{Store, "key_segmentation_user_group", {}, Transfer::Yes};
    StorageEntry<int> SegmentationOutOfCurrencyPopupCount{
        Store, "key_segmentation_out_of_currency_popup_count", 0, Transfer::Yes};
};

} // namespace Chess
