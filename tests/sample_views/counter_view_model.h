/*
 * Supplies a small counter view model for tests of the view framework. Its hooks write their names
 * into a list, its switches make a start fail or raise an effect early, and its actions change the
 * state directly, after a delay or with a result from the pool.
 */
#pragma once

#include "runtime/clock.h"
#include "runtime/pool.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Testing {

enum class Mood { Calm, Glad };

struct CounterRow {
    QString Id;
    // Empty for the second row of the first state, so views also meet a missing value.
    std::optional<Mood> Feeling;
    VIEW_FIELDS(Id, Feeling)
};

struct CounterViewState {
    int Count = 0;
    std::vector<CounterRow> Rows;
    VIEW_FIELDS(Count, Rows)
};

struct CounterViewEffect {
    struct Greet {
        int Times;
        VIEW_FIELDS(Times)
    };
    struct Shake {};
    using Any = std::variant<Greet, Shake>;
};

/// A view model that records what happens to it.
class CounterViewModel : public ViewModel<CounterViewState, CounterViewEffect::Any> {
    Q_OBJECT

public:
    explicit CounterViewModel(Clock& clock) : _clock(clock) {}

    Q_INVOKABLE void Add(int amount) {
        Update([&](auto& state) { state.Count += amount; });
    }
    Q_INVOKABLE void Shake() { RaiseEffect(CounterViewEffect::Shake{}); }
    Q_INVOKABLE void Fail() { throw std::runtime_error("broken action"); }

    // Changes the state one second of the given clock later, so a test can close the view in
    // between.
    Task<> AddLater() {
        co_await _clock.Delay(1s);
        Add(100);
    }
    Task<> AddFromPool() {
        Add(co_await RunOnPool([] { return 100; }));
    }

    QStringList Calls;
    bool FailsToStart = false;
    // Raises an effect while the first state is still being made; its 1 tells it from the 2 raised
    // by Init.
    bool GreetsEarly = false;

private:
    // The count starts from the value handed over, or from 0 without one. The call is noted before
    // the throw, so a failed start still shows in the list.
    CounterViewState InitState(const HandOver& data) override {
        Calls << "InitState";
        if (GreetsEarly) {
            RaiseEffect(CounterViewEffect::Greet{1});
        }
        if (FailsToStart) {
            throw std::runtime_error("no first state");
        }
        return {data.Or(QVariant(0)).toInt(), {{"a", Mood::Glad}, {"b"}}};
    }
    void Init(const HandOver&) override {
        Calls << "Init";
        RaiseEffect(CounterViewEffect::Greet{2});
    }
    void Reload() override { Calls << "Reload"; }
    void Clear() override { Calls << "Clear"; }

    Clock& _clock;
};

} // namespace Chess::Testing
