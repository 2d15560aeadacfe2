// Round-ended dashes along a level line, one to each unit of the world, with a faint dark edge for any background.
#pragma property color _Color 1 1 1 1

#pragma fragment
const float LINE_WIDTH = 0.4;

void main() {
    vec2 p = vec2(max(abs(fract(v_World.x) - 0.5) - 0.19, 0.0), (v_Uv.y - 0.5) * LINE_WIDTH);
    float pixel = 0.7 * fwidth(v_World.x);
    float dash = 1.0 - smoothstep(0.105 - pixel, 0.105 + pixel, length(p));
    float shade = 0.14 * (1.0 - smoothstep(0.1, 0.2, length(p)));
    float alpha = max(dash, shade);
    o_Color = vec4(_Color.rgb * dash / max(alpha, 1e-4), _Color.a * alpha);
}
