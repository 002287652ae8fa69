/*
 * Covers the path between a view model and its view: registered data goes in, a first state is
 * built, and states and effects come out until the view is cleared. CounterViewModel records its
 * lifecycle calls, so the tests can follow the order through openings, failures and closings. A
 * view is started either through the window or through a ViewBinding, which clears it when
 * destroyed. The last tests cover helpers that need no screen: enum names, the data bundle, list
 * diffing and drawing order.
 */
#include "sample_views/counter_view_model.h"
#include "ui/framework/view/keyed_list_model.h"
#include "ui/framework/view/view.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using testing::ElementsAre;

struct ViewModelTest : ScreenTest {
    ViewModelTest() {
        Use([](Services& services) { AddView<CounterViewModel>(services); });
    }
    CounterViewModel& Counter() { return Get<CounterViewModel>(); }
};

// Registering twice keeps the later value, 7. The first opening consumes it, so the last one
// begins at 0.
TEST_F(ViewModelTest, TakesTheLastRegisteredDataOnceAndIsInitialisedAnewForEachOpening) {
    Get<BundleRegistry>().Register<CounterViewModel>(QVariant(3));
    Get<BundleRegistry>().Register<CounterViewModel>(QVariant(7));
    EXPECT_EQ(Window->Start<CounterViewModel>().State().Count, 7);

    // The view model is already started, so this second view causes a Reload instead of another
    // Init. The temporary binding dies at the end of the statement, which adds the Clear.
    ViewBinding(Get<ViewCatalog>(), "CounterView").Start();
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Init", "Reload", "Clear"));
    EXPECT_EQ(Window->Start<CounterViewModel>().State().Count, 0);
}

// When building the first state throws, Init is skipped and the error goes to the unhandled error
// handler. The view model still accepts another view, which reloads it.
TEST_F(ViewModelTest, AFailedFirstStateStartsNothingAndTheNextViewReplaysAndReloads) {
    Counter().FailsToStart = true;
    QStringList reported;
    const auto previous = SetUnhandledErrorHandler([&](const auto& error) { reported << Describe(error); });
    Window->Start<CounterViewModel>();
    // The handler is global and the lambda refers to a local list, so the previous one must be
    // back before the test ends.
    SetUnhandledErrorHandler(previous);
    EXPECT_THAT(reported, ElementsAre("no first state"));

    ViewBinding(Get<ViewCatalog>(), "CounterView").Start();
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Reload", "Clear"));
}

// The shake is raised before the recorder exists and is not kept for it. The greeting with Times 2
// comes from the start itself.
TEST_F(ViewModelTest, LosesEffectsThatNobodyObserves) {
    Counter().Shake();
    EffectRecorder effects(Counter());
    Window->Start<CounterViewModel>();
    EXPECT_THAT(effects.Names(), ElementsAre("Greet"));
    EXPECT_EQ(effects.All<CounterViewEffect::Greet>().at(0).Times, 2);
}

TEST_F(ViewModelTest, AViewHearsTheEffectsRaisedWhileItsFirstStateIsBuilt) {
    Counter().GreetsEarly = true;
    ViewBinding binding(Get<ViewCatalog>(), "CounterView");
    // Preparing builds the first state without starting the view. The greeting raised meanwhile is
    // held until Start, so a recorder attached in between still hears it, ahead of the usual one.
    binding.Prepare();
    EffectRecorder effects(Counter());
    binding.Start();
    ASSERT_THAT(effects.Names(), ElementsAre("Greet", "Greet"));
    EXPECT_EQ(effects.All<CounterViewEffect::Greet>().at(0).Times, 1);

    // Held for a view that never started, they are gone with it.
    binding.Clear();
    binding.Prepare();
    binding.Clear();
    // This opening adds its own two greetings, making four. A fifth would mean that the one held
    // for the abandoned view had leaked into it.
    ViewBinding(Get<ViewCatalog>(), "CounterView").Start();
    EXPECT_THAT(effects.Names(), ElementsAre("Greet", "Greet", "Greet", "Greet"));
}

