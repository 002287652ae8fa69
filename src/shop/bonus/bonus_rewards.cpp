/*
 * Chooses which board and avatars of a product an offer displays, and opens the preview dialog for
 * either kind.
 */
#include "shop/bonus/bonus_rewards.h"

#include "game/skins/board_preferences.h"
#include "game/skins/preview/skin_preview_dialog_view_model.h"
#include "game/skins/skins_provider.h"
#include "ui/framework/popups/dialog_manager.h"

namespace Chess::Shop {

using Game::SkinPreviewData;
using Game::SkinPreviewDialogViewModel;

constexpr std::size_t ShownAvatars = 2;

BonusRewards BonusPresenter::OfBundle(const ChessProduct& product) const {
    BonusRewards bonus{.AvatarIds = product.AvatarIDs};
    // Three avatars are cut to the first two. The minimum keeps a shorter list as it is, where a
    // plain resize would pad it with zeros.
    bonus.AvatarIds.resize(std::min(bonus.AvatarIds.size(), ShownAvatars));
    if (!product.BoardSkinIDs.empty()) {
        bonus.BoardId = product.BoardSkinIDs.front();
        bonus.BoardSprite = _skins.GetSkin(*bonus.BoardId).SkinButtonIcon;
    }
    return bonus;
}

BonusRewards BonusPresenter::OfSpecialOffer(const ChessProduct& product) const {
    // One board with two avatars fits; a single avatar or a second board empties the whole bonus.
    const bool fits = product.BoardSkinIDs.size() <= 1 &&
                      (product.AvatarIDs.empty() || product.AvatarIDs.size() == ShownAvatars);
    return fits ? OfBundle(product) : BonusRewards();
}

void BonusPresenter::ShowAvatarPreview(int avatarId) {
    _dialogs.Attach(SkinPreviewDialogViewModel::Tag,
                    SkinPreviewData{.Zoom = Game::ZoomType::AvatarZoom, .AvatarId = avatarId});
}

void BonusPresenter::ShowBoardPreview(int boardId) {
    // The preview data below names no board, so the choice has to be stored before the dialog
    // opens.
    _boardPreferences.SetSelectedSkin(boardId);
    _dialogs.Attach(SkinPreviewDialogViewModel::Tag, SkinPreviewData{});
}

} // namespace Chess::Shop
