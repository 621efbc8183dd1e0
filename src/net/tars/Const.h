#pragma once

#include <cstdint>
#include <string_view>

namespace nox {

/// The constants of the game server's protocol.
struct Const {
    static constexpr uint8_t PACKET_TYPE_TARSNORMAL = 0;
    static constexpr uint8_t PACKET_TYPE_TARSONEWAY = 1;
    static constexpr uint8_t PACKET_TYPE_TUP = 2;
    static constexpr uint8_t PACKET_TYPE_TUP3 = 3;

    static constexpr int32_t INVALID_HASH_CODE = -1;
    static constexpr int32_t INVALID_GRID_CODE = -1;

    static constexpr std::string_view STATUS_GRID_KEY = "STATUS_GRID_KEY";
    static constexpr std::string_view STATUS_DYED_KEY = "STATUS_DYED_KEY";
    static constexpr std::string_view STATUS_GRID_CODE = "STATUS_GRID_CODE";
    static constexpr std::string_view STATUS_SAMPLE_KEY = "STATUS_SAMPLE_KEY";
    static constexpr std::string_view STATUS_RESULT_CODE = "STATUS_RESULT_CODE";
    static constexpr std::string_view STATUS_RESULT_DESC = "STATUS_RESULT_DESC";
};

} // namespace nox
