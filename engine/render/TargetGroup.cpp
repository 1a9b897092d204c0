/*
 * Keeps a list of weighted transforms and works out a sphere to frame from it on demand. AddMember
 * and RemoveMember both go through FindMember, so a transform is listed at most once. IsEmpty,
 * Position and Radius cache nothing: they walk the list on each call, skipping dead and
 * zero-weight members, so their results follow the transforms as they move.
 */
#include "engine/render/TargetGroup.h"

#include <algorithm>

namespace engine
{
void TargetGroup::AddMember(Transform* target, float weight, float radius)
{
    if (target == nullptr)
    {
        return;
    }
    const int index = FindMember(target);
    if (index >= 0)
    {
        _targets[index].weight = weight;
        _targets[index].radius = radius;
        return;
    }
    // Members whose transform died are dropped here rather than on every read.
    std::erase_if(_targets, [](const Target& t) { return !t.target; });
    _targets.push_back({Ref<Transform>(target), weight, radius});
}

void TargetGroup::RemoveMember(const Transform* target)
{
    const int index = FindMember(target);
    if (index >= 0)
    {
        _targets.erase(_targets.begin() + index);
    }
}

// The index holds only until the next add or remove, as both can erase entries and shift later
// ones.
int TargetGroup::FindMember(const Transform* target) const
{
    // Without this test a null argument would match a member whose reference yields null.
    if (target == nullptr)
    {
        return -1;
    }
    for (std::size_t i = 0; i < _targets.size(); ++i)
    {
        if (_targets[i].target.Get() == target)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TargetGroup::IsEmpty() const
{
    return std::none_of(_targets.begin(), _targets.end(),
                        [](const Target& t) { return t.weight > 0.0f && t.target.IsAlive(); });
}

Vector3 TargetGroup::Position() const
{
    Vector3 sum;
    float weights = 0.0f;
    for (const Target& t : _targets)
    {
        const Transform* transform = t.target.Get();
        if (transform != nullptr && t.weight > 0.0f)
        {
            sum += transform->Position() * t.weight;
            weights += t.weight;
        }
    }
    // Members at x = 0 with weight 1 and x = 4 with weight 3 give 12 / 4 = 3.
    return weights > 0.0f ? sum / weights : GetTransform().Position();
}

float TargetGroup::Radius() const
{
    float maxWeight = 0.0f;
    for (const Target& t : _targets)
    {
        if (t.weight > maxWeight && t.target.IsAlive())
        {
            maxWeight = t.weight;
        }
    }
    if (maxWeight <= 0.0f)
    {
        return 0.0f;
    }
    const Vector3 centre = Position();
    float radius = 0.0f;
    for (const Target& t : _targets)
    {
        const Transform* transform = t.target.Get();
        if (transform != nullptr && t.weight > 0.0f)
        {
            // With weights 2 and 1 and both radii 1, the lighter member counts with radius 0.5; 3
            // units from the centre it reaches 3.5.
            const float reach = Vector3::Distance(transform->Position(), centre) + t.radius * (t.weight / maxWeight);
            radius = std::max(radius, reach);
        }
    }
    return radius;
}
} // namespace engine
