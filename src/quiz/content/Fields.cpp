/*
 * Reads typed values out of a variant map and throws a `BrokenForm` naming the key when a number,
 * map or list has the wrong form. The single-value readers ask `Has` first, so absent and null
 * fields get their default before any conversion runs. The plural readers share `List` and convert
 * its elements with the helpers used for single values.
 */
#include "quiz/content/Fields.h"

#include "platform/Culture.h"

namespace {

Fields::BrokenForm NotA(const QString& key, const char* expected)
{
    return Fields::BrokenForm(QString("\"%1\" is not %2").arg(key, expected));
}

// Keeps the result from being a null string, since null is how `Text` tells that the field is
// absent.
QString TextOf(const QVariant& value)
{
    const QString text = value.toString();
    return text.isNull() ? QString("") : text;
}

int NumberOf(const QVariant& value, const QString& key)
{
    bool valid = false;
    const double number = Culture::Round(value.toDouble(&valid));
    // The negated `<=` also refuses NaN, which fails any ordered comparison; casting NaN or an
    // out-of-range number to int would be undefined.
    if (!valid || !(std::abs(number) <= std::numeric_limits<int>::max()))
        throw NotA(key, "a 32-bit number");
    return int(number);
}

Fields MapOf(const QVariant& value, const QString& key)
{
    if (value.typeId() != QMetaType::QVariantMap)
        throw NotA(key, "a map");
    return Fields(value.toMap());
}

} // namespace

bool Fields::Has(const QString& key) const
{
    const QVariant value = m_values.value(key);
    return value.isValid() && value.typeId() != QMetaType::Nullptr;
}

const Fields& Fields::Require(const QString& key) const
{
    if (!Has(key))
        throw BrokenForm(QString("\"%1\" is missing").arg(key));
    return *this;
}

QString Fields::Text(const QString& key) const
{
    return Has(key) ? TextOf(m_values[key]) : QString();
}

int Fields::Number(const QString& key) const
{
    return Has(key) ? NumberOf(m_values[key], key) : 0;
}

bool Fields::Flag(const QString& key, bool whenAbsent) const
{
    return Has(key) ? m_values[key].toBool() : whenAbsent;
}

Fields Fields::Map(const QString& key) const
{
    return Has(key) ? MapOf(m_values[key], key) : Fields({});
}

QStringList Fields::Texts(const QString& key) const
{
    QStringList texts;
    for (const auto& element : List(key))
        texts << TextOf(element);
    return texts;
}

QList<int> Fields::Numbers(const QString& key) const
{
    QList<int> numbers;
    for (const auto& element : List(key))
        numbers << NumberOf(element, key);
    return numbers;
}

QList<Fields> Fields::Maps(const QString& key) const
{
    QList<Fields> maps;
    for (const auto& element : List(key))
        maps << MapOf(element, key);
    return maps;
}

QVariantList Fields::List(const QString& key) const
{
    const QVariant value = m_values.value(key);
    // Absent and null fields pass, and `toList` makes an empty list of them. A `QStringList` is
    // accepted because `toList` converts it too.
    if (Has(key) && value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        throw NotA(key, "a list");
    return value.toList();
}
