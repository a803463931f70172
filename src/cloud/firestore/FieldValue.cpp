/*
 * Turns Qt values into the database's typed JSON and back. A value is held as the wire object
 * itself, one member whose key is the type and whose content is the data, and an empty object
 * means absent. The constructors build that object and the readers look inside it on demand, with
 * lists and maps going element by element through ToWire and FromWire. A failed lookup gives an
 * undefined JSON value, which ends as an absent value, an empty result or the caller's fallback,
 * so reads can be chained.
 */
#include "cloud/firestore/FieldValue.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

/// JSON has no form for these, so the protocol spells them out.
QJsonValue DoubleToWire(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

QJsonArray ListToWire(const FieldList& list)
{
    QJsonArray values;
    for (const FieldValue& value : list)
        values << value.ToWire();
    return values;
}

} // namespace

FieldValue::FieldValue(double number) : FieldValue("doubleValue", DoubleToWire(number)) {}

// toUTC makes the text end in Z, so the instant does not depend on the zone the caller used.
FieldValue::FieldValue(const QDateTime& instant)
    : FieldValue(instant.isValid() ? FieldValue("timestampValue", instant.toUTC().toString(Qt::ISODateWithMs))
                                   : FieldValue(nullptr))
{
}

FieldValue::FieldValue(const FieldList& list)
    : FieldValue("arrayValue", QJsonObject{{"values", ListToWire(list)}})
{
}

FieldValue::FieldValue(const QStringList& texts) : FieldValue(FieldList(texts.begin(), texts.end())) {}

FieldValue::FieldValue(const Fields& map) : FieldValue("mapValue", QJsonObject{{"fields", FieldsToWire(map)}})
{
}

FieldValue FieldValue::Bytes(const QByteArray& bytes)
{
    return {"bytesValue", QString::fromLatin1(bytes.toBase64())};
}

FieldValue FieldValue::GeoPoint(double latitude, double longitude)
{
    return {"geoPointValue", QJsonObject{{"latitude", latitude}, {"longitude", longitude}}};
}

FieldValue FieldValue::Reference(const QString& name)
{
    return {"referenceValue", name};
}

// The tag is not one of the protocol's: document references leave such a field out of the content
// but name it in the mask, which removes it.
FieldValue FieldValue::Delete()
{
    return {"deletion", true};
}

FieldValue FieldValue::FromJson(const QJsonValue& json)
{
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        Fields map;
        for (auto member = object.begin(); member != object.end(); ++member)
            map.insert(member.key(), FromJson(*member));
        return map;
    }
    if (json.isArray()) {
        FieldList list;
        for (const QJsonValue& element : json.toArray())
            list << FromJson(element);
        return list;
    }
    // 2.0 becomes the integer 2. For 2.5 toInteger gives its default of 0, which differs, so the
    // double stays.
    if (json.isDouble())
        return double(json.toInteger()) == json.toDouble() ? FieldValue(json.toInteger()) : json.toDouble();
    if (json.isString())
        return json.toString();
    return json.isBool() ? FieldValue(json.toBool()) : nullptr;
}

FieldValue::Type FieldValue::GetType() const
{
    static const QHash<QString, Type> tags{
        {"nullValue", Type::Null},
        {"booleanValue", Type::Boolean},
        {"integerValue", Type::Integer},
        {"doubleValue", Type::Double},
        {"timestampValue", Type::Timestamp},
        {"stringValue", Type::Text},
        {"bytesValue", Type::Bytes},
        {"referenceValue", Type::Reference},
        {"geoPointValue", Type::GeoPoint},
        {"arrayValue", Type::List},
        {"mapValue", Type::Map},
        {"deletion", Type::Deletion},
    };
    // An unknown tag reads as null, while m_wire still holds the content and can be written back.
    return Exists() ? tags.value(m_wire.begin().key(), Type::Null) : Type::Absent;
}

bool FieldValue::ToBool(bool fallback) const
{
    return m_wire["booleanValue"].toBool(fallback);
}

int FieldValue::ToInt(int fallback) const
{
    const double number = ToDouble(fallback);
    // NaN has no integer form, and the clamp comes before the cast because casting a double that
    // is out of range is undefined: 3e9 gives 2147483647, and 2.5 gives 2.
    return std::isnan(number) ? fallback : int(std::clamp<double>(std::nearbyint(number), INT_MIN, INT_MAX));
}

