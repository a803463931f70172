#pragma once

#include "foundation/ImageUtility.h"
#include "quiz/rules/PlacementGrid.h"

#include <QQmlEngine>

/// One item of a place-in-grid question, as its tile shows it.
class AnswerTWH : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The question's handler makes them")
    Q_PROPERTY(QString itemId MEMBER m_id CONSTANT)
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(QString pictureUrl MEMBER m_pictureUrl CONSTANT)
    Q_PROPERTY(bool locked MEMBER m_locked CONSTANT)
    /// The number of its cell, row by row; -1 in the bar.
    Q_PROPERTY(int cell MEMBER m_cell NOTIFY changed)
    /// Its rank in the bar; -1 in a cell.
    Q_PROPERTY(int rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(bool judged MEMBER m_judged NOTIFY changed)
    Q_PROPERTY(bool correct MEMBER m_correct NOTIFY changed)

public:
    AnswerTWH(const PlacementGrid::Item& item, QObject* parent)
        : QObject(parent), m_id(item.element.id), m_locked(item.locked)
    {
        (ImageUtility::IsImageFileURL(item.element.text) ? m_pictureUrl : m_text) = item.element.text;
    }

    void SetCell(int cell, int rank)
    {
        m_cell = cell;
        m_rank = rank;
        emit changed();
    }

    void ShowResult(bool pIsCorrect)
    {
        m_judged = true;
        m_correct = pIsCorrect;
        emit changed();
    }

signals:
    void changed();

private:
    QString m_id;
    QString m_text;
    QString m_pictureUrl;
    bool m_locked;
    int m_cell = -1;
    int m_rank = -1;
    bool m_judged = false;
    bool m_correct = false;
};
