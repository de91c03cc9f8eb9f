// An opponent profile file (assets/AIProfiles): any file reads without harm against the shipped
// cards, each problem named, and the behaviours, openers and reactions it defines build.
#include "GameFuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AssetReader.h"
#include "engine/platform/JsonFile.h"
#include "game/ai/AIProfileData.h"
#include "game/content/AITemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    GameFuzzSupport::RegisterContentOnce();
    LogCapture quiet;
    // The shipped cards, loaded once: the profile names them.
    (void)GameAssets::Cards();
    const JsonFile::Result file = JsonFile::Parse(FuzzSupport::Bytes(_Data, _Size));
    if (file.status != JsonFile::Status::OK) return 0;
    const AssetReader reader(file.json, "Fuzz.json");
    const std::unique_ptr<AIProfileData> profile = LoadAIProfile(reader, "Fuzz");
    reader.ReportUnknownFields();
    if (profile)
        for (const auto& [name, builder] : profile->m_TemplateBuilders)
            TemplateLibrary::Prototype(name);
    // Each input registers templates of names of its own; now and then the library starts over
    // so that it does not grow for the whole run.
    static int s_Runs = 0;
    if (++s_Runs % 500 == 0) {
        TemplateLibrary::Clear();
        RegisterGameContent();
    }
    return 0;
}
