#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A named rectangle in the scene's tree, which carries components. Later children lie on top of earlier ones.
/// An object with a size keeps its children near it and is skipped with them when off screen; one without is a
/// mere group.
class Object {
public:
    Vec3 position;       ///< of the top left corner, from the parent's
    Vec2 size;           ///< before scaling
    Vec3 scale{1, 1, 1}; ///< about the centre; not handed down to the children

    Object(Scene& scene, Object* parent, std::string name, Rect rect);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scene& scene() const { return home; }
    const std::string& name() const { return ownName; }
    Object* parent() const { return above; }
    const std::vector<Object*>& children() const { return below; }

    /// Names are unique in a scene. An empty one is made up from the parent's.
    Object& addChild(std::string name, Rect rect = {});

    /// Activity decides only what is drawn and what takes input.
    void setActive(bool value) { active = value; }
    bool isActive() const { return active; }
    /// Active, with all its ancestors, and at least partly on screen.
    bool isVisible() const;

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 world);
    /// The rectangle on screen, scaled.
    Rect rect() const;

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    /// The object's first component of that type, if any.
    template <class T>
    T* find() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

private:
    void attach(std::unique_ptr<Component> component);

    Scene& home;
    Object* above;
    std::string ownName;
    bool active = true;
    std::vector<Object*> below;
    std::vector<std::unique_ptr<Component>> components;
};

inline constexpr Rect screenRect{0, 0, screenWidth, screenHeight};

} // namespace platform
