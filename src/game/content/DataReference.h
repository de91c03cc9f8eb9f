#pragma once
// DataReference: docs/data-format.md, the reference of every designer file and field, written
// from the same descriptions the readers read with (`lanebreaker --data-reference` prints it). A
// test compares it with the checked-in page, so the page cannot fall behind the code.
#include <string>

class DataReference final {
public:
    DataReference() = delete;

    // The command that writes the page, as the page and the test that checks it say it.
    static constexpr const char* c_Command = "lanebreaker --data-reference > docs/data-format.md";

    // The whole page, Markdown. Reads no asset: the defaults are the structs' own.
    static std::string Markdown();
};
