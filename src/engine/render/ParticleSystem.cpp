/*
 * Runs a particle emitter: each late update moves the living particles, emits new ones and, once
 * emission has ended and none are left, performs the stop action. Play sets both state flags, the
 * end of emission clears m_Emitting, and Finish clears m_Playing. Particles are simulated without
 * the object's scale, which WorldPosition applies for bounds and drawing. Draw turns each into one
 * quad facing the camera.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float SWAY_RATE = 4.f;  ///< Radians a second.
// A looping run of zero length would use up no time, and the loop in RunEmission would never end.
constexpr float MIN_DURATION = 0.01f;
/// How much light a tumbling particle keeps when it is seen edge on.
constexpr float EDGE_ON_SHADE = 0.75f;

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("settings", &ParticleSystem::m_Settings);
    fields.Add("playOnEnable", &ParticleSystem::m_PlayOnEnable);
    fields.Add("stopAction", &ParticleSystem::m_StopAction);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
    // The flags fall without Finish, so disabling performs no stop action. With m_Emitting left
    // set, Play would return early at the next enabling.
    m_Emitting = m_Playing = false;
}

void ParticleSystem::Play() {
    if (m_Emitting) return;
    m_Emitting = m_Playing = true;
    // Each run starts its clock and its owed fraction afresh, even when particles of the last one
    // are still alive.
    m_Time = m_Owed = 0.f;
}

void ParticleSystem::OnLateUpdate() {
    // Moving comes before emitting, so new particles are first drawn where they were born, at age
    // 0. The check for the end comes last, so that a burst in the final step still keeps the
    // system playing.
    Move(Time::DeltaTime());
    RunEmission(Time::DeltaTime());
    if (m_Playing && !m_Emitting && m_Particles.empty()) Finish();
}

void ParticleSystem::RunEmission(float seconds) {
    const float duration = std::max(m_Settings.duration, MIN_DURATION);
    while (m_Emitting && seconds > 0.f) {
        // One step can cross the end of a run. With duration 1, time 0.9 and a step of 0.3, the
        // first turn covers 0.1 seconds; a looping system then covers the other 0.2 from time 0,
        // and any other stops emitting.
        const bool ends = m_Time + seconds >= duration;
        const float until = ends ? duration : m_Time + seconds;
        for (const ParticleSettings::Burst& burst : m_Settings.bursts) {
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once, and one set at the duration or later does not fire.
            if (burst.time >= m_Time && burst.time < until) Emit(burst.count);
        }
        m_Owed += m_Settings.rate * (until - m_Time);
        Emit(FloorToInt(m_Owed));
        // A rate of 10 over 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over. Whole
        // particles that Emit turns down at the limit are not owed again.
        m_Owed = glm::fract(m_Owed);

        seconds = ends ? m_Time + seconds - duration : 0.f;
        m_Time = ends ? 0.f : until;
        m_Emitting = !ends || m_Settings.loop;
    }
}

void ParticleSystem::Emit(int count) {
    const ParticleSettings& settings = m_Settings;
    const Quat facing = GetTransform().Rotation();
    // At or above the limit the count becomes zero or negative, and nothing is emitted.
    for (count = std::min(count, settings.maxParticles - ParticleCount()); count > 0; --count) {
        // This value-initialises the particle, which is why its age starts at 0 without being set
        // below.
        Particle& particle = m_Particles.emplace_back();
        Vec3 place(m_Random.InsideUnitCircle() * settings.radius, 0.f);
        for (int axis = 0; axis < 3; ++axis) place[axis] += Pick({-0.5f, 0.5f}) * settings.box[axis];
        particle.position = facing * place;
        // A spread of 90 turns the heading by at most 45 degrees to either side of the object's y
        // axis.
        const Quat heading = facing * RotationZ(Pick({-0.5f, 0.5f}) * settings.spread);
        particle.velocity = heading * Vec3(0.f, Pick(settings.speed), 0.f);
        particle.origin = GetTransform().Position();
        particle.size = Vec2(Pick(settings.size));
        particle.size.y *= Pick(settings.aspect);
        const int colorCount = static_cast<int>(settings.colors.size());
        particle.color = colorCount > 0 ? settings.colors[m_Random.Range(0, colorCount)] : Color::White();
        particle.lifetime = Pick(settings.lifetime);
        particle.rotation = Pick(settings.rotation);
        particle.spin = Pick(settings.spin);
        particle.tumble = Pick(settings.tumble);
        particle.phase = Pick({0.f, 2.f * PI});
        // The index fits the sprite list as it is now. The settings can change during the
        // particle's life, so Draw checks it again.
        particle.sprite = m_Random.Range(0, static_cast<int>(settings.sprites.size()));
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes drag independent of how time is cut into frames: a drag of 1 keeps
    // about 0.37 of the velocity after one second.
    const float kept = std::exp(-m_Settings.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_Settings.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        // The swing is added to the position and not to the velocity, so drag does not damp it.
        // The random phase keeps particles from swinging in step.
        particle.position.x += m_Settings.sway * std::sin(particle.phase + particle.age * SWAY_RATE) * seconds;
    }
    // A particle with a lifetime of 0 goes at the first move after its birth.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that a listener may call Play and the new run keeps its flag.
    m_Playing = false;
    switch (m_StopAction) {
        case StopAction::None: break;
        case StopAction::Disable: Object().SetActive(false); break;
        case StopAction::Destroy: Destroy(Object()); break;
        case StopAction::Callback: OnStopped.Raise(); break;
    }
}

float ParticleSystem::UnitSize() const {
    // Only the y scale counts, so an unevenly scaled object does not stretch its particles.
    return std::abs(GetTransform().WorldScale().y);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle, float unit) const {
    return (m_Settings.worldSpace ? particle.origin : GetTransform().Position()) + particle.position * unit;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds = ToWorld({});
    const float unit = UnitSize();
    for (const Particle& particle : m_Particles) bounds.Encapsulate(WorldPosition(particle, unit));
    return bounds;
}

std::optional<DrawOrder> ParticleSystem::OrderIn(const Camera* camera) {
    // With no particles there is no order, whatever the base would answer.
    return m_Particles.empty() ? std::nullopt : Renderer::OrderIn(camera);
}

void ParticleSystem::Draw(Painter& painter) {
    const float unit = UnitSize();
    // Measured once for all particles, at the object's place and with size.y, the upper end of the
    // width range.
    const float widestInPixels = painter.PixelsPerUnit(GetTransform().Position()) * unit * m_Settings.size.y;
    Paint paint = PaintOf();
    const bool materialHasPicture = paint.material && paint.material->MainTexture();

    for (const Particle& particle : m_Particles) {
        // A lifetime of 0 would divide by zero.
        const float life = particle.lifetime > 0.f ? particle.age / particle.lifetime : 0.f;
        const Curve& growth = m_Settings.sizeOverLifetime;
        Vec2 size = particle.size * unit * (growth.Keys().empty() ? 1.f : growth.Evaluate(life));
        Color color = particle.color * m_Settings.colorOverLifetime.Evaluate(life);
        if (particle.tumble != 0.f) {
            // Tumbling is shown by flattening: at 60 degrees the height halves and the colour is
            // multiplied by 0.875, with alpha kept.
            const float facing = std::abs(std::cos(particle.phase + particle.tumble * DEG_TO_RAD * particle.age));
            size.y *= facing;
            color = (color * Lerp(EDGE_ON_SHADE, 1.f, facing)).WithAlpha(color.a);
        }

        Sprite* sprite =
            particle.sprite < std::ssize(m_Settings.sprites) ? m_Settings.sprites[particle.sprite].Get() : nullptr;
        TextureRegion region;
        if (sprite) {
            region = sprite->Region(widestInPixels / sprite->Size().x);
            // The particle's size sets the width, and the sprite's proportions correct the height:
            // a sprite twice as wide as high halves it.
            size.y *= sprite->Size().y / sprite->Size().x;
        } else if (!materialHasPicture) {
            // White is used only when the material has no picture; otherwise the texture stays
            // unset and the material's own remains in force.
            region = Atlas::White();
        }
        paint.texture = region.texture.Get();

        const Quat turn = painter.ViewRotation() * RotationZ(particle.rotation + particle.spin * particle.age);
        const Vec3 center = WorldPosition(particle, unit);
        const auto corner = [&](Vec2 place) {
            // Subtracting 0.5 centres the quad, so it turns about its middle.
            return Vertex{center + turn * Vec3((place - 0.5f) * size, 0.f), region.At(place), color, {place, 0.f, 0.f}};
        };
        const Vertex quad[] = {corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})};
        painter.Quads(paint, quad);
    }
}

}  // namespace Engine
