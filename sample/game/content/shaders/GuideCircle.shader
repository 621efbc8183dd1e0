@name Guide/Circle
@blend alpha
@fragment
uniform vec4 _Center;
uniform float _Slider;
uniform float _Softness;

// The soft edge lies inside the hole, so a hole of no size leaves no trace.
void main() {
    float outside = distance(position.xy, _Center.xy) - _Slider;
    result = vec4(color.rgb, color.a * smoothstep(-max(_Softness, 0.01), 0.0, outside));
}
