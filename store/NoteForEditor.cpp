#include "store/NoteForEditor.h"

#include "store/TextEncoding.h"

#include <utility>

namespace {

// Pieces converted ahead of the caller: enough to keep it busy, few enough
// to hold little of a large note outside the engine.
constexpr size_t PiecesAhead = 16;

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
    EditorTextInPieces converter;
    size_t fileBytes = 0;
    bool told = false;
    m_read = store.readNoteInPieces(
        category, note,
        [&](std::string_view piece) {
            std::string_view text = textOfBlock(piece);
            m_cutShort = text.size() < piece.size();
            std::string utf8;
            m_isGbk = converter.convert(text, utf8);
            if (!told)
                tellSize(m_isGbk ? std::optional(sizeJudged(m_cutShort ? text.size() : fileBytes, text, utf8.size()))
                                 : std::nullopt);
            told = true;
            return m_isGbk && (utf8.empty() || hand(std::move(utf8))) && !m_cutShort;
        },
        twins, [&fileBytes](size_t bytes) { fileBytes = bytes; });
    m_isGbk = m_isGbk && converter.isComplete();
    // An empty note has no first piece to judge by; one that cannot be read has no size.
    if (!told)
        tellSize(m_read.ok() ? std::optional<size_t>(0) : std::nullopt);
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
}

// The first piece's growth from GBK to UTF-8, for the whole file. Reading the
// note a second time only to count its characters cost as long as the
// engine's making room, some 4 ms of a 10 MB note's 40; a note whose first
// piece grows less than the rest makes the engine grow as it fills, which is
// slower but shows the same.
size_t NoteForEditor::sizeJudged(size_t fileBytes, std::string_view firstText, size_t firstUtf8Bytes)
{
    if (firstText.empty() || fileBytes <= firstText.size())
        return firstUtf8Bytes;
    return static_cast<size_t>(static_cast<double>(fileBytes) * static_cast<double>(firstUtf8Bytes)
        / static_cast<double>(firstText.size()));
}

void NoteForEditor::tellSize(std::optional<size_t> bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_size = bytes;
    }
    m_changed.notify_all();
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
