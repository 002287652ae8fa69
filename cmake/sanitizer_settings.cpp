// Linked into the sanitized programs that open a window.

/// D-Bus keeps one block for the life of the process. Qt's renderer can leave its notes on clipped items
/// behind when a window closes.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:QSGBatchRenderer::Renderer::nodeWasAdded";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded: once it is unloaded, all that its globals held looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}
