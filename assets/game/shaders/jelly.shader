// A piece: rounded, glossy and dark at the rim. Each quad is one block and knows its eight neighbours (see PieceMesh),
// from which the outline follows without a seam, however the piece is turned or squashed.
#pragma property texture _MainTex
// 1 draws a hint's ghost: an outline around a faint fill.
#pragma property float _Ghost 0

#pragma vertex
out vec2 v_Uv;
out vec4 v_Color;
out vec2 v_InBlock;
flat out mat3 v_Filled;

void main() {
    ivec3 bits = ivec3(a_Extra.z + 0.5);
    v_Filled = mat3((bits >> ivec3(0, 1, 2)) & 1, (bits >> ivec3(3, 4, 5)) & 1, (bits >> ivec3(6, 7, 8)) & 1);
    v_InBlock = a_Extra.xy;
    // The coordinates span the shape's grid, whatever its proportions, and the pattern repeats once in every cell.
    v_Uv = a_Uv * vec2(mod(a_Extra.w, 256.0), floor(a_Extra.w / 256.0)) / 2.0;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}

#pragma fragment
in vec2 v_Uv;
in vec4 v_Color;
in vec2 v_InBlock;
flat in mat3 v_Filled;

// A block's collider is a little smaller than its quad.
const float INSET = 0.075;
// How far from a corner its rounding starts.
const float REACH = 0.78;
const vec2 LIGHT = vec2(-0.5, 0.866);

// A quadratic B-spline over three neighbouring blocks, and its slope.
vec3 Weights(float t, float reach) {
    vec2 sides = max(1.0 - vec2(t, 1.0 - t) / reach, 0.0);
    sides *= 0.5 * sides;
    return vec3(sides.x, 1.0 - sides.x - sides.y, sides.y);
}
vec3 Slopes(float t) { return vec3(t - 1.0, 1.0 - 2.0 * t, t); }

// The distance to the outline, from the share of the blurred shape that is filled.
float Depth(float filled) { return 1.0 - sqrt(max(2.0 - 2.0 * filled, 0.0)); }

float DistanceToEmptyBlock(vec2 p) {
    vec3 across = vec3(p.x * p.x, 0.0, (1.0 - p.x) * (1.0 - p.x));
    vec3 squared = min(min(across + p.y * p.y + v_Filled[0], across + v_Filled[1]),
                       across + (1.0 - p.y) * (1.0 - p.y) + v_Filled[2]);
    return sqrt(min(squared.x, min(squared.y, squared.z)));
}

void main() {
    vec2 p = v_InBlock;
    vec2 right = dFdx(p);
    vec2 up = dFdy(p);

    // The blurred shape rounds the outer corners; the sharp one keeps the rim inside the quads at the inner ones.
    float sharp = DistanceToEmptyBlock(p);
    float depth = min(REACH * Depth(dot(Weights(p.x, REACH) * v_Filled, Weights(p.y, REACH))), sharp) - INSET;

    // A wider blur gives the body its pillow shape.
    vec3 rows = Weights(p.x, 1.0) * v_Filled;
    vec3 columnWeights = Weights(p.y, 1.0);
    float blurred = Depth(dot(rows, columnWeights));
    vec2 slope = vec2(dot(Slopes(p.x) * v_Filled, columnWeights), dot(rows, Slopes(p.y)));
    vec2 outward = -vec2(dot(slope, right), dot(slope, up));
    float facing = dot(outward, LIGHT) / (length(outward) + 1e-6);

    float pixel = 0.7 * length(right);
    float cover = smoothstep(-pixel, pixel, depth);
    float rim = 1.0 - smoothstep(0.085 - pixel, 0.085 + pixel, depth);

    if (_Ghost > 0.5) {
        // The line is dark outside and bright inside, so that it shows on any background.
        float inner = smoothstep(0.12 - pixel, 0.12 + pixel, depth);
        float fill = smoothstep(0.19 - pixel, 0.19 + pixel, depth);
        o_Color = vec4(v_Color.rgb * mix(v_Color.rgb * 0.62, vec3(1.0), inner), smoothstep(-pixel, pixel, depth - 0.05) * mix(0.95, 0.3, fill));
        return;
    }

    vec3 base = v_Color.rgb * texture(_MainTex, v_Uv).rgb;
    // Squaring darkens a colour towards its own hue, as thicker jelly does.
    vec3 deep = base * mix(base, vec3(1.0), 0.45) * 0.88;
    float edge = 1.0 - smoothstep(0.0, 0.92, min(blurred, sharp));
    vec3 color = mix(base, vec3(1.0), 0.1 * (1.0 - edge) + 0.16 * edge * max(facing, 0.0));
    color = mix(color, deep, edge * edge * (0.5 - 0.5 * facing) * 1.1);

    float streak = 1.0 - smoothstep(-pixel, pixel + 0.03, abs(blurred - 0.38) - 0.12 * smoothstep(0.45, 1.0, facing) + 0.03);
    color = mix(color, vec3(1.0), streak * smoothstep(0.5, 0.95, facing) * 0.75);
    float bounce = (1.0 - smoothstep(0.0, 0.12, abs(depth - 0.2))) * smoothstep(0.5, 1.0, -facing);
    color = mix(color, base, bounce * 0.55);

    color = mix(color, deep * 0.8, rim);
    o_Color = vec4(color, cover * v_Color.a);
}
