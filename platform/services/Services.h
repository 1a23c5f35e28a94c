#pragma once

#include "platform/services/Ads.h"
#include "platform/services/Application.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Screen.h"

namespace platform {

/// Everything outside the scene that a component can reach.
struct Services {
    Log& log;
    Preferences& preferences;
    Clock& clock;
    Culture& culture;
    Audio& audio;
    Screen& screen;
    Ads& ads;
    Application& application;
};

} // namespace platform
