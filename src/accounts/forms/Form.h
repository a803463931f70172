#pragma once

#include <QQuickItem>

/// Reads and fills the controls that a scene hands to a component.
namespace Form {

inline QString Text(const QQuickItem* field)
{
    return field->property("text").toString();
}

inline void SetText(QQuickItem* field, const QString& text)
{
    field->setProperty("text", text);
}

inline bool IsOn(const QQuickItem* toggle)
{
    return toggle->property("checked").toBool();
}

inline void SetOn(QQuickItem* toggle, bool on)
{
    toggle->setProperty("checked", on);
}

} // namespace Form
