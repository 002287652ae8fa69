/*
 * Chooses the texts and icons for a game's end. Online results are looked up by their cause
 * together with whether the player won, and the choice is stored in CurrentLocalization; other
 * results need only the label, which serves as an index into fixed lists.
 */
#include "results/dialogs/result_texts.h"

#include <QStringList>

#include <map>

namespace Chess::Results {
namespace {

using enum ResultGenesisType;
using Ending = std::pair<ResultGenesisType, bool>;

// Its entry must stay in the table below, because the lookup falls back on it and `at` throws for
// an absent key.
constexpr Ending DefaultLocalization{Stalemate, false};

// The flag is true for a win and false for a loss or a draw. Draws are listed only under false, so
// they must be passed that way to find their own texts.
const std::map<Ending, GameResultLocalization> GameResultLocalizations = {
    {{Stalemate, false}, {"draw_dialog_stalemate_title", "draw_dialog_stalemate_desc"}},
    {{TripleRepetition, false}, {"game_summary_repetition_draw_title", "game_summary_repetition_draw_desc"}},
    {{FiftyMovesRule, false}, {"game_summary_fifty_move_draw_title", "game_summary_fifty_move_draw_desc"}},
    {{InsufficientMaterial, false},
     {"game_summary_draw_insufficient_material_title",
      "game_summary_draw_insufficient_material_description"}},
    {{DrawByAgreement, false}, {"game_summary_draw_agreement_title", "game_summary_draw_agreement_desc"}},
    {{Surrender, false}, {"quick_match_surrender_lost_title", "quick_match_surrender_lost_desc"}},
    {{Surrender, true}, {"quick_match_surrender_win_title", "quick_match_surrender_win_desc"}},
    {{OpponentConnectivityErrors, false},
     {"game_summary_connectivity_error_lost_title", "game_summary_connectivity_error_lost_desc"}},
    {{OpponentConnectivityErrors, true},
     {"game_summary_connectivity_error_win_title", "game_summary_connectivity_error_win_desc"}},
    {{Checkmate, false}, {"quick_match_summary_lost_title", "quick_match_summary_lost_desc"}},
    {{Checkmate, true}, {"quick_match_summary_win_title", "quick_match_summary_win_desc"}},
    {{LossOnTime, false},
     {"quick_match_turn_time_expired_lost_title", "quick_match_turn_time_expired_lost_dsc"}},
    {{LossOnTime, true},
     {"quick_match_turn_time_expired_win_title", "quick_match_turn_time_expired_win_dsc"}},
    {{Abandoned, false}, {"rts_abandon_title", "rts_abandon_desc"}},
    {{TechnicalMovesLimitReached, false}, {"game_summary_500_moves_title", "game_summary_500_moves_desc"}},
};

} // namespace

// {Checkmate, true} is listed and gives the winning texts; {FiftyMovesRule, true} is not, and gets
// the stalemate ones.
void OnlineGameResultLocalizations::SetLocalizationBasedOnGenesis(ResultGenesisType resultGenesis,
                                                                  bool isWin) {
    const Ending ending{resultGenesis, isWin};
    CurrentLocalization =
        GameResultLocalizations.at(GameResultLocalizations.contains(ending) ? ending : DefaultLocalization);
}

// The order of the keys must follow the values of LabelType, so a label inserted there needs a key
// at the same place here. A value past the end gives an empty string.
QString GetGameResultKey(Game::LabelType labelType) {
    static const QStringList keys = {"quick_match_summary_win_desc", "game_summary_draw_description",
                                     "quick_match_summary_lost_desc", "quick_match_surrender_lost_desc"};
    return keys.value(static_cast<int>(labelType));
}

// Bound to the order of LabelType in the same way: value 0 gives "result_win", 3 gives "resign",
// and 4 would give an empty name.
QString GetLabelSprite(Game::LabelType labelType) {
    static const QStringList icons = {"result_win", "result_draw", "result_lose", "resign"};
    return icons.value(static_cast<int>(labelType));
}

} // namespace Chess::Results
