// The large note selected in the real tree until the editor has its text and
// has painted, and saved back; each against the least its work needs: reading
// the file and one raw iconv pass, or one raw iconv pass and writing and
// flushing the same bytes.

#include "BenchStores.h"
#include "Floors.h"
#include "WindowDriver.h"
#include "app/ProgramDirectory.h"
#include "editor/CodeEditor.h"
#include "editor/FreshDocument.h"
#include "platform/Toolkit.h"
#include "platform/TextConverter.h"
#include "store/NoteForEditor.h"
#include "store/NoteStore.h"
#include "store/TextEncoding.h"

#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

using bench::Clock;

QString largeNotePath()
{
    const bench::LargeNoteStore& store = bench::largeNoteStore();
    return QString::fromStdString(store.category + "/" + store.largeNote);
}

QString smallNotePath()
{
    const bench::LargeNoteStore& store = bench::largeNoteStore();
    return QString::fromStdString(store.category + "/" + store.smallNote);
}

std::string fileBytes(const bench::fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

benchmark::Counter averageMilliseconds(const benchmark::State&, double totalSeconds)
{
    return benchmark::Counter(totalSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void selectingTheLargeNote(benchmark::State& state)
{
    bench::ShownStore shown(bench::largeNoteStore().root);
    bench::OpenedMainWindow opened;
    opened.tree()->expandAll();
    bench::PaintWatch painted(opened.editorViewport());
    for (auto _ : state) {
        // From another note, so that the selection changes and the editor's text is replaced.
        opened.click(opened.item(smallNotePath()));
        bench::settle();
        painted.reset();
        Clock::time_point start = Clock::now();
        opened.click(opened.item(largeNotePath()));
        painted.waitForPaint();
        state.SetIterationTime(bench::secondsSince(start));
    }
    if (TheEditor->getTextLength() != static_cast<LRESULT>(bench::largeNoteUtf8().size()))
        state.SkipWithError("the editor does not hold the large note");
}

// The same steps one at a time, to tell where the time of a selection goes.
void selectingTheLargeNoteStepByStep(benchmark::State& state)
{
    const bench::LargeNoteStore& store = bench::largeNoteStore();
    bench::ShownStore shown(store.root);
    bench::OpenedMainWindow opened;
    bench::PaintWatch painted(opened.editorViewport());
    NoteStore notes(programDirectory());
    std::string category = platform::gbkFromUtf8(store.category).value();
    std::string note = platform::gbkFromUtf8(store.largeNote).value();
    double makingRoom = 0, waiting = 0, inserting = 0, painting = 0;
    for (auto _ : state) {
        TheEditor->setText("int small;");
        bench::settle();
        painted.reset();
        Clock::time_point start = Clock::now();
        // What the selection does: the text in pieces into the room made for it, as a fresh
        // document, while the next pieces are read and converted beside it.
        {
            FreshDocument document(*TheEditor);
            NoteForEditor text(notes, category, note);
            if (std::optional<size_t> room = text.utf8Size())
                document.reserve(*room);
            Clock::time_point roomMade = Clock::now();
            makingRoom += std::chrono::duration<double>(roomMade - start).count();
            std::string utf8;
            for (;;) {
                Clock::time_point asked = Clock::now();
                if (!text.next(utf8))
                    break;
                Clock::time_point given = Clock::now();
                document.append(utf8);
                waiting += std::chrono::duration<double>(given - asked).count();
                inserting += bench::secondsSince(given);
            }
            if (!text.isWhole())
                state.SkipWithError("the note was not read whole");
        }
        Clock::time_point loaded = Clock::now();
        painted.waitForPaint();
        Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        painting += std::chrono::duration<double>(end - loaded).count();
    }
    if (TheEditor->getTextLength() != static_cast<LRESULT>(bench::largeNoteUtf8().size()))
        state.SkipWithError("the editor does not hold the large note");
    state.counters["room_ms"] = averageMilliseconds(state, makingRoom);
    state.counters["wait_ms"] = averageMilliseconds(state, waiting);
    state.counters["insert_ms"] = averageMilliseconds(state, inserting);
    state.counters["paint_ms"] = averageMilliseconds(state, painting);
}

void floorOfSelecting(benchmark::State& state)
{
    bench::ShownStore shown(bench::largeNoteStore().root);
    std::string path = bench::largeNoteStore().largeNoteFile(bench::ShownStore::root()).string();
    std::string bytes(bench::largeNoteGbk().size(), '\0');
    std::string utf8(bench::largeNoteUtf8().size(), '\0');
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bench::rawRead(path, bytes);
        bench::rawConvert("UTF-8", "GBK", bytes, utf8);
        state.SetIterationTime(bench::secondsSince(start));
    }
    if (utf8 != bench::largeNoteUtf8())
        state.SkipWithError("the floor does not give the note's text");
}

void savingTheLargeNote(benchmark::State& state)
{
    bench::ShownStore shown(bench::largeNoteStore().root);
    bench::OpenedMainWindow opened;
    opened.tree()->expandAll();
    opened.click(opened.item(largeNotePath()));
    bench::settle();
    bench::MessageBoxWatch boxes;
    for (auto _ : state) {
        int before = boxes.shown();
        Clock::time_point start = Clock::now();
        opened.clickToolbarButton(QString::fromUtf8("保存编辑内容"));
        if (boxes.shown() != before + 1 || boxes.lastText() != QString::fromUtf8("修改成功")) {
            state.SkipWithError("the save did not say it succeeded");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(boxes.lastShown() - start).count());
        bench::settle();
    }
    if (fileBytes(bench::largeNoteStore().largeNoteFile(bench::ShownStore::root())) != bench::largeNoteGbk())
        state.SkipWithError("the saved note does not hold the note's text");
}

// The same steps one at a time, to tell where the time of a save goes.
void savingTheLargeNoteStepByStep(benchmark::State& state)
{
    const bench::LargeNoteStore& store = bench::largeNoteStore();
    bench::ShownStore shown(store.root);
    bench::OpenedMainWindow opened;
    opened.tree()->expandAll();
    opened.click(opened.item(largeNotePath()));
    bench::settle();
    bench::MessageBoxWatch boxes;
    NoteStore notes(programDirectory());
    std::string category = platform::gbkFromUtf8(store.category).value();
    std::string note = platform::gbkFromUtf8(store.largeNote).value();
    double fetching = 0, converting = 0, writing = 0, telling = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        // What the save reads: the engine's own text, where it lies.
        std::string_view text = TheEditor->textView();
        Clock::time_point fetched = Clock::now();
        ConvertedText gbk = toStoreText(text);
        Clock::time_point converted = Clock::now();
        StoreStatus written = notes.writeNote(category, note, gbk.text);
        Clock::time_point wrote = Clock::now();
        platform::messageBox("ok", MB_OK | MB_ICONINFORMATION);
        state.SetIterationTime(std::chrono::duration<double>(boxes.lastShown() - start).count());
        fetching += std::chrono::duration<double>(fetched - start).count();
        converting += std::chrono::duration<double>(converted - fetched).count();
        writing += std::chrono::duration<double>(wrote - converted).count();
        telling += std::chrono::duration<double>(boxes.lastShown() - wrote).count();
        if (!written.ok())
            state.SkipWithError("the note was not written");
        bench::settle();
    }
    state.counters["fetch_ms"] = averageMilliseconds(state, fetching);
    state.counters["convert_ms"] = averageMilliseconds(state, converting);
    state.counters["write_ms"] = averageMilliseconds(state, writing);
    state.counters["messageBox_ms"] = averageMilliseconds(state, telling);
}

void floorOfSaving(benchmark::State& state)
{
    bench::ShownStore shown(bench::largeNoteStore().root);
    bench::fs::path note = bench::largeNoteStore().largeNoteFile(bench::ShownStore::root());
    std::string path = (note.parent_path() / "floor-of-saving.tmp").string();
    std::string gbk(bench::largeNoteGbk().size(), '\0');
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bench::rawConvert("GBK", "UTF-8", bench::largeNoteUtf8(), gbk);
        bench::rawWriteAndFlush(path, gbk);
        state.SetIterationTime(bench::secondsSince(start));
    }
    bench::fs::remove(path);
}

}  // namespace

BENCHMARK(selectingTheLargeNote)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(selectingTheLargeNoteStepByStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(floorOfSelecting)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(savingTheLargeNote)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(savingTheLargeNoteStepByStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(floorOfSaving)->UseManualTime()->Unit(benchmark::kMillisecond);
