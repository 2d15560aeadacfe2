// The texture times the vertex colour times a tint, blended over what is behind.
#pragma property color _Color 1 1 1 1
#pragma property texture _MainTex

#pragma opaque-where _MainTex _Color

#pragma fragment
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;
}
