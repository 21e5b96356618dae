#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The little prints on a note face that the two notes share or differ in.
enum class MarkShape { Dot, Square, Ring, Bar, Bead };
enum class MarkColor { Red, Blue, Gold, Purple, Green, Black };

// How the fake note differs from the real one at a spot.
enum class DifferenceKind {
    Missing, // the real note has a mark the fake lacks
    Extra,   // the fake note carries a mark the real one does not
    Colour,  // the same mark in another colour
    Shape,   // another mark in the same colour
    Size,    // the same mark, printed much larger
};

// A mark on a note face. X and Y run from -1 to 1 across the printable
// area of the face (X along the note's width, Y from bottom to top).
struct NoteMark {
    float X = 0.0f;
    float Y = 0.0f;
    MarkShape Shape = MarkShape::Dot;
    MarkColor Color = MarkColor::Red;
};

struct DifferenceSpot {
    NoteMark Mark;
    DifferenceKind Kind = DifferenceKind::Missing;
};

// One pair of notes: the denomination printed on both, the spots where the
// fake differs (each a tutorial phase, in this order) and the ornaments
// both notes share, which make the differences harder to see.
struct DifferencesLevel {
    int NoteValue = 100;
    std::vector<DifferenceSpot> Differences;
    std::vector<NoteMark> Ornaments;
};

class FindTheDifferencesLevels {
public:
    // The printable area of a note face, in world units from its centre.
    static constexpr float FaceHalfWidth = 1.8f;
    static constexpr float FaceHalfHeight = 0.78f;
    // A difference's tap area is a square of this side on each note. Two
    // spots closer than MinimumSpacing would share a tap; an ornament
    // closer than that to a spot would hide it.
    static constexpr float TapAreaSide = 0.52f;
    static constexpr float MinimumSpacing = 0.6f;
    static constexpr float MinimumOrnamentSpacing = 0.4f;
    static constexpr int MaxDifferences = 8;
    static constexpr int MaxOrnaments = 12;

    FindTheDifferencesLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"note": 100, "differences": [{"x", "y", "kind",
    // "shape", "color"}, ...], "ornaments": [{"x", "y", "shape", "color"},
    // ...]}, ...]}. A level that could not be played fairly (no difference,
    // spots sharing a tap area, a spot hidden under an ornament, a mark off
    // the note) is refused; the message names the source and the entry.
    static Engine::Result<std::vector<DifferencesLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<DifferencesLevel>> Load(const std::filesystem::path& file);

    // Played when the file cannot be read, so the level still plays.
    static DifferencesLevel Fallback();

    // Where a mark sits on its note, in the note's local axes (x across,
    // z up the face).
    static Engine::Vec3 LocalPoint(float x, float y);
    // The look the fake note prints for a difference (Extra: the mark the
    // real note lacks).
    static NoteMark FakeMark(const DifferenceSpot& spot);
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
