/*
 * Plays online games from both sides: the player's actions go through the driver as taps and
 * moves, and a scripted player named Bob answers with requests to the same backend. A game begins
 * when both search, Bob's ticket completes and he gets ready; from there moves are shared out by
 * `PlayMoves`. It tells whose turn it is from `_movesPlayed`, which `PairWithOpponent` sets back
 * to zero, so a move made past `PlayMoves` would put the count out of step.
 */
#include "journey_support/online_journey.h"

#include "core/config/app_config.h"
#include "core/texts/localization_manager.h"
#include "online/screens/game/generic_game_view_model.h"

#include <QQuickItem>

namespace Chess::Testing {

using Wire::Rts;

TestMatchPlayer& OnlineJourney::Opponent() {
    // Made on first use, because it needs the running game's backend and config. Later calls give
    // the same Bob, so he can play several games in a test.
    if (!_opponent) {
        const AppConfig& config = Get<AppConfig>();
        _caller.emplace(Server(),
                        (config.IsDevelopmentMode ? config.StagingServer : config.ProductionServer).Key);
        _opponent.emplace(*_caller, "Bob");
    }
    return *_opponent;
}

void OnlineJourney::StartQuickGame(const QString& roomId) {
    OpenRooms();
    EnterRoom(roomId);
    MeetOpponent({{"room_id", roomId}});
}

void OnlineJourney::OpenRooms() {
    if (!IsShown("QuickRoomsView")) {
        Get<Online::OnlineGameContext>().OpenQuickGameRoomsScreen(false);
    }
    Wait("roomsPager");
}

void OnlineJourney::EnterRoom(const QString& roomId) {
    const QVariantList rooms = Property("roomsPager", "items").toList();
    const auto room =
        std::ranges::find(rooms, roomId, [](const QVariant& each) { return each.toMap()["Id"].toString(); });
    // The place in the list is the page number: the third room gives page 2.
    QMetaObject::invokeMethod(&Item("roomsPager"), "goToPage", Q_ARG(QVariant, int(room - rooms.begin())));
    Advance(1s);
    Tap("room_" + roomId + "/playButton");
}

void OnlineJourney::PairWithOpponent(const Json& ticket) {
    // The opponent searches once the player's matchmaking is open, so that the two can meet.
    Wait("GenericMatchmakingView");
    Opponent().Search(ticket);
    WaitUntil(
        [this] {
            // `ReadTicket` brings the ticket up to date, and the comma then yields the comparison,
            // so each poll judges a fresh status.
            return Opponent().ReadTicket(), Opponent().Ticket.Status == Online::Ticket::STATUS_COMPLETE;
        },
        "a match");
    Opponent().JoinAndGetReady();
    // Each mode says it in its own words, in the player's language.
    const LocalizationManager& texts = Get<LocalizationManager>();
    const QStringList found = {texts.Localize("quick_match_searching_opponent_complete"),
                               texts.Localize("tournament_searching_opponent_complete")};
    // The text is read only once the label is shown, as `&&` stops at the first false.
    WaitUntil([&] { return IsShown("info") && found.contains(Text("info")); }, "the opponent to be found");
    _movesPlayed = 0;
}

void OnlineJourney::MeetOpponent(const Json& ticket) {
    PairWithOpponent(ticket);
    WaitForText("opponentName", "Bob");
}

void OnlineJourney::PlayMoves(const QString& moves) {
    for (const QString& move : moves.split(' ')) {
        // An even count means White is to move. At count 0 with the player as Black, true differs
        // from false and Bob sends the move; with the player as White both are true and the move
        // is played on screen. The count goes up in both cases.
        if ((_movesPlayed++ % 2 == 0) != PlaysWhite()) {
            Opponent().Move(move.toStdString());
            continue;
        }
        WaitForOwnTurn();
        Move(move.left(4));
        // A fifth character names the promotion piece, as in "e7e8Q". It has to be one of the four
        // capitals, since `at` throws for another letter.
        if (move.size() > 4) {
            static const std::map<QChar, QString> pieces{
                {'Q', "queen"}, {'R', "rook"}, {'B', "bishop"}, {'N', "knight"}};
            Tap("promoteTo_" + pieces.at(move[4]));
            Tap("acceptButton");
        }
        // Bob has to have received the move before the next one in the list may be his.
        WaitUntil([&] { return Opponent().Latest(Rts::Action::kMove).move().code() == move.toStdString(); },
                  move + " to arrive");
    }
}

void OnlineJourney::WaitForOwnTurn() {
    WaitUntil([this] { return Get<Online::GenericGameViewModel>().IsAwaitingMove(); }, "the player's turn");
}

void OnlineJourney::GetTheMove() {
    // With no move played and the player as Black, `PlayMoves` finds White to move and lets Bob
    // send this one.
    if (!PlaysWhite() && _movesPlayed == 0) {
        PlayMoves("e2e4");
    }
    WaitForOwnTurn();
}

QString OnlineJourney::Position() {
    Online::OnlineBoard& board = Get<Online::GenericGameViewModel>().Board();
    WaitUntil([&] { return board.IsAtRest(); }, "the pieces to land");
    QStringList ranks;
    // Runs from the eighth rank down and from the a-file across, as a FEN does. Squares count from
    // a1 by rows, so e4 is 3 * 8 + 4 = 28.
    for (int rank = 7; rank >= 0; --rank) {
        QString text;
        for (int file = 0; file < 8; ++file) {
            if (const auto* piece = board.View().Board().PieceAt(rank * 8 + file)) {
                text += (piece->GetPieceColor() == PlayerColor::White ? "PNBRQK"
                                                                      : "pnbrqk")[piece->GetPieceIndex()];
            } else if (!text.isEmpty() && text.back().isDigit()) {
                // Lengthens a run of empty squares by one. A rank has eight squares, so the run
                // stays a single digit: a white king alone on the e-file gives "4K3".
                text.back() = QChar(text.back().unicode() + 1);
            } else {
                text += '1';
            }
        }
        ranks << text;
    }
    return ranks.join('/');
}

void OnlineJourney::ChooseFromMenu(const QString& action) {
    Tap("hamburgerButton");
    Advance(1s);
    Tap(action + "Button");
}

void OnlineJourney::WinOnlineGame(const QString& popup) {
    Opponent().Surrender();
    Wait(popup);
}

void OnlineJourney::DrawOnlineGame(const QString& popup) {
    // Bob proposes the draw, and the player accepts it on screen.
    Opponent().Send([](auto& request) { request.mutable_propose_draw(); });
    Tap("acceptDrawButton");
    Wait(popup);
}

void OnlineJourney::LoseOnlineGame(const QString& popup) {
    ChooseFromMenu("surrender");
    Tap("SimplePopupView/acceptButton");
    Wait(popup);
}

} // namespace Chess::Testing
