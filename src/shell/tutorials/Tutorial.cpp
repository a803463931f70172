/*
 * Drives a tutorial as a chain of coroutines over a list of steps. A start goes through Begin, and
 * each advance through Move, which either runs StepRoutine for the new index or ends the run.
 * StepRoutine clears the old step, waits, shows the new one's text, voice and parts, then leaves
 * Timing to turn a page or queue the following move. The counter m_moves ties these together: a
 * move bumps it, so a queued move that was overtaken does nothing. The rest computes rectangles in
 * view coordinates, from which TutorialPlacement places the text and the pointer.
 */
#include "shell/tutorials/Tutorial.h"

#include "accounts/Session.h"
#include "audio/MusicManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "shell/Log.h"
#include "shell/tutorials/TutorialPlacement.h"
#include "ui/ItemTree.h"
#include "ui/effects/UIPopupEffect.h"

#include <QQuickItem>

namespace {

// Reached through the platform rather than a Tutorial, so the switch holds for all of them; starts
// are allowed by default.
struct TutorialStarts {
    bool allowed = true;
};

} // namespace

void Tutorial::SetAutomaticStarts(bool allowed)
{
    Platform::Get().Service<TutorialStarts>().allowed = allowed;
}

bool Tutorial::AutomaticStarts()
{
    return Platform::Get().Service<TutorialStarts>().allowed;
}

TutorialStep* Tutorial::CurrentTutorialStep() const
{
    // Null before the first step, while the index is -1. After a run ends the index stays, so this
    // still gives the last step.
    return m_currentIndex >= 0 && m_currentIndex < m_steps.size() ? m_steps[m_currentIndex] : nullptr;
}

bool Tutorial::IsFirstLaunchTutorial() const
{
    return tutoID == createAccount || tutoID == createPlayer;
}

void Tutorial::StartTutorial()
{
    if (!AutomaticStarts())
        return;
    // These depend on the setting alone and need no selected child; the others do not start
    // without one.
    if (IsFirstLaunchTutorial()) {
        if (Settings::Get().GetInt(firstTimeKey) != 0) {
            qCInfo(logShell).noquote() << "Trying to autolaunch " + tutoID + " but NotFirsTimeLaunchingGame";
            return;
        }
    } else if (!Session::player || Session::player->infoPlayer.CheckTutoStep(tutoID)) {
        return;
    }
    Begin();
}

void Tutorial::StartTutorialButton()
{
    Begin();
}

void Tutorial::Begin()
{
    // Checked before anything changes: the moves below count on at least one step.
    if (m_steps.isEmpty()) {
        qCWarning(logShell).noquote() << "The tutorial" << tutoID << "has no step";
        return;
    }
    if (m_running) {
        // A replay in the middle of a run: the step that showed goes quiet before the index leaves it.
        ++m_moves;
        StopAllCoroutines();
        LeaveStep();
        StopAudio();
    }
    qCInfo(logShell).noquote() << "Starting the tutorial" << tutoID;
    // With -1, the single jump of NextStep lands on step 0, even when the list holds just one
    // step.
    Assign(m_currentIndex, -1, &Tutorial::currentIndexChanged);
    SetStepShown(false);
    // Must precede NextStep, since Move ignores calls while nothing runs.
    SetRunning(true);
    if (panel)
        panel->Show(true);
    emit started();
    NextStep();
}

void Tutorial::NextStep()
{
    Move(1, m_currentIndex < m_steps.size() - 1);
}

void Tutorial::JumpStep(int jumps)
{
    // With 5 steps and the index at 1, a jump of 2 shows step 3, while a jump of 3 would reach
    // step 4, the last, and ends the tutorial. A jump of 0 or less ends it too.
    Move(jumps, jumps > 0 && m_currentIndex + jumps < m_steps.size() - 1);
}

void Tutorial::Move(int jumps, bool goesOn)
{
    if (!m_running)
        return;
    // Makes a move still waiting in the event queue stale, which stopping the coroutines alone
    // would not do.
    ++m_moves;
    StopAllCoroutines();
    SetSkipShown(false);
    if (goesOn)
        StartCoroutine(StepRoutine(jumps));
    else
        EndTutorial();
}

void Tutorial::LeaveStep()
{
    if (auto* step = CurrentTutorialStep()) {
        if (step->button)
            step->button->setEnabled(false);
        if (step->popup)
            step->popup->Hide();
    }
}

