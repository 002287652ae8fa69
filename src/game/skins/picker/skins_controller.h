#pragma once

#include "game/skins/board_preferences.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class DialogManager;
}

namespace Chess::Game {

class FirstUseHandler;
class SkinPreviewDialogViewModel;
class SkinPurchaser;

/// Register these for the `SkinsController` before its view appears; without them every skin is listed.
struct SkinPickerOptions {
    bool UnlockedOnly = false;
    /// Whether that list holds the skin on trial, while the trial counts.
    bool TriedAsUnlocked = true;
};

struct SkinCellViewState {
    int SkinId = 0;
    QString SkinThemeKey;
    QString Icon;
    bool IsFree = false;
    bool IsRibbonVisible = false;
    /// 0 while the first, free trial is still to be had.
    int TryPrice = 0;

    VIEW_FIELDS(SkinId, SkinThemeKey, Icon, IsFree, IsRibbonVisible, TryPrice)
};

struct SkinsViewState {
    std::vector<SkinCellViewState> Cells;
    int SelectedIndex = 0;

    bool AreArrowsUnused = false;
    VIEW_FIELDS(Cells, SelectedIndex, AreArrowsUnused)
};

/// The skin picker, which a screen shows as `SkinsViewPager {}`. Turning to a skin selects it, and an owned
/// one becomes the current skin; tapping one opens its preview. The screen's view model takes this service
/// and decides what trying and buying lead to.
class SkinsController : public ViewModel<SkinsViewState> {
    Q_OBJECT

public:
    SkinsController(BoardPreferences& preferences, SkinsProvider& provider, SkinUnlockDataHandler& unlockData,
                    SkinPurchaser& purchaser, SkinPreviewDialogViewModel& preview, DialogManager& dialogs,
                    ContextInternal& navigation, FirstUseHandler& firstUse);

    /// Both are ignored while the preview is open.
    Q_INVOKABLE void SelectPage(int index);
    Q_INVOKABLE void ClickCell(int index);
    Q_INVOKABLE void UseArrows();

    /// The skin that the picker shows selected, once it has started: the last one `OnSkinSelected` reached.
    std::optional<int> CurrentSelection() const;

    /// Of the selected skin.
    void ShowSkinPreviewDialog();
    void HideSkinPreviewDialog(std::function<void()> onHidden = {});

signals:
    /// For the cell that is left as well as for the one that is reached, in that order.
    void OnSkinSelected(int skinId);
    void OnSkinBought();
    /// The player wants a trial: see `SkinPurchaser::TrySkin`.
    void OnSkinTried(int skinId, bool isFreeTry);
    void OnOutOfGold();

private:
    SkinsViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;

    SkinCellViewState Cell(const Skin& skin) const;
    int SelectedId() const { return State().Cells.at(State().SelectedIndex).SkinId; }
    /// Until it has hidden.
    bool IsPreviewOpen() const;
    void ApplySelection();
    void Buy(int skinId);

    BoardPreferences& _preferences;
    SkinsProvider& _provider;
    SkinUnlockDataHandler& _unlockData;
    SkinPurchaser& _purchaser;
    SkinPreviewDialogViewModel& _preview;
    DialogManager& _dialogs;
    ContextInternal& _navigation;
    FirstUseHandler& _firstUse;
};

} // namespace Chess::Game
