/*
 * Checks a JSON value against the Firestore wire form by recursive descent, and answers with the
 * first problem it meets, as text, or with nothing. The two public functions call each other: a
 * map hands its fields to the check of fields, one level deeper, which hands each back to the
 * check of values. The predicates before them judge the content of one scalar kind, and no state
 * is kept between calls.
 */
#include "local_services/WireValues.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace local {

namespace {

bool IsInteger(const QJsonValue& content)
{
    // Stays false for text such as "lots", for an empty string and for a number beyond 64 bits.
    bool isNumber = false;
    if (content.isString())
        content.toString().toLongLong(&isNumber);
    // 12.0 equals its integer and passes; 1.5 has none, so `toInteger` gives 0, which differs.
    return isNumber || (content.isDouble() && content.toDouble() == double(content.toInteger()));
}

bool IsDouble(const QJsonValue& content)
{
    // JSON has no number for these, so they come as text; "1.5" as text is refused.
    static const QStringList named{"NaN", "Infinity", "-Infinity"};
    return content.isDouble() || named.contains(content.toString());
}

bool IsTimestamp(const QJsonValue& content)
{
    return content.isString() && QDateTime::fromString(content.toString(), Qt::ISODateWithMs).isValid();
}

bool IsBytes(const QJsonValue& content)
{
    // Without this option the decoder skips foreign characters and still reports success.
    return content.isString() && QByteArray::fromBase64Encoding(content.toString().toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors)
                                         .decodingStatus == QByteArray::Base64DecodingStatus::Ok;
}

bool IsGeoPoint(const QJsonValue& content)
{
    const QJsonObject point = content.toObject();
    const auto isNumberOrAbsent = [&](const char* key) {
        return !point.contains(key) || point[key].isDouble();
    };
    return content.isObject() && isNumberOrAbsent("latitude") && isNumberOrAbsent("longitude");
}

} // namespace

std::optional<QString> WireValues::ProblemOfValue(const QJsonValue& wire, int depth)
{
    const QJsonObject value = wire.toObject();
    // Exactly one entry, so `begin()` below has something to point to.
    if (!wire.isObject() || value.size() != 1)
        return "a value holds one kind";
    const QString kind = value.begin().key();
    const QJsonValue content = *value.begin();

    bool isRight = false;
    if (kind == "nullValue")
        isRight = content.isNull() || content.toString() == "NULL_VALUE";
    else if (kind == "booleanValue")
        isRight = content.isBool();
    else if (kind == "integerValue")
        isRight = IsInteger(content);
    else if (kind == "doubleValue")
        isRight = IsDouble(content);
    else if (kind == "timestampValue")
        isRight = IsTimestamp(content);
    else if (kind == "stringValue" || kind == "referenceValue")
        isRight = content.isString();
    else if (kind == "bytesValue")
        isRight = IsBytes(content);
    else if (kind == "geoPointValue")
        isRight = IsGeoPoint(content);
    else if (kind == "mapValue" || kind == "arrayValue") {
        // The outermost container is at depth 0, so twenty nest and the twenty-first is refused.
        // This also bounds the recursion.
        if (depth >= maxDepth)
            return "values nest at most 20 deep";
        if (!content.isObject())
            return kind + " holds an object";
        if (kind == "mapValue")
            return content["fields"].isUndefined() ? std::nullopt
                                                   : ProblemOfFields(content["fields"], depth + 1);
        const QJsonValue values = content["values"];
        // Checked first, because `toArray` would turn a wrong type into an empty list that passes.
        if (!values.isUndefined() && !values.isArray())
            return "an arrayValue's values are a list";
        for (const QJsonValue& element : values.toArray()) {
            if (auto problem = ProblemOfValue(element, depth + 1))
                return problem;
        }
        return std::nullopt;
    } else {
        return "no value is of the kind " + kind;
    }
    return isRight ? std::nullopt : std::optional(kind + " of the wrong type");
}

std::optional<QString> WireValues::ProblemOfFields(const QJsonValue& wire, int depth)
{
    if (!wire.isObject())
        return "fields are an object";
    const QJsonObject fields = wire.toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        // The depth goes on unchanged: the map that holds these fields has added its one already.
        if (auto problem = ProblemOfValue(*field, depth))
            return problem;
    }
    return std::nullopt;
}

} // namespace local
