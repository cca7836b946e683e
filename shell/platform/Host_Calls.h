// The shapes of the calls to the Java side, which the host bridge and the ad wrapper share.
#pragma once

#include "engine/java.h"

namespace tindrel::Host_Calls {

inline void Tell(const char* Class, const char* Method)
{
    java().tell({Class, Method, "()V"});
}

inline void Tell(const char* Class, const char* Method, int Number)
{
    java().tell({Class, Method, "(I)V", {Number}});
}

inline void Tell(const char* Class, const char* Method, const std::string& Text)
{
    java().tell({Class, Method, "(Ljava/lang/String;)V", {Text}});
}

inline std::string Ask(const char* Class, const char* Method)
{
    return java().ask_text({Class, Method, "()Ljava/lang/String;"}).value_or("");
}

inline std::string Ask(const char* Class, const char* Method, int Number)
{
    return java().ask_text({Class, Method, "(I)Ljava/lang/String;", {Number}}).value_or("");
}

inline bool Says_Yes(const char* Class, const char* Method)
{
    return Ask(Class, Method) == "YES";
}

} // namespace tindrel::Host_Calls
