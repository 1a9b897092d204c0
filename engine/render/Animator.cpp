/*
 * Stores boolean parameters in a vector that is searched by hashed id. AddBool must declare a
 * parameter before GetBool or SetBool can reach it; otherwise they log a warning and change
 * nothing. Readers can compare Revision with the number they last saw instead of checking each
 * value.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine
{
void Animator::AddBool(std::string name, bool initial)
{
    // Hashed before the name is moved into the list below.
    const int id = StringToHash(name);
    for (Parameter& p : _parameters)
    {
        if (p.id == id)
        {
            p.value = initial;
            return;
        }
    }
    _parameters.push_back({id, std::move(name), initial});
}

const Animator::Parameter* Animator::Find(int id) const
{
    for (const Parameter& p : _parameters)
    {
        if (p.id == id)
        {
            return &p;
        }
    }
    return nullptr;
}

bool Animator::GetBool(int id) const
{
    if (const Parameter* p = Find(id))
    {
        return p->value;
    }
    Log::Warning("Animator on '" + GetGameObject().Name() + "' has no parameter with id " + std::to_string(id) + ".");
    return false;
}

void Animator::SetBool(int id, bool value)
{
    for (Parameter& p : _parameters)
    {
        if (p.id == id)
        {
            // Only a real change counts: setting true twice raises the revision once.
            if (p.value != value)
            {
                p.value = value;
                ++_revision;
            }
            return;
        }
    }
    Log::Warning("Animator on '" + GetGameObject().Name() + "' has no parameter with id " + std::to_string(id) + ".");
}
} // namespace engine
