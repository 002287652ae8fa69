#include "driver/thread_activity.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace Chess::Driving {

bool AreOtherThreadsBusy() {
    const std::string self = std::to_string(gettid());
    std::error_code ignored;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        // "id (name) state ...", where the state is R for runnable and D for waiting on the disk.
        char start[64] = {};
        std::ifstream(thread.path() / "stat").read(start, sizeof start - 1);
        const std::string_view status(start);
        const auto nameEnd = status.rfind(") ");
        const auto state = nameEnd == status.npos ? "" : status.substr(nameEnd + 2, 1);
        if (thread.path().filename() != self && (state == "R" || state == "D")) {
            return true;
        }
    }
    return false;
}

} // namespace Chess::Driving
