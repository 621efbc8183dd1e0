@blend opaque
@fragment
uniform vec4 shade, shine;

// Each facet goes from shade to shine and back several times a turn, which is what makes it glitter.
void main() {
    float glint = 0.5 + 0.5 * sin(dot(normalize(normal), vec3(-4.5, 2.2, 0.5)));
    result = vec4(mix(shade, shine, glint).rgb, 1.0);
}
