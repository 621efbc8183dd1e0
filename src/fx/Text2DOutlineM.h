#pragma once

#include "engine/canvas/Graphic.h"

namespace nox {

/// Prepares the glyphs of a label for the outline shader. Each grows by the outline's width, with its own
/// texture rectangle in uv1 (least) and uv2 (greatest). A shadow copy, marked by a uv3.x of -1, comes first.
/// It works whether it is enabled or not.
class Text2DOutlineM : public MeshEffect {
    NOX_CLASS(Text2DOutlineM, MeshEffect);

public:
    static constexpr std::string_view sOutlineShader = "TextEffect/Text2DOutline";

    void ModifyMesh(Geometry& mesh) override;

    /// Whether there is a graphic with a material. Logs what is missing.
    bool CheckShader() const;
    /// Has the canvas above pass uv1 to uv3 on to the shader.
    void SetShaderChannels() const;
    /// Takes the widths and the shadow from the material, if its shader is the outline's.
    void GetShaderParams();

    /// For a tool that has changed the settings: checks the canvas, once, and reads the material again.
    void OnValidate();
    void Reset() { OnValidate(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static void _ProcessVertices(Geometry& triangleList, float width);

    void _Refresh() { MarkMeshDirty(); }
    void CheckCanvas();
    void ApplayShadow(Geometry& mesh) const;
    void ApplyShadowFontColor(std::span<Vertex> vertices) const;

    // Of the colours, only `shadowColor` reaches the mesh: the shader takes the others from the material.
    Color outlineColor = Color::White();
    float outlineWidth = 0;
    bool bUseShadow = true;
    Color shadowColor = Color::Clear();
    Color shadowFontColor = Color::White();
    Color shadowOutlineColor = Color::White();
    Vector2 shadowOutlineOffset;
    float shadowOutlineWidth = 2;
    bool bSetPreviewCanvas = false;
};

} // namespace nox
