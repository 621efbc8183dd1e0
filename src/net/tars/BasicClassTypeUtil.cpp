#include "net/tars/BasicClassTypeUtil.h"

#include "engine/base/Text.h"

namespace nox {

std::string BasicClassTypeUtil::TupTypeName(const std::type_info& kind) {
    const std::pair<const std::type_info&, const char*> names[] = {
        {typeid(bool), "bool"},       {typeid(uint8_t), "char"},    {typeid(int16_t), "short"},
        {typeid(uint16_t), "ushort"}, {typeid(int32_t), "int32"},   {typeid(uint32_t), "uint32"},
        {typeid(int64_t), "int64"},   {typeid(uint64_t), "uint64"}, {typeid(float), "float"},
        {typeid(double), "double"},
    };
    for (const auto& [named, name] : names) {
        if (named == kind)
            return name;
    }
    return kind.name();
}

std::string BasicClassTypeUtil::TransTypeList(std::vector<std::string> names) {
    std::string closing;
    for (size_t i = names.size(); i > 1; --i) {
        std::string& container = names[i - 2];
        if (container == "map")
            names[i - 1] += ',';
        else if (container != "list" && container != "Array")
            continue;
        container += '<';
        closing += '>';
    }
    return Join(names, "") + closing;
}

} // namespace nox
