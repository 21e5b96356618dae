#pragma once

#include "engine/audio/SoundDesc.h"

#include <vector>

namespace Engine {

// Turns descriptions into samples (mono floats at AudioSampleRate). Noise is
// seeded from the sound's name, so the same description always gives the
// same samples. Every play starts and ends at silence.
namespace SoundSynth {

std::vector<float> Synthesize(const SoundDesc& desc);
std::vector<float> SynthesizeTrack(const TrackDesc& track);
// Adds one play of desc at pitch into out from offset on, wrapping past the
// end when wrap is set (out must be long enough otherwise).
void AddPlay(const SoundDesc& desc, float pitch, float hold, std::vector<float>& out, std::size_t offset, bool wrap,
             unsigned seed);
// Synthesized samples as they are kept for playing, rounded to the nearest
// step; a level beyond full scale is held at full scale.
std::vector<StoredSample> ToStored(const std::vector<float>& samples);

} // namespace SoundSynth
} // namespace Engine
