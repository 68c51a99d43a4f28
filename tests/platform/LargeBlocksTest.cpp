/*
 * Checks the large-block allocator from outside, through global new and delete and the mappings
 * listed in /proc/self/smaps. A mapping counts as present when smaps shows a VmFlags line for the
 * range that holds the address. The tests check that blocks from a megabyte up start on the
 * mapping grain. A freed mapping must come back for a later block it suits, and freed mappings
 * past the kept limit must be unmapped. Every test is skipped when largeBlocksAreMapped says the
 * allocator does not handle new and delete.
 */
#include "platform/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::MappingGrainBytes;

// The VmFlags of the mapping that holds the address, from /proc/self/smaps;
// nothing when no mapping holds it.
std::optional<std::string> flagsOfMappingAt(std::uintptr_t place)
{
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        // A range header has its first space before any colon, while field lines such as
        // "VmFlags:" have the colon first. After each header, inside records whether the address
        // lies in that range.
        if (line.find(':') > line.find(' ') && range >> std::hex >> start >> dash >> end && dash == '-')
            inside = start <= place && place < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    return std::nullopt;
}

class LargeBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!platform::largeBlocksAreMapped())
            GTEST_SKIP() << "the sanitizers own new and delete";
    }
};

TEST_F(LargeBlocks, ALargeBlockStartsOnTheGrainOfAMappingOfItsOwn)
{
    std::vector<char> text(10 << 20, 'x');
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(text.data()) % MappingGrainBytes, 0u);
    EXPECT_EQ(text.back(), 'x');

    // From a megabyte up, to the end of the last grain it reaches into.
    for (std::size_t size : {std::size_t(1) << 20, MappingGrainBytes + 1}) {
        auto block = std::make_unique<char[]>(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.get()) % MappingGrainBytes, 0u) << size;
        // The block's last byte must also lie in a mapping, so the mapping covers the whole block.
        EXPECT_TRUE(flagsOfMappingAt(reinterpret_cast<std::uintptr_t>(block.get()) + size - 1).has_value()) << size;
    }
}

TEST_F(LargeBlocks, AFreedMappingIsKeptForTheNextBlockThatFillsHalfOfIt)
{
    // A size no other block of the test program has, so that the mapping kept is this one.
    void* first = ::operator new((14 << 20) + 1);
    auto firstStart = reinterpret_cast<std::uintptr_t>(first);
    ::operator delete(first);
    // A 15 MiB block must reuse the mapping kept from the freed 14 MiB + 1 block. A 3 MiB block,
    // too small to fill half of that mapping, must get another.
    void* again = ::operator new(15 << 20);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again), firstStart);
    ::operator delete(again);

    void* small = ::operator new(3 << 20);
    EXPECT_NE(reinterpret_cast<std::uintptr_t>(small), firstStart);
    ::operator delete(small);
}

TEST_F(LargeBlocks, FreedMappingsBeyondWhatIsKeptAreGivenBack)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i)
        blocks.push_back(::operator new(30 << 20));
    // A block larger than all that may be kept must be unmapped as soon as it is deleted.
    auto huge = reinterpret_cast<std::uintptr_t>(::operator new(platform::KeptMappingsBytes + MappingGrainBytes));
    ::operator delete(reinterpret_cast<void*>(huge));
    EXPECT_FALSE(flagsOfMappingAt(huge).has_value());

    std::vector<std::uintptr_t> starts;
    for (void* block : blocks) {
        starts.push_back(reinterpret_cast<std::uintptr_t>(block));
        ::operator delete(block);
    }
    std::size_t kept = 0;
    for (std::uintptr_t start : starts)
        kept += flagsOfMappingAt(start) ? 30 << 20 : 0;
    // Of the four 30 MiB mappings freed, some must stay mapped, but no more in total than the
    // limit.
    EXPECT_LE(kept, platform::KeptMappingsBytes);
    EXPECT_GT(kept, 0u);
}

}  // namespace
