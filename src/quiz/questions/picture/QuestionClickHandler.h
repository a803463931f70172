#pragma once

#include "quiz/questions/picture/APictureGridHandler.h"

/// Click on the picture: the child selects the cells that show what is asked for.
class QuestionClickHandler : public APictureGridHandler
{
    Q_OBJECT
    QML_ELEMENT

public:
    using APictureGridHandler::APictureGridHandler;

protected:
    bool AllDifferencesFounded() const override { return Grid().DifferencesCount() > 0 && Grid().IsExact(); }
    QString Congratulation() const override { return "Bravo ! Tu as trouvé."; }
};
