/*
 * Caches synthesised clips by name, so repeated requests for a known name share one AudioClip and
 * its id.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

#include <map>

namespace engine
{
AudioClipPtr ClipLibrary::Get(std::string_view name)
{
    // std::less<> lets find() take the string_view without building a string.
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    if (const auto found = clips.find(name); found != clips.end())
    {
        return found->second;
    }
    SynthesisedClip synthesised = SoundSynth::Synthesise(std::string(name));
    // Empty samples mark an unknown name. The failure is not cached, so asking again synthesises
    // and warns again.
    if (synthesised.samples.empty())
    {
        Log::Warning("No sound clip named '" + std::string(name) + "'.");
        return nullptr;
    }
    AudioClipPtr clip =
        AudioClip::FromPcm16(std::string(name), SoundSynth::SampleRate, 1, std::move(synthesised.samples));
    clips.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::string> ClipLibrary::Names()
{
    return SoundSynth::ClipNames();
}
} // namespace engine
