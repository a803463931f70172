#pragma once

#include "shell/tutorials/TutorialStep.h"
#include "ui/effects/FadeEffect.h"

/// Runs a tutorial: steps laid over a screen one after another, each with a text at the top or the bottom.
///
/// "create_account" and "create_player" belong to the first launch and run only while "FirstTime" is 0; the
/// end of "create_player" sets it to 1. Any other tutorial runs once per child, who keeps its id in `tutos`.
/// Every move first stops what the previous one started, so one step routine at most runs at a time.
class Tutorial : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tutoID MEMBER tutoID)
    Q_PROPERTY(FadeEffect* panel MEMBER panel)
    Q_PROPERTY(bool translate MEMBER translate)
    Q_PROPERTY(AudioSource* voice MEMBER voice)
    Q_PROPERTY(UIPopupEffect* bubble MEMBER bubble)
    Q_PROPERTY(QQmlListProperty<TutorialStep> steps READ Steps)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(TutorialStep* currentTutorialStep READ CurrentTutorialStep NOTIFY currentIndexChanged)
    Q_PROPERTY(bool running READ IsRunning NOTIFY runningChanged)
    Q_PROPERTY(bool stepShown READ IsStepShown NOTIFY stepShownChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(TutorialStep::TextPosition textPosition READ GetTextPosition NOTIFY textPositionChanged)
    Q_PROPERTY(bool textAreaShown READ IsTextAreaShown WRITE SetTextAreaShown NOTIFY textAreaShownChanged)
    Q_PROPERTY(bool skipShown READ IsSkipShown NOTIFY skipShownChanged)
    Q_PROPERTY(int page READ Page WRITE SetPage NOTIFY pageChanged)
    /// Set by the view that lays the text out; 1 until then.
    Q_PROPERTY(int pageCount READ PageCount WRITE SetPageCount NOTIFY pageCountChanged)
    Q_PROPERTY(bool arrowsShown READ AreArrowsShown NOTIFY arrowsShownChanged)

public:
    using Behaviour::Behaviour;

    static constexpr auto createAccount = "create_account";
    static constexpr auto createPlayer = "create_player";
    static constexpr auto firstTimeKey = "FirstTime";

    /// Starts the tutorial unless it is done: the first-launch ones once "FirstTime" is set, the others once
    /// the selected child has its id.
    Q_INVOKABLE void StartTutorial();
    /// Starts from the first step whatever was done before: a replay.
    Q_INVOKABLE void StartTutorialButton();
    /// The next step, or the end after the last.
    Q_INVOKABLE void NextStep();
    /// `jumps` steps ahead. A jump never shows the last step: one that would reach it ends the tutorial.
    Q_INVOKABLE void JumpStep(int jumps);
    /// Shows the current step again, its text unchanged. A step with a `duration` repeats until moved on.
    Q_INVOKABLE void RepeatStep();
    /// Ends the tutorial at any step and records it.
    Q_INVOKABLE void EndTutorial();
    /// Ends the tutorial without recording it, for a screen that goes away beneath it: it will start again.
    Q_INVOKABLE void StopTutorial();
    /// Forgets every tutorial the selected child has done, so that each runs again.
    Q_INVOKABLE void ClearTutorial();
    Q_INVOKABLE void StopAudio();
    /// Says the step that shows once more from its start, for a child who missed it.
    Q_INVOKABLE void SayAgain();
    Q_INVOKABLE void TurnPageRight();
    Q_INVOKABLE void TurnPageLeft();

    /// For the view: the text area's `side`, `left` and `top` edges, and whether it stands `beside` the
    /// screen's form in the narrower `column` box, or in the `narrow` box along an edge, rather than across
    /// `box`, from the side that the step wants; and the pointer's place and turn (`x`, `y`, `rotation`), all
    /// in the view's coordinates. The text keeps off `keep` first, then `content`, what the step speaks of,
    /// then `controls`, the other controls and texts of the screen, which the pointer keeps off too where it
    /// can. The end button, `endSize` big, stands out over the card's top corner, its centre `endInset`
    /// inside.
    Q_INVOKABLE QVariantMap TextPlaceFor(QRectF target, QSizeF area, QSizeF box, QSizeF narrow, QSizeF column,
                                         int wanted, const QVariantList& keep, const QVariantList& content,
                                         const QVariantList& controls, bool mirrored, double endSize,
                                         double endInset) const;
    /// The pointer keeps off `content` as it keeps off `controls`: a yellow hand vanishes over a yellow
    /// statement, say.
    Q_INVOKABLE QVariantMap PointerFor(QRectF target, QSizeF area, QRectF text, double size,
                                       const QVariantList& content, const QVariantList& controls) const;
    /// The controls and texts shown in `screen`, in `view`'s coordinates, but for `view` itself, the target,
    /// if there is one, and what holds it: a background or a layer that blocks input, say.
    Q_INVOKABLE QVariantList ControlsIn(QQuickItem* screen, QQuickItem* target, QQuickItem* view) const;
    /// What the text keeps clear of first, in `view`'s coordinates: the shown `items` and the targets of the
    /// steps to come, for the child to find them uncovered; never the present step's target.
    Q_INVOKABLE QVariantList KeptClear(const QVariantList& items, QQuickItem* view) const;
    /// What the present step speaks of beside its target, in `view`'s coordinates, for the child to read
    /// while it shows.
    Q_INVOKABLE QVariantList ContentRects(QQuickItem* view) const;

    /// Whether `StartTutorial` may start anything in this run. Tests that are not about tutorials turn it
    /// off.
    static void SetAutomaticStarts(bool allowed);
    static bool AutomaticStarts();

    QQmlListProperty<TutorialStep> Steps() { return {this, &m_steps}; }
    const QList<TutorialStep*>& StepList() const { return m_steps; }
    int CurrentIndex() const { return m_currentIndex; }
    TutorialStep* CurrentTutorialStep() const;
    bool IsRunning() const { return m_running; }
    bool IsStepShown() const { return m_stepShown; }
    QString Text() const { return m_text; }
    TutorialStep::TextPosition GetTextPosition() const { return m_textPosition; }
    bool IsTextAreaShown() const { return m_textAreaShown; }
    void SetTextAreaShown(bool shown) { Assign(m_textAreaShown, shown, &Tutorial::textAreaShownChanged); }
    bool IsSkipShown() const { return m_skipShown; }
    int Page() const { return m_page; }
    void SetPage(int page);
    int PageCount() const { return m_pageCount; }
    void SetPageCount(int count);
    bool AreArrowsShown() const { return m_arrowsShown; }

    QString tutoID;
    FadeEffect* panel = nullptr;
    /// Texts come from the language tables under "tuto_<id>_<index>"; otherwise from the steps.
    bool translate = true;
    /// Speaks every step that has no `audio` of its own: each time the step shows, it takes the packaged clip
    /// "voices/<language>/<id>_<index>" of the language of the moment. A step with no clip in that language,
    /// any step in Hebrew for one, stays silent and leaves the music playing.
    AudioSource* voice = nullptr;
    /// The card that holds the text: it pops in each time a step shows, beside the step's own `popup`.
    UIPopupEffect* bubble = nullptr;

    /// The packaged clip that says the step in the current language, or empty when there is none.
    static QString VoiceResource(const QString& tutoID, int index);

signals:
    void currentIndexChanged();
    void runningChanged();
    void stepShownChanged();
    void textChanged();
    void textPositionChanged();
    void textAreaShownChanged();
    void skipShownChanged();
    void pageChanged();
    void pageCountChanged();
    void arrowsShownChanged();
    void started();
    void ended();

protected:
    void Awake() override;

private:
    bool IsFirstLaunchTutorial() const;
    /// The places of the shown `items` in `view`, but for the present step's target.
    QVariantList RectsIn(const QList<QQuickItem*>& items, QQuickItem* view) const;
    /// Takes the steps and the overlay away; false when there was nothing to end.
    bool Finish();
    QString StepText() const;
    void Begin();
    void Move(int jumps, bool goesOn);
    void LeaveStep();
    void SetText();
    void SetTextPosition();
    void ShowArrowsForTextPagination();
    void SetAudio();
    /// The source that speaks the step, its clip chosen; null when the step is silent.
    AudioSource* AudioOf(TutorialStep* step);
    /// Seconds until the step's voice has said all; 0 when it is silent.
    double VoiceLeft(const TutorialStep* step) const;
    void ShowStepParts();
    void SetRunning(bool running) { Assign(m_running, running, &Tutorial::runningChanged); }
    void SetStepShown(bool shown) { Assign(m_stepShown, shown, &Tutorial::stepShownChanged); }
    void SetSkipShown(bool shown) { Assign(m_skipShown, shown, &Tutorial::skipShownChanged); }
    void SetTextValue(const QString& text) { Assign(m_text, text, &Tutorial::textChanged); }
    /// Calls a move once the routine that asks for it has returned, unless another move came first.
    void MoveLater(void (Tutorial::*move)());

    Routine StepRoutine(int jumps);
    Routine RepeatRoutine();
    /// The page turn and the wait before moving on, which showing and repeating share.
    Routine Timing(TutorialStep* step, bool repeat);

    QList<TutorialStep*> m_steps;
    QString m_text;
    int m_currentIndex = -1;
    int m_page = 1;
    int m_pageCount = 1;
    int m_moves = 0;
    TutorialStep::TextPosition m_textPosition = TutorialStep::Bottom;
    bool m_running = false;
    bool m_stepShown = false;
    bool m_textAreaShown = false;
    bool m_skipShown = false;
    bool m_arrowsShown = false;
};
