#pragma once

namespace Chess::Driving {

/// Whether another thread of this process is running or waiting for a processor: a search, a pool task, a
/// request on its way through the built-in backend. Skipping time meanwhile would fire their time-outs.
bool AreOtherThreadsBusy();

} // namespace Chess::Driving
