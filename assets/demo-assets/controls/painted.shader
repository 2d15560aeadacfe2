// For a texture that was blended into: its colours have their alpha multiplied in already.
#pragma property texture _MainTex
#pragma blend premultiplied

#pragma fragment
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
