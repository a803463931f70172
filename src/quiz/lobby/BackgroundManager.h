/*
 * Picks one background per lobby screen while the object is being created, so it keeps the place
 * chosen at that moment.
 */
#pragma once

#include "platform/Resources.h"
#include "quiz/lobby/Place.h"

#include <QQmlEngine>

/// The chosen place's pictures for the lobby's three screens.
class BackgroundManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl classeBackground MEMBER classeBackground CONSTANT)
    Q_PROPERTY(QUrl courseBackground MEMBER courseBackground CONSTANT)
    Q_PROPERTY(QUrl quizBackground MEMBER quizBackground CONSTANT)

public:
    using QObject::QObject;

    QUrl classeBackground = Picture("_classe");
    QUrl courseBackground = Picture("_course");
    QUrl quizBackground = Picture("_quiz");

private:
    static QUrl Picture(const QString& screen)
    {
        // For a place named "forest", "_quiz" looks for "img/quiz/background/forest_quiz"; when
        // nothing is found, the meadow picture stands in.
        const QString file = Resources::Find("img/quiz/background/" + Place::Chosen().name + screen);
        return file.isEmpty() ? "qrc:/img/meadow.svg" : "qrc" + file;
    }
};
