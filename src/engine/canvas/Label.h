#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/TextLayout.h"

#include <optional>
#include <utility>

namespace nox {

/// Shows a text. Its mesh has a quad for each character that is not a blank, in order, with the vertices top
/// left, top right, bottom right, bottom left.
class Label : public Graphic {
    NOX_CLASS(Label, Graphic);

public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }

    /// Of any text in this label's style, broken at its line feeds only.
    Vector2 MeasureText(std::string_view text) const { return SizeOf(text, INFINITY); }
    float PreferredWidth() const;
    /// At the rectangle's width.
    float PreferredHeight() const;

    /// The lines and characters of the mesh that was built last.
    const TextLayout& Layout() const { return _layout; }

    std::shared_ptr<Texture> MainTexture() const override { return _sheet; }
    bool SnapsToPixels() const override { return true; }

protected:
    void OnPopulateMesh(Geometry& mesh) override;
    void OnAncestorsChanged() override;
    SizeWish Measure(int axis) override {
        return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
    }
    bool MayWish() const override { return true; }

private:
    Font* FindFont() const { return _font ? _font.get() : DefaultFont::Get(); }
    float WrapWidth() const { return _wraps ? GetRect().width : INFINITY; }
    float PixelsPerUnit() const;
    float HeightOf(const Font& font, size_t lineCount) const;
    Vector2 SizeOf(std::string_view text, float maxWidth) const;
    void AddGlyphs(Geometry& mesh, Font& font) const;
    void OnSizingChanged();

    std::string _text;
    /// Null means the system's.
    std::shared_ptr<Font> _font;
    float _fontSize = 24;
    bool _isBold = false;
    Alignment _alignment = Alignment::TopLeft;
    /// A multiple of the font's line height.
    float _lineSpacing = 1;
    bool _wraps = true;
    /// Whether the lines after the first that do not fit the rectangle are left out.
    bool _truncates = false;

    /// A layout asks for these on every pass, so they are kept until the text or its sizing changes.
    mutable std::optional<float> _preferredWidth;
    /// With the wrap width that it was measured at.
    mutable std::optional<std::pair<float, float>> _preferredHeight;
    TextLayout _layout;
    std::shared_ptr<GlyphSheet> _sheet;
    float _builtPixelsPerUnit = 0;
};

} // namespace nox
