/*
 * Builds the matrices that take a point from model space to clip space and combines them. Points
 * are column vectors, so in a product the right-hand matrix acts first: Perspective * View * Trs
 * places, views and then projects.
 */
#include "engine/platform/Matrix4.h"

#include <cmath>

namespace engine
{
Matrix4 Matrix4::Trs(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // Each rotated and scaled axis is a column of the result, which saves multiplying three
    // matrices.
    const Vector3 right = rotation * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 up = rotation * Vector3{0.0f, scale.y, 0.0f};
    const Vector3 forward = rotation * Vector3{0.0f, 0.0f, scale.z};
    Matrix4 result;
    result.m = {right.x,   right.y,   right.z,   0.0f, up.x,       up.y,       up.z,       0.0f,
                forward.x, forward.y, forward.z, 0.0f, position.x, position.y, position.z, 1.0f};
    return result;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation)
{
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    // Eye space looks along -z, so the third row is the reversed forward axis; this also switches
    // the handedness.
    const Vector3 back = -(rotation * Vector3::Forward());
    Matrix4 result;
    const Vector3 rows[3] = {right, up, back};
    for (int row = 0; row < 3; ++row)
    {
        result.At(row, 0) = rows[row].x;
        result.At(row, 1) = rows[row].y;
        result.At(row, 2) = rows[row].z;
        // The axes as rows undo the rotation, and the dot product moves the camera's position to
        // the origin.
        result.At(row, 3) = -Vector3::Dot(rows[row], position);
    }
    return result;
}

Matrix4 Matrix4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane)
{
    // The factor turns degrees into radians; 90 degrees gives an f of 1.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * 0.017453292f);
    Matrix4 result;
    result.m.fill(0.0f);
    result.At(0, 0) = f / (aspect > 1e-6f ? aspect : 1e-6f);
    result.At(1, 1) = f;
    // Maps the near plane to -1 and the far plane to 1 after division by w. With planes 1 and 3
    // the entries are -2 and -3: z = -1 gives -1 / 1, z = -3 gives 3 / 3.
    result.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    result.At(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    result.At(3, 2) = -1.0f;
    return result;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 result;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
            {
                sum += At(row, k) * o.At(k, column);
            }
            result.At(row, column) = sum;
        }
    }
    return result;
}

Vector3 Matrix4::TransformPoint(Vector3 p) const
{
    const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    const float w = ClipW(p);
    // Avoids dividing by zero for points level with the camera. Points behind it have a negative w
    // and come out mirrored, so callers check ClipW first.
    const float safeW = std::fabs(w) < 1e-9f ? 1e-9f : w;
    return {x / safeW, y / safeW, z / safeW};
}

float Matrix4::ClipW(Vector3 p) const
{
    return At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
}
} // namespace engine
