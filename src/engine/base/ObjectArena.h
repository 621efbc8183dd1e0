#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace nox {

/// Which of an arena's lanes room comes from. Each lane has blocks of its own, so that a walk that reads one
/// kind of thing reads memory where that kind lies close together.
enum class ArenaLane : uint8_t {
    /// The components that bring behaviour, which per-frame callbacks read, and what belongs to them.
    Components,
    /// Scene objects, their transforms and their lists of children, which the walks of the hierarchy and of
    /// layout read.
    Hierarchy,
};

/// Room for the things that a game makes in great numbers and walks every frame: scene objects and their
/// components. Each running application has its own arena, which hands out room from blocks of its own in the
/// order things are made, in the lane of their kind, so that what a screen makes together lies together and a
/// frame's walks over it read memory in order, whatever earlier applications left of the heap. Freed room
/// goes to the next thing of about the same size. A block in which nothing is alive goes back to the heap at
/// the end of the frame, or sooner when many are, and at once when the application has ended, so that the
/// arena holds about what is alive rather than what each size once needed.
///
/// It is safe from any thread. Under the address sanitizer everything comes from the heap, so that a use
/// after freeing is still caught.
class ObjectArena {
public:
    /// The largest size that comes from a block; anything larger comes from the heap.
    static constexpr size_t LARGEST = 1024;
    /// The size of a block, to which it is aligned.
    static constexpr size_t BLOCK = 64 * 1024;

    ObjectArena() = default;
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    /// From the running application's arena, or from the process's own when none is running.
    static void* Allocate(size_t size, ArenaLane lane);
    /// `size` must be the one that it was allocated with.
    static void Free(void* pointer, size_t size) noexcept;

    /// Gives the running application's blocks that nothing lives in back to the heap. The frame calls it once
    /// it has freed what was destroyed.
    static void GiveBack() noexcept;

    /// How many blocks all arenas hold, those of ended applications included.
    static size_t BlockCount();

#ifdef __SANITIZE_ADDRESS__
    static constexpr bool HAS_BLOCKS = false;
#else
    static constexpr bool HAS_BLOCKS = true;
#endif

private:
    friend class ServiceScope;

    struct Block;
    static constexpr size_t GRAIN = 16;

    /// Where the rooms of one lane come from: the free room of each size, and the rest of its newest block.
    struct Lane {
        /// Puts room that nothing uses at the head of the free list of its size.
        void Recycle(void* room, size_t roomSize);
        /// Notes a block that nothing lives in, for the next sweep.
        void AddEmptied(Block* block);

        std::array<void*, LARGEST / GRAIN> free{};
        char* next = nullptr;
        char* end = nullptr;
        /// The block that `next` lies in. It is not given back while new room comes from it.
        Block* newest = nullptr;
        Block* emptied = nullptr;
        size_t emptiedCount = 0;
    };

    /// Makes this the arena that `Allocate` uses, until it ends.
    void Open();
    Lane& LaneOf(ArenaLane lane) {
        return _lanes[static_cast<size_t>(lane)];
    }
    void* Take(size_t room, ArenaLane lane);
    /// Takes a new block for the rooms of the lane that follow.
    void StartBlock(ArenaLane lane);
    /// Gives the lane's emptied blocks that nothing lives in back to the heap, and takes their room off its
    /// free lists.
    void Sweep(Lane& lane);

    std::vector<Block*> _blocks;
    /// One for each `ArenaLane`.
    std::array<Lane, 2> _lanes;
};

/// For the containers that belong to what lives in the arena, so that they lie beside it in its lane.
template <class T, ArenaLane LANE>
struct ArenaAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = ArenaAllocator<U, LANE>;
    };

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U, LANE>& /*other*/) {}

    T* allocate(size_t count) { return static_cast<T*>(ObjectArena::Allocate(count * sizeof(T), LANE)); }
    void deallocate(T* pointer, size_t count) noexcept { ObjectArena::Free(pointer, count * sizeof(T)); }

    template <class U>
    bool operator==(const ArenaAllocator<U, LANE>& /*other*/) const {
        return true;
    }
};

/// Gives a class and those derived from it their room from the arena, in the lane named.
#define NOX_IN_ARENA(lane)                                                                                   \
    static void* operator new(size_t size) {                                                                 \
        return ::nox::ObjectArena::Allocate(size, ::nox::ArenaLane::lane);                                   \
    }                                                                                                        \
    static void operator delete(void* pointer, size_t size) noexcept {                                       \
        ::nox::ObjectArena::Free(pointer, size);                                                             \
    }                                                                                                        \
    static void* operator new(size_t size, std::align_val_t alignment) {                                     \
        return ::operator new(size, alignment);                                                              \
    }                                                                                                        \
    static void operator delete(void* pointer, size_t size, std::align_val_t alignment) noexcept {           \
        ::operator delete(pointer, size, alignment);                                                         \
    }

} // namespace nox
