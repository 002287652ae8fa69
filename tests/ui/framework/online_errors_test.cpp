#include "online/protocol/online_errors.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/framework/errors/wrong_api_view_models.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using namespace Online;
using std::make_exception_ptr;
using testing::ElementsAre;

using OnlineErrorsTest = ScreenTest;

TEST_F(OnlineErrorsTest, EachKindOfErrorGetsItsOwnReaction) {
    const auto plain = make_exception_ptr(std::runtime_error("plain"));
    const auto network = make_exception_ptr(NetworkException("down"));
    const auto wrapped = [](auto error) {
        return make_exception_ptr(OnlineOperationException(make_exception_ptr(error)));
    };
    // An aggregate may hold null entries and further aggregates. In the fourth case the network
    // error sits one aggregate deeper, behind a plain error and a null, and still decides that the
    // error panel opens.
    const auto combined = [](std::vector<std::exception_ptr> errors) {
        return make_exception_ptr(AggregateException(std::move(errors)));
    };
    const struct {
        std::exception_ptr Error;
        QString Shown;
        int Reports;
    } cases[] = {
        {wrapped(OperationCanceledException()), "", 0},
        {wrapped(ClientNotSupportedException()), "WrongApiPopup", 1},
        {make_exception_ptr(NoInternetException()), "ErrorPanelView", 1},
        {combined({plain, nullptr, combined({network})}), "ErrorPanelView", 0},
        {combined({plain}), "Something went wrong. Please try again.", 0},
        {wrapped(std::runtime_error("plain")), "plain", 1},
    };
    Window->AddStandIn("ErrorPanelView");
    for (const auto& [error, shown, reports] : cases) {
        Get<OnlineApiErrorHandler>().HandleError(error, true, true);
        EXPECT_EQ(Fakes.Alerts.IsVisible() ? Fakes.Alerts.Message() : Window->OpenViews().join(""), shown);
        // Taking the list out also empties it, so a case counts its own reports and not those of
        // earlier cases.
        EXPECT_EQ(std::exchange(Fakes.Crashes.Exceptions, {}).size(), reports) << shown.toStdString();
        Ui().ClosePanel(shown);
        Fakes.Alerts.Dismiss();
    }

    // The count of one below must not include lines logged while the table ran.
    Logs.clear();
    Get<OnlineApiErrorHandler>().HandleError(plain, false, false);
    EXPECT_FALSE(Fakes.Alerts.IsVisible());
    EXPECT_TRUE(Fakes.Crashes.Exceptions.isEmpty());
    ASSERT_EQ(Logs.size(), 1);
    EXPECT_TRUE(Logs.front().endsWith("plain") && !Logs.front().startsWith('['))
        << Logs.front().toStdString();
}

TEST_F(OnlineErrorsTest, DownloadingTheUpdateOpensTheStoreOnceAndLeadsHome) {
    Get<DialogManager>().Attach(WrongApiDialogViewModel::Tag);
    Settle();
    auto& dialog = Get<WrongApiDialogViewModel>();
    dialog.OnDownloadClicked();
    // A second press before the transition ends must not open the store again.
    dialog.OnDownloadClicked();
    Window->FinishTransition();
    EXPECT_THAT(Fakes.Device.OpenedUrls, ElementsAre(QUrl("https://store.chess.example/chess")));
    EXPECT_THAT(Window->OpenViews(), ElementsAre("HomeView"));
}

} // namespace
} // namespace Chess::Testing
