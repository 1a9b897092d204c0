#include "game/train/WagonManager.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

#include <algorithm>

namespace Velmora
{
namespace
{
// The locomotive has to move this far before a new node is recorded.
constexpr float RecordDistance = 0.1f;
} // namespace

float WagonManager::MaxPathLength() const
{
    const int count = std::max(static_cast<int>(_wagons.size()), _reservedWagonCount);
    return _wagonSpacing * static_cast<float>(count + 1) + 2.0f;
}

void WagonManager::AddWagon(engine::Transform* wagonTransform)
{
    if (wagonTransform == nullptr)
    {
        return;
    }
    const engine::Transform* reference = GetLastWagon();
    if (reference != nullptr)
    {
        wagonTransform->SetPositionAndRotation(reference->Position() - reference->Forward() * _wagonSpacing,
                                               reference->Rotation());
    }
    _wagons.emplace_back(wagonTransform);
    if (static_cast<int>(_wagons.size()) >= _reservedWagonCount)
    {
        _reservedWagonCount = 0;
    }
}

void WagonManager::RemoveWagon(engine::Transform* wagonTransform)
{
    const auto it = std::find(_wagons.begin(), _wagons.end(), engine::Ref<engine::Transform>(wagonTransform));
    if (it != _wagons.end())
    {
        _wagons.erase(it);
    }
}

engine::Transform* WagonManager::GetLastWagon() const
{
    if (!_wagons.empty())
    {
        return _wagons.back().Get();
    }
    return _locomotive.Get();
}

void WagonManager::InitializePath(int wagonCount)
{
    _locomotivePath.clear();
    _totalPathLength = 0.0f;
    const engine::Transform* locomotive = _locomotive.Get();
    if (locomotive == nullptr)
    {
        return;
    }
    const engine::Vector3 position = locomotive->Position();
    const engine::Quaternion rotation = locomotive->Rotation();
    const engine::Vector3 forward = locomotive->Forward();
    for (int i = wagonCount; i >= 0; --i)
    {
        _locomotivePath.emplace_back(position - forward * (_wagonSpacing * static_cast<float>(i)), rotation);
        if (i != wagonCount)
        {
            _totalPathLength += _wagonSpacing;
        }
    }
    _reservedWagonCount = static_cast<int>(_wagons.size()) < wagonCount ? wagonCount : 0;
}

void WagonManager::ClearWagons()
{
    for (const auto& wagon : _wagons)
    {
        if (engine::Transform* transform = wagon.Get())
        {
            engine::Destroy(&transform->GetGameObject());
        }
    }
    _wagons.clear();
    _locomotivePath.clear();
    _totalPathLength = 0.0f;
    _reservedWagonCount = 0;
}

std::optional<PathNode> WagonManager::GetNextAvailablePathNodeAfterLastWagon() const
{
    if (_wagons.empty() || _locomotivePath.size() <= _wagons.size())
    {
        return std::nullopt;
    }
    return _locomotivePath[_wagons.size()];
}

void WagonManager::LateUpdate()
{
    RecordLocomotive();
    PlaceWagons();
}

void WagonManager::RecordLocomotive()
{
    const engine::Transform* locomotive = _locomotive.Get();
    if (locomotive == nullptr)
    {
        return;
    }
    const engine::Vector3 position = locomotive->Position();
    if (_locomotivePath.empty())
    {
        _lastRecordedPosition = position;
        _locomotivePath.emplace_back(position, locomotive->Rotation());
        return;
    }
    const float moved = engine::Vector3::Distance(_lastRecordedPosition, position);
    if (moved > RecordDistance)
    {
        _totalPathLength += moved;
        _locomotivePath.emplace_back(position, locomotive->Rotation());
        _lastRecordedPosition = position;
    }
    const float maxLength = MaxPathLength();
    while (_totalPathLength > maxLength && _locomotivePath.size() >= 2)
    {
        const engine::Vector3 dropped = _locomotivePath.front().Position;
        _locomotivePath.pop_front();
        _totalPathLength -= engine::Vector3::Distance(dropped, _locomotivePath.front().Position);
    }
}

void WagonManager::PlaceWagons()
{
    if (_wagons.empty() || _locomotivePath.empty())
    {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    const float moveT = std::clamp(_movementLerpModifier * deltaTime, 0.0f, 1.0f);
    const float turnT = std::clamp(_rotationLerpModifier * deltaTime, 0.0f, 1.0f);
    // Wagon distances grow along the chain, so one walk back from the newest node places every wagon: wagon i
    // takes the first segment at which the running length reaches its distance.
    const PathNode& newest = _locomotivePath.back();
    const auto place = [&](std::size_t index, engine::Vector3 position, engine::Quaternion rotation) {
        if (engine::Transform* wagon = _wagons[index].Get())
        {
            wagon->SetPosition(engine::Vector3::Lerp(wagon->Position(), position, moveT));
            wagon->SetRotation(engine::Quaternion::Slerp(wagon->Rotation(), rotation, turnT));
        }
    };
    std::size_t wagon = 0;
    float sum = 0.0f;
    for (std::size_t n = _locomotivePath.size() - 1; n > 0 && wagon < _wagons.size(); --n)
    {
        const PathNode& newer = _locomotivePath[n];
        const PathNode& older = _locomotivePath[n - 1];
        const float length = engine::Vector3::Distance(older.Position, newer.Position);
        sum += length;
        while (wagon < _wagons.size() && sum >= _wagonSpacing * static_cast<float>(wagon + 1))
        {
            const float distance = _wagonSpacing * static_cast<float>(wagon + 1);
            const float t = length > 0.0f ? std::clamp((sum - distance) / length, 0.0f, 1.0f) : 0.0f;
            place(wagon, older.Position + (newer.Position - older.Position) * t, newer.Rotation);
            ++wagon;
        }
    }
    for (; wagon < _wagons.size(); ++wagon)
    {
        place(wagon, newest.Position, newest.Rotation);
    }
}
} // namespace Velmora
