#pragma once

#include "quiz/questions/picture/APictureGridHandler.h"

/// Spot the differences: two pictures share one grid. When they do not differ, selecting nothing is right.
class QuestionDifferencesHandler : public APictureGridHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    using APictureGridHandler::APictureGridHandler;

protected:
    QString Congratulation() const override
    {
        const int count = Grid().DifferencesCount();
        return count > 1 ? QString("Bravo ! Tu as trouvé les %1 différences.").arg(count)
                         : "Bravo ! Tu as trouvé la différence.";
    }
};
