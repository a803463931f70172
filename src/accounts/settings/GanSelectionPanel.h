#pragma once

#include "accounts/settings/GanData.h"
#include "platform/Behaviour.h"

/// The searchable list of organisations, after the choice of none.
class GanSelectionPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList filteredGans READ FilteredGans NOTIFY changed)
    Q_PROPERTY(QString currentGan MEMBER m_currentGan NOTIFY changed)

public:
    using Behaviour::Behaviour;

    void Show(QList<GanData> availableGan, const QString& currentGan,
              std::function<void(QString)> onGanSelected);
    void Hide() { SetActive(false); }
    Q_INVOKABLE void FilterByName(const QString& value);
    /// Takes a name, or "none".
    Q_INVOKABLE void Choose(const QString& name);

    /// The names that hold the filter: the current one, then the others as the language sorts them.
    QStringList FilteredGans() const;

signals:
    void changed();

private:
    QList<GanData> m_availableGan;
    QString m_currentGan;
    QString m_currentNameFilter;
    std::function<void(QString)> m_onGanSelected;
};
