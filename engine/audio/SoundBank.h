#pragma once

#include "engine/audio/SoundDesc.h"
#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Every sound of a game, described in one JSON file and synthesized once at
// load. The samples live as long as the bank and never move, so the mixer
// may read them from its own thread while the bank lives.
//
// {"volume": {"effects": 0.9, "music": 0.4},
//  "sounds": [{"name": "Click", "waveform": "triangle", "pitch": 880, "sweep": 660,
//              "envelope": {"attack": 0.002, "decay": 0.05, "release": 0.02},
//              "noise": 0.1, "filter": 5000, "repeats": 2, "gap": 0.03, "volume": 0.4}],
//  "tracks": [{"name": "Music", "tempo": 100, "loop": true, "volume": 0.5,
//              "parts": [{"instrument": {...an envelope, waveform, filter...}, "notes": "C4 E4:2 - G4:0.5"}]}]}
class SoundBank {
public:
    struct Sound {
        std::string Name;
        std::vector<StoredSample> Samples;
        AudioBus Bus = AudioBus::Effects;
        bool Loop = false;
        int Priority = 1;
    };
    using SoundId = int;
    static constexpr SoundId NoSound = -1;

    // Reads, checks and synthesizes the file. A bad entry fails the whole
    // bank with a message naming the file and the entry.
    static Result<SoundBank> Load(const std::filesystem::path& file);
    static Result<SoundBank> Parse(const Json& root, std::string_view fileName);

    SoundId Find(std::string_view name) const;
    const Sound& Get(SoundId id) const { return _sounds[static_cast<std::size_t>(id)]; }
    const std::vector<Sound>& Sounds() const { return _sounds; }
    float BusVolume(AudioBus bus) const { return _busVolume[static_cast<int>(bus)]; }

    // The descriptions themselves, for synthesizing again (benchmarks).
    const std::vector<SoundDesc>& SoundDescs() const { return _soundDescs; }
    const std::vector<TrackDesc>& TrackDescs() const { return _trackDescs; }

    // Parses "C4 E4:2 - G#5:0.5" (note and octave, optional beats; "-" rests).
    static Result<std::vector<TrackDesc::Note>> ParseNotes(std::string_view text, std::string_view where);

private:
    std::vector<Sound> _sounds;
    std::vector<SoundDesc> _soundDescs;
    std::vector<TrackDesc> _trackDescs;
    float _busVolume[AudioBusCount] = {1.0f, 1.0f};
};

} // namespace Engine
