#pragma once

#include "quiz/questions/AQuestionHandler.h"

/// A row of the controller's table: which handler plays a kind of question.
class QuestionType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type MEMBER type REQUIRED)
    Q_PROPERTY(AQuestionHandler* handler MEMBER handler REQUIRED)

public:
    using QObject::QObject;

    QString type;
    AQuestionHandler* handler = nullptr;
};
