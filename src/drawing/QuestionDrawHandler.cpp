/*
 * Runs a drawing question from reset to filed answer. SetQuestion clears the previous question
 * through DisplayExplanation, DisplayAnswer obtains the picture once, and TakeQuestionPicture
 * hands it to both tools and the preview. SwitchTo carries the work from tool to tool through
 * m_imageToDraw, which is also what gets saved and uploaded. Submit collects that picture, then
 * either files at once or freezes the timer and starts SendForCorrection, which reports back
 * through UploadEnded.
 */
#include "drawing/QuestionDrawHandler.h"

#include "cloud/FirebaseSetup.h"
#include "drawing/Log.h"
#include "localisation/LanguageManager.h"
#include "platform/Background.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "quiz/play/QuizController.h"
#include "quiz/play/ScoreRecord.h"

namespace {

// How long the upload's outcome stays on screen; the timer remains frozen meanwhile.
constexpr double noticeSeconds = 2;

/// For a question without a picture, or whose picture cannot be had: the child can still draw.
QImage BlankPage()
{
    QImage page(1200, 900, QImage::Format_RGB32);
    // A QImage created by size has uninitialised pixels, so the fill cannot be left out.
    page.fill(Qt::white);
    return page;
}

Task<> Upload(QImage picture, QString path)
{
    // The lambda holds its own QImage; the pixels are shared until someone changes them, so the
    // copy is cheap.
    const auto png = co_await RunInBackground<QByteArray>([picture]() -> Result<QByteArray> {
        QBuffer buffer;
        // A null picture fails here too, and comes back as an error instead of an empty upload.
        if (!picture.save(&buffer, "PNG"))
            return Error{"There is no picture to encode"};
        return buffer.data();
    });
    if (!png)
        co_return png.error();
    co_return co_await FirebaseSetup::storage->GetReference(path).PutBytes(*png, "image/png");
}

} // namespace

void QuestionDrawHandler::Awake()
{
    connect(imageDownloader, &ImageDownloader::statusChanged, this, [this] {
        // A failure counts only once DisplayAnswer has asked for the picture. DisplayExplanation
        // clears m_revealed before it calls RemoveImage, so a status change during the reset
        // brings no blank page.
        if (m_revealed && imageDownloader->HasFailed())
            TakeQuestionPicture(BlankPage());
    });
}

void QuestionDrawHandler::SetQuestion(QuestionPtr pQuestionData)
{
    DisplayExplanation();
    // The cast is unchecked: the caller must pass a QuestionDrawData.
    currentQuestion = std::static_pointer_cast<QuestionDrawData>(pQuestionData);
    Assign(m_judged, false, &QuestionDrawHandler::judgedChanged);
}

void QuestionDrawHandler::DisplayQuestion()
{
    DisplayQuestion_Base(*currentQuestion);
    AllowSubmit(true);
}

void QuestionDrawHandler::DisplayAnswer()
{
    // Coming back from another look at the statement keeps the work.
    if (!std::exchange(m_revealed, true)) {
        // Without an address the blank page comes at once. Otherwise the picture arrives through
        // the callback, or the blank page through the handler in Awake, and until then SwitchTo
        // refuses to open a tool.
        const QString url = currentQuestion->answer.answerImg;
        if (url.isEmpty())
            TakeQuestionPicture(BlankPage());
        else
            imageDownloader->SetImage(url, [this] { TakeQuestionPicture(imageDownloader->CurrentSprite()); });
    }
    AQuestionHandler::DisplayAnswer();
}

void QuestionDrawHandler::SwitchTo(Mode mode)
{
    if (mode == m_mode || m_imageToDraw.isNull())
        return;
    // ToolOf gives null for Preview, so leaving the preview collects nothing. From Coloring to
    // Drawing, the coloured sprite becomes the preview and then the drawing tool's imageModified.
    if (AShapesManager* open = ToolOf(m_mode)) {
        const QImage sprite = open->ReturnShapeSprite();
        // Leaves m_mode as it is, so the tool stays open.
        if (sprite.isNull()) {
            qCWarning(logDrawing) << "No Sprite ";
            return;
        }
        SetPreview(sprite);
    }
    // The tool has its picture before modeChanged tells QML to show it.
    if (AShapesManager* next = ToolOf(mode))
        next->imageModified = m_imageToDraw;
    Assign(m_mode, mode, &QuestionDrawHandler::modeChanged);
}

void QuestionDrawHandler::SaveImageToGallery()
{
    gallerySaver->Save(m_imageToDraw, "image");
}