Routine Tutorial::StepRoutine(int jumps)
{
    // Has to run before the index changes, because it looks up the step to quieten through that
    // index.
    LeaveStep();
    auto* left = CurrentTutorialStep();
    Assign(m_currentIndex, m_currentIndex + jumps, &Tutorial::currentIndexChanged);
    // The voice to stop is the one of the step just left, not the one of the step to come.
    if (left && left->audio)
        left->audio->Stop();
    if (voice)
        voice->Stop();
    if (auto* music = MusicManager::Instance())
        music->MuteTutorialMixer();
    // Between here and ShowStepParts the index already names the new step though it isn't shown,
    // so SayAgain and a language change leave it alone during the delay.
    SetStepShown(false);
    SetTextValue({});
    auto* step = m_steps[m_currentIndex];

    co_await WaitForSeconds(step->delayBeforeShowing);
    // Resets the page to 1 and sets the text first; the arrows are then worked out from the page
    // count as it stands.
    SetText();
    ShowArrowsForTextPagination();
    SetAudio();
    ShowStepParts();

    co_await Timing(step, false);
    qCInfo(logShell) << m_pageCount << m_page;
}

void Tutorial::RepeatStep()
{
    if (!m_running || !CurrentTutorialStep())
        return;
    // Unlike a move, a repeat keeps the index, text and page, skips the delay and leaves the popup
    // and button as they are until they are shown again.
    ++m_moves;
    StopAllCoroutines();
    SetSkipShown(false);
    StartCoroutine(RepeatRoutine());
}

Routine Tutorial::RepeatRoutine()
{
    auto* step = CurrentTutorialStep();
    SetAudio();
    ShowStepParts();
    co_await Timing(step, true);
}

Routine Tutorial::Timing(TutorialStep* step, bool repeat)
{
    // Turns one page at most per showing. With two pages, a textDuration of 4 and a duration of 6,
    // page 2 comes after 4 seconds and the move after 6 more, or later if the voice is still
    // speaking.
    if (step->textDuration > 0 && m_pageCount > 1) {
        co_await WaitForSeconds(step->textDuration);
        SetPage(m_page + 1);
    }
    // The voice is measured here, after the page wait: a 9-second clip that has played for 4 has 5
    // left, which outlasts a duration of 3. A duration of 0 leaves the step up until something
    // else moves it.
    if (step->duration > 0) {
        // A sentence cut short is worse than a step that lingers.
        co_await WaitForSeconds(std::max(step->duration, VoiceLeft(step)));
        MoveLater(repeat ? &Tutorial::RepeatStep : &Tutorial::NextStep);
    }
}

void Tutorial::MoveLater(void (Tutorial::*move)())
{
    // The move stops every routine, the one that asks for it among them: it must wait until that one is done.
    QMetaObject::invokeMethod(
        this,
        [this, move, moves = m_moves] {
            // If the counter was 7 when this was queued and the child has since moved on, it is
            // now 8 and the call is dropped.
            if (moves == m_moves)
                (this->*move)();
        },
        Qt::QueuedConnection);
}

void Tutorial::Awake()
{
    // A step that shows follows the language, which may change beneath it: its text, and its voice, which
    // starts again in the new language or falls silent.
    if (translate)
        connect(&LanguageManager::Get(), &LanguageManager::languageChanged, this, [this] {
            if (!m_stepShown)
                return;
            SetTextValue(StepText());
            // A step's own audio does not depend on the language, so it plays on undisturbed.
            if (!CurrentTutorialStep()->audio)
                SetAudio();
        });
}

QString Tutorial::StepText() const
{
    // The index counts from 0, so the first step of "create_player" reads "tuto_create_player_0".
    return translate ? LanguageManager::Get().GetText(QString("tuto_%1_%2").arg(tutoID).arg(m_currentIndex))
                     : CurrentTutorialStep()->text;
}

void Tutorial::SetText()
{
    SetPage(1);
    SetTextAreaShown(true);
    SetTextValue(StepText());
    SetTextPosition();
}

void Tutorial::SetTextPosition()
{
    Assign(m_textPosition, CurrentTutorialStep()->textPosition, &Tutorial::textPositionChanged);
}

void Tutorial::ShowArrowsForTextPagination()
{
    Assign(m_arrowsShown, m_pageCount > 1, &Tutorial::arrowsShownChanged);
}

QString Tutorial::VoiceResource(const QString& tutoID, int index)
{
    const QString name =
        QString("voices/%1/%2_%3").arg(LanguageManager::Get().CurrentLangName(), tutoID).arg(index);
    return Resources::Find(name).isEmpty() ? QString() : name;
}

