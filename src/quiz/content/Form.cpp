/*
 * Reads typed values out of a document's `FieldValue` map, with the private helpers throwing
 * `Broken` when a value does not suit its key. Absent and null fields are sorted out by `Has`
 * before a helper sees them. Elements of a list go through the same helpers, so an error in one
 * names the list's key, not the element's position.
 */
#include "quiz/content/Form.h"

namespace {

QString TextOf(const FieldValue& value)
{
    const QString text = value.ToText();
    return text.isNull() ? QString("") : text;
}

const FieldValue& Expect(const FieldValue& value, FieldValue::Type type, const QString& key)
{
    if (value.GetType() != type)
        throw Form::Broken(
            QString("\"%1\" is not a %2").arg(key, type == FieldValue::Type::Map ? "map" : "list"));
    return value;
}

int NumberOf(const FieldValue& value, const QString& key)
{
    // NAN is the fallback for a value that does not read as a double, so one test catches it; a
    // plain 0 could not be told from a stored 0.
    if (std::isnan(value.ToDouble(NAN)))
        throw Form::Broken(QString("\"%1\" is not a number").arg(key));
    return value.ToInt();
}

} // namespace

bool Form::Has(const QString& key) const
{
    return m_values[key].Exists() && !m_values[key].IsNull();
}

const Form& Form::Require(const QString& key) const
{
    if (!Has(key))
        throw Broken(QString("\"%1\" is missing").arg(key));
    return *this;
}

QString Form::Text(const QString& key) const
{
    return Has(key) ? TextOf(m_values[key]) : QString();
}

int Form::Number(const QString& key) const
{
    return Has(key) ? NumberOf(m_values[key], key) : 0;
}

Form Form::Map(const QString& key) const
{
    return Form(Has(key) ? Expect(m_values[key], FieldValue::Type::Map, key).ToMap() : Fields());
}

QStringList Form::Texts(const QString& key) const
{
    QStringList texts;
    for (const FieldValue& element : List(key))
        texts << TextOf(element);
    return texts;
}

QList<int> Form::Numbers(const QString& key) const
{
    QList<int> numbers;
    for (const FieldValue& element : List(key))
        numbers << NumberOf(element, key);
    return numbers;
}

QList<Form> Form::Maps(const QString& key) const
{
    QList<Form> maps;
    for (const FieldValue& element : List(key))
        maps << Form(Expect(element, FieldValue::Type::Map, key).ToMap());
    return maps;
}

FieldList Form::List(const QString& key) const
{
    // An absent list reads as an empty one, so `Texts`, `Numbers` and `Maps` need no check of
    // their own.
    return Has(key) ? Expect(m_values[key], FieldValue::Type::List, key).ToList() : FieldList();
}
