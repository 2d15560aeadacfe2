#pragma once

#include <cstdint>

namespace Kestrune::SeededRandom {

/// A small multiplicative generator. A seed gives the same draws on every device, and seeded levels depend on that, so
/// the arithmetic must never change. A seed of 0 gives 0 for ever.
class LehmerRandom {
public:
    static constexpr std::uint32_t RNG_NP1 = 279470273;
    static constexpr std::uint32_t RNG_NP2 = 4294967291;

    /// For callers without a generator of their own. It is seeded from the clock at its first use.
    static LehmerRandom& GlobalInstance();

    LehmerRandom() { SetSeedFromTime(); }
    explicit LehmerRandom(std::uint32_t seed) { SetSeed(seed); }

    std::uint32_t Seed() const { return m_Seed; }
    void SetSeed(std::uint32_t seed) { m_Seed = m_Current = seed; }
    void SetSeedFromTime();

    /// The state, with which a sequence can be resumed.
    std::uint32_t Current() const { return m_Current; }
    void SetCurrent(std::uint32_t current) { m_Current = current; }

    /// Each of these takes one step.
    std::uint32_t GetRandomUInt();
    /// 0 to 1, both included.
    float Value();
    /// `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint32_t m_Seed = 0;
    std::uint32_t m_Current = 0;
};

}  // namespace Kestrune::SeededRandom
