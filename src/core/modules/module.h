#pragma once

namespace Chess::Modules {

/// A shared service that lives for the whole run and can be put back as it was before it was set up.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    virtual void Init() {}
    /// Brings the module back to its state before `Init`, between development runs.
    virtual void ResetModuleInEditor() = 0;
};

} // namespace Chess::Modules
