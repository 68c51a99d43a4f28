// The operations that do more than send one message: several messages, a
// buffer or a record built first, or a result turned into a text.

#include "editor/CodeEditor.h"
#include "editor/EditorArguments.h"
#include "editor/EditorTexts.h"
#include "platform/GbkBytes.h"

#include <algorithm>
#include <string>

using namespace arguments;

namespace {

// What the engine holds; never less than nothing, whatever it answers.
std::intptr_t documentLengthOf(CodeEditor& editor)
{
    return std::max<LRESULT>(editor.sendMessage(SCI_GETLENGTH), 0);
}

} // namespace

// The engine is asked first how much it will write, so that it never writes
// past the caller's text; the caller's bytes stay where it writes nothing.
LRESULT CodeEditor::fillOutputText(UINT message, WPARAM wParam, std::string& text)
{
    if (text.empty())
        return sendMessage(message, wParam, 0);
    LRESULT needed = sendMessage(message, wParam, 0);
    std::string buffer = text;
    buffer.resize(std::max(buffer.size(), static_cast<size_t>(std::max<LRESULT>(needed, 0)) + 1), '\0');
    LRESULT result = sendMessage(message, wParam, bufferOf(buffer));
    text = textUpToZero(buffer);
    return result;
}

void CodeEditor::setStyle(std::intptr_t style, std::intptr_t foreground, std::intptr_t background, std::intptr_t points,
    const std::string& fontName)
{
    sendMessage(SCI_STYLESETFORE, wordOf(style), foreground);
    sendMessage(SCI_STYLESETBACK, wordOf(style), background);
    if (points >= 1)
        sendMessage(SCI_STYLESETSIZE, wordOf(style), points);
    if (!fontName.empty())
        sendMessage(SCI_STYLESETFONT, wordOf(style), addressOf(fontName));
}

LRESULT CodeEditor::setLexerLanguage(std::string& language)
{
    platform::gbkbytes::lowerAsciiInPlace(language);
    return sendMessage(SCI_SETLEXERLANGUAGE, 0, addressOf(language));
}

void CodeEditor::grabFocus()
{
    sendMessage(SCI_SETFOCUS, 1);
}

LRESULT CodeEditor::getText(std::intptr_t length, std::string& text)
{
    if (m_directFunction == nullptr)
        return 0;
    // Past the document and its zero the engine would write only zeros, so no
    // longer buffer is asked for, however long the length.
    if (length > 0)
        length = std::min<std::intptr_t>(length, documentLengthOf(*this) + 1);
    std::string buffer(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    LRESULT result = sendMessage(SCI_GETTEXT, wordOf(length), bufferOf(buffer));
    // Cut in place: a whole note's text is not copied a second time.
    buffer.resize(std::min(buffer.size(), buffer.find('\0')));
    text = std::move(buffer);
    return result;
}

LRESULT CodeEditor::getLine(std::intptr_t line, std::string& text)
{
    LRESULT length = sendMessage(SCI_LINELENGTH, wordOf(line));
    if (length <= 0)
        return 0;
    std::string buffer(static_cast<size_t>(length), '\0');
    sendMessage(SCI_GETLINE, wordOf(line), bufferOf(buffer));
    text = textUpToZero(buffer);
    return 0;
}

std::string CodeEditor::getTextRange(std::intptr_t start, std::intptr_t end)
{
    if (end < start) {
        m_errorText = editor_texts::RangeEndsBeforeItStarts;
        return std::string();
    }
    // Only the part inside the document is asked for: the engine ends the
    // program on a range past its end, and takes an end of -1 for the end.
    std::intptr_t length = documentLengthOf(*this);
    start = std::clamp<std::intptr_t>(start, 0, length);
    end = std::clamp<std::intptr_t>(end, 0, length);
    // Twice the range: room for more than the engine writes.
    std::string buffer(static_cast<size_t>(end - start) * 2 + 1, '\0');
    Sci_TextRange range { { static_cast<long>(start), static_cast<long>(end) }, buffer.data() };
    sendMessage(SCI_GETTEXTRANGE, 0, recordAddressOf(range));
    return textUpToZero(buffer);
}

LRESULT CodeEditor::addStyledText(const std::string& text, std::intptr_t style)
{
    // A cell per byte, the bytes of a double-byte character each in its own.
    std::string cells;
    cells.reserve(text.size() * 2);
    for (char byte : text) {
        cells.push_back(byte);
        cells.push_back(static_cast<char>(style & 0xFF));
    }
    return sendMessage(SCI_ADDSTYLEDTEXT, cells.size(), addressOf(cells));
}

LRESULT CodeEditor::findText(std::intptr_t flags, std::intptr_t start, std::intptr_t end, const std::string& text,
    std::intptr_t& foundStart, std::intptr_t& foundEnd)
{
    Sci_TextToFind search { { static_cast<long>(start), static_cast<long>(end) }, text.c_str(), { 0, 0 } };
    LRESULT result = sendMessage(SCI_FINDTEXT, wordOf(flags), recordAddressOf(search));
    foundStart = search.chrgText.cpMin;
    foundEnd = search.chrgText.cpMax;
    return result;
}

LRESULT CodeEditor::getCurLine(std::intptr_t length, std::string& text)
{
    // The engine ends the program when asked to write into no room at all:
    // a length of 0 only asks how long the line is.
    if (length == 0)
        return sendMessage(SCI_GETCURLINE, 0, 0);
    return fillOutputText(SCI_GETCURLINE, wordOf(length), text);
}
