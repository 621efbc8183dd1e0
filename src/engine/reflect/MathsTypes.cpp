/*
 * Describes the vectors, rotation, colour, rectangle, ray and easing names to scripts and files.
 * DescribeArithmetic holds the operators that vectors and colours share, and DescribeVector adds
 * the geometric ones; each description calls the one that fits after listing its own fields.
 * Operators are statics named after Lua's metamethods, and one name may be described several times
 * with different parameter types. Apart from the easing names these types cross as copies, so a
 * script that changes a component changes its own copy until it writes the whole value back.
 */
#include "engine/reflect/MathsTypes.h"

#include "engine/reflect/ClassBuilder.h"

namespace nox {
namespace {

// T must bring its own +, - and *, the last with both a float and another T.
template <class T>
void DescribeArithmetic(ClassBuilder<T>& c) {
    c.Static("__add(a, b)", [](T a, T b) { return a + b; }).About("The sum, component by component.");
    c.Static("__sub(a, b)", [](T a, T b) { return a - b; }).About("The difference, component by component.");
    // Lua calls __mul for v * 2 and for 2 * v alike and keeps the operands in their written order,
    // so each order needs its own overload.
    c.Static("__mul(a, factor)", [](T a, float factor) {
         return a * factor;
     }).About("Each component times the number.");
    c.Static("__mul(factor, b)", [](float factor, T b) {
         return b * factor;
     }).About("Each component times the number.");
    // For vectors, (1, 2) * (3, 4) is (3, 8); the single number 11 comes from Dot.
    c.Static("__mul(a, b)", [](T a, T b) { return a * b; }).About("The product, component by component.");
    // From 2 to 10 with t 0.25 gives 4, and any t above 1 gives 10.
    c.Static("Lerp(from, to, t)", &Lerp<T>)
        .About("The value t of the way from from to to; t is clamped to 0 to 1.");
}

// Kept apart from the arithmetic because a length or a distance means nothing for a colour.
template <class T>
void DescribeVector(ClassBuilder<T>& c) {
    DescribeArithmetic(c);
    // Only a vector over a number is offered. Division by 0 is that of floats, so it yields
    // infinities or NaN and no error.
    c.Static("__div(a, divisor)", [](T a, float divisor) {
         return a / divisor;
     }).About("Each component divided by the number.");
    // Lua hands a unary operator its operand twice.
    c.Static("__unm(a, again)", [](T a, T) { return -a; }).About("The vector pointing the other way.");
    // Worked out anew at each read and not stored: (3, 4) gives 5.
    c.ReadOnly("length", [](const T& a) { return glm::length(a); }).About("The length of the vector.");
    c.ReadOnly("normalized", &Normalized<T>)
        .About("The vector of length 1 in the same direction, or zero for zero.");
    // The one-number constructor fills every component, so the same line serves two, three and
    // four of them.
    c.Constant("zero", T(0)).About("The vector of zeroes.");
    c.Constant("one", T(1)).About("The vector of ones.");
    c.Static("Distance(a, b)", [](T a, T b) {
         return glm::distance(a, b);
     }).About("The distance between two points.");
    c.Static("Dot(a, b)", [](T a, T b) { return glm::dot(a, b); }).About("The dot product.");
}

} // namespace

NOX_DESCRIBE(Vector2, "Engine.Vector2") {
    c.About("A 2D vector or point, copied when it crosses into or out of Lua.");
    // C++ cannot take the address of a constructor, so a lambda is passed in its place. The
    // defaults belong to the last parameters: Vector2(5) in Lua is (5, 0).
    const auto make = [](float x, float y) { return Vector2(x, y); };
    c.Constructor("(x, y)", make, 0.0f, 0.0f).About("Makes one; a missing component is 0.");
    c.Field("x", &Vector2::x).About("The x component.");
    c.Field("y", &Vector2::y).About("The y component.");
    DescribeVector(c);
}

NOX_DESCRIBE(Vector3, "Engine.Vector3") {
    c.About("A 3D vector or point, copied when it crosses into or out of Lua.");
    const auto make = [](float x, float y, float z) { return Vector3(x, y, z); };
    c.Constructor("(x, y, z)", make, 0.0f, 0.0f, 0.0f).About("Makes one; a missing component is 0.");
    c.Field("x", &Vector3::x).About("The x component.");
    c.Field("y", &Vector3::y).About("The y component.");
    c.Field("z", &Vector3::z).About("The z component.");
    // Offered for three dimensions alone. The order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0,
    // 1), and swapped it gives (0, 0, -1).
    c.Static("Cross(a, b)", [](Vector3 a, Vector3 b) {
         return glm::cross(a, b);
     }).About("The cross product.");
    DescribeVector(c);
}

NOX_DESCRIBE(Vector4, "Engine.Vector4") {
    c.About("A 4D vector, copied when it crosses into or out of Lua.");
    const auto make = [](float x, float y, float z, float w) { return Vector4(x, y, z, w); };
    c.Constructor("(x, y, z, w)", make, 0.0f, 0.0f, 0.0f, 0.0f).About("Makes one; a missing component is 0.");
    c.Field("x", &Vector4::x).About("The x component.");
    c.Field("y", &Vector4::y).About("The y component.");
    c.Field("z", &Vector4::z).About("The z component.");
    c.Field("w", &Vector4::w).About("The w component.");
    DescribeVector(c);
}

NOX_DESCRIBE(Quaternion, "Engine.Quaternion") {
    c.About("A rotation, copied when it crosses into or out of Lua.");
    // Scripts give w last, but the C++ constructor takes it first. Passed straight through, the
    // default 0, 0, 0, 1 would become a half turn about z and not the identity.
    const auto make = [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); };
    c.Constructor("(x, y, z, w)", make, 0.0f, 0.0f, 0.0f, 1.0f)
        .About("Makes one from its components; without them it is no rotation.");
    // A turn of 90 degrees about z has x and y 0, and z and w both about 0.707. The four parts
    // depend on one another, so setting one alone seldom leaves a pure rotation.
    c.Field("x", &Quaternion::x).About("The x part of the axis times the sine of half the angle.");
    c.Field("y", &Quaternion::y).About("The y part of the axis times the sine of half the angle.");
    c.Field("z", &Quaternion::z).About("The z part of the axis times the sine of half the angle.");
    c.Field("w", &Quaternion::w).About("The cosine of half the angle.");
    c.ReadOnly("eulerAngles", &ToEuler)
        .About("The rotation as angles about x, y and z, in degrees, applied z first, then x, then y.");
    c.Constant("identity", Quaternion()).About("No rotation.");
    c.Static("Euler(x, y, z)", [](float x, float y, float z) {
         return FromEuler({x, y, z});
     }).About("The rotation by these angles about x, y and z, in degrees, applied z first, then x, then y.");
    c.Static("AngleAxis(degrees, axis)", &AngleAxis).About("The rotation by degrees about the axis.");
    // The order matters, as the right-hand rotation acts first: (a * b) * point equals a * (b *
    // point).
    c.Static("__mul(a, b)", [](Quaternion a, Quaternion b) {
         return a * b;
     }).About("The rotation b followed by the rotation a.");
    // Told from the product of two rotations by its second operand. The rotation must stand on the
    // left; there is no overload for a point times a rotation.
    c.Static("__mul(rotation, point)", [](Quaternion rotation, Vector3 point) {
         return rotation * point;
     }).About("The point turned by the rotation.");
}

