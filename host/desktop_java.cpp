/*
 * Answers the game's questions from the Given table, and passes calls that want no answer to
 * On_Tell, if set.
 */
#include "host/desktop_java.h"

namespace tindrel {

void Desktop_Java::tell(const JavaCall& Call)
{
    if (On_Tell)
        On_Tell(Call);
}

std::optional<std::string> Desktop_Java::ask_text(const JavaCall& Call)
{
    auto Found = Given.end();
    // A call of "f" with 3 tries "f:3", then "f". Unknown methods get an empty text.
    if (const int* Number = Call.arguments.empty() ? nullptr : std::get_if<int>(&Call.arguments.front()))
        Found = Given.find(Call.method + (':' + std::to_string(*Number)));
    if (Found == Given.end())
        Found = Given.find(Call.method);
    return Found == Given.end() ? "" : Found->second;
}

std::optional<bool> Desktop_Java::ask_flag(const JavaCall& Call)
{
    return ask_text(Call) == "true";
}

} // namespace tindrel
