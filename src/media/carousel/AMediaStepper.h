#pragma once

#include "media/carousel/MediaRow.h"

/// The base of the two ways to step through a media row. At either end, a step taps the same button again.
class AMediaStepper : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(MediaRow* row MEMBER row REQUIRED)

public:
    using Behaviour::Behaviour;

    /// 0 when no button is selected.
    int GetActiveButton() const { return std::max(row->Selected(), 0); }

    MediaRow* row = nullptr;

protected:
    void ClickPrevious() { row->Click(std::max(GetActiveButton() - 1, 0)); }
    void ClickNext() { row->Click(std::min(GetActiveButton() + 1, row->Count() - 1)); }
};
