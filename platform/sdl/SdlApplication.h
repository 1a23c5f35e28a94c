/*
 * The application service on top of SDL; it only refers to the log it is given, which therefore
 * has to outlive it.
 */
#pragma once

#include "platform/services/Application.h"
#include "platform/services/Log.h"

namespace platform {

class SdlApplication : public Application {
public:
    explicit SdlApplication(Log& log) : log(log) {}

    DevicePlatform devicePlatform() const override;
    void openUrl(const std::string& url) override;

private:
    Log& log;
};

} // namespace platform
