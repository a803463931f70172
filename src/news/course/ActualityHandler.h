#pragma once

#include "foundation/SimpleObjectPool.h"
#include "ui/effects/FadeEffect.h"

class ActualityPanel;

/// The news carousel: the games of the news course, a page each. `CheckNews` opens it by itself when the
/// course has changed since the device last saw it; `OpenActualityPanel` opens it on request.
///
/// Declare it on an item that stays visible, so that it can load while the panel is closed.
class ActualityHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SimpleObjectPool* panelPool MEMBER panelPool REQUIRED)
    Q_PROPERTY(FadeEffect* actualitypanel MEMBER Actualitypanel REQUIRED)
    Q_PROPERTY(QQuickItem* panelsParent MEMBER panelsParent REQUIRED)
    Q_PROPERTY(QQuickItem* tutorialPanel MEMBER tutorialPanel)
    Q_PROPERTY(QString newsClassId MEMBER NEWS_CLASS_ID)
    Q_PROPERTY(QString newsCourseId MEMBER NEWS_COURSE_ID)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
    Q_PROPERTY(bool doneLoadingNews READ IsDoneLoadingNews NOTIFY changed)
    Q_PROPERTY(bool arrowsShown READ AreArrowsShown NOTIFY changed)
    Q_PROPERTY(int currentPanel READ CurrentPanel NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    /// The settings' key of the `updatedAt` of the news last loaded.
    static constexpr auto updateTimeKey = "NewsUpdateTime";

    using Behaviour::Behaviour;

    /// Looks whether the news course has changed, unless a tutorial is on screen.
    Q_INVOKABLE void CheckNews();
    /// Shows the carousel, and loads it unless that is done.
    Q_INVOKABLE void OpenActualityPanel();
    /// Both wrap around.
    Q_INVOKABLE void NextPanel();
    Q_INVOKABLE void LastPanel();

    Routine DoCheckNews();
    /// Replaces the pages, and keeps the date that the last check read once it has the games. A child who
    /// asked for the news, or has them open, sees that there is none; otherwise the carousel closes again
    /// when the course has no game.
    Routine DoGetNews(bool asked = false);

    bool IsLoading() const { return m_loading; }
    /// The last load could not read the course's games.
    bool HasFailed() const { return m_failed; }
    bool IsDoneLoadingNews() const { return doneLoadingNews; }
    bool AreArrowsShown() const { return panelsFromPool.size() > 1; }
    int CurrentPanel() const { return currentPanel; }
    int Count() const { return int(panelsFromPool.size()); }
    ActualityPanel* PanelAt(int index) const;

    SimpleObjectPool* panelPool = nullptr;
    FadeEffect* Actualitypanel = nullptr;
    QQuickItem* panelsParent = nullptr;
    QPointer<QQuickItem> tutorialPanel;
    /// Those of the deployment, unless the scene sets them.
    QString NEWS_CLASS_ID;
    QString NEWS_COURSE_ID;
    /// The text of `updatedAt` that the last check read.
    QString updateTime;

signals:
    void changed();

protected:
    void Awake() override;

private:
    void Load(bool asked);
    void ReturnPanels();
    void ShowPanel(int index, bool shown);
    void SetState(bool loading, bool failed);

    QList<QPointer<QQuickItem>> panelsFromPool;
    RoutineHandle m_load;
    /// The date that the check had read when the load under way started.
    QString m_loadTime;
    bool m_loadAsked = false;
    int currentPanel = 0;
    bool doneLoadingNews = false;
    bool m_loading = false;
    bool m_failed = false;
};
