#pragma once
// RemoteConfig: string values the publisher can change without a new build (the game reads one:
// "Leaderboard"). Values may arrive late, so callers check IsReady and treat "not ready" like
// "no value". Reach the installed one through Platform::Remote().
#include <string>
#include <string_view>

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual bool IsReady() const = 0;
    // The value of _Key, or _DefaultValue when it has none (or the service is not ready).
    virtual std::string GetString(std::string_view _Key, std::string_view _DefaultValue) const = 0;
};
