#pragma once
// The game's own sounds as shared AudioClips, by name: "coin", "hit", "collect", "drop", "upgrade", "spawn",
// "level_up" and the looping "environment" track. Each is synthesised on first use and kept for the process
// (the clips never change, so every run may share them).

#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class ClipLibrary
{
  public:
    // The clip of that name; an unknown name logs a warning and gives null.
    [[nodiscard]] static AudioClipPtr Get(std::string_view name);
    // Every name Get knows, effects first, the environment track last.
    [[nodiscard]] static std::vector<std::string> Names();
};
} // namespace engine
