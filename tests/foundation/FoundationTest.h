#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"
#include "support/Vectors.h"

namespace Testing {

class FoundationTest : public EngineTest {
protected:
    FoundationTest() : EngineTest({Kestrune::Foundation::Register}) {}
};

/// Gives `read` every truncation of a valid input and a few thousand mutations of it. It may refuse them with one of
/// the runtime's errors; anything else, or a sanitizer's report, fails the test.
inline void ReadDamagedCopies(const std::string& valid, const std::function<void(const std::string&)>& read) {
    const auto attempt = [&](const std::string& input) {
        try {
            read(input);
        } catch (const Engine::Error&) {
        }
    };

    for (std::size_t length = 0; length < valid.size(); ++length) attempt(valid.substr(0, length));

    Engine::RandomGenerator random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string input = valid;
        for (int change = random.Range(1, 4); change > 0; --change) {
            const std::size_t at = random.Next() % input.size();
            const char byte =
                random.Range(0, 2) ? valid[random.Next() % valid.size()] : static_cast<char>(random.Next());
            input.replace(at, random.Next() % 2, random.Range(0, 8) == 0 ? 60 : 1, byte);
        }
        attempt(input);
    }
}

}  // namespace Testing
