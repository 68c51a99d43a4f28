// The operations that only send a message, made from the table.

#include "editor/CodeEditor.h"
#include "editor/EditorArguments.h"

#include <iterator>

using namespace arguments;

namespace {

// The table's positions, which must run from 1 without a gap.
#define QUILLERY_POSITION(position, ...) position,
// Takes the first argument of every row of every kind, so each operation in the table adds exactly
// one entry, including the rows defined elsewhere.
constexpr int Positions[] = { QUILLERY_EDITOR_OPERATIONS(
    QUILLERY_POSITION, QUILLERY_POSITION, QUILLERY_POSITION, QUILLERY_POSITION, QUILLERY_POSITION, QUILLERY_POSITION) };
#undef QUILLERY_POSITION

// Checked at compile time: a repeated, skipped or out-of-order position breaks the build.
constexpr bool runsFromOneWithoutGap()
{
    for (int i = 0; i < static_cast<int>(std::size(Positions)); ++i) {
        if (Positions[i] != i + 1)
            return false;
    }
    return true;
}

static_assert(runsFromOneWithoutGap());
// The row count is fixed here too, so adding or removing a row needs this number changed with it.
static_assert(std::size(Positions) == 271);

} // namespace

// A row that maps straight to one message, its wParam and lParam being expressions over the
// declared parameters.
#define QUILLERY_DEFINE_SEND(position, name, parameters, message, wParam, lParam)                                      \
    LRESULT CodeEditor::name parameters                                                                                \
    {                                                                                                                  \
        return sendMessage(message, wParam, lParam);                                                                   \
    }
// A row whose engine writes text into the caller's string; fillOutputText sizes the buffer first.
#define QUILLERY_DEFINE_FILL(position, name, parameters, message, wParam, text)                                        \
    LRESULT CodeEditor::name parameters                                                                                \
    {                                                                                                                  \
        return fillOutputText(message, wParam, text);                                                                  \
    }
#define QUILLERY_DEFINE_NONE(position, name)                                                                           \
    void CodeEditor::name() { }
// Only the three operation kinds are defined here; notification and key rows are skipped.
QUILLERY_EDITOR_OPERATIONS(
    QUILLERY_NO_ROW, QUILLERY_DEFINE_SEND, QUILLERY_DEFINE_FILL, QUILLERY_DEFINE_NONE, QUILLERY_NO_ROW, QUILLERY_NO_ROW)