double FieldValue::ToDouble(double fallback) const
{
    const QJsonValue content = Content();
    // Integers travel as text, so {"integerValue": "3"} goes on to the parsing below, as does a
    // stored text such as "1.5". Booleans, nulls, lists and maps give the fallback here.
    if (!content.isString())
        return content.toDouble(fallback);
    bool isNumber = false;
    const double number = content.toString().replace("Infinity", "inf").toDouble(&isNumber);
    return isNumber ? number : fallback;
}

QString FieldValue::ToText(const QString& fallback) const
{
    switch (GetType()) {
    case Type::Text:
    case Type::Integer:
    case Type::Reference:
        return Content().toVariant().toString();
    case Type::Double:
        // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
        return QString::number(ToDouble(), 'g', 15);
    case Type::Boolean:
        return ToBool() ? "True" : "False";
    default:
        return fallback;
    }
}

QDateTime FieldValue::ToDateTime() const
{
    return QDateTime::fromString(m_wire["timestampValue"].toString(), Qt::ISODateWithMs).toLocalTime();
}

QByteArray FieldValue::ToBytes() const
{
    return QByteArray::fromBase64(m_wire["bytesValue"].toString().toLatin1());
}

FieldList FieldValue::ToList() const
{
    FieldList list;
    for (const QJsonValue& wire : m_wire["arrayValue"]["values"].toArray())
        list << FromWire(wire);
    return list;
}

QStringList FieldValue::ToTextList() const
{
    QStringList texts;
    for (const FieldValue& element : ToList())
        texts << element.ToText();
    return texts;
}

Fields FieldValue::ToMap() const
{
    return FieldsFromWire(m_wire["mapValue"]["fields"]);
}

FieldValue FieldValue::operator[](const QString& key) const
{
    return FromWire(m_wire["mapValue"]["fields"][key]);
}

FieldValue FieldValue::operator[](qsizetype index) const
{
    return FromWire(m_wire["arrayValue"]["values"][index]);
}

QJsonObject FieldValue::ToWire() const
{
    // An absent value goes out as null, since an empty object names no type.
    return Exists() ? m_wire : FieldValue(nullptr).m_wire;
}

FieldValue FieldValue::FromWire(const QJsonValue& wire)
{
    FieldValue value;
    value.m_wire = wire.toObject();
    return value;
}

QJsonObject FieldValue::FieldsToWire(const Fields& fields)
{
    QJsonObject wire;
    for (const auto& [key, value] : fields.asKeyValueRange())
        wire.insert(key, value.ToWire());
    return wire;
}

Fields FieldValue::FieldsFromWire(const QJsonValue& wire)
{
    const QJsonObject members = wire.toObject();
    Fields fields;
    for (auto member = members.begin(); member != members.end(); ++member)
        fields.insert(member.key(), FromWire(*member));
    return fields;
}

QJsonValue FieldValue::Content() const
{
    return Exists() ? QJsonValue(*m_wire.begin()) : QJsonValue();
}

bool FieldValue::Equals(const FieldValue& other) const
{
    const auto isNumber = [](Type type) { return type == Type::Integer || type == Type::Double; };
    // Only a mix of integer and double is compared by number. Two integers reach the default case
    // and are compared as text, which is exact even beyond 2^53.
    if (GetType() != other.GetType())
        return isNumber(GetType()) && isNumber(other.GetType()) && ToDouble() == other.ToDouble();

    switch (GetType()) {
    case Type::Null:
        return true;
    case Type::Timestamp:
        // The same instant can be spelled with or without milliseconds, so the texts are not
        // compared.
        return ToDateTime() == other.ToDateTime();
    case Type::List:
        // Goes through the elements, so that 1 and 1.0 are equal inside a list too.
        return ToList() == other.ToList();
    case Type::Map:
        return ToMap() == other.ToMap();
    default:
        // Two absent values are equal, and so are two NaN doubles, which both hold the text "NaN".
        return m_wire == other.m_wire;
    }
}

QDebug operator<<(QDebug log, const FieldValue& value)
{
    // ToWire would show an absent value as null, so Exists is asked first. constData keeps QDebug
    // from quoting and escaping the JSON.
    return log << (value.Exists() ? QJsonDocument(value.ToWire()).toJson(QJsonDocument::Compact) : "absent")
                      .constData();
}
