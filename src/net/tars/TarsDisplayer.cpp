#include "net/tars/TarsDisplayer.h"

#include <algorithm>

namespace nox {

void TarsDisplayer::Show(const TarsValue& value, FieldName fieldName) {
    const auto showKind = [&]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::monostate>)
            sb += "null\n";
        else if constexpr (OneOf<T, char16_t, uint16_t, uint32_t, uint64_t>)
            throw TarsEncodeException("write object error: unsupport type.");
        else
            Display(held, fieldName);
    };
    std::visit(showKind, value);
}

void TarsDisplayer::ShowStruct(const TarsStruct* value, FieldName fieldName) {
    Line(fieldName, "{");
    if (value)
        value->Display(sb, _level + 1);
    else
        sb += "\tnull";
    Line({}, "}");
}

bool TarsDisplayer::Open(FieldName fieldName, size_t count, std::string_view brackets) {
    Line(fieldName, fmt::format("{}, {}", count, count == 0 ? brackets : brackets.substr(0, 1)));
    return count > 0;
}

void TarsDisplayer::Line(FieldName fieldName, std::string_view text) {
    ps(fieldName);
    sb.append(text) += '\n';
}

void TarsDisplayer::ps(FieldName fieldName) {
    sb.append(std::max(_level, 0), '\t');
    if (fieldName)
        sb.append(*fieldName) += ": ";
}

} // namespace nox
