#pragma once
// ExtensionMethodsList: the list helpers the game shuffles its deals, decks, chest choices and
// opener columns with. A list is passed by pointer because callers may hold none.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

class ExtensionMethodsList final {
public:
    ExtensionMethodsList() = delete;

    // Each index swaps with one drawn over the whole list, not over the rest of it as in
    // Fisher-Yates. This is the game's shuffle: its deal odds and seeded replays follow from this
    // exact sequence of draws, one per element (an empty list draws none).
    template <class T> static void Shuffle(std::vector<T>* _List) {
        if (!_List) {
            Log::Error("Can't shuffle, the list is null");
            return;
        }
        const int count = static_cast<int>(_List->size());
        for (int i = 0; i < count; ++i)
            Swap(_List, i, Random::Range(0, count));
    }

    template <class T> static void Swap(std::vector<T>* _List, int _FirstIndex, int _SecondIndex) {
        if (!_List) {
            Log::Error("Can't swap indexes, the list is null");
            return;
        }
        const long long count = static_cast<long long>(_List->size());
        if (count <= _FirstIndex || count <= _SecondIndex) {
            const int larger = _FirstIndex > _SecondIndex ? _FirstIndex : _SecondIndex;
            Log::Error("Can't swap indexes, the list is out of range : " + std::to_string(larger) + " > " +
                       std::to_string(count));
            return;
        }
        // A negative index is as far out of the list as one past its end.
        if (_FirstIndex < 0 || _SecondIndex < 0) {
            const int smaller = _FirstIndex < _SecondIndex ? _FirstIndex : _SecondIndex;
            Log::Error("Can't swap indexes, the list is out of range : " + std::to_string(smaller) + " < 0");
            return;
        }
        using std::swap;
        swap((*_List)[static_cast<std::size_t>(_FirstIndex)],
             (*_List)[static_cast<std::size_t>(_SecondIndex)]);
    }
};
