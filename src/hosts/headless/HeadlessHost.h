#pragma once

#include "hosts/headless/HeadlessAssets.h"
#include "hosts/headless/HeadlessDevice.h"
#include "hosts/headless/HeadlessMedia.h"
#include "hosts/headless/HeadlessNetwork.h"
#include "hosts/headless/HeadlessOutreach.h"
#include "hosts/headless/MemoryPreferences.h"
#include "runtime/host/Host.h"

namespace quillaby {

/// A host without a window, a speaker or a real clock, on which hours of the game take seconds. Its parts are open to
/// be set up and looked into. What cannot be pretended (files, letter widths, ciphers) it is given.
class HeadlessHost {
public:
    HeadlessAssets assets;
    HeadlessAttribution attribution;
    HeadlessDevice device;
    HeadlessMedia media{device};
    HeadlessNetwork network;
    HeadlessNotifications notifications;
    MemoryPreferences preferences;
    HeadlessWindow window;

    HeadlessHost(Assets& files, Typography& typography, Crypto& crypto)
        : assets(files), typography_(typography), crypto_(crypto) {}

    Host Parts() {
        return {assets, attribution, crypto_, device, media, network, notifications, preferences, typography_, window};
    }

private:
    Typography& typography_;
    Crypto& crypto_;
};

}  // namespace quillaby
