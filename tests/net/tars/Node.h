/*
 * A small recursive structure for the stream tests, which writes its number at tag 0 and its
 * children at tag 1.
 */
#pragma once

#include "net/tars/TarsDisplayer.h"
#include "net/tars/TarsInputStream.h"
#include "net/tars/TarsOutputStream.h"

namespace nox::test {

/// A structure that may hold more of its kind.
struct Node : TarsStruct {
    explicit Node(int32_t number = 0) : value(number) {}

    void WriteTo(TarsOutputStream& os) const override {
        os.Write(value, 0);
        // An empty list is left out altogether, so the reader has to treat tag 1 as optional.
        if (!children.empty())
            os.Write(children, 1);
    }

    void ReadFrom(TarsInputStream& is) override {
        value = is.Read(value, 0, true);
        // Without tag 1 in the input, the node keeps the children it already had.
        children = is.Read(children, 1, false).value_or(children);
    }

    void Display(std::string& sb, int32_t level) const override {
        TarsDisplayer(sb, level).Display(value, "value");
    }

    int32_t value;
    std::vector<Node> children;
};

} // namespace nox::test
