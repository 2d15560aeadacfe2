// The well as one rounded tube with flared lips, worked out from the world position so that its parts join unseen.
#pragma property color _ColorBottom 1 1 1 1
#pragma property color _ColorTop 1 1 1 1
#pragma property float _YBottom 0
#pragma property float _YTop 1
#pragma property float _HalfWidth 4
#pragma property float _HasLedges 0

#pragma fragment
const float RADIUS = 0.35;
const float BEND = 0.6;
// The pieces sink this far into the grooves of the floor's collider.
const float FLOOR_DROP = 0.28;
// These two follow the taper of the side walls' colliders.
const float FLARE = 0.7;
const float FLARE_HEIGHT = 3.3;

// From the tube's centre line to the point, on the right half of the well.
vec2 FromCenterLine(vec2 p) {
    float lip = _YTop - RADIUS;
    float rise = clamp(1.0 - (lip - p.y) / FLARE_HEIGHT, 0.0, 1.0);
    float side = _HalfWidth + RADIUS + FLARE * rise * rise;
    vec2 bend = vec2(side - BEND, _YBottom + RADIUS - FLOOR_DROP + BEND);

    vec2 q = p - bend;
    vec2 offset = q.x > -q.y ? vec2(q.x - BEND, 0.0) : vec2(0.0, q.y + BEND);
    if (q.x > 0.0 && q.y < 0.0) offset = q - BEND * normalize(q);
    if (p.y > lip) offset = p - vec2(side, lip);

    if (_HasLedges < 0.5) return offset;

    // Blending the two offsets near the lip keeps the shading from showing a crease there.
    vec2 fromLedge = p - vec2(max(p.x, _HalfWidth + RADIUS + FLARE), lip);
    vec2 blend = mix(offset, fromLedge, smoothstep(-0.3, 0.3, length(offset) - length(fromLedge)));
    return blend * min(length(offset), length(fromLedge)) / max(length(blend), 0.05);
}

void main() {
    vec2 offset = FromCenterLine(vec2(abs(v_World.x), v_World.y)) * vec2(sign(v_World.x), 1.0);
    float pixel = 0.7 * fwidth(v_World.x);
    vec4 color = mix(_ColorBottom, _ColorTop, clamp((v_World.y - _YBottom) / (_YTop - _YBottom), 0.0, 1.0));

    float facing = dot(offset, vec2(-0.6, 0.8)) / RADIUS;
    color.rgb = mix(color.rgb, vec3(1.0), 0.22 * smoothstep(0.0, 0.7, facing));
    color.rgb *= 1.0 - 0.13 * smoothstep(0.0, 0.7, -facing);
    o_Color = vec4(color.rgb, color.a * smoothstep(0.0, 2.0 * pixel, RADIUS - length(offset)));
}
