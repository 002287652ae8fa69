#pragma once

namespace Chess::Accounts {

/// How log lines and task names spell a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Chess::Accounts
