// A pseudonym pool file (assets/Pseudos): any file reads without harm, and a pseudonym drawn from
// a pool that loaded fits the bounds asked for.
#include "GameFuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AssetReader.h"
#include "engine/platform/JsonFile.h"
#include "game/core/PseudoPool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    LogCapture quiet;
    const JsonFile::Result file = JsonFile::Parse(FuzzSupport::Bytes(_Data, _Size));
    if (file.status != JsonFile::Status::OK) return 0;
    const AssetReader reader(file.json, "Fuzz.json");
    const PseudoPool pool = PseudoPool::FromAsset(reader, "Fuzz");
    reader.ReportUnknownFields();
    if (!reader.Ok()) return 0;
    Random::Seed(_Size); // the same input draws the same names
    for (const auto& [min, max] : {std::pair{1, -1}, {3, 13}, {0, 2}, {5, 5}}) {
        const std::string name = pool.GetRandomString(min, max);
        const int length = PseudoPool::Utf16Length(name);
        if (!name.empty() && (length <= min || (max >= 0 && length >= max)))
            FuzzSupport::Fail("a pseudonym of " + std::to_string(length) + " outside the bounds asked");
    }
    return 0;
}
