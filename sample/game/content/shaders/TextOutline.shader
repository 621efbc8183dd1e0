Outline and shadow for a label with a Text2DOutlineM beside it, which grows each glyph's quad, puts the glyph's
own texture rectangle into uv1 and uv2, and marks the shadow's copy with a uv3.x of -1.

@name TextEffect/Text2DOutline
@fragment
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform vec4 _ShadowOutlineColor;
uniform float _ShadowOutlineWidth;

const int DIRECTIONS = 16;

// Beyond the glyph's rectangle lie its neighbours on the sheet. A glyph that was not grown has no rectangle.
float coverage(vec2 uv) {
    bool isInside = uv1.xy == uv2.xy || uv == clamp(uv, uv1.xy, uv2.xy);
    return isInside ? textureLod(mainTexture, uv, 0.0).a : 0.0;
}

// The second ring keeps a stroke that is thinner than the outline from leaving a hollow.
float coverageWithin(vec2 reach) {
    float most = 0.0;
    for (int i = 0; i < DIRECTIONS; ++i) {
        float angle = radians(360.0) * float(i) / float(DIRECTIONS);
        vec2 offset = reach * vec2(cos(angle), sin(angle));
        most = max(most, max(coverage(uv0.xy + offset), coverage(uv0.xy + offset / 2.0)));
    }
    return most;
}

// A glyph has a texel for each screen pixel, or fewer. So the outline shrinks with a label that is scaled down,
// and never outgrows its quad.
vec2 uvPerUnit() {
    vec2 sheetSize = vec2(textureSize(mainTexture, 0));
    float texelsPerPixel = min(length(dFdx(uv0.xy) * sheetSize), 1.0);
    return texelsPerPixel / length(dFdx(position.xy)) / sheetSize;
}

void main() {
    bool isShadow = uv3.x < -0.5;
    // The shadow's alpha is in its vertices already.
    vec4 rimColor = isShadow ? vec4(_ShadowOutlineColor.rgb, 1.0) : _OutlineColor;
    float width = isShadow ? _ShadowOutlineWidth : _OutlineWidth;
    vec2 reach = width * uvPerUnit();

    float face = coverage(uv0.xy);
    float rim = width > 0.0 && uv1.xy != uv2.xy ? coverageWithin(reach) * rimColor.a * (1.0 - face) : 0.0;
    float alpha = face + rim;
    result = vec4((color.rgb * face + rimColor.rgb * rim) / max(alpha, 1e-4), alpha * color.a);
}
