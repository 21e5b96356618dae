/*
 * Turns a JSON description of sounds and tracks into stored samples that the mixer can play
 * directly. Load reads a file and hands its tree to Parse, which checks each entry through the
 * small helpers and gathers SoundDesc and TrackDesc values. Synthesis starts after the whole tree
 * has passed, so a mistake in the last track costs no synthesis time. Errors travel as Result
 * values whose text begins with the place in the file, and the first one ends the parse with no
 * bank at all. A sound's id is its index in _sounds, with plain sounds first and tracks after
 * them.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundSynth.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace Engine {
namespace {

// T cannot be deduced from the message, so callers spell it out, as in Fail<float>(...).
template <typename T>
Result<T> Fail(std::string message) {
    return Result<T>::Error(std::move(message));
}

// An optional number: absent gives the fallback, present must be a number.
Result<float> Number(const Json& object, std::string_view key, float fallback, std::string_view where) {
    // Only an absent key gives the fallback. A key that is there with null or a string is an
    // error, so a typing mistake in the value does not quietly become the default.
    const auto it = object.find(key);
    if (it == object.end()) {
        return Result<float>::Ok(fallback);
    }
    if (!it->is_number()) {
        return Fail<float>(fmt::format("{}: \"{}\" must be a number", where, key));
    }
    return Result<float>::Ok(it->get<float>());
}

// The presence test comes first, so the 0.0f handed to Number is never used as a result; it only
// fills the parameter.
Result<float> Required(const Json& object, std::string_view key, std::string_view where) {
    if (!object.contains(key)) {
        return Fail<float>(fmt::format("{}: \"{}\" is missing", where, key));
    }
    return Number(object, key, 0.0f, where);
}

Result<SoundDesc::Waveform> ParseWaveform(const Json& object, std::string_view where) {
    const auto it = object.find("waveform");
    if (it == object.end()) {
        return Fail<SoundDesc::Waveform>(fmt::format("{}: \"waveform\" is missing", where));
    }
    // A value that is not a string is turned into its JSON text, so it matches no name below and
    // can still be quoted in the error: a waveform of 3 is reported as unknown waveform "3". Names
    // must match exactly, including case.
    const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
    using W = SoundDesc::Waveform;
    if (name == "sine") return Result<W>::Ok(W::Sine);
    if (name == "triangle") return Result<W>::Ok(W::Triangle);
    if (name == "square") return Result<W>::Ok(W::Square);
    if (name == "saw") return Result<W>::Ok(W::Saw);
    if (name == "noise") return Result<W>::Ok(W::Noise);
    return Fail<W>(fmt::format("{}: unknown waveform \"{}\" (sine, triangle, square, saw or noise)", where, name));
}

// Fills the fields that a sound and an instrument share. needsPitch: a
// sound has its own pitch; an instrument takes it from its notes.
Result<SoundDesc> ParseVoice(const Json& entry, std::string_view where, bool needsPitch) {
    using R = Result<SoundDesc>;
    SoundDesc desc;
    auto wave = ParseWaveform(entry, where);
    if (!wave) {
        return R::Error(wave.ErrorMessage());
    }
    desc.Wave = wave.Value();
    const auto envelope = entry.find("envelope");
    if (envelope == entry.end() || !envelope->is_object()) {
        return R::Error(fmt::format("{}: \"envelope\" is missing", where));
    }
    const std::string envWhere = fmt::format("{}: envelope", where);
    // One row for each envelope number: its key, the place in desc it is written to, and whether
    // the file must give it.
    struct Field {
        const char* Key;
        float* Target;
        bool Needed;
    };
    // The targets point into desc, so desc must stay where it is until the loop is done. Sustain
    // and hold may be left out and then become 0, whatever value SoundDesc starts them with,
    // because the loop writes each target.
    const Field envFields[] = {{"attack", &desc.Env.Attack, true},   {"decay", &desc.Env.Decay, true},
                               {"sustain", &desc.Env.Sustain, false}, {"hold", &desc.Env.Hold, false},
                               {"release", &desc.Env.Release, true}};
    for (const Field& field : envFields) {
        auto value = field.Needed ? Required(*envelope, field.Key, envWhere) : Number(*envelope, field.Key, 0.0f, envWhere);
        if (!value) {
            return R::Error(value.ErrorMessage());
        }
        // Covers all five numbers, so the checks after the loop need only look at sustain's upper
        // end and at an attack or release of exactly 0.
        if (value.Value() < 0.0f) {
            return R::Error(fmt::format("{}: negative length {} for \"{}\"", envWhere, value.Value(), field.Key));
        }
        *field.Target = value.Value();
    }
    if (desc.Env.Sustain > 1.0f) {
        return R::Error(fmt::format("{}: \"sustain\" is a level from 0 to 1", envWhere));
    }
    if (desc.Env.Attack <= 0.0f) {
        // An attack of zero starts with a jump: a click.
        return R::Error(fmt::format("{}: \"attack\" must be longer than 0", envWhere));
    }
    if (desc.Env.Release <= 0.0f) {
        return R::Error(fmt::format("{}: \"release\" must be longer than 0", envWhere));
    }
    // An instrument without a pitch gets 440, which also lets it pass the shared check for pitches
    // above 0 further down.
    auto pitch = needsPitch ? Required(entry, "pitch", where) : Number(entry, "pitch", 440.0f, where);
    auto volume = Required(entry, "volume", where);
    auto sweep = Number(entry, "sweep", 0.0f, where);
    auto noise = Number(entry, "noise", 0.0f, where);
    auto filter = Number(entry, "filter", 0.0f, where);
    auto gap = Number(entry, "gap", 0.0f, where);
    auto repeatPitch = Number(entry, "repeatPitch", 1.0f, where);
    auto repeats = Number(entry, "repeats", 1.0f, where);
    auto priority = Number(entry, "priority", 1.0f, where);
    // The numbers are all read first and tested here together. No Value() may be read before this
    // loop has passed; when several are bad, the first in this list is the one reported.
    for (const Result<float>* value : {&pitch, &volume, &sweep, &noise, &filter, &gap, &repeatPitch, &repeats, &priority}) {
        if (!*value) {
            return R::Error(value->ErrorMessage());
        }
    }
    // A sweep of 0 is allowed, since that is what a missing sweep becomes. Pitch and repeatPitch
    // must be strictly above 0.
    if (pitch.Value() <= 0.0f || sweep.Value() < 0.0f || repeatPitch.Value() <= 0.0f) {
        return R::Error(fmt::format("{}: pitches must be above 0", where));
    }
    if (volume.Value() < 0.0f || volume.Value() > 1.0f) {
        return R::Error(fmt::format("{}: \"volume\" must be from 0 to 1", where));
    }
    if (noise.Value() < 0.0f || noise.Value() > 1.0f) {
        return R::Error(fmt::format("{}: \"noise\" must be from 0 to 1", where));
    }
    if (gap.Value() < 0.0f) {
        return R::Error(fmt::format("{}: negative length {} for \"gap\"", where, gap.Value()));
    }
    if (filter.Value() < 0.0f) {
        return R::Error(fmt::format("{}: \"filter\" must not be negative", where));
    }
    // Comparing with floor turns away fractions: 2.5 floors to 2 and is refused, 3 floors to 3 and
    // passes. The range test also means the cast to int below gets a whole number from 1 to 64.
    if (repeats.Value() < 1.0f || repeats.Value() > 64.0f || std::floor(repeats.Value()) != repeats.Value()) {
        return R::Error(fmt::format("{}: \"repeats\" must be a whole number from 1 to 64", where));
    }
    desc.Pitch = pitch.Value();
    desc.Volume = volume.Value();
    desc.Sweep = sweep.Value();
    desc.Noise = noise.Value();
    desc.Filter = filter.Value();
    desc.Gap = gap.Value();
    desc.RepeatPitch = repeatPitch.Value();
    desc.Repeats = static_cast<int>(repeats.Value());
    // Unlike repeats, a priority with a fraction is accepted and cut towards zero, so 2.7 becomes
    // 2.
    desc.Priority = static_cast<int>(priority.Value());
    if (const auto loop = entry.find("loop"); loop != entry.end()) {
        if (!loop->is_boolean()) {
            return R::Error(fmt::format("{}: \"loop\" must be true or false", where));
        }
        desc.Loop = loop->get<bool>();
    }
    return R::Ok(std::move(desc));
}

// Gives the entry's name, or an error if it is missing, not a string, empty or already in seen.
// Parse passes the same set for sounds and tracks, so a track cannot share a sound's name; Find
// returns the first match and would never reach the second. An entry without a name is reported by
// its index, counted from 0.
Result<std::string> EntryName(const Json& entry, std::string_view fileName, std::string_view group, std::size_t index,
                              std::set<std::string>& seen) {
    const auto it = entry.is_object() ? entry.find("name") : entry.end();
    // The order of these tests matters: the iterator is read only once the entry is known to be an
    // object and the key to exist.
    if (!entry.is_object() || it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        return Fail<std::string>(fmt::format("{}: {} {}: \"name\" is missing", fileName, group, index));
    }
    std::string name = it->get<std::string>();
    if (!seen.insert(name).second) {
        return Fail<std::string>(fmt::format("{}: {} \"{}\": the name is used twice", fileName, group, name));
    }
    return Result<std::string>::Ok(std::move(name));
}

// The fallback differs by caller: effects for sounds, music for tracks. A value that is not a
// string equals neither name and ends in the error, where dump supplies the quotes around a
// string.
Result<AudioBus> ParseBus(const Json& entry, AudioBus fallback, std::string_view where) {
    const auto it = entry.find("bus");
    if (it == entry.end()) {
        return Result<AudioBus>::Ok(fallback);
    }
    if (*it == "effects") return Result<AudioBus>::Ok(AudioBus::Effects);
    if (*it == "music") return Result<AudioBus>::Ok(AudioBus::Music);
    return Fail<AudioBus>(fmt::format("{}: unknown bus {} (effects or music)", where, it->dump()));
}

} // namespace

// Reads notes such as "C4 F#3:0.5 | -:2": a pitch or a dash, then optionally a colon and a length
// in beats. Bars separate tokens just as spaces do and are not counted or checked against the
// beats between them.
Result<std::vector<TrackDesc::Note>> SoundBank::ParseNotes(std::string_view text, std::string_view where) {
    using R = Result<std::vector<TrackDesc::Note>>;
    std::vector<TrackDesc::Note> notes;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '|')) {
            ++at;
        }
        // Reached when the text ends in separators; without it an empty token would be read as a
        // bad note.
        if (at >= text.size()) {
            break;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '|') {
            ++end;
        }
        // A copy rather than a view, because strtof below needs text that ends in a zero
        // character.
        const std::string token(text.substr(at, end - at));
        at = end;
        TrackDesc::Note note;
        std::string pitchPart = token;
        if (const auto colon = token.find(':'); colon != std::string::npos) {
            pitchPart = token.substr(0, colon);
            char* parsedEnd = nullptr;
            note.Beats = std::strtof(token.c_str() + colon + 1, &parsedEnd);
            // Three ways to fail: nothing was read ("C4:"), something follows the number
            // ("C4:1x"), or the length is not above 0. The negated comparison also catches NaN,
            // which strtof accepts as a word and which compares false with everything. A token
            // without a colon skips this and keeps the length that TrackDesc::Note starts with.
            if (parsedEnd == token.c_str() + colon + 1 || *parsedEnd != '\0' || !(note.Beats > 0.0f)) {
                return R::Error(fmt::format("{}: note \"{}\": beats must be a number above 0", where, token));
            }
        }
        // A dash keeps the Pitch the note was created with, and is still added to the list with
        // its beats.
        if (pitchPart != "-") {
            // Semitones above C, because octave numbers change at C, not at A. The index is the
            // letter minus 'A', so the range check on the letter must come before the lookup.
            static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
            // A token such as ":2" has no pitch text; the question mark makes it fail the letter
            // check like any other wrong letter.
            const char letter = pitchPart.empty() ? '?' : pitchPart[0];
            if (letter < 'A' || letter > 'G') {
                return R::Error(fmt::format("{}: note \"{}\" is not a note (C4, F#3, Bb5 or -)", where, token));
            }
            int semitone = Semitones[letter - 'A'];
            std::size_t i = 1;
            // The result may leave the range 0 to 11, and the sum below carries it into the next
            // octave: Cb4 gives 60 - 1 = 59, the same as B3, and B#4 gives 60 + 12 = 72, the same
            // as C5.
            if (i < pitchPart.size() && (pitchPart[i] == '#' || pitchPart[i] == 'b')) {
                semitone += pitchPart[i] == '#' ? 1 : -1;
                ++i;
            }
            // Exactly one octave digit must be left, and it must be the last character. The length
            // is tested first, so "C" fails before pitchPart[i] is read as a digit, and "C10"
            // fails for having one character too many.
            if (i + 1 != pitchPart.size() || pitchPart[i] < '0' || pitchPart[i] > '8') {
                return R::Error(fmt::format("{}: note \"{}\" is not a note (C4, F#3, Bb5 or -)", where, token));
            }
            // MIDI numbering, where A4 is 69 and 440 Hz, and 12 steps double the frequency. A4
            // gives 12 * (4 + 1) + 9 = 69 and so 440 Hz; C4 gives 60, nine steps lower, about
            // 261.6 Hz.
            const int midi = 12 * (pitchPart[i] - '0' + 1) + semitone;
            note.Pitch = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
        }
        notes.push_back(note);
    }
    // Empty text, or text of spaces and bars alone, ends here.
    if (notes.empty()) {
        return R::Error(fmt::format("{}: no notes", where));
    }
    return R::Ok(std::move(notes));
}

Result<SoundBank> SoundBank::Load(const std::filesystem::path& file) {
    auto root = JsonUtil::ParseFile(file);
    if (!root) {
        return Result<SoundBank>::Error(root.ErrorMessage());
    }
    // Messages carry the file's name without its folders.
    return Parse(root.Value(), file.filename().string());
}

Result<SoundBank> SoundBank::Parse(const Json& root, std::string_view fileName) {
    using R = Result<SoundBank>;
    if (!root.is_object()) {
        return R::Error(fmt::format("{}: must be an object with \"sounds\"", fileName));
    }
    SoundBank bank;
    // Without "volume" the bank keeps its initial bus levels; with it, a bus that is not mentioned
    // gets 1. Levels outside 0 to 1 are clamped here, while a sound's own volume outside that
    // range is an error.
    if (const auto volume = root.find("volume"); volume != root.end()) {
        const std::string where = fmt::format("{}: volume", fileName);
        auto effects = Number(*volume, "effects", 1.0f, where);
        auto music = Number(*volume, "music", 1.0f, where);
        if (!effects || !music) {
            return R::Error(!effects ? effects.ErrorMessage() : music.ErrorMessage());
        }
        bank._busVolume[static_cast<int>(AudioBus::Effects)] = std::clamp(effects.Value(), 0.0f, 1.0f);
        bank._busVolume[static_cast<int>(AudioBus::Music)] = std::clamp(music.Value(), 0.0f, 1.0f);
    }
    const auto sounds = root.find("sounds");
    if (sounds == root.end() || !sounds->is_array()) {
        return R::Error(fmt::format("{}: \"sounds\" must be a list", fileName));
    }
    // Declared outside both loops so that sounds and tracks are checked against each other's
    // names.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < sounds->size(); ++i) {
        const Json& entry = (*sounds)[i];
        auto name = EntryName(entry, fileName, "sound", i, seen);
        if (!name) {
            return R::Error(name.ErrorMessage());
        }
        const std::string where = fmt::format("{}: sound \"{}\"", fileName, name.Value());
        auto desc = ParseVoice(entry, where, true);
        if (!desc) {
            return R::Error(desc.ErrorMessage());
        }
        auto bus = ParseBus(entry, AudioBus::Effects, where);
        if (!bus) {
            return R::Error(bus.ErrorMessage());
        }
        // ParseVoice leaves the name and the bus alone, since an instrument has neither of its own
        // in the file; they are filled in here.
        desc.Value().Name = name.Value();
        desc.Value().Bus = bus.Value();
        bank._soundDescs.push_back(std::move(desc).Value());
    }
    if (const auto tracks = root.find("tracks"); tracks != root.end()) {
        if (!tracks->is_array()) {
            return R::Error(fmt::format("{}: \"tracks\" must be a list", fileName));
        }
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            const Json& entry = (*tracks)[i];
            auto name = EntryName(entry, fileName, "track", i, seen);
            if (!name) {
                return R::Error(name.ErrorMessage());
            }
            const std::string where = fmt::format("{}: track \"{}\"", fileName, name.Value());
            TrackDesc track;
            track.Name = name.Value();
            auto tempo = Required(entry, "tempo", where);
            auto volume = Number(entry, "volume", 1.0f, where);
            auto priority = Number(entry, "priority", 10.0f, where);
            auto bus = ParseBus(entry, AudioBus::Music, where);
            if (!tempo || !volume || !priority) {
                return R::Error(!tempo ? tempo.ErrorMessage() : !volume ? volume.ErrorMessage() : priority.ErrorMessage());
            }
            if (!bus) {
                return R::Error(bus.ErrorMessage());
            }
            // A beat lasts 60 / tempo seconds, so these limits keep it between 3 seconds and 0.15
            // seconds.
            if (tempo.Value() < 20.0f || tempo.Value() > 400.0f) {
                return R::Error(fmt::format("{}: \"tempo\" must be from 20 to 400 beats a minute", where));
            }
            track.Tempo = tempo.Value();
            track.Volume = std::clamp(volume.Value(), 0.0f, 1.0f);
            track.Priority = static_cast<int>(priority.Value());
            track.Bus = bus.Value();
            if (const auto loop = entry.find("loop"); loop != entry.end()) {
                if (!loop->is_boolean()) {
                    return R::Error(fmt::format("{}: \"loop\" must be true or false", where));
                }
                track.Loop = loop->get<bool>();
            }
            const auto parts = entry.find("parts");
            if (parts == entry.end() || !parts->is_array() || parts->empty()) {
                return R::Error(fmt::format("{}: \"parts\" is missing", where));
            }
            for (std::size_t p = 0; p < parts->size(); ++p) {
                const std::string partWhere = fmt::format("{}: part {}", where, p);
                const Json& part = (*parts)[p];
                // Looks for the key only in an object; the test below repeats is_object so that
                // anything else gets the same message as a missing instrument.
                const auto instrument = part.is_object() ? part.find("instrument") : part.end();
                if (!part.is_object() || instrument == part.end() || !instrument->is_object()) {
                    return R::Error(fmt::format("{}: \"instrument\" is missing", partWhere));
                }
                auto voice = ParseVoice(*instrument, partWhere + ": instrument", false);
                if (!voice) {
                    return R::Error(voice.ErrorMessage());
                }
                const auto notesText = part.find("notes");
                if (notesText == part.end() || !notesText->is_string()) {
                    return R::Error(fmt::format("{}: \"notes\" is missing", partWhere));
                }
                // The temporary string lives until the call returns, which is long enough: the
                // notes hold numbers, not views of the text.
                auto notes = ParseNotes(notesText->get<std::string>(), partWhere);
                if (!notes) {
                    return R::Error(notes.ErrorMessage());
                }
                // Names the part after its track and index, as in "theme.0". This name is not put
                // in seen and gets no entry in _sounds, so Find does not know it.
                voice.Value().Name = fmt::format("{}.{}", track.Name, p);
                track.Parts.push_back({std::move(voice).Value(), std::move(notes).Value()});
            }
            bank._trackDescs.push_back(std::move(track));
        }
    }
    // The order of these two loops fixes the ids: with three sounds and two tracks, the tracks are
    // 3 and 4. The mixer is given raw pointers to these samples, so _sounds must not be changed
    // once voices may be playing.
    for (const SoundDesc& desc : bank._soundDescs) {
        bank._sounds.push_back({desc.Name, SoundSynth::ToStored(SoundSynth::Synthesize(desc)), desc.Bus, desc.Loop, desc.Priority});
    }
    // A track becomes one entry with all its parts in it. Bus, loop and priority come from the
    // track; the same settings on an instrument do not reach the entry.
    for (const TrackDesc& track : bank._trackDescs) {
        bank._sounds.push_back(
            {track.Name, SoundSynth::ToStored(SoundSynth::SynthesizeTrack(track)), track.Bus, track.Loop, track.Priority});
    }
    return R::Ok(std::move(bank));
}

// Compares names one by one from the start, so the cost grows with the number of sounds. The id
// stays valid for the life of the bank as long as _sounds is left as Parse built it, so a caller
// can look it up once and keep it.
SoundBank::SoundId SoundBank::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        if (_sounds[i].Name == name) {
            return static_cast<SoundId>(i);
        }
    }
    return NoSound;
}

} // namespace Engine
