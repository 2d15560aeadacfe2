// Draws a square picture on an upright rectangle that is _Ratio times as high as wide. Its two ends, each
// _UnstretchedArea of the picture, keep their shape, and what lies between them takes up the rest.
#pragma property texture _MainTex
#pragma property float _Ratio 1
#pragma property float _UnstretchedArea 0.5

#pragma fragment
void main() {
    float y = v_Uv.y * _Ratio;
    float shaft = max(_Ratio - 2.0 * _UnstretchedArea, 0.0001);
    float tail = min(y, _UnstretchedArea);
    float middle = clamp((y - _UnstretchedArea) / shaft, 0.0, 1.0) * (1.0 - 2.0 * _UnstretchedArea);
    float head = max(y - (_Ratio - _UnstretchedArea), 0.0);
    o_Color = texture(_MainTex, vec2(v_Uv.x, tail + middle + head)) * v_Color;
}
