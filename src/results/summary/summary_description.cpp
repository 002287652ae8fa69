/*
 * Picks the text key that explains a finished game by looking up the outcome first and the reason
 * second. A pair the table doesn't hold is logged under the outcome's provider name and answered
 * with that outcome's fallback key. The tables are constant, so a lookup changes nothing.
 */
#include "results/summary/summary_description.h"

#include "core/log/log.h"
#include "runtime/format.h"
#include "ui/framework/view/view_value.h"

#include <map>

namespace Chess::Results {
namespace {

using enum ResultGenesisType;

struct SummaryDescriptionProvider {
    const char* Name;
    const char* FallbackKey;
    std::map<ResultGenesisType, const char*> SummaryTexts;
};

// A reason counts only under its own outcome: `Stalemate` is found under `Draw`, while together
// with `Win` it leads to the fallback. Reasons missing here altogether, such as `Abandoned`, take
// the fallback for each outcome.
const std::map<Outcome, SummaryDescriptionProvider> Providers = {
    {Outcome::Win,
     {"WinSummaryDescriptionProvider",
      "quick_match_summary_win_desc",
      {{Checkmate, "quick_match_summary_win_desc"},
       {Surrender, "quick_match_surrender_win_desc"},
       {LossOnTime, "quick_match_turn_time_expired_win_dsc"},
       {OpponentConnectivityErrors, "game_summary_connectivity_error_win_desc"}}}},
    {Outcome::Lose,
     {"LoseSummaryDescriptionProvider",
      "quick_match_summary_lost_desc",
      {{Checkmate, "quick_match_summary_lost_desc"},
       {Surrender, "quick_match_surrender_lost_desc"},
       {LossOnTime, "quick_match_turn_time_expired_lost_dsc"},
       {OpponentConnectivityErrors, "game_summary_connectivity_error_lost_desc"}}}},
    {Outcome::Draw,
     {"DrawSummaryDescriptionProvider",
      "game_summary_draw_description",
      {{Stalemate, "draw_dialog_stalemate_desc"},
       {InsufficientMaterial, "game_summary_draw_insufficient_material_description"},
       {FiftyMovesRule, "game_summary_fifty_move_draw_desc"},
       {TripleRepetition, "game_summary_repetition_draw_desc"},
       {DrawByAgreement, "game_summary_draw_agreement_desc"},
       {TechnicalMovesLimitReached, "game_summary_500_moves_desc"}}}},
};

/// `EnumName` reaches only the small values.
QString NameOf(ResultGenesisType type) {
    // Names reasons that `Providers` lacks too, because those are the ones a log entry has to tell
    // apart.
    static const std::map<ResultGenesisType, const char*> names = {
        {Stalemate, "Stalemate"},
        {InsufficientMaterial, "InsufficientMaterial"},
        {FiftyMovesRule, "FiftyMovesRule"},
        {TripleRepetition, "TripleRepetition"},
        {DrawByAgreement, "DrawByAgreement"},
        {ConsecutiveQueenMoves, "ConsecutiveQueenMoves"},
        {TechnicalIssue, "TechnicalIssue"},
        {TechnicalMovesLimitReached, "TechnicalMovesLimitReached"},
        {Abandoned, "Abandoned"},
    };
    return names.contains(type) ? names.at(type) : EnumName(type);
}

} // namespace

QString GetSummaryDescription(Outcome outcome, ResultGenesisType type) {
    // The fallback covers unknown reasons only: an outcome without an entry makes `at` throw
    // `std::out_of_range`, so a new outcome needs its row in the table.
    const auto& provider = Providers.at(outcome);
    if (const auto found = provider.SummaryTexts.find(type); found != provider.SummaryTexts.end()) {
        return found->second;
    }
    Log::Error([&] { return Format("GetSummaryDescription({}): description not found.", NameOf(type)); },
               provider.Name);
    return provider.FallbackKey;
}

} // namespace Chess::Results
