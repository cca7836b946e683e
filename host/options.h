// What the desktop program and the driver read from their command lines alike.
#pragma once

#include "engine/geometry.h"

#include <charconv>
#include <optional>
#include <string>

namespace tindrel {

// The exit status after a bad option or command.
inline constexpr int Bad_Input = 2;

// Nothing unless the whole text is a finite number that fits.
template <class Number>
std::optional<Number> Parse_Number(std::string_view Text)
{
    Number Value{};
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && Stop == End && std::isfinite(Value) ? std::optional(Value) : std::nullopt;
}

// Reads "WxH". Throws std::invalid_argument for anything else.
Size Parse_Window_Size(const std::string& Text);
// The folder that the build bakes beside the program.
std::string Default_Asset_Folder();
// Throws std::invalid_argument if it is not there.
void Require_Asset_Folder(const std::string& Folder);

} // namespace tindrel
