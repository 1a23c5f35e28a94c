/*
 * Gives components their way to the scene's services, clock and routines, all through the owning
 * object, so none of it works before the component is attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Takes the call by value, so that the coroutine still owns it after callAfter has returned.
Routine delayed(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

} // namespace

Scene& Component::scene() const { return owner->scene(); }

const Services& Component::services() const { return scene().services(); }

float Component::frameTime() const { return scene().frameTime(); }

void Component::startRoutine(Routine routine) { scene().startRoutine(std::move(routine)); }

void Component::callAfter(float delay, std::function<void()> call) { startRoutine(delayed(delay, std::move(call))); }

void Component::throwMissing(std::string_view name) const {
    throw StepError("The reference '" + std::string(name) + "' is not set on '" + owner->name() + "'.");
}

} // namespace platform
