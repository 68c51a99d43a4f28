/*
 * Replaces the global `new` and `delete` so that any request of at least LargeBlockBytes is served
 * from an anonymous mapping aligned to MappingGrainBytes, recorded in a fixed table of 64 slots
 * guarded by one mutex. A freed mapping stays mapped for the next large request until more than
 * KeptMappingsBytes are kept; the largest are then unmapped first. `delete` takes a grain-aligned
 * pointer as a possible mapping, checks it against the table, and hands anything else to `free`.
 * In a sanitizer build none of this is compiled, and largeBlocksAreMapped reports false.
 */
#include "platform/LargeBlocks.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLERY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLERY_SANITIZED 1
#endif
#endif

namespace platform {

#ifdef QUILLERY_SANITIZED

bool largeBlocksAreMapped()
{
    return false;
}

#else

bool largeBlocksAreMapped()
{
    return true;
}

namespace {

struct Mapping {
    std::uintptr_t start = 0;
    std::size_t length = 0;
    bool inUse = false;
};

// Every large block handed out and every mapping kept, found by its start,
// which is aligned to the grain as no block of the heap ever is.
class Mappings {
public:
    void* take(std::size_t size)
    {
        // Rounds up to whole grains: with a 2 MiB grain, a 1 MiB request gets 2 MiB and a 3 MiB
        // request gets 4 MiB.
        std::size_t length = (size + MappingGrainBytes - 1) & ~(MappingGrainBytes - 1);
        std::lock_guard lock(m_mutex);
        if (Mapping* kept = keptFor(length)) {
            kept->inUse = true;
            m_keptBytes -= kept->length;
            return reinterpret_cast<void*>(kept->start);
        }
        // A null return here or from the mapping makes `operator new` fall back to `malloc`.
        Mapping* slot = freeSlot();
        if (slot == nullptr)
            return nullptr;
        std::uintptr_t start = mapAligned(length);
        if (start == 0)
            return nullptr;
        *slot = {start, length, true};
        return reinterpret_cast<void*>(start);
    }

    // False for a block that is not one of ours.
    bool give(void* block)
    {
        auto start = reinterpret_cast<std::uintptr_t>(block);
        std::lock_guard lock(m_mutex);
        for (Mapping& mapping : m_mappings) {
            // Only a block's exact start matches, so a pointer into the middle of a mapping is not
            // taken as ours.
            if (mapping.start != start || !mapping.inUse)
                continue;
            mapping.inUse = false;
            m_keptBytes += mapping.length;
            keepWithin(KeptMappingsBytes);
            return true;
        }
        return false;
    }

private:
    // A kept mapping that the block fills at least half of, the smallest.
    Mapping* keptFor(std::size_t length)
    {
        Mapping* best = nullptr;
        for (Mapping& mapping : m_mappings) {
            // For a 2 MiB request, a kept 4 MiB mapping qualifies, since 4/2 is not above 2, but a
            // 6 MiB one does not, which keeps a small block from holding a large mapping.
            if (mapping.start == 0 || mapping.inUse || mapping.length < length || mapping.length / 2 > length)
                continue;
            if (best == nullptr || mapping.length < best->length)
                best = &mapping;
        }
        return best;
    }

    Mapping* freeSlot()
    {
        for (Mapping& mapping : m_mappings) {
            if (mapping.start == 0)
                return &mapping;
        }
        // With every slot holding a mapping, unmapping all the kept ones frees their slots; if
        // every mapping is in use, there is no slot.
        keepWithin(0);
        for (Mapping& mapping : m_mappings) {
            if (mapping.start == 0)
                return &mapping;
        }
        return nullptr;
    }

    // Unmaps kept mappings, the largest first, until at most `bytes` are kept.
    void keepWithin(std::size_t bytes)
    {
        while (m_keptBytes > bytes) {
            Mapping* largest = nullptr;
            for (Mapping& mapping : m_mappings) {
                if (mapping.start != 0 && !mapping.inUse && (largest == nullptr || mapping.length > largest->length))
                    largest = &mapping;
            }
            if (largest == nullptr)
                return;
            ::munmap(reinterpret_cast<void*>(largest->start), largest->length);
            m_keptBytes -= largest->length;
            *largest = Mapping();
        }
    }

    static std::uintptr_t mapAligned(std::size_t length)
    {
        // One grain more than needed is mapped, so that a grain-aligned run of `length` bytes
        // surely lies inside it; the head before it and the tail after it are unmapped again.
        void* mapped
            = ::mmap(nullptr, length + MappingGrainBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return 0;
        auto first = reinterpret_cast<std::uintptr_t>(mapped);
        std::uintptr_t start = (first + MappingGrainBytes - 1) & ~(MappingGrainBytes - 1);
        std::uintptr_t end = first + length + MappingGrainBytes;
        if (start > first)
            ::munmap(mapped, start - first);
        if (end > start + length)
            ::munmap(reinterpret_cast<void*>(start + length), end - (start + length));
        return start;
    }

    std::mutex m_mutex;
    std::array<Mapping, 64> m_mappings {};
    std::size_t m_keptBytes = 0;
};

// Never destroyed: blocks are freed until the very end of the process.
Mappings& mappings()
{
    // Built by placement new in static storage, so no destructor runs at exit while other static
    // objects may still free large blocks.
    alignas(Mappings) static unsigned char storage[sizeof(Mappings)];
    static Mappings* const all = new (storage) Mappings;
    return *all;
}

// Every large block starts on the grain, which no block of the heap does but
// by chance.
bool mayBeLarge(const void* block)
{
    auto start = reinterpret_cast<std::uintptr_t>(block);
    return start != 0 && (start & (MappingGrainBytes - 1)) == 0;
}

}  // namespace

#endif

}  // namespace platform

#ifndef QUILLERY_SANITIZED

void* operator new(std::size_t size)
{
    // Smaller requests, and large ones that get no mapping, take the heap path below.
    if (size >= platform::LargeBlockBytes) {
        if (void* block = platform::mappings().take(size))
            return block;
    }
    for (;;) {
        // `malloc(0)` may return null, which would be mistaken for failure, so at least one byte
        // is asked for.
        if (void* block = std::malloc(size == 0 ? 1 : size))
            return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept
{
    if (platform::mayBeLarge(block) && platform::mappings().give(block))
        return;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    // The sized form goes through the same check, so a mapped block freed with its size still
    // returns to the table.
    operator delete(block);
}

#endif
