#pragma once
// MemoryRemoteConfig: the test double; tests set readiness and values by hand. It starts ready
// with no values, which is what a desktop run without a remote-config.json sees.
#include <map>

#include "engine/platform/RemoteConfig.h"

class MemoryRemoteConfig final : public RemoteConfig {
public:
    bool IsReady() const override { return m_Ready; }
    std::string GetString(std::string_view _Key, std::string_view _DefaultValue) const override {
        if (!m_Ready) return std::string(_DefaultValue);
        auto it = m_Values.find(_Key);
        return it == m_Values.end() ? std::string(_DefaultValue) : it->second;
    }

    void SetReady(bool _Ready) { m_Ready = _Ready; }
    void SetString(std::string_view _Key, std::string_view _Value) {
        m_Values.insert_or_assign(std::string(_Key), std::string(_Value));
    }
    void Clear() { m_Values.clear(); }

private:
    bool m_Ready = true;
    std::map<std::string, std::string, std::less<>> m_Values;
};
