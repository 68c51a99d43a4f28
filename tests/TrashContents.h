#pragma once

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <ctime>

// A freedesktop trash read as a file manager reads it: each entry of its
// files/ with what its .trashinfo in info/ says.
struct TrashedEntry {
    std::string name; // in files/
    std::string rawPath; // the Path line as written
    std::string path; // Path, unescaped
    std::string deletionDate; // DeletionDate as written
    std::string header; // the info file's first line
};

inline std::string unescapedPath(const std::string& escaped)
{
    std::string path;
    for (size_t at = 0; at < escaped.size(); ++at) {
        if (escaped[at] == '%' && at + 2 < escaped.size()) {
            path += static_cast<char>(std::stoi(escaped.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            path += escaped[at];
        }
    }
    return path;
}

inline std::vector<TrashedEntry> trashedIn(const std::filesystem::path& trash)
{
    std::vector<TrashedEntry> entries;
    if (!std::filesystem::exists(trash / "files"))
        return entries;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(trash / "files")) {
        TrashedEntry entry;
        entry.name = file.path().filename().string();
        std::ifstream info(trash / "info" / (entry.name + ".trashinfo"));
        std::getline(info, entry.header);
        for (std::string line; std::getline(info, line);) {
            if (line.starts_with("Path="))
                entry.rawPath = line.substr(5);
            if (line.starts_with("DeletionDate="))
                entry.deletionDate = line.substr(13);
        }
        entry.path = unescapedPath(entry.rawPath);
        entries.push_back(entry);
    }
    return entries;
}

// Puts the entry back where its .trashinfo says it came from, as a file
// manager does: a relative Path is taken from the top of the trash's disk.
inline void restoreFromTrash(
    const std::filesystem::path& trash, const TrashedEntry& entry, const std::filesystem::path& top = "/")
{
    std::filesystem::path back = entry.path.starts_with('/') ? std::filesystem::path(entry.path) : top / entry.path;
    std::filesystem::rename(trash / "files" / entry.name, back);
    std::filesystem::remove(trash / "info" / (entry.name + ".trashinfo"));
}

// A DeletionDate in the local time of the last two minutes, as YYYY-MM-DDThh:mm:ss.
inline bool isJustNow(const std::string& date)
{
    std::tm parts {};
    std::istringstream in(date);
    in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    if (in.fail() || date.size() != 19)
        return false;
    parts.tm_isdst = -1;
    double age = std::difftime(std::time(nullptr), std::mktime(&parts));
    return age >= -1 && age < 120;
}
