#include "driver/thread_activity.h"

#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Chess::Driving {
namespace {

/// The other threads' stat files, kept open: opening one costs more than reading it, and the driver looks
/// several times at each step of the game's time.
class ThreadStates {
public:
    ThreadStates() : _folder(opendir("/proc/self/task")) {}
    ~ThreadStates() {
        for (const auto& [thread, file] : _files) {
            close(file);
        }
        if (_folder) {
            closedir(_folder);
        }
    }
    ThreadStates(const ThreadStates&) = delete;
    ThreadStates& operator=(const ThreadStates&) = delete;

    bool IsAnyBusy() {
        if (!_folder) {
            return false;
        }
        rewinddir(_folder);
        const pid_t self = gettid();
        std::unordered_map<pid_t, int> listed;
        bool isBusy = false;
        while (const dirent* entry = readdir(_folder)) {
            pid_t thread = 0;
            const std::string_view name(entry->d_name);
            if (std::from_chars(name.data(), name.data() + name.size(), thread).ec != std::errc{} ||
                thread == self) {
                continue;
            }
            char start[64] = {};
            if (const int file = ReadStat(thread, start, sizeof start - 1); file >= 0) {
                listed.emplace(thread, file);
                isBusy = isBusy || IsBusy(start);
            }
        }
        // Threads that ended take their files along.
        for (const auto& [thread, file] : _files) {
            if (!listed.contains(thread)) {
                close(file);
            }
        }
        _files = std::move(listed);
        return isBusy;
    }

private:
    /// Reads the start of the thread's stat from the file kept from before, unless its thread ended and
    /// another took its number. The file, or -1 if the thread has ended.
    int ReadStat(pid_t thread, char* into, std::size_t size) {
        if (const auto known = _files.find(thread); known != _files.end()) {
            if (pread(known->second, into, size, 0) > 0) {
                return known->second;
            }
            close(known->second);
            _files.erase(known);
        }
        const std::string path = std::to_string(thread) + "/stat";
        const int file = openat(dirfd(_folder), path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file >= 0 && pread(file, into, size, 0) <= 0) {
            close(file);
            return -1;
        }
        return file;
    }

    /// "id (name) state ...", where the state is R for runnable and D for waiting on the disk.
    static bool IsBusy(std::string_view status) {
        const auto nameEnd = status.rfind(") ");
        const char state = nameEnd == status.npos || nameEnd + 2 >= status.size() ? ' ' : status[nameEnd + 2];
        return state == 'R' || state == 'D';
    }

    DIR* _folder;
    std::unordered_map<pid_t, int> _files;
};

} // namespace

bool AreOtherThreadsBusy() {
    static ThreadStates states;
    return states.IsAnyBusy();
}

} // namespace Chess::Driving
