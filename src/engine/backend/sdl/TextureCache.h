#pragma once
// TextureCache: rasters made for a key (a sprite, a shape) at several pixel sizes, kept in the
// atlas with the frame each was last drawn in, so entries nobody draws any more are released.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/TextureAtlas.h"

class TextureCache final {
public:
    struct Entry {
        AtlasRegion region;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };

    explicit TextureCache(TextureAtlas& _Atlas) : m_Atlas(_Atlas) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The raster made at exactly this size, marked used; null if there is none. Pointers stay
    // valid until the next Add or Evict.
    Entry* Find(const std::string& _Key, int _Width, int _Height, long long _Frame);
    // The cached size of this key closest to the one asked for (by size ratio); null if none.
    Entry* Closest(const std::string& _Key, int _Width, int _Height, long long _Frame);
    // Takes ownership of _Region.
    Entry* Add(const std::string& _Key, int _Width, int _Height, const AtlasRegion& _Region,
               long long _Frame);
    // Releases every entry not used in the last _MaxAge frames.
    void Evict(long long _Frame, long long _MaxAge);
    void Clear();
    int Count() const;

private:
    TextureAtlas& m_Atlas;
    std::unordered_map<std::string, std::vector<Entry>> m_Entries;
};
