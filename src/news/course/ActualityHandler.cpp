/*
 * Runs the news carousel. A check compares the course's update mark with the one in the settings,
 * and a difference starts a load; a child's request starts one too if none has finished. Both go
 * through Load, which stops a load under way before it starts the next, as they share
 * panelsFromPool. The load takes a page from the pool for each game it can read and stores the
 * mark only at the end.
 */
#include "news/course/ActualityHandler.h"

#include "cloud/FirebaseSetup.h"
#include "news/Log.h"
#include "news/course/ActualityPanel.h"
#include "news/course/NewsReaders.h"
#include "platform/Deployment.h"
#include "platform/Settings.h"

#include <QScopeGuard>

namespace {

// Resolves the files one after another. A failed lookup is logged and resolves to an empty URL, so
// the page loses that file but is still shown. The links hold pointers into the draft's round, so
// the draft must live until this routine ends.
Routine LookUp(FileLinks files)
{
    for (const FileLink& file : std::as_const(files)) {
        const auto url = co_await FirebaseSetup::storage->GetReference(file.path).GetDownloadUrl();
        if (!url)
            qCWarning(logNews).noquote() << "No download URL for" << file.path + ':' << url.error();
        file.Resolve(url.value_or({}));
    }
}

} // namespace

void ActualityHandler::Awake()
{
    if (NEWS_CLASS_ID.isEmpty())
        NEWS_CLASS_ID = Deployment::Get().newsClassId;
    if (NEWS_COURSE_ID.isEmpty())
        NEWS_COURSE_ID = Deployment::Get().newsCourseId;
}

void ActualityHandler::CheckNews()
{
    if (tutorialPanel && tutorialPanel->isVisible())
        return;
    StartCoroutine(DoCheckNews());
}

void ActualityHandler::OpenActualityPanel()
{
    Actualitypanel->Show(true);
    // A load under way fills the panel when it ends, and leaves it open now that the child asked for it.
    if (m_load.IsRunning())
        m_loadAsked = true;
    else if (!doneLoadingNews)
        Load(true);
}

void ActualityHandler::NextPanel()
{
    // Without pages the modulo below would divide by zero.
    if (panelsFromPool.isEmpty())
        return;
    ShowPanel(currentPanel, false);
    // With three pages, page 2 is followed by (2 + 1) % 3 = 0.
    currentPanel = (currentPanel + 1) % Count();
    ShowPanel(currentPanel, true);
    emit changed();
}

void ActualityHandler::LastPanel()
{
    if (panelsFromPool.isEmpty())
        return;
    ShowPanel(currentPanel, false);
    // Count() is added first to keep the value from going negative: with three pages, page 0 goes
    // to (0 + 3 - 1) % 3 = 2, whereas -1 % 3 is -1 in C++.
    currentPanel = (currentPanel + Count() - 1) % Count();
    ShowPanel(currentPanel, true);
    emit changed();
}

// Null for an index outside the list, for a panel that has been destroyed and for one without an
// ActualityPanel inside.
ActualityPanel* ActualityHandler::PanelAt(int index) const
{
    const QQuickItem* panel = panelsFromPool.value(index);
    return panel ? panel->findChild<ActualityPanel*>() : nullptr;
}

Routine ActualityHandler::DoCheckNews()
{
    qCInfo(logNews) << "---------------- Check News -----------------";
    // The guard writes the closing line at each co_return below.
    const auto finish =
        qScopeGuard([] { qCInfo(logNews) << "---------------- FIN DoCheckNews -----------------"; });
    const auto courses =
        co_await FirebaseSetup::db->Collection("Courses").WhereEqualTo("classroomId", NEWS_CLASS_ID).Get();
    if (!courses) {
        qCWarning(logNews) << "The news could not be checked:" << courses.error();
        co_return;
    }
    if (courses->isEmpty()) {
        qCWarning(logNews).noquote() << "The news class" << NEWS_CLASS_ID << "has no course";
        co_return;
    }
    updateTime = NewsReaders::VersionMark(courses->first()["updatedAt"]);
    if (updateTime.isEmpty()) {
        qCWarning(logNews) << "The news course tells no date";
        co_return;
    }
    // The load keeps the date once it has the news, so that a load that fails is tried again.
    const bool loading = m_load.IsRunning() && m_loadTime == updateTime;
    // A load already running for this same mark is left alone; one that started from another mark
    // is replaced.
    if (Settings::Get().GetString(updateTimeKey) != updateTime && !loading)
        Load(false);
}

