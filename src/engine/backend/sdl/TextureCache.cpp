/*
 * Keeps rasters by key, with several sizes under one key, each stamped with the frame it was last
 * used. Find and Closest refresh that stamp, and Evict releases the atlas regions of entries left
 * unused too long.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <cmath>

TextureCache::Entry* TextureCache::Find(const std::string& _Key, int _Width, int _Height, long long _Frame) {
    auto it = m_Entries.find(_Key);
    if (it == m_Entries.end()) return nullptr;
    for (Entry& e : it->second)
        if (e.width == _Width && e.height == _Height) {
            e.lastUsed = _Frame;
            return &e;
        }
    return nullptr;
}

// Falls back to whichever size of the key would look best when scaled; the asked sides must be
// above zero because they divide.
TextureCache::Entry* TextureCache::Closest(const std::string& _Key, int _Width, int _Height,
                                           long long _Frame) {
    auto it = m_Entries.find(_Key);
    if (it == m_Entries.end() || it->second.empty()) return nullptr;
    Entry* best = nullptr;
    double bestScore = 0.0;
    for (Entry& e : it->second) {
        // Drawing a raster smaller than asked blurs it; a larger one only shrinks it.
        auto miss = [](double _Ratio) { return _Ratio < 1.0 ? -3.0 * std::log(_Ratio) : std::log(_Ratio); };
        const double score =
            miss(static_cast<double>(e.width) / _Width) + miss(static_cast<double>(e.height) / _Height);
        if (!best || score < bestScore) {
            best = &e;
            bestScore = score;
        }
    }
    best->lastUsed = _Frame;
    return best;
}

// Does not look for an entry of the same size, so call Find first. The pointer is dead once Evict
// or Clear removes the entry.
TextureCache::Entry* TextureCache::Add(const std::string& _Key, int _Width, int _Height,
                                       const AtlasRegion& _Region, long long _Frame) {
    auto& list = m_Entries[_Key];
    list.push_back({_Region, _Width, _Height, _Frame});
    return &list.back();
}

void TextureCache::Evict(long long _Frame, long long _MaxAge) {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        auto& list = it->second;
        std::erase_if(list, [&](Entry& _E) {
            // With a _MaxAge of 120, an entry last used in frame 100 stays through frame 220.
            if (_Frame - _E.lastUsed <= _MaxAge) return false;
            m_Atlas.Release(_E.region);
            return true;
        });
        it = list.empty() ? m_Entries.erase(it) : std::next(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, list] : m_Entries)
        for (Entry& e : list)
            m_Atlas.Release(e.region);
    m_Entries.clear();
}

int TextureCache::Count() const {
    int n = 0;
    for (const auto& [key, list] : m_Entries)
        n += static_cast<int>(list.size());
    return n;
}
