/*
 * Grows the object tree and derives places on screen by adding up positions along the ancestors.
 * The scene owns the objects, which link to each other by plain pointers; components belong to
 * their object, but the scene lists them too.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Scene.h"

namespace platform {

Object::Object(Scene& scene, Object* parent, std::string name, Rect rect)
    : position{rect.x, rect.y, 0}, size{rect.w, rect.h}, home(scene), above(parent), ownName(std::move(name)) {}

Object& Object::addChild(std::string name, Rect rect) {
    if (name.empty())
        name = ownName + '.' + std::to_string(below.size());
    return *below.emplace_back(&home.createObject(this, std::move(name), rect));
}

bool Object::isVisible() const {
    for (const Object* object = this; object; object = object->above)
        if (!object->active)
            return false;
    return rect().overlaps(screenRect);
}

Vec3 Object::worldPosition() const { return above ? above->worldPosition() + position : position; }

void Object::setWorldPosition(Vec3 world) { position = above ? world - above->worldPosition() : world; }

Rect Object::rect() const {
    const Vec3 corner = worldPosition();
    const Vec2 scaled{size.x * scale.x, size.y * scale.y};
    // Shifts the corner by half the lost size, so a width of 100 at scale 0.5 starts 25 further
    // right.
    return {corner.x + (size.x - scaled.x) / 2, corner.y + (size.y - scaled.y) / 2, scaled.x, scaled.y};
}

void Object::attach(std::unique_ptr<Component> component) {
    // Must come before enlist, which names the owner when it refuses a component.
    component->owner = this;
    home.enlist(*component);
    components.push_back(std::move(component));
}

} // namespace platform
