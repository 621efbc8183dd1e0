@blend alpha
@fragment
uniform vec4 zenith, middle, horizon, land;
uniform float starlight;

float chance(vec2 seed) { return fract(sin(dot(seed, vec2(12.9898, 78.233))) * 43758.5453); }

// One star to a cell, each with its own place, size and pace.
float stars(vec2 point) {
    vec2 cell = floor(point / 56.0);
    vec2 centre = (cell + 0.1 + 0.8 * vec2(chance(cell), chance(cell + 7.0))) * 56.0;
    float size = chance(cell + 3.0);
    float twinkle = 0.65 + 0.35 * sin(time * (1.0 + 2.0 * size) + centre.x);
    return twinkle * size * (1.0 - smoothstep(0.3, 1.0 + 1.2 * size, distance(point, centre)));
}

float hills(float height, float phase) {
    float ridge = height + 22.0 * sin(position.x / 110.0 + phase) + 9.0 * sin(position.x / 47.0 + 2.0 * phase);
    return clamp(ridge - position.y, 0.0, 1.0);
}

void main() {
    vec3 sky = mix(mix(horizon, middle, smoothstep(0.05, 0.6, uv0.y)), zenith, smoothstep(0.45, 1.05, uv0.y)).rgb;
    sky += starlight * stars(position.xy) * smoothstep(0.1, 0.7, uv0.y);
    sky = mix(sky, land.rgb, 0.3 * hills(-310.0, 1.0));
    sky = mix(sky, land.rgb, 0.5 * hills(-365.0, 3.4));
    sky = mix(sky, land.rgb, 0.9 * hills(-425.0, 5.5));
    result = vec4(sky, 1.0);
}
