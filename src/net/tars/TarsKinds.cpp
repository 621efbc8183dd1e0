#include "net/tars/TarsKinds.h"

#include <utf8.h>

#include <iterator>

namespace nox {

std::string CharacterText(char16_t character) {
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    std::string text;
    utf8::append(isSurrogate ? 0xFFFD : character, std::back_inserter(text));
    return text;
}

} // namespace nox
