/*
 * Fills the intro from the current round and quiz on entry, and waits. StartQuiz() only sets a
 * flag; UpdateState() then leads on to nextState, and ExitState() starts the round.
 */
#include "quiz/states/Initialize_Quiz_State.h"

#include "accounts/gate/ParentalGate.h"
#include "foundation/ServiceLocator.h"
#include "media/web/WebviewController.h"
#include "platform/native/UrlOpener.h"
#include "quiz/Log.h"
#include "quiz/play/QuizController.h"

void Initialize_Quiz_State::StartQuiz()
{
    // A round without questions cannot be started, and a tap that arrives after the state was left
    // does nothing.
    if (!IsCurrent() || !m_canStart)
        return;
    SetFlag(m_quizStarted, true);
    if (auto* gate = ServiceLocator::FindService<ParentalGate>()) {
        gate->AddConditionButton("session_allow_quiz_end");
        gate->autoInterrupt = false;
    }
}

void Initialize_Quiz_State::OpenUrl()
{
    WebviewController::Instance()->OpenLink(m_url);
}

void Initialize_Quiz_State::OpenPdf()
{
    WebviewController::Instance()->OpenLink(m_urlpdf);
}

void Initialize_Quiz_State::DownloadPdf()
{
    if (!UrlOpener::Get().Open(m_urlpdf))
        qCWarning(logQuiz) << "The system cannot open the quiz's document";
}

void Initialize_Quiz_State::EnterState()
{
    qCInfo(logQuiz) << "intro";
    const RoundData& round = quizController->CurrentRoundData();
    m_titleText = round.name;
    m_descriptionText = quizController->CurrentQuiz()->description;
    // The hint about the sound stands in only when there is a sound and no description of the
    // quiz.
    if (m_descriptionText.isEmpty() && !round.urlSound.isEmpty()) {
        m_descriptionText = "Appuie sur le bouton jouer pour écouter l'audio. "
                            "N'oublie pas d'activer le son sur ton appareil !";
    }
    m_soundUrl = round.urlSound;
    m_url = round.url;
    m_urlpdf = round.urlpdf;
    m_canStart = !round.questions.isEmpty();
    // One signal serves all the properties, so it comes after the last of them is set.
    emit introChanged();
    qCInfo(logQuiz) << "intro2";
    mediaRow->ShowMedia(round.images, round.videos);
}

void Initialize_Quiz_State::ExitState()
{
    mediaRow->Clear();
    m_soundUrl.clear();
    // Announces the cleared sound address, so that what is bound to it lets go of the old one.
    emit introChanged();
    // A child who only looked at the intro keeps the first run's coins for another day.
    if (std::exchange(m_quizStarted, false))
        quizController->StartRound();
}
