/*
 * Shared ground for tests of drawing questions: it serves a picture, shows the scene and builds
 * the question's JSON. A test then opens a tool on the picture, works on its sheet and reads back
 * the image that the handler holds.
 */
#pragma once

#include "Pages.h"
#include "drawing/QuestionDrawHandler.h"
#include "drawing/common/AGameManager.h"
#include "quiz/tests/QuizTest.h"

/// A quiz of drawing questions on `TwoHalves`.
class DrawingTest : public QuizTest
{
protected:
    DrawingTest()
    {
        // Served before the scene is shown, so that the picture is there when a question asks for
        // it.
        media.Serve("/page.png", Png(TwoHalves()), "image/png");
        ShowDrawingScene();
    }

    void ShowDrawingScene() { ShowScene({{"drawing", "DrawingQuestion"}}, "import Pavira.Drawing"); }

    // `members` goes into the JSON as it stands, between two other members, so it must end with a
    // comma unless it is empty.
    static QString Question(const QString& id, bool autoCorrect = true, const QString& members = {},
                            const QString& picture = "@/page.png")
    {
        return QString(R"({"id_question": "%1", "type": "drawing", "questionText": "Colorie la page !", %3
                           "pointsAddedForCorrectAnswer": 3, "answer": {"answerImg": "%4", "autoCorrect": %2}})")
            .arg(id, autoCorrect ? "true" : "false", members, picture);
    }

    /// Shows the question's picture, and opens a tool on it.
    void OpenTool(const QString& button)
    {
        ShowAnswers();
        // Waits for the picture to load, so that the tool has something to open on.
        Until([this] { return !Preview().isNull(); });
        Tap(button);
    }

    QImage Preview() { return Get<QuestionDrawHandler>()->ImageToDraw(); }
    QImage Result()
    {
        Tap("drawing_preview");
        return Preview();
    }

    /// A point of the open tool's sheet.
    QPoint At(QPointF at) { return PointOf(See("drawingArea"), at); }
    WorldCamera& Camera() { return *See("drawingArea")->findChild<WorldCamera*>(); }
    bool CanUndo() { return See("UndoButton")->isEnabled(); }
};
