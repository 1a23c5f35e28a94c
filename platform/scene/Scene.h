#pragma once

#include "platform/scene/Object.h"

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class Key { S, Space };

/// The objects of the game and the order in which their components run.
///
/// A scene is built first, which touches nothing outside it; then it is started with its services and given
/// frames. Whoever owns the services stops the scene before they go.
class Scene {
public:
    explicit Scene(std::uint32_t randomSeed);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& root() { return allObjects.front(); }
    const Object& root() const { return allObjects.front(); }
    const std::deque<Object>& objects() const { return allObjects; }
    Object* findObject(std::string_view name) const;

    /// The scene's first component of that type, if any.
    template <class T>
    T* find() const {
        for (Component* component : components)
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    /// Runs the wake-up steps. No component can be added from here on.
    void start(const Services& services);
    /// One frame: the creation steps if it is the first, then posted events, per-frame steps and due routines.
    void runFrame(float frameTime);
    /// Runs the quit steps, once. They never meet a half-started scene: before the first frame nothing has been
    /// loaded and they are left out, and after it a frame of no length lets the one-frame routines finish.
    void quit();
    /// Ends the routines, runs the destroy steps and lets go of the services.
    void stop();

    /// Queues input or a report for the start of the next frame.
    void post(std::function<void()> event) { posted.push_back(std::move(event)); }
    void postKeyDown(Key key);
    /// True only in the frame in which the key goes down.
    bool keyWentDown(Key key) const { return keysDown[static_cast<std::size_t>(key)]; }

    const Services& services() const { return runningOn.value(); }
    std::uint64_t frameCount() const { return frames; }
    float frameTime() const { return currentFrameTime; }
    double timeSinceStart() const { return time; }
    /// Uniform, with both bounds included.
    float randomRange(float low, float high);

private:
    friend class Component;
    friend class Object;

    struct RunningRoutine {
        Routine routine;
        std::uint64_t dueFrame = 0;
        double dueTime = 0;
    };

    Object& createObject(Object* parent, std::string name, Rect rect);
    void enlist(Component& component);
    void runStep(void (Component::*step)());
    void runPostedEvents();
    void startRoutine(Routine routine);
    void resume(RunningRoutine& running);
    void resumeDueRoutines();
    template <class Work>
    void guarded(const Work& work);

    std::deque<Object> allObjects;
    std::unordered_map<std::string_view, Object*> objectsByName;
    std::vector<Component*> components;
    std::list<RunningRoutine> routines;
    std::vector<std::function<void()>> posted;

    std::optional<Services> runningOn;
    std::mt19937 random;
    std::bitset<2> keysDown;
    std::uint64_t frames = 0;
    float currentFrameTime = 0;
    double time = 0;
    bool hasQuit = false;
};

/// Keeps a scene started for as long as it lives. Declared after the services, it stops the scene before they go.
class SceneRun {
public:
    SceneRun(Scene& scene, const Services& services) : scene(scene) { scene.start(services); }
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;
    ~SceneRun() { scene.stop(); }

private:
    Scene& scene;
};

} // namespace platform
