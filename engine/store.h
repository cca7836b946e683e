// The settings that outlast a run: flags and numbers by key, in one JSON file.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace tindrel {

class Store final
{
public:
    // With no path the store lives in memory. A damaged file reads as empty.
    explicit Store(std::string path);

    // False and 0 for a key that is absent, or of the other kind.
    bool flag(const std::string& key) const { return get<bool>(key); }
    int number(const std::string& key) const { return get<int>(key); }
    void set_flag(const std::string& key, bool value) { values_[key] = value; }
    void set_number(const std::string& key, int value) { values_[key] = value; }
    // Replaces the file atomically. A failure is logged, and the game goes on.
    void flush() const;

private:
    template <class Value>
    Value get(const std::string& key) const
    {
        const auto found = values_.find(key);
        const Value* value = found == values_.end() ? nullptr : std::get_if<Value>(&found->second);
        return value ? *value : Value{};
    }

    std::string path_;
    std::map<std::string, std::variant<bool, int>> values_;
};

} // namespace tindrel
