/*
 * Runs the registered actions in the order of the enum: those of one step run together, and the
 * next step starts once they have all ended.
 */
#include "app/start_up/start_up_steps.h"

namespace Chess {

Task<> StartUpSteps::Run(StartUpStep first, StartUpStep last, std::stop_token token) {
    for (auto next = _actions.lower_bound(first); next != _actions.end() && next->first <= last;) {
        ThrowIfCanceled(token);
        std::vector<Task<>> running;
        for (const StartUpStep step = next->first; next != _actions.end() && next->first == step; ++next) {
            running.push_back(next->second(token));
        }
        co_await WhenAll(std::move(running));
    }
}

} // namespace Chess
