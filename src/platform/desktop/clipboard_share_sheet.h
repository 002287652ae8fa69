/*
 * Shares on a desktop by copying only the request's Body to the clipboard, then raises
 * CopiedInstead so that listeners can tell the player.
 */
#pragma once

#include "platform/device.h"
#include "platform/share_sheet.h"

namespace Chess {

class ClipboardShareSheet : public ShareSheet {
public:
    explicit ClipboardShareSheet(Device& device) : _device(device) {}

    void Share(const ShareRequest& request) override {
        _device.CopyToClipboard(request.Body);
        emit CopiedInstead();
    }

private:
    Device& _device;
};

} // namespace Chess
