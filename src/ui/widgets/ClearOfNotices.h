#pragma once

#include "platform/Behaviour.h"

/// Declared in a card: while it is shown, the notices keep clear of it.
class ClearOfNotices : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
