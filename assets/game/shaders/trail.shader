// The beam under a held piece. Its sides are drawn stronger, because they are what the player aims with.
#pragma property color _Color 1 1 1 1

#pragma fragment
void main() {
    float toSide = (0.5 - abs(v_Uv.y - 0.5)) * fwidth(v_World.x) / fwidth(v_Uv.y);
    float side = 1.0 - smoothstep(0.06, 0.12, toSide);
    o_Color = vec4(_Color.rgb, min(_Color.a * (1.0 + side), 1.0));
}
