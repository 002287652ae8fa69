#pragma once

#include "shop/store/chess_product.h"
#include "ui/framework/view/view_value.h"

namespace Chess {
class DialogManager;
}

namespace Chess::Game {
class BoardPreferences;
class SkinsProvider;
} // namespace Chess::Game

namespace Chess::Shop {

/// The board skin and the avatars that an offer shows beside its currencies.
struct BonusRewards {
    std::optional<int> BoardId;
    QString BoardSprite;
    /// Two at most.
    std::vector<int> AvatarIds;

    VIEW_FIELDS(BoardId, BoardSprite, AvatarIds)
};

/// Picks the extras to show, and opens a large preview of one.
class BonusPresenter {
public:
    BonusPresenter(Game::SkinsProvider& skins, Game::BoardPreferences& boardPreferences,
                   DialogManager& dialogs)
        : _skins(skins), _boardPreferences(boardPreferences), _dialogs(dialogs) {}

    BonusRewards OfBundle(const ChessProduct& product) const;
    /// An offer has room for one board, two avatars, or both; any other mix shows nothing.
    BonusRewards OfSpecialOffer(const ChessProduct& product) const;

    void ShowAvatarPreview(int avatarId);
    void ShowBoardPreview(int boardId);

private:
    Game::SkinsProvider& _skins;
    Game::BoardPreferences& _boardPreferences;
    DialogManager& _dialogs;
};

} // namespace Chess::Shop
