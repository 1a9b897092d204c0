/*
 * Saves a picture as a PNG and loads one back through the stb image libraries, reporting failure
 * by a log line and the return value.
 */
#include "engine/platform/PngFile.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine
{
bool WritePng(const std::filesystem::path& path, const Picture& picture)
{
    // A 2 x 2 picture needs 16 bytes; a shorter buffer would make the encoder read past its end.
    if (picture.Empty() || picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4)
    {
        Log::Error("Screenshot not written: the picture is empty.");
        return false;
    }
    std::error_code error;
    if (path.has_parent_path())
    {
        // The error code overload does not throw; a folder that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    const std::string name = path.string();
    if (stbi_write_png(name.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) == 0)
    {
        Log::Error("Screenshot could not be written to " + name + ".");
        return false;
    }
    return true;
}

Picture ReadPng(const std::filesystem::path& path)
{
    Picture picture;
    int channels = 0;
    const std::string name = path.string();
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count 4 bytes a pixel.
    unsigned char* data = stbi_load(name.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data == nullptr)
    {
        Log::Error("Picture could not be read from " + name + ".");
        return {};
    }
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}
} // namespace engine
