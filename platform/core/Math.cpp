#include "platform/core/Math.h"

#include <cmath>

namespace bw {

Quat EulerToQuat(Vec3 degrees) {
    // qy * qx * qz written out: three half-angle sine/cosine pairs and no quaternion products
    // (animations turn many objects every frame). Most animated turns are about one axis: an
    // angle of zero has the sine zero (of the same sign) and the cosine one, exactly what the
    // library returns, without calling it.
    const Vec3 half = glm::radians(degrees) * 0.5f;
    float sx = half.x, cx = 1.0f, sy = half.y, cy = 1.0f, sz = half.z, cz = 1.0f;
    if (half.x != 0.0f) {
        sx = std::sin(half.x);
        cx = std::cos(half.x);
    }
    if (half.y != 0.0f) {
        sy = std::sin(half.y);
        cy = std::cos(half.y);
    }
    if (half.z != 0.0f) {
        sz = std::sin(half.z);
        cz = std::cos(half.z);
    }
    return Quat{cy * cx * cz + sy * sx * sz,   // w
                cy * sx * cz + sy * cx * sz,   // x
                sy * cx * cz - cy * sx * sz,   // y
                cy * cx * sz - sy * sx * cz};  // z
}

Vec3 QuatToEuler(Quat q) {
    // Inverse of EulerToQuat: R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; row 1 of column 2 is -sin(x).
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return Quat{1, 0, 0, 0};
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: pick any perpendicular right axis.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace bw
