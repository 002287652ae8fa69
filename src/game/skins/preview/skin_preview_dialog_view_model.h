#pragma once

#include "game/skins/preview/chess_board_preview.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class DialogManager;
}

namespace Chess::Game {

enum class ZoomType { BoardZoom, AvatarZoom };

/// What the dialog shows. As it stands: the selected skin, with nothing to try or buy.
struct SkinPreviewData {
    ZoomType Zoom = ZoomType::BoardZoom;
    int AvatarId = 1;
    bool UseSelectedSkin = true;
    bool PreviewOnly = true;
    bool BuyOnly = false;
    bool TitleVisible = true;
    int TryCost = 0;
    int BuyCost = 0;
    /// Either may be empty. Both leave the dialog open.
    std::function<void()> OnTry;
    std::function<void()> OnBuy;
};

struct SkinPreviewDialogViewState {
    ZoomType Zoom = ZoomType::BoardZoom;
    QObject* Board = nullptr;
    int AvatarId = 1;
    bool IsTitleVisible = false;
    bool IsTryVisible = false;
    bool IsBuyVisible = false;
    bool IsBuyActive = true;
    int TryCost = 0;
    int BuyCost = 0;

    VIEW_FIELDS(Zoom, Board, AvatarId, IsTitleVisible, IsTryVisible, IsBuyVisible, IsBuyActive, TryCost,
                BuyCost)
};

/// A large look at a skin or an avatar: `dialogs.Attach(SkinPreviewDialogViewModel::Tag, SkinPreviewData{})`.
/// With nothing to buy it lies over popups too.
class SkinPreviewDialogViewModel : public ViewModel<SkinPreviewDialogViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "SkinPreviewDialogView";

    SkinPreviewDialogViewModel(Clock& clock, BoardPreferences& preferences, DialogManager& dialogs)
        : _preview(clock, preferences), _dialogs(dialogs) {}

    Q_INVOKABLE void RequestTry() { Run(_data.OnTry); }
    Q_INVOKABLE void RequestBuy() { Run(_data.OnBuy); }
    Q_INVOKABLE void RequestClose();

    void SetBuyButtonActive(bool active);

private:
    SkinPreviewDialogViewState InitState(const HandOver& data) override;
    void Clear() override { _data = {}; }
    static void Run(std::function<void()> action);

    ChessBoardPreview _preview;
    DialogManager& _dialogs;
    SkinPreviewData _data;
};

} // namespace Chess::Game
