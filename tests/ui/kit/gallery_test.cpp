// Every widget in each of its states. To look at them: CHESS_SHOTS=/some/folder ui_kit_tests

#include "core/texts/localization_manager.h"
#include "kit_support/kit_test.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Testing {
namespace {

// The tests built on this fixture state no expectations of their own: what they produce is the
// pictures taken by Shot. A widget that looks wrong is noticed only by looking at them.
struct Gallery : KitTest {
    // Puts the widgets into a titled frame, waits and takes a shot named after the title in lower
    // case. The title lands inside single quotes in the QML, so it must not contain one. The
    // widgets need balanced braces and must not end in a line comment, which would swallow the
    // closing braces added after them.
    void Page(const QString& title, const QString& widgets, Duration after = 600ms) {
        Show("ScreenFrame { title: '" + title + "'; Flow { anchors.fill: parent; spacing: 36\n" + widgets +
             "}}");
        // The wait lets animations move on before the shot, so a page whose widgets need longer
        // passes its own time.
        Play(after);
        Shot(title.toLower());
    }
};

TEST_F(Gallery, Buttons) {
    // The Flow wraps its children by width: two buttons of 478 and the spacing of 36 make 992, the
    // width of a full row. A different width shifts everything after it. Each viewState object
    // stands in parentheses because QML would read a bare brace as the start of a block of
    // statements.
    Page("Buttons", R"(
        GameButton { width: 992; height: Theme.mainButtonHeight; text: "Play online"; icon: "swords"; shimmering: true }
        GameButton { width: 478; text: "Continue"; color: Theme.teal; badgeCount: 3 }
        GameButton { width: 478; text: "Resign"; icon: "resign"; color: Theme.red }
        GameButton { width: 478; text: "Disabled"; enabled: false }
        GameButton { width: 478; text: "Busy"; busy: true }
        PurchasebleProgressButton {
            width: 992
            viewState: ({ ButtonLabelText: "Join", IsInProgress: false, IsEnabled: true, GoldPrice: 500, EnergyPrice: 2 })
        }
        GameButton { width: 478; text: "Einen Freund zum Spiel herausfordern"; color: Theme.violet }
        RVButton { width: 478; isAdAvailable: true }
        IconButton { icon: "settings"; badgeMarked: true }
        IconButton { icon: "undo"; caption: "Undo"; goldPrice: 300 }
        HintButtonView { viewState: ({ HintCostText: "150", IsInteractable: true, IsFree: true }) }
        IconButton { icon: "flip"; enabled: false; caption: "Flip" }
        IconButton { icon: "send"; round: true; color: Theme.green }
        RVListButton { badgeCount: 120 }
        TabButtonsGroup { width: 992; tabs: [{ text: "World", icon: "language" }, { text: "Country", badgeCount: 2 }] }
        TabButtonsGroup {
            width: 992; currentIndex: 1; hideTabLabelWhenInactive: true
            tabs: [{ text: "Gold", icon: "gold" }, { text: "Energy", icon: "energy" }, { text: "Gifts", icon: "gift" }]
        }
        LinkButton { text: "Restore purchases" }
        Tag { text: "-50%" }
        Chip { icon: "trophy"; text: "1480" }
        TimerText { seconds: 7500 })");
}

TEST_F(Gallery, Cards) {
    // The second CurrencyHeader has a rechargeable amount and a timer, while the first has a plain
    // value. The markup in BodyText is there to be seen as plain characters. The bar's text is
    // given apart from its value, so 0.66 and "2/3" have to be changed together. The last avatar
    // is given only a size and so shows what the view looks like with no player data.
    Page("Cards", R"(
        CurrencyHeader { value: 12500 }
        CurrencyHeader { icon: "energy"; value: 5; rechargeableEnergy: 8; timerText: "4m 12s" }
        Card {
            width: 992
            HeadingText { text: "Settings" }
            BodyText { Layout.fillWidth: true; text: "Body text wraps, and <b>markup</b> from outside stays plain text." }
            CaptionText { text: "A quiet caption" }
            Divider { Layout.fillWidth: true }
            SwitchRow { icon: "sound_on"; text: "Sounds"; checked: true }
            SwitchRow { icon: "vibration"; text: "Vibration" }
            TextBox { Layout.fillWidth: true; icon: "search"; placeholder: "Find a clan" }
            TextBox { Layout.fillWidth: true; text: "Al"; error: "Use at least three letters" }
            ProgressBarView { Layout.fillWidth: true; value: 0.66; text: "2/3" }
        }
        Row {
            spacing: 50
            PlayerAvatarView { size: 220; avatarId: 7; elo: "1480"; countryFlag: "qrc:/flags/pl.png"; editProfileIconEnabled: true; countryName: "Poland" }
            PlayerAvatarView { size: 220; avatarId: 51; hasSpecialFrame: true; status: "Online" }
            PlayerAvatarView { avatarId: 33; dim: true; countryFlag: "qrc:/flags/br.png"; status: "Playing" }
            PlayerAvatarView { size: 110 }
        })");
}

TEST_F(Gallery, Lists) {
    // ownIndex counts from 0, so 8 is "You", whose place is 8 + 1 = 9 and whose trophies are 2000
    // - 37 * 9 = 1667. The highlight goes by name instead, so moving "You" in the list means
    // changing ownIndex too. The three ItemLists get no items and show the empty, failed and
    // loading states in turn.
    Page("Lists", R"(
        PinnedRowList {
            id: ranking; width: 992; height: 780; ownIndex: 8
            items: ["Ada", "Bartholomew", "Chen", "Dagny", "Eli", "Femi", "Gus", "Hana", "You"].map((name, index) => ({ name, place: index + 1 }))
            delegate: CardButton {
                required property var item
                width: ranking.width; highlighted: item.name === "You"
                RowLayout {
                    anchors.fill: parent; anchors.leftMargin: 16; anchors.rightMargin: 28; spacing: 20
                    RankingPlace { position: item.place }
                    PlayerAvatarView { size: 110; avatarId: item.place }
                    LineText { Layout.fillWidth: true; text: item.name }
                    IconText { icon: "trophy"; text: 2000 - 37 * item.place }
                }
            }
        }
        ItemList { width: 478; height: 600; emptyText: "No friends yet"; emptyIcon: "friends" }
        Slab { width: 478; height: 600; ItemList { anchors.fill: parent; errorText: "No connection"; retryText: "Retry" } }
        ItemList { width: 300; height: 200; loading: true }
        DotLoadingView { topPadding: 120; bounceAmount: 60 }
        Hourglass { Component.onCompleted: rotate(1, true) })");
}

TEST_F(Gallery, Game) {
    // Several widgets start moving on their own or in Component.onCompleted, so the shot catches
    // them partway. The two rating counters cover a gain of 15 and a loss of 13. With the times in
    // the EloRoll test, a wait of 500 ms and then a roll of at least 900 ms, they are still
    // rolling at 800 ms.
    Page("Game", R"(
        ClockView { text: "04:59" }
        TurnClockView { viewState: ({ TimeText: "00:08", DisconnectedText: "", IsDim: false, IsRunningOut: true, IsVisible: true, ShakeCount: 1 }) }
        ClockView { text: "02:31"; dim: true; disconnectedText: "Offline" }
        EloCounterView { viewState: ({ InitialValue: 1480, TargetValue: 1495 }) }
        EloCounterView { viewState: ({ InitialValue: 1502, TargetValue: 1489 }) }
        OnboardingProgressBarView { width: 992; viewState: ({ InitialProgress: 0.33, TargetValue: 0.66, ProgressText: "2/3" }) }
        AnimatedCurrency { icon: "gold_pile"; text: "2500"; AnimateGoldParticles {} }
        AnimateRays { size: 300; Lock { anchors.centerIn: parent; size: 140 } }
        EmojiView { Component.onCompleted: show("crown", 4) }
        CPUThinkAnimation { isAnimating: true }
        Item { width: 992; height: 100; CountingText { value: 250 } CountryNamePanel { y: 60; countryCode: "BR" } PageDots { x: 300; count: 4; currentIndex: 1 }
               AnimatedMoneyPanel { x: 800; y: 150; cost: "150"; Component.onCompleted: play() } }
        HamburgerMenuView { id: menu; actions: [{ name: "surrender" }, { name: "draw", enabled: false }, { name: "settings" }] })",
         800ms);
    // The menu opens only after the page's own shot, so that "game" shows it closed and "menu"
    // shows it open. The second lets its buttons reach their places.
    Tap("hamburgerButton");
    Play(1s);
    Shot("menu");
}