AudioSource* Tutorial::AudioOf(TutorialStep* step)
{
    // A step's own source wins over the shared voice, whose resource changes only when it differs
    // from the one wanted.
    if (step->audio)
        return step->audio;
    if (!voice)
        return nullptr;
    // The clips say the tables' texts, so a tutorial with texts of its own has none.
    const QString resource = translate ? VoiceResource(tutoID, m_steps.indexOf(step)) : QString();
    if (resource != voice->Resource())
        voice->SetResource(resource);
    return voice->HasClip() ? voice : nullptr;
}

double Tutorial::VoiceLeft(const TutorialStep* step) const
{
    const AudioSource* audio = step->audio ? step->audio : voice;
    // A 10-second clip at second 7 gives 3. The floor at 0 covers a position past the reported
    // length.
    return audio && audio->IsPlaying() ? std::max(0.0, audio->Length() - audio->Time()) : 0;
}

void Tutorial::SetAudio()
{
    auto* audio = AudioOf(CurrentTutorialStep());
    // Returns before touching the mixers, so a silent step does not mute the music.
    if (!audio)
        return;
    if (auto* music = MusicManager::Instance()) {
        music->MuteMusicMixer();
        music->UnmuteTutorialMixer();
    }
    audio->Stop();
    audio->Play();
}

void Tutorial::ShowStepParts()
{
    auto* step = CurrentTutorialStep();
    SetStepShown(true);
    if (bubble)
        bubble->Show();
    if (step->popup)
        step->popup->Show();
    if (step->button)
        step->button->setEnabled(true);
    // Fires at each showing, repeats included, once the popup and button are up.
    emit step->additionalAction();
    SetSkipShown(step->skipable);
}

void Tutorial::StopAudio()
{
    // Either source may be the one speaking, so both are stopped.
    if (auto* step = CurrentTutorialStep(); step && step->audio)
        step->audio->Stop();
    if (voice)
        voice->Stop();
    if (auto* music = MusicManager::Instance())
        music->MuteTutorialMixer();
}

void Tutorial::SayAgain()
{
    if (m_running && m_stepShown)
        SetAudio();
}

bool Tutorial::Finish()
{
    // Lets a run end only once: a second call returns false, and its caller neither records nor
    // emits again.
    if (!m_running)
        return false;
    ++m_moves;
    StopAllCoroutines();
    StopAudio();
    if (auto* music = MusicManager::Instance())
        music->UnmuteMusicMixer();
    // Relies on the index, which is deliberately left standing here; Begin resets it.
    LeaveStep();
    SetSkipShown(false);
    SetStepShown(false);
    SetTextAreaShown(false);
    SetRunning(false);
    if (panel)
        panel->Show(false);
    return true;
}

void Tutorial::StopTutorial()
{
    if (!Finish())
        return;
    qCInfo(logShell).noquote() << "Stopped the tutorial" << tutoID;
    emit ended();
}

void Tutorial::EndTutorial()
{
    if (!Finish())
        return;
    qCInfo(logShell).noquote() << "Ended the tutorial" << tutoID;
    // The end of "create_account" records nothing, so the setting stays 0 until "create_player"
    // ends.
    if (tutoID == createPlayer) {
        if (Settings::Get().GetInt(firstTimeKey) == 0)
            Settings::Get().SetInt(firstTimeKey, 1);
    } else if (tutoID != createAccount) {
        if (Session::player) {
            Session::player->infoPlayer.AddTutoStep(tutoID);
            // Started after Finish, whose StopAllCoroutines would otherwise cut this routine off.
            StartCoroutine(Session::player->UpdateChild());
        } else {
            qCWarning(logShell).noquote() << "The tutorial" << tutoID << "ended with no child to record it";
        }
    }
    emit ended();
}

void Tutorial::ClearTutorial()
{
    if (!Session::player) {
        qCWarning(logShell) << "No child whose tutorials to forget";
        return;
    }
    // Touches only the child's list; the first-launch tutorials follow the setting and stay done.
    Session::player->infoPlayer.tutos.clear();
    StartCoroutine(Session::player->UpdateChild());
}

void Tutorial::SetPage(int page)
{
    // With 3 pages, 5 becomes 3 and 0 becomes 1. The inner max keeps the upper bound from falling
    // below the lower.
    Assign(m_page, std::clamp(page, 1, std::max(1, m_pageCount)), &Tutorial::pageChanged);
}

void Tutorial::SetPageCount(int count)
{
    // The count must change first, since SetPage clamps against it: on page 3 of 3, a drop to 2
    // pages moves to page 2.
    Assign(m_pageCount, std::max(1, count), &Tutorial::pageCountChanged);
    if (m_page > m_pageCount)
        SetPage(m_pageCount);
    if (m_stepShown)
        ShowArrowsForTextPagination();
}

void Tutorial::TurnPageRight()
{
    if (m_page < m_pageCount)
        SetPage(m_page + 1);
}

