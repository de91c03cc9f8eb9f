/*
 * Hashes draw commands and finds which of them two frames share in the same order. Match first
 * sets aside the equal commands at both ends, then searches the middle for the shortest series of
 * drops and additions, and walks that series back to mark what was kept. Hashes only speed this
 * up: a command is marked as kept only after a full comparison, so a collision cannot keep a wrong
 * one.
 */
#include "engine/backend/sdl/FrameDiff.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>

namespace {
struct Hasher {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Mix(std::uint64_t _V) {
        h ^= _V + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    }
    void Add(float _V) { Mix(std::bit_cast<std::uint32_t>(_V)); }
    // 1 and 2 rather than 0 and 1, so false also mixes in a value other than zero.
    void Add(bool _V) { Mix(_V ? 1u : 2u); }
    void Add(int _V) { Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(_V))); }
    void Add(const std::string& _V) { Mix(std::hash<std::string>{}(_V)); }
    void Add(const Rect& _V) {
        Add(_V.x);
        Add(_V.y);
        Add(_V.width);
        Add(_V.height);
    }
    void Add(const Vec2& _V) {
        Add(_V.x);
        Add(_V.y);
    }
    void Add(const Color& _V) {
        Add(_V.r);
        Add(_V.g);
        Add(_V.b);
        Add(_V.a);
    }
    void Add(const std::optional<Rect>& _V) {
        // Whether there is a value goes in first, which sets no clip apart from a clip of zeros.
        Add(_V.has_value());
        if (_V) Add(*_V);
    }
};
} // namespace

// The order of the fields matters to the result. A field left out here would still be told apart
// by Match's full comparison, at the cost of more such comparisons.
std::uint64_t FrameDiff::Hash(const DrawCommand& _Command) {
    Hasher h;
    if (const auto* s = std::get_if<SpriteCommand>(&_Command)) {
        h.Add(static_cast<int>(s->shape));
        h.Add(s->sprite);
        h.Add(s->rect);
        h.Add(s->color);
        h.Add(s->rotation);
        h.Add(s->pivot);
        h.Add(s->cornerRadius);
        h.Add(s->outlineWidth);
        h.Add(s->outlineColor);
        h.Add(s->flipX);
        h.Add(s->flipY);
        h.Add(s->desaturate);
        h.Add(static_cast<int>(s->fill.method));
        h.Add(s->fill.amount);
        h.Add(static_cast<int>(s->fill.origin));
        h.Add(s->fill.clockwise);
        h.Add(s->clip);
    } else if (const auto* t = std::get_if<TextCommand>(&_Command)) {
        // Sets text apart from sprites, which begin with their shape.
        h.Add(-1);
        for (const TextRun& r : t->runs) {
            h.Add(r.text);
            h.Add(r.color);
        }
        h.Add(t->rect);
        h.Add(t->fontSize);
        h.Add(t->bold);
        h.Add(static_cast<int>(t->alignment));
        h.Add(t->wrap);
        h.Add(t->lineSpacing);
        h.Add(t->outlineColor);
        h.Add(t->outlineWidth);
        h.Add(t->rotation);
        h.Add(t->pivot);
        h.Add(t->clip);
    }
    return h.h;
}

// Myers' greedy diff on the part between the shared start and end: the furthest reach of each
// diagonal after d edits, kept per d so the path can be walked back.
bool FrameDiff::Match(std::span<const DrawCommand> _Old, const std::vector<std::uint64_t>& _OldHashes,
                      const std::vector<bool>& _Stale, std::span<const DrawCommand> _New,
                      const std::vector<std::uint64_t>& _NewHashes, std::vector<bool>& _OldKept,
                      std::vector<bool>& _NewKept) {
    // The hashes and stale flags must have one entry for each command of their frame, as they are
    // read by the same index.
    const int n0 = static_cast<int>(_Old.size()), m0 = static_cast<int>(_New.size());
    _OldKept.assign(n0, false);
    _NewKept.assign(m0, false);
    const auto same = [&](int _I, int _J) {
        return _OldHashes[_I] == _NewHashes[_J] && !_Stale[_I] && _Old[_I] == _New[_J];
    };
    int start = 0;
    while (start < n0 && start < m0 && same(start, start)) {
        _OldKept[start] = _NewKept[start] = true;
        ++start;
    }
    int endOld = n0, endNew = m0;
    // Stops at start, so no command is paired twice: A B C D against A B X C D leaves only X in
    // the middle.
    while (endOld > start && endNew > start && same(endOld - 1, endNew - 1)) {
        _OldKept[--endOld] = true;
        _NewKept[--endNew] = true;
    }
    const int n = endOld - start, m = endNew - start;
    if (n == 0 || m == 0) return true;

    // Hashes only in the search; the path's matches are checked in full below.
    const auto equal = [&](int _X, int _Y) {
        return _OldHashes[start + _X] == _NewHashes[start + _Y] && !_Stale[start + _X];
    };
    const int maxD = std::min(n + m, c_MaxEdits);
    const int offset = maxD + 1;
    // Diagonals run from -maxD to maxD, and each looks at its neighbours on both sides, which
    // takes the indices 0 to 2 * maxD + 2.
    std::vector<int> v(2 * maxD + 3, 0);
    std::vector<std::vector<int>> trace;
    bool found = false;
    for (int d = 0; d <= maxD && !found; ++d) {
        // Saved before step d changes it, so trace[d] is the reach after d - 1 edits, as the walk
        // back needs.
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            // Diagonal k is x - y. Coming from k + 1 adds a new command and leaves x alone; coming
            // from k - 1 drops an old one and moves x on by one.
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && equal(x, y)) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        // The shared start and end were already marked, and are cleared too.
        _OldKept.assign(n0, false);
        _NewKept.assign(m0, false);
        return false;
    }
    int x = n, y = m;
    for (int d = static_cast<int>(trace.size()) - 1; d >= 0; --d) {
        const std::vector<int>& pv = trace[d];
        const int k = x - y;
        // Must make the same choice as the search above, or the walk leaves the path found. Old A
        // B against new B A ends after two edits; walking back undoes the added A, keeps B, then
        // undoes the dropped A.
        const int prevK = (k == -d || (k != d && pv[offset + k - 1] < pv[offset + k + 1])) ? k + 1 : k - 1;
        const int prevX = d == 0 ? 0 : pv[offset + prevK];
        const int prevY = d == 0 ? 0 : prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            // Equal hashes of different commands: then neither is kept, which only draws more.
            if (_Old[start + x] == _New[start + y]) _OldKept[start + x] = _NewKept[start + y] = true;
        }
        x = prevX;
        y = prevY;
    }
    return true;
}
