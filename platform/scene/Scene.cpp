#include "platform/scene/Scene.h"

namespace platform {

// One miswired component must not stop the others, least of all the one that saves.
template <class Work>
void Scene::guarded(const Work& work) {
    try {
        work();
    } catch (const StepError& error) {
        runningOn->log.error(error.what());
    }
}

Scene::Scene(std::uint32_t randomSeed) : random(randomSeed) { createObject(nullptr, "screen", screenRect); }

Object* Scene::findObject(std::string_view name) const {
    const auto found = objectsByName.find(name);
    return found == objectsByName.end() ? nullptr : found->second;
}

void Scene::start(const Services& services) {
    runningOn.emplace(services);
    runStep(&Component::onWake);
}

void Scene::runFrame(float frameTime) {
    currentFrameTime = frameTime;
    if (++frames == 1)
        runStep(&Component::onCreate);
    time += frameTime;

    runPostedEvents();
    runStep(&Component::onFrame);
    resumeDueRoutines();
    keysDown.reset();
}

void Scene::quit() {
    if (frames == 0 || std::exchange(hasQuit, true))
        return;
    if (frames == 1)
        runFrame(0);
    runStep(&Component::onQuit);
}

void Scene::stop() {
    routines.clear();
    posted.clear();
    if (runningOn)
        runStep(&Component::onDestroy);
    runningOn.reset();
}

void Scene::postKeyDown(Key key) {
    post([this, key] { keysDown.set(static_cast<std::size_t>(key)); });
}

float Scene::randomRange(float low, float high) {
    // By hand, because the standard distributions leave out the upper bound and differ between libraries.
    const double share = static_cast<double>(random()) / std::mt19937::max();
    return static_cast<float>(low + (double{high} - low) * share);
}

Object& Scene::createObject(Object* parent, std::string name, Rect rect) {
    if (objectsByName.contains(name))
        throw std::logic_error("Two scene objects are named '" + name + "'.");
    Object& object = allObjects.emplace_back(*this, parent, std::move(name), rect);
    objectsByName.emplace(object.name(), &object);
    return object;
}

void Scene::enlist(Component& component) {
    if (runningOn)
        throw std::logic_error("A component was added to '" + component.object().name() + "' after the start.");
    components.push_back(&component);
}

void Scene::runStep(void (Component::*step)()) {
    for (Component* component : components)
        guarded([&] { (component->*step)(); });
}

void Scene::runPostedEvents() {
    // What these events post in turn belongs to the next frame.
    for (const auto& event : std::exchange(posted, {}))
        guarded(event);
}

void Scene::startRoutine(Routine routine) { resume(routines.emplace_back(RunningRoutine{std::move(routine)})); }

void Scene::resume(RunningRoutine& running) {
    guarded([&] {
        const Wait wait = running.routine.resume();
        running.dueFrame = wait.seconds ? frames : frames + 1;
        running.dueTime = time + wait.seconds.value_or(0);
    });
}

void Scene::resumeDueRoutines() {
    // Oldest first. Those that start on the way join the list behind the count, and so wait for the next frame.
    auto running = routines.begin();
    for (std::size_t left = routines.size(); left > 0; --left, ++running)
        if (!running->routine.isDone() && frames >= running->dueFrame && time >= running->dueTime)
            resume(*running);
    routines.remove_if([](const RunningRoutine& each) { return each.routine.isDone(); });
}

} // namespace platform
