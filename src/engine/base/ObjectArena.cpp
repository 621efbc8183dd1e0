#include "engine/base/ObjectArena.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace nox {

/// Its room follows it. A block is aligned to its size, so the block of any room in it is found from the
/// room's address.
struct ObjectArena::Block {
    static constexpr size_t SIZE = BLOCK;
    static constexpr size_t HEADER = 64;

    static Block* Of(void* room) {
        return reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(room) & ~(SIZE - 1));
    }

    static Block* Make(ObjectArena* owner, ArenaLane lane) {
        auto* block = static_cast<Block*>(std::aligned_alloc(SIZE, SIZE));
        if (!block)
            throw std::bad_alloc();
        *block = {owner, 0, lane};
        ++blockCount;
        return block;
    }

    /// Gives the block back to the heap.
    void Release() {
        std::free(this);
        --blockCount;
    }

    /// Null once its arena has ended.
    ObjectArena* arena;
    size_t liveCount;
    ArenaLane lane;

    static inline size_t blockCount = 0;
};

namespace {

std::mutex& Guard() {
    static std::mutex* const guard = new std::mutex;
    return *guard;
}

ObjectArena* openArena = nullptr;

/// For what is made while no application runs. It never ends, so nothing in it outlives it.
ObjectArena& ProcessArena() {
    static ObjectArena* const arena = new ObjectArena;
    return *arena;
}

constexpr size_t LINE = 64;
/// A room of this size or more begins on a pair of cache lines, which processors tend to fetch together, so
/// that the lines a walk reads of it hold nothing of its neighbours.
constexpr size_t PAIR = 2 * LINE;

/// Up to 128 bytes sizes go up by 16, and above by a quarter of the power of two below them, and at least by
/// a cache line: few sizes, so that freed room serves many classes and the arena soon settles at what a game
/// keeps.
size_t RoomFor(size_t size) {
    const size_t step = size <= PAIR ? 16 : std::max(LINE, std::bit_floor(size - 1) / 4);
    return size == 0 ? 16 : (size + step - 1) / step * step;
}

/// Blocks are aligned to their size, which spans every set of a cache indexed by an address's low bits, so
/// what is made in the same order in two blocks would lie on the same sets and crowd itself out of them while
/// the sets between stay empty. A block's color says how many pairs of lines further in than the first its
/// rooms begin: each block has the next, cycling through these.
constexpr size_t COLORS = 16;

} // namespace

ObjectArena::~ObjectArena() {
    const std::scoped_lock lock(Guard());
    if (openArena == this)
        openArena = nullptr;
    for (Block* block : _blocks) {
        if (block->liveCount > 0) {
            block->arena = nullptr;
            continue;
        }
        block->Release();
    }
}

void ObjectArena::Open() {
    const std::scoped_lock lock(Guard());
    openArena = this;
}

void* ObjectArena::Allocate(size_t size, ArenaLane lane) {
    if (!HAS_BLOCKS || size > LARGEST)
        return ::operator new(size);
    const std::scoped_lock lock(Guard());
    return (openArena ? *openArena : ProcessArena()).Take(RoomFor(size), lane);
}

void ObjectArena::Free(void* pointer, size_t size) noexcept {
    if (!pointer)
        return;
    if (!HAS_BLOCKS || size > LARGEST) {
        ::operator delete(pointer);
        return;
    }
    const std::scoped_lock lock(Guard());
    Block* block = Block::Of(pointer);
    --block->liveCount;
    if (ObjectArena* arena = block->arena)
        arena->LaneOf(block->lane).Recycle(pointer, RoomFor(size));
    else if (block->liveCount == 0)
        block->Release();
}

size_t ObjectArena::BlockCount() {
    const std::scoped_lock lock(Guard());
    return Block::blockCount;
}

void* ObjectArena::Take(size_t room, ArenaLane lane) {
    Lane& from = LaneOf(lane);
    void*& first = from.free[room / GRAIN - 1];
    void* taken = first;
    if (taken) {
        first = *static_cast<void**>(taken);
    } else {
        if (room >= PAIR)
            from.SkipToPair();
        if (static_cast<size_t>(from.end - from.next) < room)
            StartBlock(lane);
        taken = from.next;
        from.next += room;
    }
    ++Block::Of(taken)->liveCount;
    return taken;
}

void ObjectArena::StartBlock(ArenaLane lane) {
    _blocks.reserve(_blocks.size() + 1);
    Block* block = Block::Make(this, lane);
    const size_t color = _blocks.size() % COLORS;
    _blocks.push_back(block);
    Lane& to = LaneOf(lane);
    to.next = reinterpret_cast<char*>(block) + Block::HEADER;
    to.end = reinterpret_cast<char*>(block) + Block::SIZE;
    // Its rooms begin on a pair of lines, as many pairs further in as its color says; the lines before serve
    // small rooms.
    for (const char* first = reinterpret_cast<char*>(block) + (1 + color) * PAIR; to.next < first;
         to.next += LINE)
        to.Recycle(to.next, LINE);
}

// A block ends on a pair of lines, so the room skipped is always there; it serves a small size later.
void ObjectArena::Lane::SkipToPair() {
    const size_t skipped = -reinterpret_cast<uintptr_t>(next) & (PAIR - 1);
    if (skipped == 0)
        return;
    Recycle(next, skipped);
    next += skipped;
}

void ObjectArena::Lane::Recycle(void* room, size_t roomSize) {
    void*& first = free[roomSize / GRAIN - 1];
    *static_cast<void**>(room) = first;
    first = room;
}

} // namespace nox
