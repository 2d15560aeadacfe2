/*
 * Ties the stored names of the particle settings, and of the bursts nested in them, to the members
 * that hold the values.
 */
#include "engine/render/ParticleSettings.h"

namespace Engine {

// Names the fields of one burst; the settings list bursts as a single field, whose elements have
// these two.
void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time);
    fields.Add("count", &Burst::count);
}

// The string is the stored name and the pointer is where the value lives, so renaming a member
// leaves the stored name alone unless its string changes too. A new setting needs a line here to
// have a stored name.
void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    fields.Add("duration", &ParticleSettings::duration);
    fields.Add("loop", &ParticleSettings::loop);
    fields.Add("rate", &ParticleSettings::rate);
    fields.Add("bursts", &ParticleSettings::bursts);
    fields.Add("maxParticles", &ParticleSettings::maxParticles);
    fields.Add("box", &ParticleSettings::box);
    fields.Add("radius", &ParticleSettings::radius);
    fields.Add("spread", &ParticleSettings::spread);
    fields.Add("speed", &ParticleSettings::speed);
    fields.Add("lifetime", &ParticleSettings::lifetime);
    fields.Add("gravity", &ParticleSettings::gravity);
    fields.Add("drag", &ParticleSettings::drag);
    fields.Add("sway", &ParticleSettings::sway);
    fields.Add("worldSpace", &ParticleSettings::worldSpace);
    fields.Add("sprites", &ParticleSettings::sprites);
    fields.Add("colors", &ParticleSettings::colors);
    fields.Add("size", &ParticleSettings::size);
    fields.Add("aspect", &ParticleSettings::aspect);
    fields.Add("rotation", &ParticleSettings::rotation);
    fields.Add("spin", &ParticleSettings::spin);
    fields.Add("tumble", &ParticleSettings::tumble);
    fields.Add("colorOverLifetime", &ParticleSettings::colorOverLifetime);
    fields.Add("sizeOverLifetime", &ParticleSettings::sizeOverLifetime);
}

}  // namespace Engine
