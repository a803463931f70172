/*
 * Parses the legacy record in one forward pass. The reader's failure is sticky, so the steps
 * follow each other without a check after each, and the final `Ok` decides. `Recognises` looks at
 * the header alone, while `Read` goes through the whole record and refuses trailing bytes.
 */
#include "foundation/LegacyCredentials.h"

#include <QtEndian>

namespace {

enum Record : quint8 {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MessageEnd = 11,
    Library = 12,
};
constexpr quint8 stringMember = 1;

/// Reads forward. Once anything is amiss it stays failed and yields zeros.
class Reader
{
public:
    explicit Reader(QByteArray content) : m_rest(std::move(content)) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_rest.isEmpty(); }
    void Expect(bool condition) { m_ok = m_ok && condition; }

    // A failed `Take` gives an empty array; the padding keeps `at(0)` valid and makes the result
    // 0.
    quint8 Byte() { return quint8(Take(1).leftJustified(1, 0).at(0)); }
    qint32 Int() { return qFromLittleEndian<qint32>(Take(4).leftJustified(4, 0).constData()); }

    /// UTF-8 behind its length, which comes seven bits at a time in at most five bytes.
    QString String()
    {
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300. Five parts can
        // fill 35 bits, which would overflow a 32-bit length.
        qint64 length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const quint8 part = Byte();
            length |= qint64(part & 0x7f) << shift;
            if (part < 0x80)
                return QString::fromUtf8(Take(length));
        }
        Expect(false);
        return {};
    }

private:
    QByteArray Take(qint64 size)
    {
        Expect(size <= m_rest.size());
        if (!m_ok)
            return {};
        const QByteArray taken = m_rest.left(size);
        m_rest.remove(0, size);
        return taken;
    }

    QByteArray m_rest;
    bool m_ok = true;
};

void ReadHeader(Reader& reader)
{
    // Empty content also yields 0 here, which equals `Header`, but the failed `Take` has already
    // cleared `m_ok`.
    reader.Expect(reader.Byte() == Header);
    reader.Int(); // root id
    reader.Int(); // header id
    reader.Expect(reader.Int() == 1);
    reader.Expect(reader.Int() == 0);
}

} // namespace

bool LegacyCredentials::Recognises(const QByteArray& content)
{
    Reader reader(content);
    ReadHeader(reader);
    return reader.Ok();
}

std::optional<QJsonObject> LegacyCredentials::Read(const QByteArray& content)
{
    Reader reader(content);
    ReadHeader(reader);
    reader.Expect(reader.Byte() == Library);
    const qint32 library = reader.Int();
    reader.String();

    reader.Expect(reader.Byte() == ClassWithMembersAndTypes);
    reader.Int(); // object id
    reader.Expect(reader.String() == typeName);
    reader.Expect(reader.Int() == 2);
    // Braces evaluate from left to right, so the names are read in file order. Either order of the
    // two is accepted, and the values below follow it.
    const QStringList names{reader.String(), reader.String()};
    reader.Expect(names.contains("login") && names.contains("pwd"));
    reader.Expect(reader.Byte() == stringMember && reader.Byte() == stringMember);
    reader.Expect(reader.Int() == library);

    QJsonObject fields;
    for (const QString& name : names) {
        reader.Expect(reader.Byte() == ObjectString);
        reader.Int(); // object id
        fields[name] = reader.String();
    }
    reader.Expect(reader.Byte() == MessageEnd && reader.AtEnd());
    return reader.Ok() ? std::optional(fields) : std::nullopt;
}
