#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::AudioMixer()
    // The limiter lets go over about 80 ms, slow enough not to pump audibly.
    : _limiterRelease(std::exp(-1.0f / (0.08f * AudioSampleRate))) {}

bool AudioMixer::Play(const PlayDesc& desc) {
    if (desc.Samples == nullptr || desc.Length == 0) {
        return false;
    }
    return _commands.Push({.What = Command::Kind::Play, .Play = desc});
}

bool AudioMixer::Stop(VoiceId id, float fadeSeconds) {
    return _commands.Push({.What = Command::Kind::Stop, .Play = {.Id = id}, .Value = fadeSeconds});
}

bool AudioMixer::StopBus(AudioBus bus, float fadeSeconds) {
    return _commands.Push({.What = Command::Kind::StopBus, .Play = {.Bus = bus}, .Value = fadeSeconds});
}

bool AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    return _commands.Push({.What = Command::Kind::BusVolume, .Play = {.Bus = bus}, .Value = std::clamp(volume, 0.0f, 1.0f)});
}

bool AudioMixer::SetSilenced(bool silenced) {
    return _commands.Push({.What = Command::Kind::Silence, .Value = silenced ? 1.0f : 0.0f});
}

int AudioMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.Active; }));
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return std::any_of(_voices.begin(), _voices.end(), [id](const Voice& v) {
        return (v.Active && !v.Stopping && v.Sound.Id == id) || (v.HasNext && v.Next.Id == id);
    });
}

void AudioMixer::Start(Voice& voice, const PlayDesc& desc) {
    voice.Sound = desc;
    voice.Position = 0.0;
    // Synthesized sounds start at silence already; a short fade-in also
    // covers a loop or a rate that starts elsewhere.
    voice.Fade = 0.0f;
    voice.FadeStep = 1.0f / StartFadeSamples;
    voice.Active = true;
    voice.Stopping = false;
    voice.HasNext = false;
    voice.Started = ++_startCount;
    const double endFade = std::min<double>(StopFadeSamples, desc.Length / 4.0) * desc.Rate;
    voice.EndFadeAt = static_cast<double>(desc.Length) - endFade;
}

void AudioMixer::FadeOut(Voice& voice, float seconds) {
    // Never shorter than StopFadeSamples: a faster cut is heard as a click.
    voice.Stopping = true;
    voice.FadeStep = -1.0f / std::max(seconds * AudioSampleRate, static_cast<float>(StopFadeSamples));
}

