// The dye of NSFluids, premultiplied.
#pragma property texture _MainTex
#pragma property texture _VelocityField
#pragma property texture _Obstacles
#pragma property vector _ForceOrigin
#pragma property float _ForceExponent
#pragma property float _DeltaTime
#pragma property color _DyeColor
#pragma blend off
#pragma depth off

#pragma pass  // Carries the dye along the flow and adds more around the origin.
#pragma fragment
// Both per second.
const float POURING = 14.0;
const float FADING = 0.12;

void main() {
    vec4 dye = texture(_MainTex, v_Uv - texture(_VelocityField, v_Uv).xy * _DeltaTime) * exp(-FADING * _DeltaTime);
    vec2 away = v_Uv - 0.5 - _ForceOrigin.xy;
    float splat = dot(away, away) < 2.0 ? exp(-max(_ForceExponent, 0.0) * dot(away, away)) : 0.0;
    dye = mix(vec4(_DyeColor.rgb, 1.0) * _DyeColor.a, dye, exp(-POURING * splat * _DeltaTime));

    vec4 obstacle = textureLod(_Obstacles, v_Uv, 0.0);
    o_Color = obstacle.a * max(obstacle.r, max(obstacle.g, obstacle.b)) > 0.5 ? vec4(0.0) : dye;
}

#pragma pass  // Shows it on black.
#pragma fragment
void main() {
    o_Color = vec4(texture(_MainTex, v_Uv).rgb, 1.0);
}
