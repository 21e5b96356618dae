#pragma once

#include <array>
#include <cstdint>

namespace App {

// Frame times counted into fixed logarithmic bins, so a run of any length
// keeps the same few kilobytes instead of every sample. Percentiles are
// read to within half a bin (about 0.5%), clamped to the exact smallest and
// largest time seen.
class FrameTimeHistogram {
public:
    // Times below a microsecond fall into the first bin, above a minute
    // into the last.
    static constexpr double Smallest = 1e-6;
    static constexpr double Largest = 60.0;
    static constexpr double BinRatio = 1.01;
    static constexpr int Bins = 1801; // ln(Largest / Smallest) / ln(BinRatio), rounded up

    void Add(double seconds);
    std::uint64_t Count() const { return _count; }
    double Min() const { return _min; }
    double Max() const { return _max; }
    // The nearest-rank percentile in seconds (q in (0, 1]); 0 when empty.
    double Quantile(double q) const;

private:
    std::array<std::uint32_t, Bins> _bins{};
    std::uint64_t _count = 0;
    double _min = 0.0;
    double _max = 0.0;
};

} // namespace App
