@name Guide/Rect
@blend alpha
@fragment
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;
uniform float _Radius;
uniform float _Softness;

// The soft edge lies inside the hole, so a hole of no size leaves no trace.
void main() {
    float radius = max(min(_Radius, min(_SliderX, _SliderY)), 0.0);
    vec2 beyond = abs(position.xy - _Center.xy) - vec2(_SliderX, _SliderY) + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    result = vec4(color.rgb, color.a * smoothstep(-max(_Softness, 0.01), 0.0, outside));
}
