/*
 * Registers the Book's storage, data and views and ties them to the home screen. RegisterBook
 * builds on RegisterBookData, which has no such ties. The tab's check for unseen pages and the
 * developer actions fetch BookData when they are called, not when they are registered.
 */
#include "learning/book/module.h"

#include "learning/book/book_account_link.h"
#include "learning/book/tab/book_view_model.h"
#include "learning/practice/practice_game_view_model.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Learning {

void RegisterBookData(Services& services) {
    services.Add<BookStorage>();
    services.Add<BookData>();
}

void RegisterBook(Services& services) {
    RegisterBookData(services);
    auto& home = services.Get<HomeRegistry>();
    // This registration follows the plain one and adds a link: a page that is seen is also
    // reported to the home registry.
    services.Add<BookData>([&home](Services& source) {
        auto book = source.Make<BookData>();
        QObject::connect(book.get(), &BookData::OnPageSeen, &home, &HomeRegistry::BookPageSeen);
        return book;
    });
    services.Add<BookAccountLink>();
    services.Add<PracticeGameContext>();
    AddView<BookViewModel>(services);
    AddView<PracticeGameViewModel>(services);

    home.Tabs[NavigationBarTab::BOOK] = {"BookView",
                                         [&] { return services.Get<BookData>().HasUnseenPage(); }};
    auto& actions = services.Get<DeveloperActions>();
    actions.Add({"BookOfChessUnlockNextPage", "Book: next page", [&] {
                     auto& book = services.Get<BookData>();
                     // Adding what is missing brings the counter exactly to the price, so one page
                     // unlocks and the counter ends at 0: with 2 of 5 XP, 3 are added.
                     book.TryUnlockNextPages(book.XpUnlockMissing());
                 }});
    actions.Add(
        {"BookOfChessUnlockAllPages", "Book: all pages", [&] { services.Get<BookData>().UnlockAllPages(); }});
}

} // namespace Chess::Learning
