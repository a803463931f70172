#pragma once

#include "platform/Behaviour.h"

#include <QImage>

/// Saves pictures into the app's album, and holds the outcome for 2 s so that `SavedNotice` can show it.
class GallerySaver : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Outcome outcome MEMBER m_outcome NOTIFY outcomeChanged)
    Q_PROPERTY(bool lasting MEMBER lasting)

public:
    enum Outcome { None, Saved, Failed };
    Q_ENUM(Outcome)

    using Behaviour::Behaviour;

    /// Asks for access if that is still to be decided. The save goes on when the screen is left.
    Q_INVOKABLE void Save(const QImage& picture, const QString& name);

    /// Holds the outcome until the screen is left, instead.
    bool lasting = false;

signals:
    void outcomeChanged();

protected:
    void OnDisable() override { Assign(m_outcome, None, &GallerySaver::outcomeChanged); }

private:
    static Routine SaveFor(QPointer<GallerySaver> saver, QImage picture, QString name);
    Routine Announce(Outcome outcome);

    Outcome m_outcome = None;
};
