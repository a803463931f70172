/*
 * Takes an open question from display through submission to feedback. `Submit` starts a routine
 * that copies the answer, uploads the files one after another, then files the answer's fields, and
 * only then lets the quiz move on. `m_turn` ties that routine to its question: `SetQuestion` and
 * `Abandon` raise it, and a routine that finds another number finishes its sending without
 * touching the screen or the attachments. When sending fails, the child may submit again, and
 * files already stored are skipped.
 */
#include "quiz/questions/open/QuestionOpenHandler.h"

#include "cloud/FirebaseSetup.h"
#include "foundation/Extension.h"
#include "localisation/LanguageManager.h"
#include "platform/Clock.h"
#include "quiz/Log.h"
#include "quiz/play/QuizController.h"

void QuestionOpenHandler::Start()
{
    AQuestionHandler::Start();
    connect(recorder, &VoiceRecorder::timeUp, this, &QuestionOpenHandler::DoStopButtonClick);
    // A recording can end through its time limit as well as the button, so the countdown follows
    // the recorder's signal.
    connect(recorder, &VoiceRecorder::recordingChanged, this, &QuestionOpenHandler::HoldCountdownIfBusy);
}

void QuestionOpenHandler::SetQuestion(QuestionPtr pQuestionData)
{
    // The question must be an open one: for another kind the cast gives null, which the lines
    // below dereference.
    m_question = std::dynamic_pointer_cast<QuestionOpenData>(pQuestionData);
    ++m_turn;
    m_autoCorrect = m_question->answer.autoCorrect;
    Assign(m_textAnswer, {}, &QuestionOpenHandler::textAnswerChanged);
    Assign(m_look, Answering, &QuestionOpenHandler::lookChanged);
    ShowPage(1);

    // A fresh object also draws new ids, so the files of this question get paths of their own in
    // the bucket.
    m_attachments = {};
    m_fileNames.clear();
    m_photo = {};
    m_photoFromCamera = false;
    SetPreview({});
    emit attachmentsChanged();
}

void QuestionOpenHandler::DisplayQuestion()
{
    AllowSubmit(true);
    DisplayQuestion_Base(*m_question);
}

void QuestionOpenHandler::Submit()
{
    // `m_submitting` stays set until the routine ends, so a second press cannot send the answer
    // twice.
    if (AcceptsInput() && !m_submitting)
        StartCoroutine(SubmitAnswer());
}

Routine QuestionOpenHandler::SubmitAnswer()
{
    // All of the answer is taken now, since the child may leave the quiz while it travels.
    const int turn = m_turn;
    const auto record = quizController->Record();
    const auto question = m_question;
    // The references name every attached file, including those stored by an earlier try, while
    // `Uploads` below gives only the unsent ones.
    Fields fields = m_attachments.References();
    fields["textAnswer"] = m_textAnswer;
    SetSubmitting(true);

    Result<> stored = co_await SendMedias(m_attachments.Uploads(), turn);
    if (stored) {
        // Uses the copy taken above, since `m_question` may already be another question after the
        // wait.
        if (!question->answer.autoCorrect) {
            fields["toCorrect"] = true;
            fields["value"] = question->pointsAddedForCorrectAnswer;
            fields["lastCheck"] = Clock::Get().Now();
        }
        stored = co_await record->FileAnswer(question->id_question, fields);
    }
    if (!stored)
        qCWarning(logQuiz) << "The open answer was not sent:" << stored.error();
    // The answer has been sent or logged as failed by now. What follows belongs to the screen,
    // which may show another question.
    if (turn != m_turn)
        co_return;

    SetSubmitting(false);
    if (stored)
        Submit_Base();
    else
        Notify(Failed, LanguageManager::Get().GetText("open_not_sent"));
}

// Stops at the first failure. With three files and a failure on the second, the first stays marked
// as sent and the next try begins with the second.
Task<> QuestionOpenHandler::SendMedias(QList<Attachments::Upload> uploads, int turn)
{
    for (const auto& upload : uploads) {
        if (turn == m_turn)
            Notify(Uploading, upload.notice);
        const auto sent = co_await FirebaseSetup::storage->GetReference(upload.path)
                              .PutBytes(upload.bytes, upload.contentType);
        if (!sent)
            co_return sent;
        // A second try of the answer sends only what is missing.
        if (turn == m_turn)
            m_attachments.MarkSent(upload.slot);
    }
    if (turn == m_turn && !uploads.isEmpty())
        Notify(Finished, "Envoie terminé !");
    co_return {};
}

void QuestionOpenHandler::SetSubmitting(bool submitting)
{
    Assign(m_submitting, submitting, &QuestionOpenHandler::submittingChanged);
    if (submitting)
        Notify(Uploading, {});
    HoldCountdownIfBusy();
}

void QuestionOpenHandler::Notify(Notice notice, const QString& text)
{
    // Otherwise the timer of an earlier notice would wipe the new text. An `Uploading` notice
    // returns before a timer is set and stays until another replaces it.
    m_noticeEnd.Stop();
    m_notice = notice;
    m_noticeText = text;
    emit noticeChanged();
    if (notice == Uploading)
        return;
    m_noticeEnd = Extension::StartDelayedCoroutine(this, notice == Failed ? 5 : 2, [this] {
        Assign(m_noticeText, {}, &QuestionOpenHandler::noticeChanged);
    });
}

void QuestionOpenHandler::DisplayFeedback()
{
    EndCaptures();
    const bool right = m_textAnswer == m_question->answer.answerText;
    // The typed text must equal the expected one exactly, case and spaces included. Without
    // auto-correction the comparison is ignored and the verdict is `Wait`.
    Judge(!m_autoCorrect ? Verdict::Wait : right ? Verdict::True : Verdict::False);
    Assign(m_look, !m_autoCorrect ? Sent : right ? Good : Bad, &QuestionOpenHandler::lookChanged);
}

void QuestionOpenHandler::Abandon()
{
    // Raised first, so that a submission still under way no longer counts as current when it
    // resumes.
    ++m_turn;
    EndCaptures();
    SetSubmitting(false);
    // An empty `Uploading` notice clears the text at once and stops any timer.
    Notify(Uploading, {});
    AQuestionHandler::Abandon();
}
