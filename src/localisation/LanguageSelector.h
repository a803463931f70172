#pragma once

#include "platform/Behaviour.h"

/// Offers the languages to a drop-down. With fewer than two it hides its item.
class LanguageSelector : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names READ Names CONSTANT)

public:
    using Behaviour::Behaviour;

    QStringList Names() const;
    Q_INVOKABLE void SelectLang(int index);

protected:
    void Start() override;
};
