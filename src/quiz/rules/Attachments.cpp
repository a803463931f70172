/*
 * Sorts a child's files into slots, one file per slot, and prepares what is uploaded and what the
 * answer records. `KindOf` picks the slot from the extension and `Attach` stores the bytes there,
 * replacing an earlier file. `Uploads` and `References` then describe the same slots from two
 * sides, joined by the id: it is part of the upload path and is also written into the answer. Both
 * must therefore be taken with no `Attach` between them, or the answer could name a file that was
 * not uploaded.
 */
#include "quiz/rules/Attachments.h"

#include <QMimeDatabase>
#include <QUuid>
#include <QtEndian>

namespace {

struct SlotForm {
    const char* extensions;
    const char* path;
    const char* notice;
    const char* field;
    /// Of the upload; none where the type that the answer records is one.
    const char* contentType;
};

// Indexed by `Slot`, so the rows must keep the order of that enum. A new slot needs its row at the
// same position.
constexpr std::array<SlotForm, Attachments::SlotCount> forms{{
    {"mp3/wav/m4a", "Audio/%1/audio", "Envoie de l'audio en cours...", "audioFile", nullptr},
    {"jpg/jpeg/png", "Images/%1/image", "Envoie de l'image en cours...", "media", nullptr},
    {"mp4/avi", "Videos/%1/video", "Envoie de la vidéo en cours...", "media", nullptr},
    {"pdf", "PDF/%1/pdf", "Envoie du pdf en cours...", "pdfFile", "application/pdf"},
    {"doc", "Doc/%1/doc", "Envoie du document word en cours...", "docFile", "application/msword"},
    {"docx", "Docx/%1/docx", "Envoie du document word en cours...", "docxFile",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"pptx", "Powerpoint/%1/pptx", "Envoie du document powerpoint en cours...", "pptxFile",
     "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"txt", "Text/%1/txt", "Envoie du document texte en cours...", "textFile", "text/plain"},
}};

/// A video records only "video": its type is read from its first bytes.
QString ContentTypeOf(Attachments::Slot slot, const QString& type, const QByteArray& bytes)
{
    // Documents take the fixed type of their row, because the type they record is a bare extension
    // such as "docx".
    if (forms[slot].contentType)
        return forms[slot].contentType;
    if (slot != Attachments::Video)
        return type;
    const QString found = QMimeDatabase().mimeTypeForData(bytes).name();
    // Bytes that are not recognised as a video are sent as MP4.
    return found.startsWith("video/") ? found : QString("video/mp4");
}

// Gives the type that the answer records: "mp3" becomes "audio/mpeg", "wav" becomes "audio/wav",
// "png" becomes "image/png", and "pdf" stays "pdf".
QString TypeOf(Attachments::Slot slot, const QString& extension)
{
    switch (slot) {
    case Attachments::Audio:
        return extension == "mp3" ? QString("audio/mpeg") : "audio/" + extension;
    case Attachments::Image:
        return "image/" + extension;
    case Attachments::Video:
        return "video";
    default:
        return extension;
    }
}

} // namespace

const QStringList& Attachments::AllowedMimeTypes()
{
    static const QStringList types{
        "audio/m4a",
        "audio/mpeg",
        "audio/wav",
        "image/png",
        "image/jpeg",
        "video/mpeg",
        "video/x-msvideo",
        "application/msword",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
        "application/vnd.openxmlformats-officedocument.presentationml.presentation",
        "text/plain"};
    return types;
}

std::optional<Attachments::Kind> Attachments::KindOf(const QString& path)
{
    // The part after the last dot: "notes.v2.pdf" gives "pdf".
    const QString extension = path.section('.', -1);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The list is split so that whole extensions are compared. A search within the string
        // would let "doc" match the "docx" row.
        if (QString(forms[slot].extensions).split('/').contains(extension))
            return Kind{Slot(slot), TypeOf(Slot(slot), extension)};
    }
    return {};
}

QByteArray Attachments::RecordingBytes(const QList<float>& samples)
{
    // Four bytes per sample, so 3 samples make 12 bytes. The array may start uninitialized because
    // the conversion fills all of it. Little endian is fixed so that the bytes do not depend on
    // the device.
    QByteArray bytes(samples.size() * qsizetype(sizeof(float)), Qt::Uninitialized);
    qToLittleEndian<float>(samples.data(), samples.size(), bytes.data());
    return bytes;
}

Attachments::Attachments()
{
    // Every slot has an id from the start, used or not, so a reference can be written before its
    // file is uploaded.
    for (QString& id : m_ids)
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void Attachments::Attach(const Kind& kind, QByteArray bytes)
{
    // What is in the bucket stays there: a new file for the slot goes under a new name.
    if (std::exchange(m_sent[kind.slot], false))
        m_ids[kind.slot] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A file replaced before it was marked as sent keeps the slot's id, and the new bytes take
    // over its path.
    m_filesToSend[kind.slot] = std::move(bytes);
    m_types[kind.slot] = kind.type;
}

QList<Attachments::Upload> Attachments::Uploads() const
{
    QList<Upload> uploads;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Files already sent are left out, which is what lets a second submission resume.
        if (const auto& bytes = m_filesToSend[slot]; bytes && !m_sent[slot])
            uploads.append({Slot(slot), QString(forms[slot].path).arg(m_ids[slot]), forms[slot].notice,
                            *bytes, ContentTypeOf(Slot(slot), m_types[slot], *bytes)});
    }
    return uploads;
}

Fields Attachments::References() const
{
    Fields fields;
    FieldList media;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Only the presence of a file counts here, not whether it was sent, so a repeated
        // submission still refers to everything.
        if (!m_filesToSend[slot])
            continue;
        const Fields reference{{"id", m_ids[slot]}, {"type", m_types[slot]}};
        if (slot == Image || slot == Video) {
            media.push_back(reference);
            // Image and video share one field, which holds a list. With both attached it has two
            // entries, the image first; the field is written again with the longer list when the
            // video is reached. Other slots hold a single reference.
            fields[forms[slot].field] = media;
        } else {
            fields[forms[slot].field] = reference;
        }
    }
    return fields;
}
