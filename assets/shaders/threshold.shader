// Cuts a blurred picture, drawn on a clear background, where its alpha passes _Threshold, and shades the blobs that
// result as if they bulged.
#pragma property texture _MainTex
#pragma property color _Color 1 1 1 1
#pragma property float _Threshold 0.45
#pragma property float _Bulge 1

#pragma fragment
void main() {
    vec4 blurred = texture(_MainTex, v_Uv);
    float inside = (blurred.a - _Threshold) / max(fwidth(blurred.a), 1e-4) + 0.5;
    float towardsLight = blurred.a - texture(_MainTex, v_Uv + _MainTex_TexelSize.xy * vec2(-4.0, 6.0)).a;
    vec3 color = blurred.rgb / max(blurred.a, 1e-3) + towardsLight * _Bulge;
    o_Color = vec4(color, clamp(inside, 0.0, 1.0)) * _Color;
}
