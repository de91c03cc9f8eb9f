// The sprites' SVG reader: any text is inspected without harm, and what it says of a usable file
// holds together.
#include "FuzzSupport.h"
#include "engine/platform/SvgFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const SvgFile::Info info = SvgFile::Inspect(FuzzSupport::Bytes(_Data, _Size));
    if (info.ok != info.error.empty()) FuzzSupport::Fail("a file is usable and has an error, or neither");
    if (!info.ok && (info.width || info.height)) FuzzSupport::Fail("an unusable file declares a size");
    const std::string problem = SvgFile::SizeProblem(info);
    if (info.ok && problem.empty() &&
        !(*info.width > 0.f && *info.height > 0.f && *info.width <= SvgFile::c_MaxDeclaredSide &&
          *info.height <= SvgFile::c_MaxDeclaredSide))
        FuzzSupport::Fail("a size with no problem is not a sane sprite size");
    return 0;
}
