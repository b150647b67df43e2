// TPoint and TRect: screen coordinates and rectangles (B is exclusive).
#pragma once
#include "tv/base/types.h"

class TPoint {
public:
    int x = 0;
    int y = 0;

    // Both coordinates start at zero.
    constexpr TPoint() = default;
    constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
    TPoint& operator+=(const TPoint& a) { x += a.x; y += a.y; return *this; }
    TPoint& operator-=(const TPoint& a) { x -= a.x; y -= a.y; return *this; }
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(TPoint a, TPoint b) { return !(a == b); }
};

class TRect {
public:
    TPoint a, b;

    constexpr TRect() = default;
    constexpr TRect(int ax, int ay, int bx, int by) : a(ax, ay), b(bx, by) {}
    constexpr TRect(TPoint p1, TPoint p2) : a(p1), b(p2) {}

    // Shifts both corners, so the size is kept.
    TRect& move(int dx, int dy) { a.x += dx; a.y += dy; b.x += dx; b.y += dy; return *this; }
    // Each side moves outward by dx or dy; TRect(2,2,5,5).grow(1,1) gives (1,1,6,6), and negative
    // values shrink the rectangle.
    TRect& grow(int dx, int dy) { a.x -= dx; a.y -= dy; b.x += dx; b.y += dy; return *this; }
    // Intersection.
    TRect& intersect(const TRect& r)
    {
        // Takes the larger a and the smaller b; for disjoint rectangles such as (0,0,2,2) and
        // (5,5,8,8) the result is (5,5,2,2), which isEmpty reports as empty.
        if (r.a.x > a.x) a.x = r.a.x;
        if (r.a.y > a.y) a.y = r.a.y;
        if (r.b.x < b.x) b.x = r.b.x;
        if (r.b.y < b.y) b.y = r.b.y;
        return *this;
    }
    // Smallest rectangle holding both.
    TRect& Union(const TRect& r)
    {
        // No test for emptiness is made, so an empty r still stretches the result to take in its
        // corners.
        if (r.a.x < a.x) a.x = r.a.x;
        if (r.a.y < a.y) a.y = r.a.y;
        if (r.b.x > b.x) b.x = r.b.x;
        if (r.b.y > b.y) b.y = r.b.y;
        return *this;
    }
    // B is exclusive: TRect(0,0,3,3) contains (2,2) but not (3,0).
    constexpr bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    // A rectangle with zero or negative width or height counts as empty.
    constexpr bool isEmpty() const { return a.x >= b.x || a.y >= b.y; }
    TRect& operator&=(const TRect& r) { return intersect(r); }
    TRect& operator|=(const TRect& r) { return Union(r); }
    friend constexpr bool operator==(const TRect& r, const TRect& s) { return r.a == s.a && r.b == s.b; }
    friend constexpr bool operator!=(const TRect& r, const TRect& s) { return !(r == s); }
};
