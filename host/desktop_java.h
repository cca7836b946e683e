// What answers for the phone's Java side on a desktop. It shows no ad and sends nothing anywhere.
#pragma once

#include "engine/java.h"

#include <functional>
#include <map>

namespace tindrel {

class Desktop_Java final : public Java
{
public:
    // By method, or by "method:argument". A flag's answer is "true" or not.
    using Answers = std::map<std::string, std::string>;

    Answers Given{{"CheckConsent", "YES"}, {"isLoadinterstitialAd", "YES"}, {"isConnectedToInternet", "false"}};
    // Hears the calls that return nothing.
    std::function<void(const JavaCall&)> On_Tell;

    void tell(const JavaCall& Call) override;
    std::optional<std::string> ask_text(const JavaCall& Call) override;
    std::optional<bool> ask_flag(const JavaCall& Call) override;
};

} // namespace tindrel
