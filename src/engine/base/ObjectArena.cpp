#include "engine/base/ObjectArena.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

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
        *block = {owner, 0, lane, false, nullptr};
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
    /// Whether it is in its lane's list of blocks that nothing lived in when last looked at.
    bool isEmptied;
    Block* nextEmptied;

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

/// Up to 128 bytes sizes go up by 16, and above by a quarter of the power of two below them, and at least by
/// a cache line: few sizes, so that freed room serves many classes and the arena soon settles at what a game
/// keeps.
size_t RoomFor(size_t size) {
    const size_t step = size <= 128 ? 16 : std::max(size_t{64}, std::bit_floor(size - 1) / 4);
    return size == 0 ? 16 : (size + step - 1) / step * step;
}

constexpr size_t CACHE_LINE = 64;

/// The fewest blocks that nothing lives in that a lane sweeps at once.
constexpr size_t MIN_SWEPT = 4;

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
    ObjectArena* arena = block->arena;
    if (!arena) {
        if (block->liveCount == 0)
            block->Release();
        return;
    }
    Lane& lane = arena->LaneOf(block->lane);
    lane.Recycle(pointer, RoomFor(size));
    if (block->liveCount > 0 || block == lane.newest)
        return;
    lane.AddEmptied(block);
    // A sweep reads all the free room of the lane, so it waits until it can give back a share of the blocks.
    if (lane.emptiedCount >= std::max(MIN_SWEPT, arena->_blocks.size() / 4))
        arena->Sweep(lane);
}

void ObjectArena::GiveBack() noexcept {
    const std::scoped_lock lock(Guard());
    ObjectArena& arena = openArena ? *openArena : ProcessArena();
    for (Lane& lane : arena._lanes) {
        if (lane.emptied)
            arena.Sweep(lane);
    }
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
        // Room of whole cache lines starts on one, so that an object whose walks read a few of its fields
        // reads no more lines than it must. The gap serves smaller rooms.
        const size_t gap = room % CACHE_LINE == 0 ? -reinterpret_cast<uintptr_t>(from.next) % CACHE_LINE : 0;
        if (static_cast<size_t>(from.end - from.next) < gap + room) {
            StartBlock(lane);
        } else if (gap > 0) {
            from.Recycle(from.next, gap);
            from.next += gap;
        }
        taken = from.next;
        from.next += room;
    }
    ++Block::Of(taken)->liveCount;
    return taken;
}

void ObjectArena::StartBlock(ArenaLane lane) {
    Lane& to = LaneOf(lane);
    if (to.newest && to.newest->liveCount == 0)
        to.AddEmptied(to.newest);
    to.newest = nullptr;
    // Room that nothing uses goes back before more is taken, so that the arena holds what is alive, not the
    // sum of what each size ever needed.
    if (to.emptied)
        Sweep(to);
    _blocks.reserve(_blocks.size() + 1);
    Block* block = Block::Make(this, lane);
    _blocks.push_back(block);
    to.newest = block;
    to.next = reinterpret_cast<char*>(block) + Block::HEADER;
    to.end = reinterpret_cast<char*>(block) + Block::SIZE;
}

void ObjectArena::Sweep(Lane& lane) {
    const auto isGone = [](void* room) {
        const Block* block = Block::Of(room);
        return block->isEmptied && block->liveCount == 0;
    };
    for (void*& first : lane.free) {
        for (void** link = &first; *link;) {
            if (isGone(*link))
                *link = *static_cast<void**>(*link);
            else
                link = static_cast<void**>(*link);
        }
    }
    // Those that something lives in again wait until it has gone.
    for (Block* block = std::exchange(lane.emptied, nullptr); block;) {
        Block* next = block->nextEmptied;
        block->isEmptied = false;
        if (block->liveCount == 0) {
            std::erase(_blocks, block);
            block->Release();
        }
        block = next;
    }
    lane.emptiedCount = 0;
}

void ObjectArena::Lane::AddEmptied(Block* block) {
    if (std::exchange(block->isEmptied, true))
        return;
    block->nextEmptied = emptied;
    emptied = block;
    ++emptiedCount;
}

void ObjectArena::Lane::Recycle(void* room, size_t roomSize) {
    void*& first = free[roomSize / GRAIN - 1];
    *static_cast<void**>(room) = first;
    first = room;
}

} // namespace nox
