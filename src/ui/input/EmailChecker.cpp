/*
 * Puts the sign-up rule in place of the pattern inside the inherited Check().
 */
#include "ui/input/EmailChecker.h"

#include "foundation/Extension.h"

bool EmailChecker::Accepts(const QString& text) const
{
    return Extension::ValidEmail(text);
}
