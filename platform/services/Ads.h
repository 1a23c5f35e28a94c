#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdError { NotInitialized, InvalidArgument, NotReady, AlreadyShowing };
enum class AdCompletion { Skipped, Completed, Unknown };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

/// The error kind's name, for the log.
std::string nameOf(AdError error);

class AdInitializationListener {
public:
    virtual ~AdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& unitId) = 0;
    virtual void OnAdFailedToLoad(const std::string& unitId, AdError error, const std::string& message) = 0;
};

class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnAdShowFailure(const std::string& unitId, AdError error, const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& unitId) = 0;
    virtual void OnAdShowClick(const std::string& unitId) = 0;
    virtual void OnAdShowComplete(const std::string& unitId, AdCompletion completion) = 0;
};

struct BannerLoadCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> error;
};

struct BannerShowCallbacks {
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> shown;
};

/// An ad network. Every report arrives on the main thread, never from within the request.
class Ads {
public:
    virtual ~Ads() = default;

    virtual bool isInitialized() const = 0;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, AdInitializationListener& listener) = 0;

    virtual void load(const std::string& unitId, AdLoadListener& listener) = 0;
    virtual void show(const std::string& unitId, AdShowListener& listener) = 0;

    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void loadBanner(const std::string& unitId, BannerLoadCallbacks callbacks) = 0;
    /// Asked for before the banner has loaded, the show is carried out once it has.
    virtual void showBanner(const std::string& unitId, BannerShowCallbacks callbacks) = 0;
    /// With `destroy` the banner must be loaded again before it can be shown.
    virtual void hideBanner(bool destroy) = 0;
};

} // namespace platform
