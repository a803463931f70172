#pragma once

#include <QQmlEngine>

/// Follows the direction of one label's text, whatever the language of the interface. `Label` has one built
/// in.
class RTLChecker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE CheckIfRTL NOTIFY textChanged)
    Q_PROPERTY(QString displayText READ DisplayText NOTIFY textChanged)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY textChanged)
    Q_PROPERTY(bool leftToRight READ IsLeftToRight NOTIFY textChanged)

public:
    using QObject::QObject;

    /// Alef to Tav; vowel points do not count.
    static bool HasHebrewLetter(const QString& text);
    /// Left becomes right and right left; other alignments stay.
    Q_INVOKABLE static int AutoAlignText(int alignment);

    /// Takes the label's new text. The empty text keeps the direction.
    void CheckIfRTL(const QString& text);
    QString Text() const { return m_text; }
    /// The text, marked so that each line runs right to left even when it starts with a Latin word.
    QString DisplayText() const;
    bool IsRightToLeft() const { return m_rightToLeft; }
    /// A left-to-right letter and no Hebrew one. A text that is neither, such as a number, has no direction
    /// of its own and lines up with the interface.
    bool IsLeftToRight() const { return m_leftToRight; }

signals:
    void textChanged();

private:
    QString m_text;
    bool m_rightToLeft = false;
    bool m_leftToRight = false;
};