TEST_F(Gallery, Celebration) {
    // Without Page there is no frame or Flow, so the items place themselves. Siblings declared
    // later are painted on top: the rays lie behind the card, and the confetti and the flying
    // pictures pass in front of it. The header needs its id because the flight aims at it.
    Show(R"(
        Backdrop {}
        CurrencyHeader { id: gold; x: 44; y: 40 }
        Rays { anchors.centerIn: card; size: 1600 }
        PopupCard {
            id: card; anchors.centerIn: parent; title: "You won!"; ribbonColor: Theme.amber
            Notice { icon: "result_win"; title: "Checkmate"; text: "A fine game against a strong opponent." }
            GameButton { Layout.fillWidth: true; text: "Play again"; energyPrice: 1 }
        }
        FadeCamera {}
        Confetti { id: confetti }
        CurrencyFlight { id: flight; anchors.fill: parent })");
    Run("confetti.burst()");
    Play(700ms);
    Shot("celebration");
    // Gold aims at the icon inside the header and Xp at the header as a whole. In the flight tests
    // a gold picture needs more than 2 s to land, so a shot after 1 s shows the pictures before
    // they arrive.
    Run("flight.start([{ type: 'Gold', amount: 250, target: gold.iconItem }, { type: 'Xp', amount: 2, "
        "target: gold }])");
    Play(1s);
    Shot("flight");
}

TEST_F(Gallery, Panels) {
    // The panels are opened through UIManager, not written in the QML, so the scene itself needs
    // only a background.
    Show("Backdrop {}");
    auto& ui = Get<UIManager>();
    ui.ShowPanel(LoadingPanel::Tag);
    // The error panel is opened without closing the loading panel first, and its texts come from
    // the localization manager.
    ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(Get<LocalizationManager>()));
    Play(1s);
    Shot("panels");
}

} // namespace
} // namespace Chess::Testing
