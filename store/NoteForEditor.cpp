#include "store/NoteForEditor.h"

#include "store/TextEncoding.h"

#include <utility>

namespace {

// Pieces converted ahead of the caller: enough to keep it busy, few enough
// to hold little of a large note outside the engine.
constexpr size_t PiecesAhead = 4;

} // namespace

NoteForEditor::NoteForEditor(NoteStore store, std::string category, std::string note, NameTwins twins)
    : m_thread([this, store = std::move(store), category = std::move(category), note = std::move(note), twins] {
        work(store, category, note, twins);
    })
{
}

NoteForEditor::~NoteForEditor()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::optional<size_t> NoteForEditor::utf8Size()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_size.has_value(); });
    return *m_size;
}

bool NoteForEditor::next(std::string& utf8)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pieces.empty() || m_done; });
    if (m_pieces.empty())
        return false;
    utf8 = std::move(m_pieces.front());
    m_pieces.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void NoteForEditor::work(
    const NoteStore& store, const std::string& category, const std::string& note, NameTwins twins)
{
    if (measure(store, category, note, twins)) {
        EditorTextInPieces converter;
        m_read = store.readNoteInPieces(category, note, [&](std::string_view piece) {
            std::string_view text = textOfBlock(piece);
            m_cutShort = text.size() < piece.size();
            std::string utf8;
            m_isGbk = converter.convert(text, utf8);
            return m_isGbk && (utf8.empty() || hand(std::move(utf8))) && !m_cutShort;
        }, twins);
        m_isGbk = m_isGbk && converter.isComplete();
    }
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
}

// The size is told whatever comes of it, so that no caller waits for ever.
bool NoteForEditor::measure(
    const NoteStore& store, const std::string& category, const std::string& note, NameTwins twins)
{
    size_t bytes = 0;
    m_read = store.readNoteInPieces(category, note, [&bytes](std::string_view piece) {
        std::string_view text = textOfBlock(piece);
        bytes += utf8SizeOfGbk(text);
        return text.size() == piece.size();
    }, twins);
    {
        std::lock_guard lock(m_mutex);
        m_size = m_read.ok() ? std::optional<size_t>(bytes) : std::nullopt;
    }
    m_changed.notify_all();
    return m_read.ok();
}

// Waits while the caller has enough pieces in hand; false once it stopped.
bool NoteForEditor::hand(std::string&& piece)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pieces.size() < PiecesAhead || m_stopped; });
    if (m_stopped)
        return false;
    m_pieces.push_back(std::move(piece));
    lock.unlock();
    m_changed.notify_all();
    return true;
}