NOX_DESCRIBE(Color, "Engine.Color") {
    c.About("A colour: red, green, blue and opacity, each from 0 to 1; copied when it crosses into or out of "
            "Lua.");
    const auto make = [](float r, float g, float b, float a) { return Color{r, g, b, a}; };
    // The single default belongs to the last parameter, so red, green and blue must be given:
    // Color(1, 0, 0) is opaque red.
    c.Constructor("(r, g, b, a)", make, 1.0f).About("Makes one; a missing opacity is 1.");
    c.Field("r", &Color::r).About("Red, from 0 to 1.");
    c.Field("g", &Color::g).About("Green, from 0 to 1.");
    c.Field("b", &Color::b).About("Blue, from 0 to 1.");
    c.Field("a", &Color::a).About("Opacity, from 0 (clear) to 1.");
    c.Constant("white", Color::White()).About("Opaque white.");
    c.Constant("black", Color()).About("Opaque black.");
    c.Constant("clear", Color::Clear()).About("Black of opacity 0: every component 0.");
    // Without DescribeVector, a colour has no division, negation, length or dot product in Lua.
    DescribeArithmetic(c);
}

NOX_DESCRIBE(Rect, "Engine.Rect") {
    c.About("A rectangle from its lower left corner, copied when it crosses into or out of Lua.");
    // No defaults here, so all four numbers are required.
    c.Constructor("(x, y, width, height)", [](float x, float y, float width, float height) {
         return Rect{x, y, width, height};
     }).About("Makes one.");
    c.Field("x", &Rect::x).About("The left edge.");
    c.Field("y", &Rect::y).About("The bottom edge.");
    c.Field("width", &Rect::width).About("The width.");
    c.Field("height", &Rect::height).About("The height.");
    c.ReadOnly("center", &Rect::Center).About("The centre point.");
    c.ReadOnly("size", &Rect::Size).About("Its width and height.");
    // With half-open edges, rectangles laid side by side never both claim a point: one from 0 with
    // width 10 leaves x = 10 to its neighbour.
    c.Method("Contains(point)", &Rect::Contains)
        .About("Whether the point lies inside; the left and bottom edges are inside, the right and top ones "
               "are not.");
}

NOX_DESCRIBE(Ease, "Engine.Ease") {
    c.About("How a tween moves from its start to its end: Linear, or In, Out or InOut (slow at the start, at "
            "the end, or at both) of a family of curves.");
    // The numbers must follow the order of the C++ enumeration, because LuaType casts between the
    // two without a lookup. Linear is 0 and each family takes the next three: InSine 1, OutSine 2,
    // InOutSine 3, InQuad 4, and so on to InOutBounce at 30.
    int number = 0;
    c.Enumerator("Linear", number);
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        // A std::string, so that + joins it to the family's name; two plain character pointers
        // could not be added.
        for (const std::string form : {"In", "Out", "InOut"})
            c.Enumerator(form + family, ++number);
    }
}

NOX_DESCRIBE(Ray, "Engine.Ray") {
    c.About("A half line, copied when it crosses into or out of Lua.");
    c.Constructor("(origin, direction)", [](Vector3 origin, Vector3 direction) {
         return Ray{origin, direction};
     }).About("Makes one; the direction is used as given.");
    c.Field("origin", &Ray::origin).About("Where it starts.");
    c.Field("direction", &Ray::direction).About("Which way it goes.");
    // The distance is counted in lengths of the direction: from the zero point along (0, 0, 2),
    // At(3) is (0, 0, 6). It is a true distance only when the direction has length 1.
    c.Method("At(distance)", &Ray::At).About("The point at distance times the direction from the origin.");
}

} // namespace nox
