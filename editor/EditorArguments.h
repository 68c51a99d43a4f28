#pragma once

#include "platform/Win32Types.h"

#include <cstdint>
#include <string>

// How an operation's arguments become a message's wParam and lParam; for the
// editor's own sources only.
namespace arguments {

inline WPARAM wordOf(std::intptr_t value)
{
    return static_cast<WPARAM>(value);
}

inline int flag(bool on)
{
    return on ? 1 : 0;
}

// An input text goes as the address of its zero-terminated bytes; an empty
// one as the address of its terminating zero, never as 0.
inline LPARAM addressOf(const std::string& text)
{
    return reinterpret_cast<LPARAM>(text.c_str());
}

inline WPARAM wordAddressOf(const std::string& text)
{
    return reinterpret_cast<WPARAM>(text.c_str());
}

template <typename Record> LPARAM recordAddressOf(Record& record)
{
    return reinterpret_cast<LPARAM>(&record);
}

// A buffer the engine writes into; 0 when it has no bytes.
inline LPARAM bufferOf(std::string& buffer)
{
    return buffer.empty() ? 0 : reinterpret_cast<LPARAM>(buffer.data());
}

inline std::string textUpToZero(const std::string& buffer)
{
    return buffer.substr(0, buffer.find('\0'));
}

} // namespace arguments
