/*
 * Evaluates one point of a Catmull-Rom curve: the fraction picks a section, what is left of it
 * becomes the position u inside that section, and the four points around the section are blended
 * by a cubic, axis by axis. No state is kept between calls.
 */
#include "tween/paths/SplinePath.h"

#include <cmath>
#include <string>

#include "tween/Errors.h"

namespace tween {

using engine::Vector3;

Vector3 SplinePath::Sample(std::span<const Vector3> pts, float t) {
    const int sections = int(pts.size()) - 3;
    const float scaled = t * float(sections);
    const double fl = std::floor(double(scaled));
    // The section index; a fraction below 0 (or no section at all) leaves
    // the array.
    long long index = std::isnan(fl) ? 0 : (fl < -1e9 ? -1000000000LL : (fl > 1e9 ? 1000000000LL : (long long)fl));
    // Keeps t = 1 in the last section. Five points give two sections: t = 0.75 gives index 1 and u
    // 0.5, while t = 1 would give index 2 and is set back to 1, with u 1.
    if (index > sections - 1) index = sections - 1;
    if (index < 0 || index + 3 >= (long long)pts.size())
        throw IndexOutOfRangeError("Index was outside the bounds of the array (spline section " +
                                   std::to_string(index) + ").");
    const int i = int(index);
    const float u = t * float(sections) - float(i);
    const Vector3& a = pts[std::size_t(i)];
    const Vector3& b = pts[std::size_t(i) + 1];
    const Vector3& c = pts[std::size_t(i) + 2];
    const Vector3& d = pts[std::size_t(i) + 3];
    const float u2 = u * u;
    const float u3 = u * u * u;
    // At u 0 this gives bv and at u 1 cv, so neighbouring sections meet.
    auto component = [&](float av, float bv, float cv, float dv) {
        const float cubic = ((-av + 3.0f * bv) - 3.0f * cv) + dv;
        const float quad = ((2.0f * av - 5.0f * bv) + 4.0f * cv) - dv;
        const float lin = -av + cv;
        return 0.5f * (((cubic * u3 + quad * u2) + lin * u) + 2.0f * bv);
    };
    return {component(a.x, b.x, c.x, d.x), component(a.y, b.y, c.y, d.y), component(a.z, b.z, c.z, d.z)};
}

}  // namespace tween
