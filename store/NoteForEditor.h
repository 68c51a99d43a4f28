#pragma once

#include "store/NoteStore.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// A note's text up to its first zero byte, converted for the editor a piece
// at a time by a thread of its own, which reads and converts the next pieces
// while the caller puts the ones before into the engine: a large note's
// conversion then takes none of the time the engine's insertion takes.
// The thread touches nothing but the note's folder and file, and a converter
// of its own.
class NoteForEditor {
public:
    NoteForEditor(NoteStore store, std::string category, std::string note, NameTwins twins = {});
    // Stops the thread when the caller did not take every piece.
    ~NoteForEditor();
    NoteForEditor(const NoteForEditor&) = delete;
    NoteForEditor& operator=(const NoteForEditor&) = delete;

    // The UTF-8 size of the note's text, judged from its first piece and the
    // size of its file and told before that piece, for the engine to make
    // room at once instead of growing as it fills; nothing when the note
    // cannot be read or is no GBK text.
    std::optional<size_t> utf8Size();
    // The next piece, in place of what `utf8` held; false after the last one,
    // or once reading or converting has failed.
    bool next(std::string& utf8);

    // Once next() has said false: how reading went, whether the text was GBK,
    // and whether it was all that the note holds (no zero byte cut it short).
    StoreStatus read() const { return m_read; }
    bool isGbk() const { return m_isGbk; }
    bool isWhole() const { return m_read.ok() && m_isGbk && !m_cutShort; }

private:
    void work(const NoteStore& store, const std::string& category, const std::string& note, NameTwins twins);
    static size_t sizeJudged(size_t fileBytes, std::string_view firstText, size_t firstUtf8Bytes);
    void tellSize(std::optional<size_t> bytes);
    bool hand(std::string&& piece);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::optional<size_t>> m_size;
    std::deque<std::string> m_pieces;
    bool m_done = false;
    bool m_stopped = false;

    // Written by the thread before it says it is done.
    StoreStatus m_read;
    bool m_isGbk = true;
    bool m_cutShort = false;

    std::thread m_thread;
};
