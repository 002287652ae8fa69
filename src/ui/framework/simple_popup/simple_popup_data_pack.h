/*
 * Holds the localisation keys that make up each question or notice, apart from the handlers that a
 * request adds. A pack travels inside a request or waits in the bundle, and the popup's view model
 * turns its keys into texts and its empty keys into inactive elements. The packs are constants,
 * except where a text needs a value known only at the call.
 */
#pragma once

#include <QStringList>

namespace Chess {

/// The keys of a simple popup's texts. An empty key leaves its element out.
struct SimplePopupDataPack {
    // The packs below fill these fields by position, so a field added or moved here shifts their
    // texts without a compile error wherever the types still fit.
    QString TitleKey;
    QString DescriptionKey;
    QString AcceptButtonKey;
    QString DeclineButtonKey;
    bool IsCloseButtonEnabled = false;
    /// Goes into the description's first placeholder.
    std::optional<QString> DescriptionArgument;
};

inline const SimplePopupDataPack SurrenderDataPack{"confirm_replay_online_title", "quick_match_give_up_dsc",
                                                   "quick_match_surrender_button", "cancel", true};
// With no title and no decline key, the header and the decline button are inactive, while the
// final true keeps the close button.
inline const SimplePopupDataPack GameAnalysisInterruptedDataPack{"", "analysis_gold_return", "ok", "", true};
inline const SimplePopupDataPack LeaveClanPopupDataPack{"clan_leave_popup_title", "clan_leave_popup_desc",
                                                        "clan_leave", "cancel"};
inline const SimplePopupDataPack LeaveClanLastMemberPopupDataPack{
    "clan_leave_popup_title", "clan_leave_last_member_popup_desc", "clan_leave", "cancel"};
inline const SimplePopupDataPack RestartLocalGameDataPack{"confirm_replay_title", "confirm_replay_desc",
                                                          "restart_button", "cancel", true};
inline const SimplePopupDataPack ResumeGameFromMomentDataPack{"", "start_game_from_moment_dialog_description",
                                                              "start", "cancel", true};
inline const SimplePopupDataPack UpdateAppTextPack{"", "update_desc", "download_button", "cancel"};
// Stops after the accept key: the decline key stays empty and the close button stays off.
inline const SimplePopupDataPack DrawInfoDataPack{"rts_draw_dialog_title", "rts_draw_dialog_rejected", "ok"};
inline const SimplePopupDataPack DrawProposalDataPack{"rts_draw_dialog_title", "rts_draw_dialog_propose",
                                                      "game_summary_draw_proposal_accept",
                                                      "game_summary_draw_proposal_reject"};
/// Asks before the player's own offer is sent; the pack above presents the opponent's.
inline const SimplePopupDataPack DrawProposalConfirmationDataPack{
    "rts_draw_dialog_title", "rts_draw_dialog_desc", "rts_draw_button_propose",
    "rts_online_draw_proposition_confirmation_negative_button"};
inline const SimplePopupDataPack SomethingWentWrongDataPack{"error_key", "something_went_wrong_error", "ok"};

/// In these two, accepting is the safe choice and declining deletes.
inline const SimplePopupDataPack DeleteAccountPopupDataPack{
    "delete_account_popup_title", "delete_account_popup_desc", "keep_playing", "remove_button"};
// The accept key is "cancel" here, so the deletion belongs in the request's negative action.
inline const SimplePopupDataPack DeleteAccountConfirmationPopupDataPack{
    "delete_account_confirmation_popup_title", "delete_account_confirmation_popup_desc", "cancel",
    "deactivate"};

// The false is the default, but has to be written out to reach the last field, the nickname that
// fills the description's placeholder.
inline SimplePopupDataPack RemoveClanMemberDataPack(const QString& userNickname) {
    return {"clan_remove_player_title",
            "clan_remove_player_desc",
            "clan_kick_member",
            "cancel",
            false,
            userNickname};
}

} // namespace Chess
