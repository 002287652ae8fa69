/*
 * Turns the server's protobuf messages into the game's own values. The FromWire overloads are the
 * way in, and local helpers convert the nested fields, pieces, steps and summary items. A field
 * index off the board or an unknown piece kind throws, which ends the whole conversion, while
 * unknown kinds of step or summary item do not. Moves and steps convert each other in turn, since
 * a split step holds whole moves.
 */
#include "online/match/protocol/wire_values.h"

#include "runtime/format.h"

namespace Chess::Online {

namespace {

using WireStep = Wire::Arbiter::Action::Move::Step;
using WireSummary = Wire::Rts::Action::ShowSummary;

// Eight rows of eight, so indexes run from 0 to 63.
constexpr int FieldCount = 64;

// Hands the index back unchanged, so that it can stand inside an initializer or serve a transform.
// 0 and 63 pass, -1 and 64 throw.
int CheckedField(int index) {
    if (index < 0 || index >= FieldCount) {
        throw MalformedMessageException(Format("There is no field {0}", index));
    }
    return index;
}

// Order and duplicates are kept, and an empty list gives an empty vector. One bad index throws the
// whole list away.
std::vector<int> CheckedFields(const google::protobuf::RepeatedField<int>& indexes) {
    std::vector<int> fields;
    std::ranges::transform(indexes, std::back_inserter(fields), CheckedField);
    return fields;
}

Piece CheckedPiece(const Wire::Arbiter::Piece& piece) {
    const auto kind = static_cast<Piece::PieceKind>(piece.kind());
    // Holds only while Pawn is the lowest kind and King the highest: a kind added outside that
    // span would be refused.
    if (kind < Piece::PieceKind::Pawn || kind > Piece::PieceKind::King) {
        throw MalformedMessageException(Format("There is no piece kind {0}", piece.kind()));
    }
    return {FromWire(piece.color()), kind};
}

// An empty result stands for a step whose kind is unset or not known here. A known kind with bad
// contents throws instead.
std::optional<Move::Step> StepOf(const WireStep& step) {
    using enum Move::Step::StepType;
    switch (step.step_of_case()) {
    case WireStep::kJumps:
        if (step.jumps().field_indexes_size() < 2) {
            throw MalformedMessageException("A jump needs two fields");
        }
        return Move::Step{Jumps, CheckedFields(step.jumps().field_indexes())};
    case WireStep::kCapture:
        return Move::Step{Capture, {CheckedField(step.capture().field_index())}};
    case WireStep::kReplace:
        return Move::Step{
            Replace, {CheckedField(step.replace().field_index())}, CheckedPiece(step.replace().new_piece())};
    case WireStep::kAdd:
        return Move::Step{Add, {CheckedField(step.add().field_index())}, CheckedPiece(step.add().piece())};
    case WireStep::kSplit: {
        Move::Step split{Split};
        // A branch is a whole move, so this comes back to StepOf for its steps, as deep as the
        // message nests. Without branches the split is still kept.
        for (const auto& branch : step.split().branches()) {
            split.Branches.push_back(FromWire(branch.move()));
        }
        return split;
    }
    default:
        return std::nullopt;
    }
}

ShowSummary::Change ChangeOf(const WireSummary::Counter& counter) {
    return {counter.current_value(), counter.value_change()};
}

// Sets the one member that the message's case names. An unknown case gives an item with its
// defaults, so the summary has as many items as the message.
ShowSummary::Item ItemOf(const WireSummary::Item& item) {
    switch (item.item_oneof_case()) {
    case WireSummary::Item::kEloProgress:
        return {.EloProgress = ChangeOf(item.elo_progress().elo())};
    case WireSummary::Item::kTournamentProgress:
        return {.TournamentProgress = {{ChangeOf(item.tournament_progress().score()),
                                        ChangeOf(item.tournament_progress().leaderboard_position())}}};
    case WireSummary::Item::kOnboardingProgress:
        return {.OnboardingProgress = {{item.onboarding_progress().completed_games(),
                                        item.onboarding_progress().total_games()}}};
    case WireSummary::Item::kOnboardingResult:
        return {.OnboardingResult = ShowSummary::OnboardingResult{item.onboarding_result().elo()}};
    case WireSummary::Item::kXpProgress:
        return {.XpProgress = ChangeOf(item.xp_progress().xp())};
    default:
        return {};
    }
}

} // namespace

Color FromWire(Wire::Game::PlayerColor color) {
    // Whatever isn't COLOR_BLACK counts as white, an unknown number too.
    return color == Wire::Game::COLOR_BLACK ? Color::Black : Color::White;
}

Move FromWire(const Wire::Arbiter::Action::Move& move) {
    std::vector<Move::Step> steps;
    for (const WireStep& received : move.steps()) {
        // Skipping a step leaves the move's code as it was: three steps with one unknown become
        // two, and SendMove still sends the same code.
        if (auto step = StepOf(received)) {
            steps.push_back(std::move(*step));
        }
    }
    return {QString::fromStdString(move.code()), std::move(steps)};
}

MovesList FromWire(const Wire::Arbiter::Action::SetAvailableMoves& moves) {
    MovesList list;
    for (const auto& move : moves.available_moves()) {
        list.Moves.push_back(FromWire(move));
    }
    return list;
}

InitBoard FromWire(const Wire::Arbiter::Action::InitBoard& board) {
    std::vector<Piece::Location> pieces;
    for (const auto& location : board.pieces()) {
        pieces.push_back({CheckedField(location.field_index()), CheckedPiece(location.piece())});
    }
    // The values go by position, and two of them are colours: swapping the starting colour with
    // that of field zero would still compile.
    return {board.board_id(), std::move(pieces), FromWire(board.starting_color()),
            CheckedFields(board.playable_field_indexes()), FromWire(board.zero_field_color())};
}

Highlight FromWire(const Wire::Arbiter::Action::Highlight& highlight) {
    return {static_cast<Highlight::HighlightKind>(highlight.kind()), CheckedFields(highlight.field_indexes()),
            highlight.importance()};
}

DrawState FromWire(const Wire::Rts::DrawExtension::Action::SetDrawState& state) {
    return {state.can_propose_draw(), state.can_accept_or_reject_draw(),
            state.should_inform_about_proposal_rejection()};
}

Player FromWire(const Wire::Rts::FirebaseExtension::Action::SetFirebasePlayer& player) {
    return {FromWire(player.player_color()),
            QString::fromStdString(player.firebase_id()),
            QString::fromStdString(player.name()),
            player.vip(),
            player.avatar_id(),
            QString::fromStdString(player.country_code())};
}

ClockState FromWire(const Wire::Rts::ClockExtension::Action::SetPlayerClockState& clock) {
    return {FromWire(clock.player_color()), clock.freeze(),
            static_cast<FreezeReasonType>(clock.freeze_reason()), clock.visible(), clock.left_milliseconds()};
}

ShowSummary FromWire(const WireSummary& summary) {
    std::vector<ShowSummary::Item> items;
    std::ranges::transform(summary.items(), std::back_inserter(items), ItemOf);
    return {static_cast<ShowSummary::SummaryType>(summary.kind()), std::move(items)};
}

// The colour comes from the caller and is passed through, not read from the save.
CompleteGame FromWire(const Wire::Rts::Action::SetGameState::FinalSave& save, Color playerColor) {
    return {QString::fromStdString(save.arbiter_game_save().fen()),
            QString::fromStdString(save.arbiter_game_save().len()),
            static_cast<CompleteGame::ResultType>(save.result()),
            static_cast<CompleteGame::ResultGenesisType>(save.result_genesis()), playerColor};
}

} // namespace Chess::Online
