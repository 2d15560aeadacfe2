// Colours the dye of a fluid by how thick it is, and shows the obstacles over it.
#pragma property texture _MainTex
#pragma property texture _Obstacles
#pragma property color _Water
#pragma property color _Thin
#pragma property color _Medium
#pragma property color _Thick
#pragma property color _Solid

#pragma fragment
void main() {
    float dye = texture(_MainTex, v_Uv).a;
    vec4 color = mix(_Water, _Thin, smoothstep(0.0, 0.25, dye));
    color = mix(color, _Medium, smoothstep(0.2, 0.6, dye));
    color = mix(color, _Thick, smoothstep(0.55, 1.0, dye));
    o_Color = mix(color, _Solid, texture(_Obstacles, v_Uv).a);
}
