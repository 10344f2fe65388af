#include "tonepattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonePattern {

std::vector<qint16> cycle(int rate)
{
    const auto frames = [rate](int msecs) { return size_t(qint64(rate) * msecs / 1000); };
    const size_t length = frames(beepMsecs);
    const size_t ramp = frames(rampMsecs);
    std::vector<double> wave(frames(cycleMsecs), 0.0);
    for (int beep = 0; beep < beeps; ++beep) {
        const size_t first = frames(beep * (beepMsecs + gapMsecs));
        const double hz = beep % 2 == 0 ? lowHz : highHz;
        for (size_t i = 0; i < length; ++i) {
            const double x = 2 * std::numbers::pi * hz * double(i) / rate;
            const size_t edge = std::min(i, length - 1 - i);
            const double envelope =
                edge >= ramp ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * double(edge) / ramp);
            wave[first + i] = envelope * (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5);
        }
    }
    double highest = 0;
    for (const double value : wave) {
        highest = std::max(highest, std::abs(value));
    }
    std::vector<qint16> samples(wave.size(), 0);
    for (size_t i = 0; i < wave.size(); ++i) {
        samples[i] = static_cast<qint16>(std::lround(wave[i] * peak / highest));
    }
    return samples;
}

} // namespace tonePattern
