// Static calls to the Java side of the app, or to whatever answers in its place.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tindrel {

struct JavaCall
{
    const char* class_path;
    const char* method;
    const char* signature;
    std::vector<std::variant<int, std::string>> arguments{};
};

// A method that cannot be looked up is skipped, and a question then has no answer. The base class has no methods.
class Java
{
public:
    virtual ~Java() = default;

    virtual void tell(const JavaCall&) {}
    virtual std::optional<std::string> ask_text(const JavaCall&) { return std::nullopt; }
    virtual std::optional<bool> ask_flag(const JavaCall&) { return std::nullopt; }
};

Java& java();
// Not owned; null for none. It belongs to the process, for a JVM loads the library before the engine runs.
void set_java(Java* side);

} // namespace tindrel
