/*
 * Matches names against patterns in which '*' stands for any run of bytes and '?' for any one
 * byte, comparing ASCII letters without case; wildcardMatches also lets a pattern ending in ".*"
 * match a name with no extension.
 */
#include "platform/Wildcard.h"

#include "platform/GbkBytes.h"

namespace platform {

namespace {

using gbkbytes::lowerAscii;

// Iterative matching with one backtrack point: linear in practice.
bool matchesPattern(std::string_view pattern, std::string_view name)
{
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // The last star takes one more byte and matching resumes after it: for "*b" against
            // "ab", 'b' fails against 'a', then the star takes 'a' and 'b' matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool wildcardMatches(std::string_view wildcard, std::string_view name)
{
    if (matchesPattern(wildcard, name))
        return true;
    // So "readme.*" also matches "readme", which has no dot.
    if (wildcard.ends_with(".*"))
        return matchesPattern(wildcard.substr(0, wildcard.size() - 2), name);
    return false;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

}  // namespace platform
