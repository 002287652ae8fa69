/*
 * Checks how reward pictures fly to a counter, with a hand-driven clock in place of real time. The
 * fixture starts flights, advances Time and reads Sprites, while the two signals are written to
 * Heard in the order they arrive. Each landed picture adds its type's name, and "done" follows
 * when the whole run has landed.
 */
#include "support/async.h"
#include "ui/kit/flights/currency_animation_controller.h"

namespace Chess {
namespace {

using enum AnimationType;
using testing::ElementsAre;

constexpr QPointF Counter(300, -800);

struct CurrencyFlights : testing::Test {
    CurrencyFlights() {
        QObject::connect(&Flights, &CurrencyAnimationController::OnMoveToEndPointAnimationEnded,
                         [&](AnimationType type) { Heard << EnumName(type); });
        QObject::connect(&Flights, &CurrencyAnimationController::OnAllMoveToEndPointAnimationsEnded,
                         [&] { Heard << "done"; });
    }

    // The last field is true here and false in Clusters. With it a sprite carrying the amount as
    // text joins the pictures.
    void Fly(AnimationType type, int amount) { Flights.StartAnimation({{type, amount, {}, Counter, true}}); }

    /// Where single pictures of these types rest.
    std::vector<QPointF> Clusters(const std::vector<AnimationType>& types, QPointF grid = {}) {
        std::vector<CurrencyAnimationData> entries;
        for (const AnimationType type : types) {
            entries.push_back({type, 1, {}, Counter, false});
        }
        Flights.StartAnimation(entries, grid);
        // After 500 ms the pictures rest at their cluster. The later 2 s let them land and vanish,
        // so the next call starts with no sprites left over.
        Time.Advance(500ms);
        std::vector<QPointF> points;
        for (const CurrencySprite& sprite : Flights.Sprites()) {
            points.push_back(sprite.Position);
        }
        Time.Advance(2s);
        return points;
    }

    // Members are built in this order, and Flights is given the clock and the random source, so
    // both must stay above it.
    Clock Time{Testing::StartTime};
    Random Chance{1};
    CurrencyAnimationController Flights{Time, Chance};
    QStringList Heard;
};

TEST_F(CurrencyFlights, AtMostThreePicturesCarryTheWholeAmountToTheCounter) {
    Fly(Gold, 250);
    Time.Advance(2s);
    const auto sprites = Flights.Sprites();
    // Three pictures and the amount text, which comes last in the list.
    ASSERT_EQ(sprites.size(), 4U);
    EXPECT_EQ(sprites.back().Text, "+250");
    EXPECT_TRUE(Heard.isEmpty());

    Time.Advance(150ms);
    EXPECT_EQ(Heard.join(' '), "Gold");
    // The first picture to land stays in the list, on the counter, while the others still fly.
    EXPECT_EQ(Flights.Sprites().front().Position, Counter);
    Time.Advance(1s);
    EXPECT_EQ(Heard.join(' '), "Gold Gold Gold done");
    EXPECT_TRUE(Flights.Sprites().empty());
}

TEST_F(CurrencyFlights, TheAmountFinishesFadingAfterALonePictureLands) {
    Fly(Xp, 1);
    Time.Advance(1750ms);
    EXPECT_EQ(Heard.join(' '), "Xp done");
    const auto sprites = Flights.Sprites();
    ASSERT_EQ(sprites.size(), 1U);
    EXPECT_EQ(sprites.front().Text, "+1");
    EXPECT_GT(sprites.front().Opacity, 0);

    // The run was already announced as done when the picture landed, so the end of the fading must
    // not announce it again.
    Time.Advance(100ms);
    EXPECT_TRUE(Flights.Sprites().empty());
    EXPECT_EQ(Heard.join(' '), "Xp done");
}

TEST_F(CurrencyFlights, NothingFliesOrIsAnnouncedWithoutAnAmount) {
    Fly(Gold, 0);
    Fly(Xp, -5);
    Time.Advance(1min);
    EXPECT_TRUE(Heard.isEmpty());
}

TEST_F(CurrencyFlights, ClustersShareTheScreen) {
    using P = QPointF;
    EXPECT_THAT(Clusters({Gold}), ElementsAre(P(-200, 0)));
    EXPECT_THAT(Clusters({Energy}), ElementsAre(P(200, 0)));
    EXPECT_THAT(Clusters({Xp, BookPage}), ElementsAre(P(-250, 0), P(250, 0)));
    // With three types the first two share the upper row and the third sits centred below them.
    EXPECT_THAT(Clusters({Xp, Gold, Energy}), ElementsAre(P(-250, -100), P(250, -100), P(0, 100)));
    // A grid moves whole; a single reward keeps its place.
    EXPECT_THAT(Clusters({Xp, BookPage}, P(0, 320)), ElementsAre(P(-250, 320), P(250, 320)));
    EXPECT_THAT(Clusters({Gold}, P(0, 320)), ElementsAre(P(-200, 0)));
}

TEST_F(CurrencyFlights, OverlappingRunsEndOnceAndLoseNoArrival) {
    // The same controller serves all three gaps, so "done" must work again after each run. Gold
    // 100 gives three pictures and Energy 2 gives two, so "done" must be the sixth entry, at index
    // 5.
    for (const Duration gap : {0ms, 400ms, 2000ms}) {
        Heard.clear();
        Fly(Gold, 100);
        Time.Advance(gap);
        Fly(Energy, 2);
        Time.Advance(1min);
        EXPECT_EQ(Heard.count("Gold"), 3);
        EXPECT_EQ(Heard.count("Energy"), 2);
        EXPECT_EQ(Heard.indexOf("done"), 5);
        EXPECT_EQ(Heard.size(), 6);
    }
}

} // namespace
} // namespace Chess
