// The mean of the four points that lie _Offset texels away along both axes.
#pragma property texture _MainTex
#pragma property float _Offset 1
#pragma blend off
#pragma depth off

#pragma fragment
void main() {
    vec2 reach = _MainTex_TexelSize.xy * _Offset;
    o_Color = (texture(_MainTex, v_Uv - reach) + texture(_MainTex, v_Uv + vec2(-reach.x, reach.y)) +
               texture(_MainTex, v_Uv + reach) + texture(_MainTex, v_Uv + vec2(reach.x, -reach.y))) / 4.0;
}
