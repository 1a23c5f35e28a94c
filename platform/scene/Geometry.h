/*
 * Plain value types for positions and rectangles, on which layout and the test for being on screen
 * rest.
 */
#pragma once

namespace platform {

// Lengths are in screen units; x grows to the right and y downwards.

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    static constexpr Rect around(Vec2 centre, float w, float h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones don't, so a point
    // on the border between two neighbours lies in only one.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool overlaps(Rect r) const { return x < r.right() && r.x < right() && y < r.bottom() && r.y < bottom(); }

    constexpr Rect moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
    // Too large a margin gives a negative size, which isEmpty catches: a width of 10 with a margin
    // of 6 becomes -2.
    constexpr Rect inset(float margin) const { return {x + margin, y + margin, w - 2 * margin, h - 2 * margin}; }
};

} // namespace platform
