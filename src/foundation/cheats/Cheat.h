#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Errors.h"
#include "foundation/cheats/CheatAttributes.h"

namespace Kestrune::Cheats {

/// What the menu passes to a cheat: nothing, a toggle's state, a whole or a fractional number, or the chosen asset.
using CheatValue = std::variant<std::monostate, bool, int, float, Engine::Ref<Engine::Asset>>;

/// A static method and the attribute that makes it an entry of the cheat menu. Its module declares it once:
///
///     registry.Add(Cheat(DoOnceCheatAttribute("Unlock all skins"), &GameController::UnlockAllPalettes));
///
/// and the menu reads `Registry::Current().All<Cheat>()`. The method takes nothing (buttons), a bool (toggle), a `Ref`
/// to the asset (dropdown), or an int or a float as the attribute's numbers are (slider, selection).
class Cheat {
public:
    /// `methodName` is what the menu shows when the attribute has no display name.
    template <class Kind, class... Parameter>
    Cheat(Kind attribute, void (*method)(Parameter...), std::string methodName = {})
        : m_Attribute(std::make_shared<Kind>(std::move(attribute))),
          m_MethodName(std::move(methodName)),
          m_TakesValue(sizeof...(Parameter) > 0),
          m_Call([method]([[maybe_unused]] const CheatValue& value) { method(Unpack<Parameter>(value)...); }) {
        static_assert(sizeof...(Parameter) <= 1);
    }

    /// Of the class that its `GetCheatType` tells.
    const CheatAttributeBase& Attribute() const { return *m_Attribute; }
    const std::string& MethodName() const { return m_MethodName; }
    bool TakesValue() const { return m_TakesValue; }

    /// Raises `ArgumentError` for a value that the method does not take. The method's own errors pass through.
    void Trigger(const CheatValue& value = {}) const {
        if (!m_TakesValue && value.index() != 0) RefuseValue();
        m_Call(value);
    }

private:
    [[noreturn]] static void RefuseValue() {
        throw Engine::ArgumentError("The cheat's method does not take this value");
    }

    template <class Parameter>
    static Parameter Unpack(const CheatValue& value) {
        if constexpr (std::is_arithmetic_v<Parameter>) {
            if (const auto* held = std::get_if<Parameter>(&value)) return *held;
        } else if (const auto* held = std::get_if<Engine::Ref<Engine::Asset>>(&value)) {
            using Target = std::remove_pointer_t<decltype(Parameter().Get())>;
            if (const Parameter asset = held->As<Target>()) return asset;
        }
        RefuseValue();
    }

    std::shared_ptr<const CheatAttributeBase> m_Attribute;
    std::string m_MethodName;
    bool m_TakesValue;
    std::function<void(const CheatValue&)> m_Call;
};

}  // namespace Kestrune::Cheats
