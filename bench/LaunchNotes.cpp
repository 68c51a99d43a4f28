// Writes the notes that the launch benchmark shows, into the given folder:
// the large note (the one the other benchmarks use) and a note of 2 KB, each
// in GBK for Quillery and in UTF-8 for the editor it is compared with.

#include "BenchStores.h"
#include "platform/TextConverter.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool write(const bench::fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.good();
}

bool writeBoth(const bench::fs::path& folder, const std::string& name, const std::string& utf8)
{
    return write(folder / (name + ".gbk"), platform::gbkFromUtf8(utf8).value())
        && write(folder / (name + ".utf8"), utf8);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    bench::fs::path folder(argv[1]);
    constexpr std::size_t SmallNoteBytes = 2048;
    if (!writeBoth(folder, "large", bench::largeNoteUtf8())
        || !writeBoth(folder, "small", bench::cCodeOfGbkSize(SmallNoteBytes, 2))) {
        std::fprintf(stderr, "cannot write the notes into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
