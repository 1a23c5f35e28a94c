#pragma once

#include "platform/scene/Routine.h"
#include "platform/services/Services.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace platform {

class Object;
class Scene;

/// Ends a step, listener or routine that can't go on. The scene logs it as an error and runs the next one.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of behaviour on a scene object. It lives as long as the scene, and gets every step whether or not its
/// object is active.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *owner; }
    Scene& scene() const;

protected:
    // The five steps. Within a step, a component may not rely on running before or after another.
    virtual void onWake() {}
    virtual void onCreate() {}
    virtual void onFrame() {}
    virtual void onQuit() {}
    virtual void onDestroy() {}

    const Services& services() const;
    Log& log() const { return services().log; }
    Preferences& preferences() const { return services().preferences; }
    const Culture& culture() const { return services().culture; }
    float frameTime() const;

    /// Runs the routine at once up to its first wait.
    void startRoutine(Routine routine);
    /// Makes the call after that many seconds of game time.
    void callAfter(float delay, std::function<void()> call);

    /// What the reference points to; throws a StepError that names it when it is not set.
    template <class T>
    T& require(T* reference, std::string_view name) const {
        if (!reference)
            throwMissing(name);
        return *reference;
    }

private:
    friend class Object;
    friend class Scene;

    [[noreturn]] void throwMissing(std::string_view name) const;

    Object* owner = nullptr;
};

} // namespace platform
