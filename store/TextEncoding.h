#pragma once

#include "platform/TextConverter.h"

#include <optional>
#include <string>
#include <string_view>

// A converted text. A conversion that failed gives the empty text and says so,
// which a conversion of the empty text never does.
struct ConvertedText {
    std::string text;
    bool failed = false;
};

// GBK (notes, windows, clipboard) to the editor's UTF-8.
ConvertedText toEditorText(std::string_view gbkText);
// The editor's UTF-8 to GBK.
ConvertedText toStoreText(std::string_view utf8Text);

// toEditorText a piece at a time, for a note too large to hold twice: the
// pieces' results, joined, are toEditorText of the pieces joined.
class EditorTextInPieces {
public:
    EditorTextInPieces();
    // The piece's characters in UTF-8, in place of what `utf8` held; a character
    // that the piece's end cuts off waits for the next piece. False when the
    // piece does not convert.
    bool convert(std::string_view gbkPiece, std::string& utf8);
    // False while a character is cut off: a text that ends so does not convert.
    bool isComplete() const;

private:
    platform::TextConverter m_converter;
    std::optional<char> m_cutOff;
};

// The UTF-8 size of a GBK text of Chinese and ASCII characters; a text of
// other characters may take a little more.
size_t utf8SizeOfGbk(std::string_view gbkText);

// A byte block as a text: its bytes up to the first zero byte.
std::string_view textOfBlock(std::string_view block);
