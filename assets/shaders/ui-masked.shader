// A graphic under a Mask: the canvas puts the coordinates of the mask's texture into the last two extra values.
#pragma property texture _MainTex
#pragma property texture _MaskTex
#pragma fragment
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
    o_Color.a *= texture(_MaskTex, v_Extra.zw).a;
}
