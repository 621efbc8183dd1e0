#include "engine/reflect/MathsTypes.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

template <class T>
void DescribeArithmetic(ClassBuilder<T>& c) {
    c.Static("__add(a, b)", [](T a, T b) { return a + b; });
    c.Static("__sub(a, b)", [](T a, T b) { return a - b; });
    c.Static("__mul(a, factor)", [](T a, float factor) { return a * factor; });
    c.Static("__mul(factor, b)", [](float factor, T b) { return b * factor; });
    c.Static("__mul(a, b)", [](T a, T b) { return a * b; });
    c.Static("Lerp(from, to, t)", &Lerp<T>);
}

template <class T>
void DescribeVector(ClassBuilder<T>& c) {
    DescribeArithmetic(c);
    c.Static("__div(a, divisor)", [](T a, float divisor) { return a / divisor; });
    // Lua hands a unary operator its operand twice.
    c.Static("__unm(a, again)", [](T a, T) { return -a; });
    c.ReadOnly("length", [](const T& a) { return glm::length(a); });
    c.ReadOnly("normalized", &Normalized<T>);
    c.Constant("zero", T(0));
    c.Constant("one", T(1));
    c.Static("Distance(a, b)", [](T a, T b) { return glm::distance(a, b); });
    c.Static("Dot(a, b)", [](T a, T b) { return glm::dot(a, b); });
}

} // namespace

NOX_DESCRIBE(Vector2, "Engine.Vector2") {
    const auto make = [](float x, float y) { return Vector2(x, y); };
    c.Constructor("(x, y)", make, 0.0f, 0.0f);
    c.Field("x", &Vector2::x);
    c.Field("y", &Vector2::y);
    DescribeVector(c);
}

NOX_DESCRIBE(Vector3, "Engine.Vector3") {
    const auto make = [](float x, float y, float z) { return Vector3(x, y, z); };
    c.Constructor("(x, y, z)", make, 0.0f, 0.0f, 0.0f);
    c.Field("x", &Vector3::x);
    c.Field("y", &Vector3::y);
    c.Field("z", &Vector3::z);
    c.Static("Cross(a, b)", [](Vector3 a, Vector3 b) { return glm::cross(a, b); });
    DescribeVector(c);
}

NOX_DESCRIBE(Vector4, "Engine.Vector4") {
    const auto make = [](float x, float y, float z, float w) { return Vector4(x, y, z, w); };
    c.Constructor("(x, y, z, w)", make, 0.0f, 0.0f, 0.0f, 0.0f);
    c.Field("x", &Vector4::x);
    c.Field("y", &Vector4::y);
    c.Field("z", &Vector4::z);
    c.Field("w", &Vector4::w);
    DescribeVector(c);
}

NOX_DESCRIBE(Quaternion, "Engine.Quaternion") {
    const auto make = [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); };
    c.Constructor("(x, y, z, w)", make, 0.0f, 0.0f, 0.0f, 1.0f);
    c.Field("x", &Quaternion::x);
    c.Field("y", &Quaternion::y);
    c.Field("z", &Quaternion::z);
    c.Field("w", &Quaternion::w);
    c.ReadOnly("eulerAngles", &ToEuler);
    c.Constant("identity", Quaternion());
    c.Static("Euler(x, y, z)", [](float x, float y, float z) { return FromEuler({x, y, z}); });
    c.Static("AngleAxis(degrees, axis)", &AngleAxis);
    c.Static("__mul(a, b)", [](Quaternion a, Quaternion b) { return a * b; });
    c.Static("__mul(rotation, point)", [](Quaternion rotation, Vector3 point) { return rotation * point; });
}

NOX_DESCRIBE(Color, "Engine.Color") {
    const auto make = [](float r, float g, float b, float a) { return Color{r, g, b, a}; };
    c.Constructor("(r, g, b, a)", make, 1.0f);
    c.Field("r", &Color::r);
    c.Field("g", &Color::g);
    c.Field("b", &Color::b);
    c.Field("a", &Color::a);
    c.Constant("white", Color::White());
    c.Constant("black", Color());
    c.Constant("clear", Color::Clear());
    DescribeArithmetic(c);
}

NOX_DESCRIBE(Rect, "Engine.Rect") {
    c.Constructor("(x, y, width, height)", [](float x, float y, float width, float height) {
        return Rect{x, y, width, height};
    });
    c.Field("x", &Rect::x);
    c.Field("y", &Rect::y);
    c.Field("width", &Rect::width);
    c.Field("height", &Rect::height);
    c.ReadOnly("center", &Rect::Center);
    c.ReadOnly("size", &Rect::Size);
    c.Method("Contains(point)", &Rect::Contains);
}

NOX_DESCRIBE(Ease, "Engine.Ease") {
    int number = 0;
    c.Enumerator("Linear", number);
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const std::string form : {"In", "Out", "InOut"})
            c.Enumerator(form + family, ++number);
    }
}

NOX_DESCRIBE(Ray, "Engine.Ray") {
    c.Constructor("(origin, direction)", [](Vector3 origin, Vector3 direction) {
        return Ray{origin, direction};
    });
    c.Field("origin", &Ray::origin);
    c.Field("direction", &Ray::direction);
    c.Method("At(distance)", &Ray::At);
}

} // namespace nox
