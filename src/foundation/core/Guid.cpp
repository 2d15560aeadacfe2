/*
 * Writes random numbers as hexadecimal digits, then overwrites the two digits that mark a version
 * 4 identifier.
 */
#include "foundation/core/Guid.h"

#include <random>

#include <fmt/format.h>

namespace Kestrune::Core::Guid {

std::string NewDigits() {
    std::random_device random;
    std::string digits = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    digits[12] = '4';
    // The standard fixes this digit's top two bits as 10, which leaves 8, 9, a and b.
    digits[16] = "89ab"[random() % 4];
    return digits;
}

std::string NewHyphenated() {
    const std::string digits = NewDigits();
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

}  // namespace Kestrune::Core::Guid
