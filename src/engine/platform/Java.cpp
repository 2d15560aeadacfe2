/*
 * Stands in for the Java side of a phone with objects made in this process. `Register` publishes
 * the player and context classes; a context leads to the vibrator, whose calls end in `Haptics`.
 * In the other direction, posted messages are queued until the input phase delivers them by object
 * name.
 */
#include "engine/platform/Java.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/app/Registry.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"

namespace Engine::Java {
namespace {

constexpr const char* VIBRATOR_SERVICE = "vibrator";

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

std::vector<Message> s_Messages;

void DeliverMessages() {
    // The queue is emptied before delivery, so a message posted by a receiver waits for the next
    // run and does not disturb this loop.
    for (const Message& message : std::exchange(s_Messages, {})) {
        const Ref<SceneObject> receiver = Scene::FindObject(message.objectName);
        if (!receiver || !SendMessage(*receiver, message.method, message.text)) {
            Log::Warning(fmt::format("No object \"{}\" receives the message {}", message.objectName, message.method));
        }
    }
}

std::optional<JavaObject> SystemService(const std::string& name) {
    if (name != VIBRATOR_SERVICE) return std::nullopt;
    auto vibrator = std::make_shared<JavaPeer>();
    vibrator->AddMethod("hasVibrator", Haptics::IsSupported);
    // Java counts in milliseconds: 250 becomes 0.25 seconds.
    vibrator->AddMethod("vibrate", [](std::int64_t milliseconds) { Haptics::Vibrate(milliseconds / 1000.f); });
    return JavaObject(vibrator);
}

JavaObject NewContext() {
    auto context = std::make_shared<JavaPeer>();
    context->AddMethod("getSystemService", SystemService);
    // The function is only registered here and runs when called, so each call gives a new context
    // and there is no endless recursion.
    context->AddMethod("getApplicationContext", NewContext);
    return JavaObject(context);
}

}  // namespace

void PostMessage(std::string objectName, std::string method, std::string text) {
    s_Messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Register(Registry& registry) {
    JavaClassDefinition player{.name = PLAYER_CLASS};
    player.statics->SetField(CURRENT_ACTIVITY, NewContext());
    registry.Add(player);

    JavaClassDefinition context{.name = "android.content.Context"};
    context.statics->SetField("VIBRATOR_SERVICE", VIBRATOR_SERVICE);
    registry.Add(context);

    registry.AddSystem(Phase::Input, DeliverMessages);
}

}  // namespace Engine::Java
