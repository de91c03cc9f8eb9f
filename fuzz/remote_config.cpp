// The remote configuration file: any bytes at its path load without harm, and every string value
// of a file that is a JSON object is served under its key.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FileRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::filesystem::path path = FuzzSupport::Scratch() / "remote-config.json";
    const std::string bytes = FuzzSupport::Bytes(_Data, _Size);
    FuzzSupport::WriteFile(path, bytes);

    LogCapture quiet;
    const FileRemoteConfig config(path);
    if (!config.IsReady()) FuzzSupport::Fail("the file configuration is not ready");
    const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    if (!root.is_object()) return 0;
    for (const auto& [key, value] : root.items())
        if (value.is_string() && config.GetString(key, "") != value.get<std::string>())
            FuzzSupport::Fail("the value of \"" + key + "\" is not served as written");
    return 0;
}
