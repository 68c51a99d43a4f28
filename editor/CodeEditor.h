#pragma once

#include "editor/EditorEvents.h"
#include "editor/EditorOperationTable.h"
#include "platform/Scintilla.h"
#include "platform/Win32Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The wrapper around the one Scintilla window of the program. Every
// operation is virtual and they stand in the fixed order of
// EditorOperationTable.h; those from setStyle on each send the Scintilla
// message they are named after (or the one beside them) through sendMessage
// and give back its result. Booleans go as 1 or 0, input texts as the address
// of their zero-terminated bytes. An output text is made long enough for what
// the engine writes into it, and keeps what it wrote up to the first zero
// byte; an empty one only asks for the length.
class CodeEditor {
public:
    CodeEditor();
    virtual ~CodeEditor();

#define QUILLERY_DECLARE_OWN(position, Result, name, parameters, qualifier) virtual Result name parameters qualifier;
#define QUILLERY_DECLARE_SEND(position, name, parameters, ...) virtual LRESULT name parameters;
#define QUILLERY_DECLARE_NONE(position, name) virtual void name();
#define QUILLERY_DECLARE_NOTIFY(position, Event, HandlerType, Parameter, ...)                                          \
    virtual void set##Event##Handler(Parameter handler);
#define QUILLERY_DECLARE_KEY(position, Event, HandlerType) virtual void set##Event##Handler(HandlerType handler);
    QUILLERY_EDITOR_OPERATIONS(QUILLERY_DECLARE_OWN, QUILLERY_DECLARE_SEND, QUILLERY_DECLARE_SEND,
        QUILLERY_DECLARE_NONE, QUILLERY_DECLARE_NOTIFY, QUILLERY_DECLARE_KEY)
#undef QUILLERY_DECLARE_OWN
#undef QUILLERY_DECLARE_SEND
#undef QUILLERY_DECLARE_NONE
#undef QUILLERY_DECLARE_NOTIFY
#undef QUILLERY_DECLARE_KEY

    // The reason of the most recent failure of create or getTextRange.
    const std::string& errorText() const
    {
        return m_errorText;
    }

    // The whole text where the engine holds it, without a copy: valid until
    // the engine is next sent a message; empty without an engine.
    std::string_view textView();

protected:
    CodeEditor(const CodeEditor&) = default;
    CodeEditor& operator=(const CodeEditor&) = delete;

private:
    LRESULT fillOutputText(UINT message, WPARAM wParam, std::string& text);

    SciFnDirect m_directFunction = nullptr;
    LPARAM m_directPointer = 0;
    HWND m_window = nullptr;
    std::string m_errorText;
    // Staging of a direct call: direct pointer, message, wParam, lParam.
    std::array<std::intptr_t, 4> m_directArgs {};
};

// The program's one editor, made at start-up without a window; the window
// procedure and the keyboard hook that create installs address it.
extern std::unique_ptr<CodeEditor> TheEditor;
