/*
 * Holds the pipe's fixed table of nozzle paths and looks a path up by name. The table is built
 * once, on the first call to either function, and both hand out views into that one copy instead
 * of new objects. The code here only supplies data, so moving the nozzle along the keys and timing
 * the pour are left to the caller.
 */
#include "game/minigames/fill_the_sack/PipePours.h"

namespace FillTheSack {

// Each path starts at time 0 and x 0, lists its keys in rising time and ends with a key at exactly
// EmitSeconds, so the nozzle has a position for the whole emission. X stays within MaxNozzleX on
// both sides. A rest is two keys with the same x: Pour_Steps glides 0.6 in the 0.2 s from 0.9 to
// 1.1, then holds there until 2.0.
std::span<const PipePour> PipePours::All() {
    // From a still stream to quick jumps across the whole reach.
    static const std::vector<PipePour> pours{
        {.Name = "Pour_Still", .EmitSeconds = 4.0f, .Keys = {{0.0f, 0.0f}, {4.0f, 0.0f}}},
        {.Name = "Pour_Drift", .EmitSeconds = 5.0f, .Keys = {{0.0f, 0.0f}, {2.5f, -0.4f}, {5.0f, 0.4f}}},
        {.Name = "Pour_SlowSway",
         .EmitSeconds = 5.0f,
         .Keys = {{0.0f, 0.0f}, {1.25f, -0.5f}, {3.75f, 0.5f}, {5.0f, 0.0f}}},
        {.Name = "Pour_Sway",
         .EmitSeconds = 5.0f,
         .Keys = {{0.0f, 0.0f}, {1.0f, 0.6f}, {2.5f, -0.6f}, {4.0f, 0.6f}, {5.0f, 0.0f}}},
        {.Name = "Pour_Steps",
         .EmitSeconds = 5.0f,
         .Keys = {{0.0f, 0.0f}, {0.9f, 0.0f}, {1.1f, 0.6f}, {2.0f, 0.6f}, {2.2f, -0.55f}, {3.1f, -0.55f}, {3.3f, 0.6f},
                  {5.0f, 0.6f}}},
        {.Name = "Pour_Zigzag",
         .EmitSeconds = 5.0f,
         .Keys = {{0.0f, 0.0f}, {0.68f, 0.6f}, {1.4f, -0.6f}, {2.12f, 0.6f}, {2.84f, -0.6f}, {3.56f, 0.6f}, {4.28f, -0.6f},
                  {5.0f, 0.0f}}},
        {.Name = "Pour_Wide",
         .EmitSeconds = 6.0f,
         .Keys = {{0.0f, 0.0f}, {0.6f, -0.7f}, {1.3f, 0.7f}, {1.9f, -0.2f}, {2.5f, 0.7f}, {3.2f, -0.7f}, {3.9f, 0.7f},
                  {4.6f, -0.7f}, {6.0f, 0.0f}}},
        {.Name = "Pour_Jumps",
         .EmitSeconds = 6.0f,
         .Keys = {{0.0f, 0.0f}, {0.7f, 0.0f}, {0.95f, -0.6f}, {1.7f, -0.6f}, {1.95f, 0.6f}, {2.7f, 0.6f}, {2.95f, -0.1f},
                  {3.7f, -0.1f}, {3.95f, 0.7f}, {4.7f, 0.7f}, {4.95f, -0.5f}, {6.0f, -0.5f}}},
        // Sets off one way and doubles back before the bucket gets there.
        {.Name = "Pour_Feint",
         .EmitSeconds = 5.5f,
         .Keys = {{0.0f, 0.0f}, {0.8f, 0.5f}, {1.0f, 0.3f}, {1.2f, -0.7f}, {2.1f, -0.7f}, {2.35f, 0.7f}, {3.2f, 0.7f},
                  {3.4f, -0.6f}, {4.4f, 0.4f}, {5.5f, 0.4f}}},
        // Full sweeps from edge to edge, twice a second.
        {.Name = "Pour_Rush",
         .EmitSeconds = 5.0f,
         .Keys = {{0.0f, 0.0f}, {0.55f, 0.7f}, {1.1f, -0.7f}, {1.65f, 0.7f}, {2.2f, -0.7f}, {2.75f, 0.7f}, {3.3f, -0.7f},
                  {3.85f, 0.7f}, {4.4f, -0.7f}, {5.0f, 0.0f}}},
        // Quick jumps to a new place every half second.
        {.Name = "Pour_Scatter",
         .EmitSeconds = 6.0f,
         .Keys = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.65f, 0.7f}, {1.2f, 0.7f}, {1.35f, -0.7f}, {1.9f, -0.7f}, {2.05f, 0.2f},
                  {2.6f, 0.2f}, {2.75f, -0.5f}, {3.3f, -0.5f}, {3.45f, 0.7f}, {4.0f, 0.7f}, {4.15f, -0.7f},
                  {4.7f, -0.7f}, {4.85f, 0.4f}, {6.0f, 0.4f}}},
        // Sweeps and jumps mixed, with hardly a rest.
        {.Name = "Pour_Storm",
         .EmitSeconds = 6.0f,
         .Keys = {{0.0f, 0.0f}, {0.4f, 0.7f}, {0.8f, -0.7f}, {0.95f, -0.7f}, {1.1f, 0.6f}, {1.5f, -0.5f}, {1.65f, 0.7f},
                  {2.1f, 0.7f}, {2.25f, -0.7f}, {2.7f, 0.0f}, {2.85f, 0.7f}, {3.3f, -0.7f}, {3.45f, 0.5f},
                  {3.9f, 0.5f}, {4.05f, -0.7f}, {4.5f, 0.7f}, {4.9f, -0.6f}, {6.0f, -0.6f}}},
    };
    // The span does not own the paths; it stays valid because the vector is static.
    return pours;
}

// Compares whole names, case included, and returns the first match.
const PipePour* PipePours::Find(std::string_view name) {
    // Taken by reference, since the address returned must be that of the table's entry and not of
    // a loop copy.
    for (const PipePour& pour : All()) {
        if (pour.Name == name) {
            return &pour;
        }
    }
    return nullptr;
}

} // namespace FillTheSack
