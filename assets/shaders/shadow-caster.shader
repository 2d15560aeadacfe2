// Depth only, for the shadow map.
#pragma blend off
#pragma depth write

#pragma fragment
void main() {
    o_Color = vec4(0.0);
}

#pragma pass
#pragma cull back

#pragma pass
#pragma cull off
