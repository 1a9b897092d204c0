#include "game/train/ResourceWagon.h"

namespace Velmora
{
void ResourceWagon::Start()
{
    if (const engine::Transform* model = _model.Get())
    {
        _initialModelScale = model->LossyScale();
    }
}
} // namespace Velmora
