#pragma once
// FrameDiff: which draw commands two frames share, in order. A command kept from the last frame
// draws the same pixels again, so only the places of the others (where they were, where they
// are) need drawing anew. Commands are compared by a hash first, then in full, so that a frame
// where most things moved costs little to compare.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

class FrameDiff final {
public:
    // Past this many commands dropped and added (after the shared start and end are set aside),
    // the frames count as unrelated.
    static constexpr int c_MaxEdits = 1024;

    static std::uint64_t Hash(const DrawCommand& _Command);

    // For each old command, whether the new frame keeps it; for each new command, whether the old
    // one had it; both in one longest common subsequence. An old command marked _Stale (drawn
    // with a stand-in raster) is never kept. False when the frames are unrelated (every entry
    // then false).
    static bool Match(std::span<const DrawCommand> _Old, const std::vector<std::uint64_t>& _OldHashes,
                      const std::vector<bool>& _Stale, std::span<const DrawCommand> _New,
                      const std::vector<std::uint64_t>& _NewHashes, std::vector<bool>& _OldKept,
                      std::vector<bool>& _NewKept);
};
