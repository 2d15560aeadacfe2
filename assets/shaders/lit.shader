// An opaque surface under the scene's DirectionalLight: soft diffuse light, ambient light from the sky and the ground,
// a highlight, a rim, and shadows.
#pragma property color _Color 1 1 1 1
#pragma property texture _MainTex
#pragma property vector _WorldV  // Adds dot(xyz, position) + w to v, which lays strata on a mesh without coordinates.
#pragma property float _Gloss 0.15
#pragma property float _Rim 0.12
#pragma blend off
#pragma depth write
#pragma cull back

#pragma vertex
out vec2 v_Uv;
out vec3 v_Tint;
out vec3 v_Normal;
out vec3 v_ToEye;
out vec3 v_Shadow;

void main() {
    vec3 world = (u_Model * vec4(a_Position, 1.0)).xyz;
    vec3 normal = transpose(inverse(mat3(u_Model))) * a_Normal;
    v_Normal = normal / max(length(normal), 1e-9);
    v_Uv = a_Uv + vec2(0.0, dot(_WorldV, vec4(world, 1.0)));
    v_Tint = a_Color.rgb * _Color.rgb;
    v_ToEye = u_CameraPosition - world;
    // Looking the shadow up a little off the surface keeps it from shading itself.
    v_Shadow = (u_WorldToShadow * vec4(world + (v_Normal * 2.0 - u_LightDirection) * u_ShadowTexel, 1.0)).xyz;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}

#pragma fragment
in vec2 v_Uv;
in vec3 v_Tint;
in vec3 v_Normal;
in vec3 v_ToEye;
in vec3 v_Shadow;

float Sunlight() {
    vec2 step = 0.7 / vec2(textureSize(u_ShadowMap, 0));
    vec3 place = vec3(v_Shadow.xy, min(v_Shadow.z, 1.0));
    float light = texture(u_ShadowMap, place + vec3(step.x, step.y, 0.0)) +
                  texture(u_ShadowMap, place + vec3(-step.x, step.y, 0.0)) +
                  texture(u_ShadowMap, place + vec3(step.x, -step.y, 0.0)) +
                  texture(u_ShadowMap, place + vec3(-step.x, -step.y, 0.0));
    bool covered = u_ShadowTexel > 0.0 && all(lessThan(abs(place.xy - 0.5), vec2(0.5)));
    return covered ? light / 4.0 : 1.0;
}

void main() {
    vec3 normal = v_Normal * inversesqrt(max(dot(v_Normal, v_Normal), 1e-12));
    vec3 toEye = normalize(v_ToEye);
    float facing = max(dot(normal, -u_LightDirection), 0.0);
    float sun = Sunlight();

    vec3 ambient = mix(u_GroundColor, u_SkyColor, normal.y * 0.5 + 0.5);
    vec3 color = texture(_MainTex, v_Uv).rgb * v_Tint * (ambient + u_LightColor * facing * sun);

    float highlight = pow(max(dot(normal, normalize(toEye - u_LightDirection)), 0.0), 48.0);
    float rim = 1.0 - abs(dot(normal, toEye));
    color += u_LightColor * 2.0 * (_Gloss * highlight * sun * min(facing * 4.0, 1.0) + _Rim * rim * rim * rim);
    o_Color = vec4(color, 1.0);
}
