// Every operation stands at its position among the editor's virtual
// functions, whatever is declared beside them.

#include "editor/CodeEditor.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Placed {
    std::string name;
    int position;
    std::ptrdiff_t slot;
};

// In the Itanium C++ ABI a pointer to a virtual member function holds one
// more than the byte offset of its slot, and a virtual destructor takes the
// first two slots.
template <typename Member> std::ptrdiff_t slotOf(Member member)
{
    std::ptrdiff_t bits = 0;
    static_assert(sizeof(Member) >= sizeof bits);
    std::memcpy(&bits, &member, sizeof bits);
    return (bits - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)) - 1;
}

#define QUILLERY_PLACED_OWN(position, Result, name, ...) { #name, position, slotOf(&CodeEditor::name) },
#define QUILLERY_PLACED(position, name, ...) { #name, position, slotOf(&CodeEditor::name) },
#define QUILLERY_PLACED_HANDLER(position, Event, ...)                                                                  \
    { "set" #Event "Handler", position, slotOf(&CodeEditor::set##Event##Handler) },

TEST(OperationOrder, EveryOperationStandsAtItsPosition)
{
    const std::vector<Placed> placed = { QUILLERY_EDITOR_OPERATIONS(QUILLERY_PLACED_OWN, QUILLERY_PLACED,
        QUILLERY_PLACED, QUILLERY_PLACED, QUILLERY_PLACED_HANDLER, QUILLERY_PLACED_HANDLER) };
    ASSERT_EQ(placed.size(), 271u);
    for (const Placed& operation : placed)
        EXPECT_EQ(operation.slot, operation.position) << operation.name;
}

} // namespace
