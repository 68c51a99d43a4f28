#pragma once

#include <cstddef>

// The program's large blocks: what `new` is asked for from LargeBlockBytes
// up (the engine's text, its styles and its line index, above all) lies in a
// mapping of its own, kept when freed for the next large block, so that a note
// shown again finds its memory already touched: touching fresh memory is what
// showing a large note spends most of its time on. The mappings are not marked
// for huge pages: a huge page is taken from memory that nothing has touched
// yet, which on a virtual machine costs far more than the faults it saves: a
// fresh process showed its first large note in 214 ms instead of 133 ms.
namespace platform {

// A mapping starts on a multiple of this and fills whole multiples of it,
// which tells a large block from a block of the heap.
inline constexpr std::size_t MappingGrainBytes = std::size_t(2) << 20;
inline constexpr std::size_t LargeBlockBytes = std::size_t(1) << 20;

// Freed mappings kept for the next large blocks, as the heap keeps freed
// memory: a note shown again finds its memory already touched.
inline constexpr std::size_t KeptMappingsBytes = std::size_t(64) << 20;

// False where the sanitizers own `new` and `delete`.
bool largeBlocksAreMapped();

}  // namespace platform
