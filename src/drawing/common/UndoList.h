#pragma once

#include <vector>

/// What the histories of both tools share: actions in order, of which those up to `pointer` are in effect.
template <class Element>
struct UndoList {
    bool CanUndo() const { return pointer >= 0; }
    bool CanRedo() const { return pointer + 1 < int(elements.size()); }

    /// Drops what could be redone, and appends the element.
    void Append(Element element)
    {
        elements.erase(elements.begin() + (pointer + 1), elements.end());
        elements.push_back(std::move(element));
        ++pointer;
    }

    void Reset()
    {
        elements.clear();
        pointer = -1;
    }

    std::vector<Element> elements;
    int pointer = -1;
};
