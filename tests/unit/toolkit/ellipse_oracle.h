// The true shape of an axis-aligned ellipse, worked out apart from the code under test: the
// distance of a point to its curve, and whether a point lies inside it.
#pragma once

#include <cmath>
#include <utility>

namespace plovix::test {

// The distance from (x, y) to the curve of the ellipse with semi-axes a and b about the origin,
// by bisection on the closest point's parameter (D. Eberly, "Distance from a Point to an
// Ellipse"): slow, and sure.
inline double distanceToCurve(double a, double b, double x, double y) {
    x = std::fabs(x), y = std::fabs(y);
    if (a < b) std::swap(a, b), std::swap(x, y);
    if (y > 0 && x > 0) {
        const double z0 = x / a, z1 = y / b, ratio = (a / b) * (a / b);
        if (z0 * z0 + z1 * z1 == 1) return 0;
        const double n0 = ratio * z0;
        double s0 = z1 - 1, s1 = z0 * z0 + z1 * z1 < 1 ? 0 : std::hypot(n0, z1) - 1, s = 0;
        for (int i = 0; i < 5000; ++i) {
            s = (s0 + s1) / 2;
            if (s == s0 || s == s1) break;
            const double g = (n0 / (s + ratio)) * (n0 / (s + ratio)) + (z1 / (s + 1)) * (z1 / (s + 1)) - 1;
            (g > 0 ? s0 : s1) = s;
        }
        return std::hypot(ratio * x / (s + ratio) - x, y / (s + 1) - y);
    }
    if (y > 0) return std::fabs(y - b);
    if (a * x < a * a - b * b) {
        const double cx = a * a * x / (a * a - b * b);
        return std::hypot(cx - x, b * std::sqrt(1 - (cx / a) * (cx / a)));
    }
    return std::fabs(x - a);
}

// (x / a)^2 + (y / b)^2: below 1 inside the ellipse about the origin, above 1 outside.
inline double ellipseLevel(double a, double b, double x, double y) {
    return (x / a) * (x / a) + (y / b) * (y / b);
}

} // namespace plovix::test
