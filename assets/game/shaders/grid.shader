// The lines between the well's cells, which are two units wide.
#pragma property color _Color 1 1 1 1
#pragma property float _HalfWidth 4

#pragma fragment
// A settled pile lies this much lower than its cells.
const float SAG = 0.36;

void main() {
    vec2 inWell = v_World.xy + vec2(_HalfWidth, SAG);
    vec2 toLine = abs(mod(inWell + 1.0, 2.0) - 1.0);
    float pixel = 0.7 * fwidth(v_World.x);
    float line = 1.0 - smoothstep(0.035 - pixel, 0.035 + pixel, min(toLine.x, toLine.y));
    o_Color = vec4(_Color.rgb, _Color.a * line * step(abs(v_World.x), _HalfWidth - 0.1));
}
