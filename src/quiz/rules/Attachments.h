#pragma once

#include "cloud/firestore/FieldValue.h"

#include <array>
#include <optional>

/// The files that go with an open answer: at most one of each sort, each under a GUID of its own.
class Attachments
{
public:
    /// In the order of their upload.
    enum Slot { Audio, Image, Video, Pdf, Doc, Docx, Pptx, Text, SlotCount };

    struct Kind {
        Slot slot;
        QString type; ///< As the answer document records it; not always a MIME type.

        bool operator==(const Kind&) const = default;
    };

    struct Upload {
        Slot slot;
        QString path; ///< In the bucket.
        QString notice;
        QByteArray bytes;
        QString contentType; ///< A MIME type of the folder's kind, which the bucket checks.
    };

    /// What the file picker offers.
    static const QStringList& AllowedMimeTypes();
    /// Where a picked file goes, by its exact extension. Nothing for a file that is not accepted.
    static std::optional<Kind> KindOf(const QString& path);
    /// A recording as it is stored: little-endian 32-bit floats, with no header.
    static QByteArray RecordingBytes(const QList<float>& samples);

    /// Empty, with new GUIDs.
    Attachments();

    /// Replaces what the slot held.
    void Attach(const Kind& kind, QByteArray bytes);
    /// The files that are not in the bucket yet. A file is stored once: the bucket refuses to replace one.
    QList<Upload> Uploads() const;
    void MarkSent(Slot slot) { m_sent[slot] = true; }
    /// The fields of the answer document that name the files.
    Fields References() const;

private:
    std::array<std::optional<QByteArray>, SlotCount> m_filesToSend;
    std::array<QString, SlotCount> m_ids;
    std::array<QString, SlotCount> m_types;
    std::array<bool, SlotCount> m_sent{};
};
