#pragma once

#include <cstddef>

// The program's large blocks: what `new` is asked for from LargeBlockBytes
// up (the engine's text, its styles and its line index, above all) lies in
// whole huge pages of a mapping of its own, marked so that the kernel may back
// it with huge pages. Touching fresh memory a 4 KB page at a time is what
// showing a large note spent most of its time on; a huge page is one fault
// for 2 MB.
namespace platform {

inline constexpr std::size_t HugePageBytes = std::size_t(2) << 20;
inline constexpr std::size_t LargeBlockBytes = std::size_t(1) << 20;

// Freed mappings kept for the next large blocks, as the heap keeps freed
// memory: a note shown again finds its memory already touched.
inline constexpr std::size_t KeptMappingsBytes = std::size_t(64) << 20;

// False where the sanitizers own `new` and `delete`.
bool largeBlocksAreMapped();

}  // namespace platform
