/*
 * Reads and writes controls by property name alone, so any item can be passed: a property that it
 * lacks reads as off.
 */
#include "ui/input/Checkables.h"

namespace {

bool IsOn(const QObject* control, const char* property)
{
    return control->property(property).toBool();
}

} // namespace

bool Checkables::Next(QQuickItem* control)
{
    if (!control || !IsOn(control, "checkable") ||
        (IsOn(control, "checked") && IsOn(control, "autoExclusive")))
        return false;
    control->setProperty("checked", !IsOn(control, "checked"));
    return true;
}

void Checkables::Exclude(QQuickItem* control)
{
    if (!control || !control->parentItem() || !IsOn(control, "checked") || !IsOn(control, "autoExclusive"))
        return;
    // The group is the direct children of one parent. Next() does not call this, so turning a
    // control on leaves its siblings as they are until Exclude() runs.
    for (auto* sibling : control->parentItem()->childItems()) {
        if (sibling != control && IsOn(sibling, "autoExclusive") && IsOn(sibling, "checked"))
            sibling->setProperty("checked", false);
    }
}
