// docs/data-format.md is the reference the descriptions write: a change to a designer field that
// the page does not show yet fails here, with the command that brings the page up to date.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/content/DataReference.h"

TEST(DataReferenceTest, TheCheckedInPageIsTheOneTheDescriptionsWrite) {
    const std::filesystem::path page =
        std::filesystem::path(LB_SOURCE_ASSETS_DIR).parent_path() / "docs" / "data-format.md";
    std::ifstream in(page, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(text.str() == DataReference::Markdown())
        << "docs/data-format.md is not what the game's descriptions say: run `" << DataReference::c_Command
        << "` (from build/debug or build/release) to update docs/data-format.md";
}