void AudioMixer::Apply(const Command& command) {
    switch (command.What) {
    case Command::Kind::Play: {
        const PlayDesc& desc = command.Play;
        Voice* chosen = nullptr;
        for (Voice& voice : _voices) {
            if (!voice.Active) {
                chosen = &voice;
                break;
            }
        }
        if (chosen != nullptr) {
            Start(*chosen, desc);
            return;
        }
        // Every voice is busy: take one already fading out, else the lowest
        // priority, the oldest of those; never one above the newcomer.
        Voice* victim = nullptr;
        for (Voice& voice : _voices) {
            if (voice.Stopping && !voice.HasNext) {
                victim = &voice;
                break;
            }
            if (voice.HasNext) {
                continue;
            }
            if (victim == nullptr || voice.Sound.Priority < victim->Sound.Priority ||
                (voice.Sound.Priority == victim->Sound.Priority && voice.Started < victim->Started)) {
                victim = &voice;
            }
        }
        if (victim == nullptr || victim->Sound.Priority > desc.Priority) {
            return;
        }
        if (!victim->Stopping) {
            FadeOut(*victim, 0.0f);
        }
        victim->HasNext = true;
        victim->Next = desc;
        return;
    }
    case Command::Kind::Stop:
    case Command::Kind::StopBus: {
        const bool byId = command.What == Command::Kind::Stop;
        const auto matches = [&](const PlayDesc& sound) {
            return byId ? sound.Id == command.Play.Id : sound.Bus == command.Play.Bus;
        };
        for (Voice& voice : _voices) {
            if (voice.HasNext && matches(voice.Next)) {
                voice.HasNext = false;
            }
            if (voice.Active && !voice.Stopping && matches(voice.Sound)) {
                FadeOut(voice, command.Value);
            }
        }
        return;
    }
    // Ramps smooth a change of level that is heard; the levels set before
    // the first sample hold from that sample (a sound started at once would
    // otherwise be heard on its way down to a muted bus).
    case Command::Kind::BusVolume: {
        const int bus = static_cast<int>(command.Play.Bus);
        _busTarget[bus] = command.Value;
        if (!_mixedAny) {
            _busVolume[bus] = command.Value;
        }
        return;
    }
    case Command::Kind::Silence:
        _masterTarget = command.Value > 0.5f ? 0.0f : 1.0f;
        if (!_mixedAny) {
            _master = _masterTarget;
        }
        return;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    Command command;
    while (_commands.Pop(command)) {
        Apply(command);
    }
    // Blocks of at most 1024, so that bus ramps stay short.
    constexpr int Block = 1024;
    for (int done = 0; done < frames; done += Block) {
        MixBlock(out + done, std::min(Block, frames - done));
        _mixedAny = true;
    }
}

void AudioMixer::MixBlock(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    float busStart[AudioBusCount];
    float busStep[AudioBusCount];
    for (int b = 0; b < AudioBusCount; ++b) {
        busStart[b] = _busVolume[b];
        busStep[b] = (_busTarget[b] - _busVolume[b]) / static_cast<float>(frames);
        _busVolume[b] = _busTarget[b];
    }
    for (Voice& voice : _voices) {
        int i = 0;
        while (voice.Active && i < frames) {
            const PlayDesc& sound = voice.Sound;
            const int bus = static_cast<int>(sound.Bus);
            const StoredSample* samples = sound.Samples;
            const double length = static_cast<double>(sound.Length);
            for (; i < frames; ++i) {
                if (voice.Position >= length) {
                    if (!sound.Loop) {
                        voice.Active = false;
                        break;
                    }
                    voice.Position -= length;
                }
                const auto index = static_cast<std::uint32_t>(voice.Position);
                const float frac = static_cast<float>(voice.Position - index);
                const std::uint32_t nextIndex = index + 1 < sound.Length ? index + 1 : (sound.Loop ? 0 : index);
                const float a = SampleLevel(samples[index]);
                const float b = nextIndex == index ? 0.0f : SampleLevel(samples[nextIndex]);
                if (!sound.Loop && !voice.Stopping && voice.Position >= voice.EndFadeAt) {
                    // A sound that does not end in silence is faded out
                    // over its last samples rather than cut.
                    voice.Stopping = true;
                    voice.FadeStep = -static_cast<float>(sound.Rate) / static_cast<float>(std::max(1.0, length - voice.Position));
                }
                voice.Fade = std::clamp(voice.Fade + voice.FadeStep, 0.0f, 1.0f);
                const float busGain = busStart[bus] + busStep[bus] * static_cast<float>(i);
                out[i] += (a + (b - a) * frac) * sound.Gain * busGain * voice.Fade;
                voice.Position += sound.Rate;
                if (voice.Stopping && voice.Fade <= 0.0f) {
                    voice.Active = false;
                    ++i;
                    break;
                }
            }
            if (!voice.Active && voice.HasNext) {
                // The stolen voice has faded out: the waiting sound starts.
                const PlayDesc next = voice.Next;
                Start(voice, next);
            }
        }
    }
    const float masterStep = 1.0f / MasterFadeSamples;
    for (int i = 0; i < frames; ++i) {
        if (_master < _masterTarget) {
            _master = std::min(_masterTarget, _master + masterStep);
        } else if (_master > _masterTarget) {
            _master = std::max(_masterTarget, _master - masterStep);
        }
        const float x = out[i] * Headroom * _master;
        // The envelope never falls below the sample, so the gain always
        // brings the sample under the ceiling.
        const float level = std::abs(x);
        _limiterEnvelope = std::max(level, _limiterEnvelope * _limiterRelease);
        const float gain = _limiterEnvelope > Ceiling ? Ceiling / _limiterEnvelope : 1.0f;
        // Clamped as well: the division may land a rounding step above.
        out[i] = std::clamp(x * gain, -Ceiling, Ceiling);
    }
}

} // namespace Engine
