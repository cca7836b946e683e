/*
 * Reads four strings from the host and turns them into the globals for the level order, the list
 * of visible levels and the ad delays. Order and visibility are matched by place, not by level
 * number. If either is rejected, both are replaced by the default, so that they always fit
 * together. The level screen reads Show_Lvl_Thumb and Total_Show_Lvl, so Firebase_Init has to run
 * before it is built.
 */
#include "shell/platform/FIR_CONFIG.h"

#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace tindrel {
namespace {

enum Remote_String
{
    Order_String = 0,
    Visibility_String = 2,
    Full_Delay_String = 3,
    Banner_Delay_String = 4,
};

constexpr std::size_t Most_Entries = 49;

std::vector<std::string> Entries_Of(const std::string& Text)
{
    // Starts with one entry, so there is always one more entry than commas: "" gives one empty
    // entry, and "1,2," gives "1", "2" and "".
    std::vector<std::string> Entries(1);
    for (const char Byte : Text) {
        if (Byte == ',')
            Entries.emplace_back();
        else
            Entries.back() += Byte;
    }
    return Entries;
}

// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> Number_In(const std::string& Text)
{
    Number Value{};
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && Stop == End ? std::optional(Value) : std::nullopt;
}

void Read_Delay(Remote_String Index, float& Delay)
{
    const auto Value = Number_In<float>(BridgeClass::Show_Level_No(Index));
    // from_chars also accepts "inf" and "nan", which are no use as delays. On any failure the
    // delay keeps the value it had.
    if (Value && std::isfinite(*Value))
        Delay = *Value;
}

} // namespace

void FIR_CONFIG::Firebase_Init()
{
    Order_Text = BridgeClass::Show_Level_No(Order_String);
    Visibility_Text = BridgeClass::Show_Level_No(Visibility_String);
    Read_Delay(Full_Delay_String, Full_AD_Delay);
    Read_Delay(Banner_Delay_String, Banner_AD_Delay);
    if (!Split_Hide_Show_Lvl() || !Split_Value_Call())
        Default_Value_Show();

    // Both lists count from 1. With three levels, the order "3,1,2" and the visibility
    // "true,false,true" give Level_Seq 3, 1, 2 and Show_Lvl_Thumb 3, 2, with a total of 2.
    Total_Show_Lvl = 0;
    for (int Place = 0; Place < Total_Level; ++Place) {
        Level_Seq[Place + 1] = Order[Place];
        if (Shown[Place])
            Show_Lvl_Thumb[++Total_Show_Lvl] = Order[Place];
    }
    // A visibility that hides everything would leave the child an empty list: then every level of the order shows.
    if (Total_Show_Lvl == 0)
        for (int Place = 0; Place < Total_Level; ++Place)
            Show_Lvl_Thumb[++Total_Show_Lvl] = Order[Place];
}

bool FIR_CONFIG::Split_Hide_Show_Lvl()
{
    const auto Entries = Entries_Of(Visibility_Text);
    if (Entries.size() > Most_Entries)
        return false;
    // Places that the text does not reach stay hidden. An empty text therefore hides every level,
    // and Firebase_Init then shows them all.
    Shown.assign(Most_Entries, false);
    for (std::size_t Place = 0; Place < Entries.size(); ++Place)
        Shown[Place] = Entries[Place] == "true";
    return true;
}

bool FIR_CONFIG::Split_Value_Call()
{
    auto Entries = Entries_Of(Order_Text);
    // Letting only digits and commas through also keeps out minus signs and spaces.
    if (Entries.size() > Most_Entries || Order_Text.find_first_not_of("0123456789,") != std::string::npos)
        return false;
    if (Entries.back().empty()) // a trailing comma
        Entries.pop_back();

    Order.clear();
    for (const std::string& Entry : Entries) {
        // An empty entry inside the list, as in "1,,2", or a number too big for an int rejects the
        // whole order, as does a level named twice.
        const auto Level = Number_In<int>(Entry);
        if (!Level || std::ranges::count(Order, *Level) > 0)
            return false;
        Order.push_back(*Level);
    }
    // Further entries may name levels that only a later version has.
    const auto Is_Level = [](int Level) { return Level >= 1 && Level <= Total_Level; };
    // Since no level repeats, the first Total_Level entries hold each level once if all are in
    // range. With three levels "3,1,2,9" passes and "3,1,9,2" does not.
    return std::ssize(Order) >= Total_Level && std::all_of(Order.begin(), Order.begin() + Total_Level, Is_Level);
}

void FIR_CONFIG::Default_Value_Show()
{
    Order.resize(Total_Level);
    std::iota(Order.begin(), Order.end(), 1);
    Shown.assign(Total_Level, true);
}

} // namespace tindrel
