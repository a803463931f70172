#pragma once

#include <QObject>

/// Whether the device reports a network. One that cannot tell counts as connected.
class Reachability : public QObject
{
    Q_OBJECT

public:
    static Reachability& Get();

    bool IsReachable() const { return m_reachable; }
    void SetReachable(bool reachable);

signals:
    void changed();

private:
    bool m_reachable = true;
};
