/*
 * Counts frame times into bins whose edges grow by a constant ratio, and finds percentiles by
 * adding up the counts until the wanted rank is reached.
 */
#include "app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

const double LogRatio = std::log(FrameTimeHistogram::BinRatio);

int BinOf(double seconds) {
    // Keeps zero away from the logarithm below. Two microseconds give ln 2 / ln 1.01, about 69.7,
    // so bin 69.
    if (!(seconds > FrameTimeHistogram::Smallest)) {
        return 0;
    }
    const double bin = std::log(seconds / FrameTimeHistogram::Smallest) / LogRatio;
    return std::min(FrameTimeHistogram::Bins - 1, static_cast<int>(bin));
}

} // namespace

void FrameTimeHistogram::Add(double seconds) {
    seconds = std::max(0.0, seconds);
    ++_bins[static_cast<std::size_t>(BinOf(seconds))];
    // The first time replaces the initial 0, which would otherwise stay the minimum.
    _min = _count == 0 ? seconds : std::min(_min, seconds);
    _max = _count == 0 ? seconds : std::max(_max, seconds);
    ++_count;
}

double FrameTimeHistogram::Quantile(double q) const {
    if (_count == 0) {
        return 0.0;
    }
    // Ranks count from 1: of three times, q = 0.5 gives ceil(1.5) = 2, the second smallest.
    const auto rank = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(_count))));
    std::uint64_t seen = 0;
    for (int bin = 0; bin < Bins; ++bin) {
        seen += _bins[static_cast<std::size_t>(bin)];
        if (seen >= rank) {
            // The open-ended bins at both ends have no middle.
            if (bin == 0) {
                return _min;
            }
            if (bin == Bins - 1 || rank == _count) {
                return _max;
            }
            // The middle of the bin (geometrically), inside what was seen.
            const double middle = Smallest * std::pow(BinRatio, static_cast<double>(bin) + 0.5);
            return std::clamp(middle, _min, _max);
        }
    }
    return _max;
}

} // namespace App
