/*
 * Finds a text's direction from its letters, one Hebrew letter outweighing all others, and marks
 * the text for display.
 */
#include "localisation/RTLChecker.h"

bool RTLChecker::HasHebrewLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar letter) { return letter >= u'א' && letter <= u'ת'; });
}

int RTLChecker::AutoAlignText(int alignment)
{
    const int sides = Qt::AlignLeft | Qt::AlignRight;
    // XOR swaps the two side bits: left, 1 ^ 3, gives right, 2.
    return alignment & sides ? alignment ^ sides : alignment;
}

void RTLChecker::CheckIfRTL(const QString& text)
{
    m_text = text;
    if (!text.isEmpty()) {
        m_rightToLeft = HasHebrewLetter(text);
        m_leftToRight = !m_rightToLeft && std::ranges::any_of(text, [](QChar letter) {
            return letter.direction() == QChar::DirL;
        });
    }
    emit textChanged();
}

QString RTLChecker::DisplayText() const
{
    if (!m_rightToLeft || m_text.isEmpty())
        return m_text;
    // Direction is resolved per paragraph, so the start and each line after a newline need their
    // own mark.
    const QString mark(u'\u200f');
    return mark + QString(m_text).replace('\n', '\n' + mark);
}