// Observers are told before the new state is stored, so an exception from one leaves both the
// typed state and the copy for the view at 0.
TEST_F(ViewModelTest, AStateThatAnObserverRefusesIsStoredNowhere) {
    auto& counter = Window->Start<CounterViewModel>();
    const QObject context;
    QObject::connect(&counter, &ViewModelBase::OnStateChanged, &context,
                     [] { throw std::runtime_error("cannot draw it"); });
    EXPECT_THROW(counter.Add(1), std::runtime_error);
    EXPECT_EQ(counter.State().Count, 0);
    EXPECT_EQ(counter.StateForView().toMap()["Count"].toInt(), 0);
}

TEST_F(ViewModelTest, AnnouncesBeforeStoringAndKeepsAnUpdateThatAnObserverMakes) {
    auto& counter = Window->Start<CounterViewModel>();
    std::vector<std::pair<int, int>> storedAndAnnounced;
    const QObject context;
    // During an announcement State() still gives the old value, while StateForView() has the new
    // one. The nested Add(10) builds on the announced 1 and gives 11, and the outer call must not
    // then store its 1 over that. The size check keeps the observer from calling itself without
    // end.
    QObject::connect(&counter, &ViewModelBase::OnStateChanged, &context, [&] {
        storedAndAnnounced.emplace_back(counter.State().Count,
                                        counter.StateForView().toMap()["Count"].toInt());
        if (storedAndAnnounced.size() == 1) {
            counter.Add(10);
        }
    });
    counter.Add(1);
    EXPECT_THAT(storedAndAnnounced, ElementsAre(std::pair(0, 1), std::pair(0, 11)));
    EXPECT_EQ(counter.State().Count, 11);
}

// Both additions are begun by the first opening and would land in the second, which has a fresh
// state but shares the view model object.
TEST_F(ViewModelTest, WorkOfAClosedScreenNeverReachesItsNextOpening) {
    Forget(Window->Start<CounterViewModel>().AddLater());
    const Task<> pooled = Counter().AddFromPool();
    Window->Close<CounterViewModel>();
    Window->Start<CounterViewModel>();
    Advance(2s);
    // Pool work does not follow the test clock, so it has to be awaited for real. Without this the
    // count could be checked before the late result had a chance to arrive.
    ASSERT_TRUE(RunUntil([&] { return pooled.isReady(); }));
    EXPECT_EQ(Counter().State().Count, 0);
}

// As QML calls: through the view model's own `qt_metacall`.
void CallFromView(CounterViewModel& counter, int amount) {
    // Qt's calling convention keeps the first slot for the return value, null here as none is
    // wanted, and passes arguments by address.
    void* arguments[] = {nullptr, &amount};
    // The signature must match the method's normalized form exactly, as indexOfMethod gives -1
    // otherwise.
    QMetaObject::metacall(&counter, QMetaObject::InvokeMetaMethod,
                          counter.metaObject()->indexOfMethod("Add(int)"), arguments);
}

// The reference stays valid across closing and reopening. The 10 sent while closed is dropped, not
// queued: the new opening starts at 0 and the 2 sent afterwards makes 2.
TEST_F(ViewModelTest, DropsTheActionsOfAViewThatOutlivesItsClosing) {
    auto& counter = Window->Start<CounterViewModel>();
    CallFromView(counter, 1);
    EXPECT_EQ(counter.State().Count, 1);

    Window->Close<CounterViewModel>();
    CallFromView(counter, 10);
    EXPECT_EQ(counter.State().Count, 1);
    EXPECT_EQ(Window->Start<CounterViewModel>().State().Count, 0);
    CallFromView(counter, 2);
    EXPECT_EQ(counter.State().Count, 2);
}

// A value without an enumerator, such as 4, is written as its number. So is Far, although it has a
// name, because 1000 lies outside the range that is looked up.
TEST(ViewValueTest, NamesEnumeratorsBothWays) {
    enum class Wide { None = -1, Some = 5, Far = 1000 };
    EXPECT_EQ(EnumName(Wide::None), "None");
    EXPECT_EQ(EnumName(Wide::Far), "1000");
    EXPECT_EQ(EnumName(static_cast<Wide>(4)), "4");
    EXPECT_EQ(EnumFromName<Wide>("Some"), Wide::Some);
    EXPECT_THROW(EnumFromName<Wide>(""), std::invalid_argument);
}

