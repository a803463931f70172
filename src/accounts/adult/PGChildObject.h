/*
 * Holds one child's limit in minutes while the slider moves, and passes it to the gate in seconds
 * when saved. `Init` must come first, as it supplies the gate and the index that `Save` uses.
 */
#pragma once

#include "accounts/gate/ParentalGate.h"

/// One child's row of the screen-time settings.
class PGChildObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TimerSettings")
    Q_PROPERTY(QString nameText MEMBER m_name CONSTANT)
    Q_PROPERTY(QString picture MEMBER m_picture CONSTANT)
    Q_PROPERTY(double minutes MEMBER m_minutes NOTIFY changed)
    Q_PROPERTY(bool modified MEMBER m_modified NOTIFY changed)

public:
    using QObject::QObject;

    void Init(const Child& pChild, const PGChildData& pPGChildData, int pPGChildDataIndex,
              ParentalGate* pParentalGate)
    {
        m_name = pChild.Firstname;
        m_picture = pChild.infoPlayer.profile_picture;
        // A stored 2700 shows as 45 minutes.
        m_storedMinutes = m_minutes = pPGChildData.timerMaxValue / 60.0;
        m_index = pPGChildDataIndex;
        m_gate = pParentalGate;
    }

    Q_INVOKABLE void SliderValueChanged(double value)
    {
        m_minutes = value;
        // Compared with the stored value, not the previous one: moving the slider back to where it
        // began leaves nothing to save.
        m_modified = value != m_storedMinutes;
        emit changed();
    }

    /// A changed limit also becomes the time left today.
    void Save()
    {
        // An untouched row is skipped, so that child's time left today is not reset.
        if (m_modified)
            m_gate->ReplaceTimerMaxValueAtIndex(m_index, float(m_minutes * 60));
    }

signals:
    void changed();

private:
    QString m_name;
    QString m_picture;
    double m_storedMinutes = 0;
    double m_minutes = 0;
    bool m_modified = false;
    // The record's place in the gate's list, not the row's place on the screen.
    int m_index = -1;
    ParentalGate* m_gate = nullptr;
};
