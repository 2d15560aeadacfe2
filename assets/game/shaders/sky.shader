// A picture times a gradient from the bottom of the screen to its top.
#pragma property texture _MainTex
#pragma property color _ColorTop 1 1 1 1
#pragma property color _ColorBottom 1 1 1 1

#pragma opaque-where _MainTex _ColorTop _ColorBottom

#pragma vertex
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color * mix(_ColorBottom, _ColorTop, 0.5 + 0.5 * gl_Position.y / gl_Position.w);
}

#pragma fragment
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
