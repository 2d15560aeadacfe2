/*
 * Steps a 32-bit state and scales it to floats and ranges. Every draw goes through
 * `GetRandomUInt`, so the number and order of calls decide all later results.
 */
#include "foundation/math/LehmerRandom.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/WallClock.h"

namespace Kestrune::SeededRandom {

LehmerRandom& LehmerRandom::GlobalInstance() {
    static LehmerRandom instance;
    return instance;
}

void LehmerRandom::SetSeedFromTime() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Ticks sinceYearOne = Engine::LocalNow() - local_days(year(1) / January / 1);
    // The cast keeps the low 32 bits, the ones that change fastest.
    SetSeed(static_cast<std::uint32_t>(sinceYearOne.count()));
}

std::uint32_t LehmerRandom::GetRandomUInt() {
    // The product wraps at 32 bits; a wider type would change the sequence.
    m_Current *= RNG_NP1;
    if (m_Current >= RNG_NP2) m_Current -= RNG_NP2;
    return m_Current;
}

float LehmerRandom::Value() {
    return static_cast<float>(GetRandomUInt()) * 0x1p-32f;
}

int LehmerRandom::Range(int min, int max) {
    // Taken in 64 bits, since `max - min` can overflow an int. An empty range still spends a draw.
    const std::int64_t width = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(std::floor(Value() * static_cast<float>(width)));
    // Rounding can give the whole width, and callers index lists with the result.
    return static_cast<int>(min + (width > 0 ? std::min(offset, width - 1) : std::max(offset, width)));
}

float LehmerRandom::Range(float min, float max) {
    return (max - min) * Value() + min;
}

}  // namespace Kestrune::SeededRandom
