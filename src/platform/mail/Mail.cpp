/*
 * Turns a mail into the bytes of a MIME message. `Encode` checks both addresses first, since they
 * enter the headers as they are, then writes the headers and the body, which is the whole content
 * or, with attachments, the first part of a multipart. The subject and the file names enter the
 * headers encoded, so a line break in them cannot start a header.
 */
#include "platform/mail/Mail.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {

bool IsPlainAddress(const QString& address)
{
    // `(?1)` applies the first group's pattern again, so the domain obeys the same rules as the
    // part before the @. "a@b" passes; "A <a@b>" and "a@b,c@d" do not. `\z`, unlike `$`, also
    // refuses a trailing line break.
    static const QRegularExpression pattern(R"(\A([^\p{C}\p{Z}<>()\[\],;:"\\@]+)@(?1)\z)");
    return pattern.match(address).hasMatch();
}

/// The text on one line, in UTF-8 pieces short enough for a header's line and never cut inside a character.
QList<QByteArray> Pieces(const QString& text, int maxBytes)
{
    QList<QByteArray> pieces(1);
    for (const char32_t character : text.simplified().toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&character, 1).toUtf8();
        // With a limit of 39, thirteen characters of three bytes fill a piece and the fourteenth
        // opens the next.
        if (pieces.last().size() + bytes.size() > maxBytes)
            pieces.emplace_back();
        pieces.last() += bytes;
    }
    return pieces;
}

/// RFC 2047.
QByteArray EncodedWords(const QString& text)
{
    QByteArrayList words;
    // 39 bytes make 52 base64 characters, 64 with the 12 around them, within the 75 that the
    // standard allows an encoded word.
    for (const QByteArray& piece : Pieces(text, 39)) {
        if (!piece.isEmpty())
            words << "=?UTF-8?B?" + piece.toBase64() + "?=";
    }
    return words.join("\r\n ");
}

/// RFC 2231.
QByteArray FileNameParameters(const QString& name)
{
    QByteArray parameters;
    // Percent-encoding can triple a byte, so a piece takes at most 54 characters of its line. The
    // index tells the reader in what order to join the pieces, and only the first names the
    // charset.
    for (int index = 0; const QByteArray& piece : Pieces(name, 18)) {
        parameters += ";\r\n filename*" + QByteArray::number(index) + "*=" + (index == 0 ? "UTF-8''" : "") +
                      piece.toPercentEncoding();
        ++index;
    }
    return parameters;
}

QByteArray Entity(const QByteArray& type, const QByteArray& content)
{
    constexpr int lineLength = 76;
    // `simplified` turns line breaks in the type into spaces, which keeps it on its header line.
    QByteArray entity = "Content-Type: " + type.simplified() +
                        (type.startsWith("text/") && !type.contains(';') ? "; charset=UTF-8" : "") +
                        "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype at = 0; at < encoded.size(); at += lineLength)
        entity += encoded.mid(at, lineLength) + "\r\n";
    return entity;
}

} // namespace

Result<QByteArray> Mail::Encode(const QString& from, const QDateTime& date) const
{
    if (!IsPlainAddress(from))
        return Error{"The sender is not a mail address"};
    if (!IsPlainAddress(to))
        return Error{"The recipient is not a mail address"};

    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray message = "From: " + from.toUtf8() + "\r\n";
    message += "To: " + to.toUtf8() + "\r\n";
    message += "Subject: " + EncodedWords(subject) + "\r\n";
    message += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    message += "Message-ID: <" + id + '@' + from.section('@', 1).toUtf8() + ">\r\n";
    message += "MIME-Version: 1.0\r\n";

    const QByteArray text = Entity(isHtml ? "text/html" : "text/plain", body.toUtf8());
    if (attachments.isEmpty())
        return message + text;

    // Base64 has no "-", so no content can look like the boundary.
    const QByteArray boundary = "\r\n--" + id;
    // The line break that opens `boundary` also makes the blank line that ends the message's
    // headers.
    message += "Content-Type: multipart/mixed; boundary=" + id + "\r\n" + boundary + "\r\n" + text;
    for (const Attachment& attachment : attachments) {
        // `Entity` ends the part's headers with a blank line, so the disposition has to come
        // before it.
        message += boundary + "\r\nContent-Disposition: attachment" +
                   FileNameParameters(attachment.fileName) + "\r\n" +
                   Entity(attachment.type, attachment.content);
    }
    return message + boundary + "--\r\n";
}
