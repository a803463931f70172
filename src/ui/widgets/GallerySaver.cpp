/*
 * Splits a save in two: `SaveFor` runs on the platform's routines and writes the picture, then
 * `Announce` runs on the component, if it is still there and active, and publishes the outcome.
 */
#include "ui/widgets/GallerySaver.h"

#include "platform/Platform.h"
#include "platform/native/Gallery.h"
#include "platform/native/Permissions.h"
#include "ui/Log.h"

void GallerySaver::Save(const QImage& picture, const QString& name)
{
    Permissions::Get().CheckOrAsk(Permission::writeStorage, "gallery");
    Platform::Get().routines().Start(SaveFor(this, picture, name));
}

// Static and with its arguments by value, so the routine keeps its own picture and name and can
// outlive the component.
Routine GallerySaver::SaveFor(QPointer<GallerySaver> saver, QImage picture, QString name)
{
    const auto saved = co_await Gallery::Get().Save(picture, name);
    if (!saved)
        qCWarning(logUi) << "The picture was not saved:" << saved.error();
    if (saver && saver->IsActive()) {
        // Ends the countdown of an earlier outcome, which would otherwise clear this one too soon.
        saver->StopAllCoroutines();
        saver->StartCoroutine(saver->Announce(saved ? Saved : Failed));
    }
}

Routine GallerySaver::Announce(Outcome outcome)
{
    Assign(m_outcome, outcome, &GallerySaver::outcomeChanged);
    if (lasting)
        co_return;
    co_await WaitForSecondsRealtime(2);
    Assign(m_outcome, None, &GallerySaver::outcomeChanged);
}
