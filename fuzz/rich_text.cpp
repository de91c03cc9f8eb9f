// The rich-text markup of designer texts: any text parses (in bounded time, as the run's
// -timeout checks) into runs that show no more than was written, and escaped text always shows
// exactly as it was typed.
#include "FuzzSupport.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _Data, std::size_t _Size) {
    const std::string markup = FuzzSupport::Bytes(_Data, _Size);
    std::string error;
    const Color base{0.2f, 0.4f, 0.6f, 0.5f};
    const std::vector<TextRun> runs = RichText::Parse(markup, base, &error);
    std::string shown;
    for (const TextRun& run : runs) {
        if (run.text.empty()) FuzzSupport::Fail("an empty run");
        if (run.color.a > base.a) FuzzSupport::Fail("a run is more opaque than its label");
        shown += run.text;
    }
    const std::string plain = RichText::DisplayedText(markup);
    if (plain != shown) FuzzSupport::Fail("the plain text is not what the runs show");
    if (plain.size() > markup.size()) FuzzSupport::Fail("the plain text is longer than the markup");

    std::string escapedError = "unset";
    const std::string escaped = RichText::Escape(markup);
    const std::vector<TextRun> typed = RichText::Parse(escaped, base, &escapedError);
    if (!escapedError.empty()) FuzzSupport::Fail("escaped text is broken markup: " + escapedError);
    if (RichText::DisplayedText(escaped) != markup) FuzzSupport::Fail("escaped text does not show as typed");
    if (typed.size() > 1) FuzzSupport::Fail("escaped text takes more than one colour");
    return 0;
}
