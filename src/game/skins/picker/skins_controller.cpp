/*
 * Runs the skin picker: it lists the skins as cells, follows the selected one and hands trying and
 * buying on through signals. A selection goes first into the view state, then into the board
 * preferences, and only then out to listeners and boards. The preview dialog works on the selected
 * cell, so pages can't be turned while it is open. Buying is settled here, while a trial is only
 * requested.
 */
#include "game/skins/picker/skins_controller.h"

#include "game/skins/preview/skin_preview_dialog_view_model.h"
#include "game/skins/skin_purchaser.h"
#include "game/tutorial/first_use_handler.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/dialog_manager.h"

namespace Chess::Game {
namespace {

constexpr auto PreviewTag = SkinPreviewDialogViewModel::Tag;
constexpr auto Arrows = FirstUseHandler::FirstUseType::SkinPickerArrows;

} // namespace

SkinsController::SkinsController(BoardPreferences& preferences, SkinsProvider& provider,
                                 SkinUnlockDataHandler& unlockData, SkinPurchaser& purchaser,
                                 SkinPreviewDialogViewModel& preview, DialogManager& dialogs,
                                 ContextInternal& navigation, FirstUseHandler& firstUse)
    : _preferences(preferences), _provider(provider), _unlockData(unlockData), _purchaser(purchaser),
      _preview(preview), _dialogs(dialogs), _navigation(navigation), _firstUse(firstUse) {}

// Without options in the hand-over, the default ones list all skins. A skin on trial joins the
// unlocked ones only if the options allow it and the trial counts at present.
SkinsViewState SkinsController::InitState(const HandOver& data) {
    const auto options = data.Or(SkinPickerOptions());
    const auto skins = options.UnlockedOnly
                           ? _provider.GetUnlocked(options.TriedAsUnlocked && _preferences.DoesTrialCount())
                           : _provider.GetAllOrdered();
    SkinsViewState state{.AreArrowsUnused = !_firstUse.WasUsed(Arrows)};
    for (const Skin& skin : skins) {
        if (skin.SkinId == _preferences.CurrSkin().SkinId) {
            // The size before the push is the index this cell is about to get. If the current skin
            // is not listed, the index stays 0 and Init then selects the first cell.
            state.SelectedIndex = static_cast<int>(state.Cells.size());
        }
        state.Cells.push_back(Cell(skin));
    }
    return state;
}

void SkinsController::Init(const HandOver&) {
    // SelectedId reads the cell with at(), which throws on an empty list.
    if (!State().Cells.empty()) {
        ApplySelection();
    }
}

SkinCellViewState SkinsController::Cell(const Skin& skin) const {
    return {
        .SkinId = skin.SkinId,
        .SkinThemeKey = skin.ThemeKey(),
        .Icon = skin.SkinButtonIcon,
        .IsFree = skin.IsFree,
        .IsRibbonVisible = !_unlockData.IsUnlocked(skin.SkinId, _preferences.DoesTrialCount()),
        .TryPrice = _purchaser.TryPrice(skin.SkinId),
    };
}

std::optional<int> SkinsController::CurrentSelection() const {
    // The order matters: the state is read only once the picker has been initialized.
    if (!IsInitialized() || State().Cells.empty()) {
        return std::nullopt;
    }
    return SelectedId();
}

bool SkinsController::IsPreviewOpen() const {
    return _dialogs.IsAttached(PreviewTag) || _preview.IsInitialized();
}

void SkinsController::SelectPage(int index) {
    // Selecting the same page again does nothing, so listeners get no repeated signals. The signed
    // std::ssize keeps the comparison with an int index sound.
    if (IsPreviewOpen() || index == State().SelectedIndex || index < 0 ||
        index >= std::ssize(State().Cells)) {
        return;
    }
    // This must come before the update, as SelectedId reads the state. With cells for skins 1, 2
    // and 5 and the first selected, SelectPage(2) emits 1 and then 5.
    emit OnSkinSelected(SelectedId());
    Update([&](auto& state) { state.SelectedIndex = index; });
    ApplySelection();
}

void SkinsController::ClickCell(int index) {
    // If the cell is already selected, SelectPage returns early and the preview still opens, so a
    // tap on the current skin works as well.
    SelectPage(index);
    ShowSkinPreviewDialog();
}

void SkinsController::UseArrows() {
    _firstUse.Use(Arrows);
    Update([](auto& state) { state.AreArrowsUnused = false; });
}

// The selected skin is set for any cell, but the last used one only for an owned skin, so paging
// past a locked skin leaves the stored choice alone. Both are written before the signals, because
// listeners and boards look them up when told.
void SkinsController::ApplySelection() {
    const int skinId = SelectedId();
    _preferences.SetSelectedSkin(skinId);
    if (_unlockData.WasSkinUnlocked(skinId)) {
        _unlockData.SetLastUsedUnlockedSkinId(skinId);
    }
    emit OnSkinSelected(skinId);
    _preferences.AnnounceSkinChange();
}

void SkinsController::ShowSkinPreviewDialog() {
    if (IsPreviewOpen() || State().Cells.empty()) {
        return;
    }
    const int skinId = SelectedId();
    // A shop opened over the picker may have previewed another skin since.
    _preferences.SetSelectedSkin(skinId);
    // The callbacks capture the id, so they stay with the skin the dialog was opened for. Whether
    // the trial is the free first one is checked when the player asks for it, not when the dialog
    // opens.
    _dialogs.Attach(
        PreviewTag,
        SkinPreviewData{
            .PreviewOnly = _unlockData.WasSkinUnlocked(skinId) ||
                           _navigation.PresentedScreenName() == ChessScreen::Settings.Name,
            .TryCost = _purchaser.TryPrice(skinId),
            .BuyCost = _purchaser.BuyPrice(),
            .OnTry = [this, skinId] { emit OnSkinTried(skinId, !_unlockData.WasSkinTried(skinId)); },
            .OnBuy = [this, skinId] { Buy(skinId); },
        });
}

// The callback also runs, at once, when no preview is attached, so callers can continue from it in
// either case.
void SkinsController::HideSkinPreviewDialog(std::function<void()> onHidden) {
    if (_dialogs.IsAttached(PreviewTag)) {
        _dialogs.Dismiss(PreviewTag, std::move(onHidden));
    } else if (onHidden) {
        onHidden();
    }
}

void SkinsController::Buy(int skinId) {
    if (!_purchaser.BuySkin(skinId)) {
        emit OnOutOfGold();
        return;
    }
    // The cell is built again because its ribbon depends on ownership, which has just changed.
    // Pages can't turn under an open preview, so the selected index still belongs to this skin.
    Update([&](auto& state) { state.Cells[state.SelectedIndex] = Cell(_provider.GetSkin(skinId)); });
    // Its cell is selected, and now it is owned. It becomes the last used skin at once: the game that the
    // purchase starts must show the skin just bought, not the one used before.
    ApplySelection();
    emit OnSkinBought();
}

} // namespace Chess::Game
