// Plain value types of the design space: points, sizes, rectangles, colours and 2D transforms.
// Design coordinates have their origin at the bottom left with y up; angles are degrees clockwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Small values passed and returned by copy, with arithmetic that allocates nothing and compares
// floats exactly, without a tolerance. Rectangles are built from a point and a size, and
// transforms map points and rectangles between coordinate spaces. Transforms chain by
// multiplication with the outermost on the left, and inverting one leads back the other way.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const
    {
        // Rect(0, 0, 10, 5) contains (10, 5), and two rectangles that share an edge both contain
        // the points on it. A negative width or height contains nothing, as the maximum then lies
        // below the minimum.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B gray() { return {166, 166, 166}; }
};

// Opaque white by default, which as a tint leaves colours as they are.
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    // (a, b) is where the x axis goes, (c, d) where the y axis goes, and (tx, ty) where the origin
    // goes. The defaults form the identity, which identity() and inverted() rely on when they
    // return {}.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * other): first other, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const
    {
        // With this moving by (10, 0) and o scaling by 2, the result has a = d = 2 and tx = 10:
        // the point (1, 1) becomes (2, 2), then (12, 2). Swapped, the move would be scaled as
        // well.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr AffineTransform inverted() const
    {
        float det = a * d - b * c;
        // A scale of 0 flattens the plane and has no inverse; the identity is returned, so callers
        // get points back unchanged instead of a division by zero.
        if (det == 0) {
            return {};
        }
        float inv = 1.0f / det;
        // For a = d = 2 and tx = 10, det is 4 and the inverse has a = 0.5 and tx = -5, which takes
        // x = 12 back to 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The axis-aligned box around a transformed rectangle.
    Rect applyToRect(const Rect& r) const
    {
        // All four corners are needed, because a turn can make any of them the extreme one. A 4 by
        // 2 rectangle at the origin turned 90 degrees clockwise gives the box (0, -4, 2, 4).
        Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::fmin(x0, q.x); x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y); y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