void QuestionDrawHandler::Submit()
{
    // Must precede the upload, as it brings the open tool's work into m_imageToDraw.
    SwitchTo(Preview);
    Submit_Base();
    if (currentQuestion->answer.autoCorrect)
        return FileAnswer({});
    ShowNotice("Envoie du fichier en cours...");
    FreezeTimer(true);
    // The routine gets shared pointers and its own picture, so it need not read them from this
    // object, which may be gone by then.
    Platform::Get().routines().Start(
        SendForCorrection(this, quizController->Record(), currentQuestion, m_imageToDraw));
}

Routine QuestionDrawHandler::SendForCorrection(QPointer<QuestionDrawHandler> handler,
                                               std::shared_ptr<ScoreRecord> record,
                                               std::shared_ptr<QuestionDrawData> question, QImage picture)
{
    // A fresh id keeps drawings from overwriting one another; the filed answer repeats it under
    // "media" to point to the upload.
    const QString idImage = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString path = "Images/" + idImage + "/image";
    const auto uploaded = co_await Upload(picture, path);
    // The handler may have been destroyed during the wait. Then just the notice is skipped, and
    // the answer is still filed.
    if (handler)
        handler->UploadEnded(bool(uploaded));

    // These fields are filed even if the upload failed; "media" is then absent.
    Fields fields{{"toCorrect", true},
                  {"value", question->pointsAddedForCorrectAnswer},
                  {"lastCheck", Clock::Get().Now()}};
    if (uploaded) {
        qCInfo(logDrawing).noquote() << "gs://" + Deployment::Get().firebase.bucket + '/' + path;
        fields["media"] = Fields{{"id", idImage}, {"type", "image/png"}};
    } else {
        qCWarning(logDrawing) << "Cannot upload the drawing:" << uploaded.error();
    }
    if (const auto filed = co_await record->FileAnswer(question->id_question, fields); !filed)
        qCWarning(logDrawing) << "Cannot file the answer:" << filed.error();
}

void QuestionDrawHandler::DisplayFeedback()
{
    SwitchTo(Preview); // The time may run out while a tool is open.
    CurrentFeedbackData = currentQuestion->Feedback(true);
    CurrentAnswerIsCorrect = Verdict::True;
    // The texts below serve only a question that brings none of its own.
    if (CurrentFeedbackData.feedbackText.isEmpty()) {
        const bool autoCorrect = currentQuestion->answer.autoCorrect;
        CurrentAnswerIsCorrect = autoCorrect ? Verdict::True : Verdict::Wait;
        CurrentFeedbackData.feedbackText =
            autoCorrect ? "Bravo pour ton dessin !" : "Bravo ! Ton professeur validera ton dessin.";
    }
    Assign(m_judged, true, &QuestionDrawHandler::judgedChanged);
}

void QuestionDrawHandler::DisplayExplanation()
{
    // Set directly, since SwitchTo would first collect the old drawing and could refuse to leave
    // the tool.
    Assign(m_mode, Preview, &QuestionDrawHandler::modeChanged);
    m_revealed = false;
    imageDownloader->RemoveImage();
    TakeQuestionPicture({});
    coloringManager->ForgetQuestion();
    drawingManager->ForgetQuestion();
    AQuestionHandler::DisplayExplanation();
}

AShapesManager* QuestionDrawHandler::ToolOf(Mode mode) const
{
    return mode == Coloring ? coloringManager : mode == Drawing ? drawingManager : nullptr;
}

void QuestionDrawHandler::TakeQuestionPicture(const QImage& picture)
{
    // imageDownloaded is the question's own picture, while imageModified carries the work between
    // tools.
    coloringManager->imageDownloaded = drawingManager->imageDownloaded = picture;
    SetPreview(picture);
}

void QuestionDrawHandler::SetPreview(const QImage& picture)
{
    m_imageToDraw = picture;
    emit previewChanged();
}

void QuestionDrawHandler::ShowNotice(const QString& text, bool failed)
{
    // A HideNoticeSoon still waiting from an earlier notice would otherwise wipe the new text.
    m_noticeTimer.Stop();
    m_notice = text;
    m_uploadFailed = failed;
    emit noticeChanged();
}

void QuestionDrawHandler::UploadEnded(bool succeeded)
{
    if (succeeded)
        ShowNotice("Le fichier est transmis sur le serveur !");
    else
        ShowNotice(LanguageManager::Get().GetText("drawing_upload_failed"), true);
    m_noticeTimer = StartCoroutine(HideNoticeSoon());
}

Routine QuestionDrawHandler::HideNoticeSoon()
{
    co_await WaitForSeconds(noticeSeconds);
    Assign(m_notice, {}, &QuestionDrawHandler::noticeChanged);
    // Reached after success and failure alike, so a failed upload does not leave the timer frozen.
    FreezeTimer(false);
}