void Tutorial::TurnPageLeft()
{
    if (m_page > 1)
        SetPage(m_page - 1);
}

namespace {

QList<QRectF> Rects(const QVariantList& list)
{
    QList<QRectF> rects;
    for (const QVariant& rect : list)
        rects << rect.toRectF();
    return rects;
}

// A control or a text stands for all that it holds; what holds the target, or fills the screen, is its
// background.
void CollectControls(QQuickItem* item, QQuickItem* target, QQuickItem* view, QVariantList& found)
{
    // Prunes the whole branch: nothing inside a hidden or fully transparent item, or inside the
    // target, is collected.
    if (!item->isVisible() || item->opacity() <= 0 || item == target)
        return;
    const bool text = (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                       item->inherits("QQuickTextEdit")) &&
                      !item->property("text").toString().isEmpty();
    const bool input =
        ItemTree::IsButton(item) || item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
    if ((text || input) && item->width() > 0 && item->height() > 0 &&
        !(target && item->isAncestorOf(target))) {
        // A field's whole box, not the bounds of the text typed into it.
        const QRectF rect = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        // Without a target, what covers the whole screen is its background.
        const QRectF held = target
                                ? target->mapRectToItem(view, QRectF(0, 0, target->width(), target->height()))
                                : QRectF(0, 0, view->width(), view->height());
        // A button that is recorded ends the descent, so its label is not listed twice. An input
        // layer covering all of the held area is passed over, and its children are searched
        // instead.
        if (!rect.contains(held)) {
            found << rect;
            return;
        }
    }
    // Nor the tutorial itself, where it lies within the screen.
    for (QQuickItem* child : item->childItems())
        if (child != view)
            CollectControls(child, target, view, found);
}

} // namespace

QVariantMap Tutorial::TextPlaceFor(QRectF target, QSizeF area, QSizeF box, QSizeF narrow, QSizeF column,
                                   int wanted, const QVariantList& keep, const QVariantList& content,
                                   const QVariantList& controls, bool mirrored, double endSize,
                                   double endInset) const
{
    // The three lists stay separate here because they carry different priorities.
    const auto text = TutorialPlacement::TextAt(area, target, box, TutorialStep::TextPosition(wanted),
                                                {Rects(keep), Rects(content), Rects(controls)}, column,
                                                mirrored, narrow, {endSize, endInset});
    return {{"side", text.side},
            {"left", text.left},
            {"top", text.top},
            {"beside", text.beside},
            {"narrow", text.narrow}};
}

QVariantMap Tutorial::PointerFor(QRectF target, QSizeF area, QRectF text, double size,
                                 const QVariantList& content, const QVariantList& controls) const
{
    const auto pointer =
        TutorialPlacement::PointerAt(area, target, text, size, Rects(content) + Rects(controls));
    // Content and controls go in as one list, so the pointer gives neither precedence.
    return {{"x", pointer.rect.x()}, {"y", pointer.rect.y()}, {"rotation", pointer.rotation}};
}

QVariantList Tutorial::KeptClear(const QVariantList& items, QQuickItem* view) const
{
    QList<QQuickItem*> kept;
    // An entry that is not a QQuickItem becomes null here and is dropped by RectsIn.
    for (const QVariant& item : items)
        kept << qobject_cast<QQuickItem*>(item.value<QObject*>());
    // On step 1 of 4 this adds the targets of steps 2 and 3; before the first step, those of all
    // steps.
    for (qsizetype later = m_currentIndex + 1; later < m_steps.size(); ++later)
        kept << m_steps[later]->target;
    return RectsIn(kept, view);
}

QVariantList Tutorial::ContentRects(QQuickItem* view) const
{
    const TutorialStep* step = CurrentTutorialStep();
    return step ? RectsIn(step->Content(), view) : QVariantList();
}

QVariantList Tutorial::RectsIn(const QList<QQuickItem*>& items, QQuickItem* view) const
{
    const TutorialStep* step = CurrentTutorialStep();
    const QQuickItem* target = step ? step->target : nullptr;
    QVariantList rects;
    for (const QQuickItem* item : items) {
        // Hidden items, items without width and the present target are left out; a null view
        // yields an empty list.
        if (view && item && item != target && item->isVisible() && item->width() > 0)
            rects << item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
    }
    return rects;
}

QVariantList Tutorial::ControlsIn(QQuickItem* screen, QQuickItem* target, QQuickItem* view) const
{
    QVariantList found;
    // The target may be null, in which case the view's own area decides what counts as background.
    if (screen && view)
        CollectControls(screen, target, view, found);
    return found;
}
