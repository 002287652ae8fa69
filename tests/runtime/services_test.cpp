/*
 * Registers small classes with the service container and checks that it passes constructor
 * arguments by type, destroys in the right order and names what it cannot build.
 */
#include "runtime/services.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

struct IStore {
    virtual ~IStore() = default;
};

struct Store : IStore {
    explicit Store(QStringList& trace) : Trace(trace) {}
    ~Store() override { Trace << "store"; }
    QStringList& Trace;
};

// Keeps a reference to the store, so it must be destroyed first.
struct Shop {
    Shop(const IStore& store, QStringList& trace) : Source(store), Trace(trace) {}
    ~Shop() { Trace << "shop"; }
    const IStore& Source;
    QStringList& Trace;
};

// Declared ahead because the two constructors need each other, which makes the circle.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Services, WiresConstructorsAndDestroysUsersFirst) {
    QStringList trace;
    {
        Services services;
        // The user is registered before the store it needs: order must not matter.
        services.Add<Shop>();
        services.Add<Store>();
        services.Bind<IStore, Store>();
        // The trace lives outside the block because destructors still write to it.
        services.AddExisting(trace);
        services.CreateAll();
        EXPECT_EQ(&services.Get<Shop>().Source, &services.Get<Store>());
    }
    EXPECT_EQ(trace, QStringList({"shop", "store"}));
}

TEST(Services, NamesAMissingOrCircularDependency) {
    using testing::HasSubstr, testing::ThrowsMessage;
    Services services;
    services.Add<Hen>();
    EXPECT_THAT([&] { services.Get<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Egg")));
    services.Add<Egg>();
    EXPECT_THAT([&] { services.Get<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("itself")));
}

} // namespace
} // namespace Chess::Testing
