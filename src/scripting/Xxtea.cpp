/*
 * Enciphers and deciphers a byte string with XXTEA, working in place on a vector of 32-bit words.
 * Both directions pack their input with ToWords and share RoundsFor and Mix; deciphering runs
 * rounds and places backwards and subtracts what enciphering added. The length word at the end
 * then tells how much padding to cut.
 */
#include "scripting/Xxtea.h"

#include <cstdint>
#include <vector>

namespace nox {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t DELTA = 0x9E3779B9;

Words ToWords(std::string_view bytes) {
    // Rounds up, so 5 bytes take 2 words, and the bytes left over stay zero.
    Words words((bytes.size() + 3) / 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= uint32_t{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    return words;
}

std::string ToBytes(const Words& words, size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

Words ToKey(std::string_view text) {
    Words key = ToWords(text);
    key.resize(4);
    return key;
}

uint32_t RoundsFor(const Words& block) {
    // 2 words get 32 rounds, 53 or more get 6.
    return block.size() < 2 ? 0 : static_cast<uint32_t>(6 + 52 / block.size());
}

/// What a round adds to the word at `place`, from its two neighbours.
uint32_t Mix(const Words& block, size_t place, uint32_t sum, const Words& key) {
    const uint32_t z = place == 0 ? block.back() : block[place - 1];
    const uint32_t y = place + 1 == block.size() ? block.front() : block[place + 1];
    // Shifts bind tighter than `^`, and `& 3` keeps the key index within the four words ToKey
    // guarantees.
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(place ^ sum >> 2) & 3] ^ z));
}

} // namespace

std::string XxteaEncipher(std::string_view plain, std::string_view key) {
    Words block = ToWords(plain);
    block.push_back(static_cast<uint32_t>(plain.size()));
    const Words keyWords = ToKey(key);
    for (uint32_t round = 1; round <= RoundsFor(block); ++round) {
        for (size_t place = 0; place < block.size(); ++place)
            block[place] += Mix(block, place, round * DELTA, keyWords);
    }
    return ToBytes(block, block.size() * 4);
}

std::optional<std::string> XxteaDecipher(std::string_view data, std::string_view key) {
    if (data.empty())
        return "";
    Words block = ToWords(data);
    const Words keyWords = ToKey(key);
    for (uint32_t round = RoundsFor(block); round > 0; --round) {
        // The test comes before the decrement, so place 0 is still handled. Going backwards gives
        // each word the neighbours it had when it was enciphered.
        for (size_t place = block.size(); place-- > 0;)
            block[place] -= Mix(block, place, round * DELTA, keyWords);
    }
    const size_t length = block.back();
    const size_t room = (block.size() - 1) * 4;
    // The length must end within the last padded word: with 8 bytes of room, only 5 to 8 pass.
    if (length > room || length + 3 < room)
        return std::nullopt;
    return ToBytes(block, length);
}

} // namespace nox
