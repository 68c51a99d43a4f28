/*
 * Gives each store test its own temporary folder holding a program directory with the store root
 * beside a home folder, points HOME and XDG_DATA_HOME into it, and removes it all afterwards. The
 * helpers build files, snapshot the program directory and turn listings into sorted name lists.
 */
#include "StoreFixture.h"

#include "platform/TextConverter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

void StoreTest::SetUp()
{
    // mkdtemp replaces XXXXXX in place, so pattern then names the new folder.
    std::string pattern = (fs::temp_directory_path() / "quillery-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_base = pattern;
    // Tests that act as another user reach the program directory through it.
    fs::permissions(m_base, static_cast<fs::perms>(0755));
    m_programDir = m_base / "program";
    m_home = m_base / "home";
    fs::create_directories(root());
    fs::create_directory(m_home);
    ::setenv("HOME", m_home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (m_home / ".local" / "share").c_str(), 1);
}

void StoreTest::TearDown()
{
    // Folders a test made read-only must not keep their contents from going.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_base)) {
        // Links are skipped because fs::permissions follows them and would change what they name
        // outside.
        if (entry.is_directory() && !entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(m_base);
}

void StoreTest::makeFile(const fs::path& path, std::string_view bytes) const
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> StoreTest::snapshot() const
{
    return fileTreeOf(m_programDir);
}

std::vector<std::string> entryNames(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return sorted(names);
}

std::vector<std::string> drain(StoreListing listing)
{
    std::vector<std::string> names;
    // next returns an empty name when the listing ends, so the loop stops at the first empty name.
    for (std::string name = listing.next(); !name.empty(); name = listing.next())
        names.push_back(name);
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::string gbk(std::string_view utf8)
{
    // Only text that has a GBK form may be passed, since value() has nothing to return when the
    // conversion fails.
    return platform::gbkFromUtf8(utf8).value();
}
