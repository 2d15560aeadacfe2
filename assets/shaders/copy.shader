#pragma property texture _MainTex
#pragma depth off

#pragma fragment
void main() {
    o_Color = texture(_MainTex, v_Uv);
}

#pragma pass  // Replaces the target.
#pragma blend off

#pragma pass  // Lays a picture that was drawn on a clear texture over the target.
#pragma blend premultiplied
