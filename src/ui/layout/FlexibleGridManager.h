#pragma once

#include "platform/Behaviour.h"
#include "platform/Culture.h"
#include "ui/ItemTree.h"
#include "ui/layout/FlexibleGridLayout.h"

/// On a 4:3 screen, gives two rows to a `FixedRows` grid of more than three tiles.
class FlexibleGridManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FlexibleGridLayout* flexibleGrid MEMBER flexibleGrid REQUIRED)

public:
    using Behaviour::Behaviour;

    FlexibleGridLayout* flexibleGrid = nullptr;

protected:
    void Start() override
    {
        const auto* screen = flexibleGrid->window();
        const bool fourToThree = screen && Culture::Round(100.0 * screen->width() / screen->height()) == 133;
        if (fourToThree && ItemTree::ShownChildren(flexibleGrid).size() > 3)
            flexibleGrid->setProperty("rows", 2);
    }
};
