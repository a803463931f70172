#pragma once

#include "ui/input/RegexChecker.h"

/// Checks an address as sign-up does, with `Extension::ValidEmail`; its `regex` is not used.
class EmailChecker : public RegexChecker
{
    Q_OBJECT
    QML_ELEMENT

public:
    using RegexChecker::RegexChecker;

protected:
    bool Accepts(const QString& text) const override;
};