TEST(ViewModelBundleTest, AnnouncesEveryPutAndChecksKeysAndTypes) {
    ViewModelBundle bundle;
    QStringList announced;
    QObject::connect(&bundle, &ViewModelBundle::OnNewObjectAdded,
                     [&](const QString& key) { announced << key; });
    // The stored false differs from the default true used below, which shows whether a result came
    // from the bundle or from the default.
    bundle.Put("flag", false);
    bundle.Put("flag", false);
    EXPECT_THROW(bundle.Get<int>("flag"), std::logic_error);
    // Taking removes the entry, so the next lookup falls back to its default and a take without a
    // default throws.
    EXPECT_FALSE(bundle.TakeOrDefault("flag", true));
    EXPECT_TRUE(bundle.GetOrDefault("flag", true));
    EXPECT_THROW(bundle.Take<bool>("flag"), std::out_of_range);
    EXPECT_THAT(announced, ElementsAre("flag", "flag"));
}

// A step is one signal: + insert, - remove, > move, ~ change. From abc to Cxa, b is removed, c
// moves to the front, its text changes to C, and x is inserted. Keys may repeat: from aab to ab, b
// moves up to give aba and the spare a is removed.
TEST(KeyedListModelTest, FollowsAListWithTheFewestSteps) {
    // A letter is a key, and its case the rest of the element.
    const auto itemsOf = [](const QString& letters) {
        QVariantList items;
        for (const QChar letter : letters) {
            items.append(QVariantMap{{"Id", QString(letter.toLower())}, {"Text", QString(letter)}});
        }
        return items;
    };
    const std::tuple<QString, QString, QString> cases[] = {
        {"abc", "abc", ""},  {"abc", "aBc", "~"},    {"abc", "xabcy", "++"}, {"abc", "c", "--"},
        {"abc", "cab", ">"}, {"abc", "Cxa", "->~+"}, {"aab", "ab", ">-"},    {"ab", "", "--"},
    };
    for (const auto& [before, after, expected] : cases) {
        KeyedListModel model;
        model.setProperty("key", "Id");
        model.SetItems(itemsOf(before));
        QString steps;
        // Connected after the first list is set, so that filling the model is not counted among
        // the steps.
        QObject::connect(&model, &KeyedListModel::rowsInserted, [&] { steps += '+'; });
        QObject::connect(&model, &KeyedListModel::rowsRemoved, [&] { steps += '-'; });
        QObject::connect(&model, &KeyedListModel::rowsMoved, [&] { steps += '>'; });
        QObject::connect(&model, &KeyedListModel::dataChanged, [&] { steps += '~'; });
        model.SetItems(itemsOf(after));
        EXPECT_EQ(model.Items(), itemsOf(after));
        EXPECT_EQ(steps, expected) << after.toStdString();
    }
}

TEST(ChildrenBackToFrontTest, OrdersByDepthAndKeepsTheOrderOfEquals) {
    // Declared before the children so that it is destroyed after them. The other way round it
    // would delete items that the unique pointers still own.
    QQuickItem parent;
    std::vector<std::unique_ptr<QQuickItem>> children;
    for (const qreal depth : {1.0, 0.0, 1.0, -2.0, 0.0}) {
        children.push_back(std::make_unique<QQuickItem>(&parent));
        children.back()->setZ(depth);
    }
    const auto at = [&](int index) { return children[index].get(); };
    // Depth -2 comes first, then the two at 0 and the two at 1, with each pair in the order it was
    // added.
    EXPECT_THAT(ChildrenBackToFront(parent), ElementsAre(at(3), at(1), at(4), at(0), at(2)));

    for (const auto& child : children) {
        child->setZ(0);
    }
    EXPECT_THAT(ChildrenBackToFront(parent), ElementsAre(at(0), at(1), at(2), at(3), at(4)));
}

} // namespace
} // namespace Chess::Testing
