#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMap>

#include <concepts>

class FieldValue;
/// A document's content, or a map inside it: `{{"point", 3}, {"students", Fields{{id, "student"}}}}`.
using Fields = QMap<QString, FieldValue>;
using FieldList = QList<FieldValue>;

/// One value of a document, or the absence of one. Reading never fails: what is absent, or of a type that
/// cannot be converted, gives the fallback, so `question["answers"][0]["audio"]["id"].ToText()` is safe.
class FieldValue
{
public:
    enum class Type {
        Absent,
        Null,
        Boolean,
        Integer,
        Double,
        Timestamp,
        Text,
        Bytes,
        Reference,
        GeoPoint,
        List,
        Map,
        Deletion,
    };

    FieldValue() = default;
    FieldValue(std::nullptr_t) : FieldValue("nullValue", QJsonValue::Null) {}
    FieldValue(std::same_as<bool> auto flag) : FieldValue("booleanValue", flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FieldValue(T number) : FieldValue("integerValue", QString::number(number))
    {
    }
    FieldValue(double number);
    FieldValue(const QString& text) : FieldValue("stringValue", text) {}
    FieldValue(const char* text) : FieldValue(QString::fromUtf8(text)) {}
    /// An invalid date is stored as null.
    FieldValue(const QDateTime& instant);
    FieldValue(const FieldList& list);
    FieldValue(const QStringList& texts);
    FieldValue(const Fields& map);

    static FieldValue Bytes(const QByteArray& bytes);
    static FieldValue GeoPoint(double latitude, double longitude);
    /// `name` is a document's full name: see `DocumentReference::Name`.
    static FieldValue Reference(const QString& name);
    /// In a merge or an update, removes the field.
    static FieldValue Delete();
    /// Plain JSON: a whole number becomes an integer.
    static FieldValue FromJson(const QJsonValue& json);

    Type GetType() const;
    /// False only when absent: a stored null exists.
    bool Exists() const { return !m_wire.isEmpty(); }
    bool IsNull() const { return GetType() == Type::Null; }

    bool ToBool(bool fallback = false) const;
    /// A number, or a text that holds one, rounded half to even and kept within 32 bits.
    int ToInt(int fallback = 0) const;
    double ToDouble(double fallback = 0) const;
    /// A text, or the text form of a number or a boolean ("3", "1.5", "True").
    QString ToText(const QString& fallback = {}) const;
    /// In local time; invalid unless this is a timestamp.
    QDateTime ToDateTime() const;
    QByteArray ToBytes() const;
    FieldList ToList() const;
    /// The text form of each element of a list.
    QStringList ToTextList() const;
    Fields ToMap() const;

    FieldValue operator[](const QString& key) const;
    FieldValue operator[](qsizetype index) const;
    /// As the database compares: 1 equals 1.0.
    friend bool operator==(const FieldValue& left, const FieldValue& right) { return left.Equals(right); }

    /// The protocol's form: {"integerValue": "3"}.
    QJsonObject ToWire() const;
    static FieldValue FromWire(const QJsonValue& wire);
    static QJsonObject FieldsToWire(const Fields& fields);
    static Fields FieldsFromWire(const QJsonValue& wire);

private:
    FieldValue(const char* tag, const QJsonValue& content) : m_wire{{tag, content}} {}

    QJsonValue Content() const;
    bool Equals(const FieldValue& other) const;

    // Kept as it came, so that what is read can be written back without loss.
    QJsonObject m_wire;
};

QDebug operator<<(QDebug log, const FieldValue& value);
