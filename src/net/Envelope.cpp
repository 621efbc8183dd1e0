/*
 * Holds the steps that decoding both kinds of envelope needs: finding the fields in a frame,
 * reading or skipping a map, and looking up the result in a status.
 */
#include "net/Envelope.h"

#include "engine/base/Error.h"
#include "net/tars/Const.h"
#include "net/tars/QTrace.h"
#include "net/tars/TarsInputStream.h"

#include <algorithm>
#include <sstream>

namespace nox {

std::string_view FieldsOfFrame(std::string_view buffer, size_t index) {
    if (buffer.size() < LENGTH_WORD_SIZE)
        throw ArgumentError("Decode namespace must include size head");
    // The length word is never checked. The game server relies on that.
    buffer.remove_prefix(LENGTH_WORD_SIZE);
    // The length word is already gone, so index 10 here is byte 14 of the original buffer, just
    // after that frame's own word. An index past the end gives an empty view.
    return buffer.substr(std::min(index, buffer.size()));
}

void ReadPairs(TarsInputStream& is, TextPairs& pairs, int32_t tag, bool isRequire, Fields fields) {
    if (fields == Fields::All)
        pairs = is.readMap(pairs, tag, isRequire);
    else
        is.skipMap<TextPairs>(tag, isRequire);
}

int32_t ResultCodeIn(const TextPairs& status) {
    const std::string* text = status.Find(Const::STATUS_RESULT_CODE);
    if (!text) {
        QTrace::Trace("the status has no result code");
        return 0;
    }
    std::istringstream stream(*text);
    int32_t code = 0;
    // "12" and "12 " give 12, while "12x" and the too large "3000000000" give 0.
    if (stream >> code && (stream >> std::ws).eof())
        return code;
    QTrace::Trace("the result code is no 32-bit number: " + *text);
    return 0;
}

std::string ResultDescIn(const TextPairs& status) {
    const std::string* text = status.Find(Const::STATUS_RESULT_DESC);
    return text ? *text : "";
}

} // namespace nox
