/*
 * Checks the window size and asset folder given on a command line, and reports bad values as
 * std::invalid_argument with a message that quotes them.
 */
#include "host/options.h"

#include <filesystem>
#include <stdexcept>

namespace tindrel {

Size Parse_Window_Size(const std::string& Text)
{
    constexpr int Longest_Side = 8192;
    const auto Side = [&](const std::string& Digits) {
        const int Pixels = Parse_Number<int>(Digits).value_or(0);
        if (Pixels < 1 || Pixels > Longest_Side)
            throw std::invalid_argument("--window needs WxH, each from 1 to " + std::to_string(Longest_Side) +
                                        " pixels, not '" + Text + "'");
        return static_cast<double>(Pixels);
    };
    // Only the first 'x' splits the text, so "800x600x2" leaves "600x2" for the height, which is
    // not wholly a number and throws.
    const auto Cross = Text.find('x');
    return {Side(Text.substr(0, Cross)), Side(Cross == std::string::npos ? "" : Text.substr(Cross + 1))};
}

std::string Default_Asset_Folder()
{
    // If the link can't be read, its path is empty and the result is plain "assets", relative to
    // the working directory.
    std::error_code Error;
    return std::filesystem::read_symlink("/proc/self/exe", Error).parent_path() / "assets";
}

void Require_Asset_Folder(const std::string& Folder)
{
    std::error_code Error;
    if (!std::filesystem::is_directory(Folder, Error))
        throw std::invalid_argument("there is no asset folder '" + Folder + "'");
}

} // namespace tindrel
