/*
 * Turns a resource path into file text: the path is checked, then each extension is tried in order
 * under the root. The first regular file found settles the result, even when it cannot be opened.
 */
#include "engine/storage/TextResources.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine
{
namespace
{
// Resource paths stay inside the assets root: relative, with no ".." part.
bool IsAcceptable(const std::filesystem::path& path)
{
    // Joining a rooted path to _root could replace the root instead of extending it.
    if (path.empty() || path.has_root_path())
    {
        return false;
    }
    for (const auto& part : path)
    {
        if (part == "..")
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::optional<std::string> TextResources::Load(std::string_view path) const
{
    const std::filesystem::path relative(path);
    if (!IsAcceptable(relative))
    {
        Log::Warning("Text resource path refused: '" + std::string(path) + "'.");
        return std::nullopt;
    }
    for (const std::string_view extension : Extensions)
    {
        std::filesystem::path file = _root / relative;
        // Appends to the whole name, so "a.b" becomes "a.b.json" and keeps its ".b".
        file += extension;
        // With an error code the file test does not throw; a failed test counts as no file.
        std::error_code code;
        if (!std::filesystem::is_regular_file(file, code))
        {
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        if (!stream && !stream.eof())
        {
            Log::Error("Text resource '" + file.string() + "' cannot be read.");
            return std::nullopt;
        }
        if (text.starts_with("\xEF\xBB\xBF"))
        {
            text.erase(0, 3);
        }
        return text;
    }
    return std::nullopt;
}
} // namespace engine