Routine ActualityHandler::DoGetNews(bool asked)
{
    m_loadAsked = asked;
    // The mark is copied, because a later check may change updateTime while this load waits. What
    // is stored at the end must be the mark that the load started from.
    const QString time = m_loadTime = updateTime;
    ReturnPanels();
    qCInfo(logNews) << "---------------- CHARGEMENT doGetNews -----------------";
    SetState(true, false);
    // Ends the loading state on each way out. It passes m_failed on as it stands, so the failure
    // set below is not wiped.
    auto indicator = qScopeGuard([this] { SetState(false, m_failed); });
    Actualitypanel->Show(true);

    const auto games =
        co_await FirebaseSetup::db->Collection("Games").WhereEqualTo("courseId", NEWS_COURSE_ID).Get();
    if (!games) {
        qCWarning(logNews) << "The news could not be loaded:" << games.error();
        // Its pages are gone: the next request loads again.
        doneLoadingNews = false;
        SetState(false, true);
        co_return;
    }
    for (const DocumentSnapshot& game : *games) {
        const auto draft = NewsReaders::ReadPanel(game);
        if (!draft) {
            qCWarning(logNews).noquote() << "The news" << game.id << "is left out:" << draft.error();
            continue;
        }
        co_await LookUp(draft->files);
        // The panel is taken only after the lookups, and nothing waits between taking it and
        // listing it. A load stopped midway therefore leaves no panel that ReturnPanels cannot
        // find.
        QQuickItem* panel = panelPool->GetObject();
        panel->setVisible(false);
        panel->setParentItem(panelsParent);
        panelsFromPool << panel;
        if (auto* page = PanelAt(Count() - 1))
            page->SetPanel(*draft->round, draft->description);
        else
            qCCritical(logNews) << "A news panel has no ActualityPanel";
    }

    // Tests m_loadAsked and not the parameter, since OpenActualityPanel may have set it while the
    // load waited.
    if (panelsFromPool.isEmpty() && !m_loadAsked)
        Actualitypanel->Show(false);
    co_await NextFrame();
    ShowPanel(0, true);
    // Read after the check read that date, the games are at least that new.
    if (!time.isEmpty())
        Settings::Get().SetString(updateTimeKey, time);
    doneLoadingNews = true;
    emit changed();
}

void ActualityHandler::Load(bool asked)
{
    // A load that is under way is replaced, so that each game has one page; one that the child asked for
    // stays asked for, and so does a panel that the child has open.
    const QQuickItem* open = Actualitypanel->Item();
    // A running load has opened the carousel itself, so its visibility then says nothing about the
    // child's wish and m_loadAsked decides. This must be read before DoGetNews starts and shows
    // the carousel.
    asked = asked || (m_load.IsRunning() ? m_loadAsked : open && open->isVisible());
    m_load.Stop();
    m_load = StartCoroutine(DoGetNews(asked));
}

void ActualityHandler::ReturnPanels()
{
    // The member list is emptied before the loop, so whatever reads it meanwhile finds no page
    // that is on its way back to the pool.
    for (const QPointer<QQuickItem>& panel : std::exchange(panelsFromPool, {})) {
        if (!panel)
            continue;
        panel->setVisible(false);
        panelPool->ReturnObject(panel);
        panel->setParentItem(nullptr);
    }
    currentPanel = 0;
    emit changed();
}

void ActualityHandler::ShowPanel(int index, bool shown)
{
    // An index outside the list gives null, so showing page 0 of an empty carousel does nothing.
    if (QQuickItem* panel = panelsFromPool.value(index))
        panel->setVisible(shown);
}

void ActualityHandler::SetState(bool loading, bool failed)
{
    if (m_loading == loading && m_failed == failed)
        return;
    m_loading = loading;
    m_failed = failed;
    emit changed();
}
