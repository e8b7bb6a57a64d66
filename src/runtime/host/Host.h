#pragma once

#include "runtime/host/Assets.h"
#include "runtime/host/Crypto.h"
#include "runtime/host/Device.h"
#include "runtime/host/Media.h"
#include "runtime/host/Network.h"
#include "runtime/host/Outreach.h"
#include "runtime/host/Preferences.h"
#include "runtime/host/Typography.h"
#include "runtime/host/Window.h"

namespace quillaby {

/// Everything that the game can ask of the world outside it. The parts outlive the run, and are called on its thread.
///
/// In the other direction a host drives the `Run`: it posts input, lets time pass and draws the frames.
struct Host {
    Assets& assets;
    AttributionService& attribution;
    Crypto& crypto;
    Device& device;
    Media& media;
    Network& network;
    NotificationService& notifications;
    Preferences& preferences;
    Typography& typography;
    Window& window;

    /// The host of the current run.
    static const Host& Current();
};

}  // namespace quillaby
